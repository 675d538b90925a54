#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

// An element with its attributes in document order. Text and comments are not kept.
struct XmlElement {
  std::string name;
  std::vector<std::pair<std::string, std::string>> attributes;
  std::vector<XmlElement> children;
  int line = 0;

  // Null when there is no such attribute.
  const std::string* FindAttribute(std::string_view attributeName) const;
  // The first element of that name in document order, this one included, or null.
  const XmlElement* FindElement(std::string_view elementName) const;
};

constexpr int kMaxXmlDepth = 64;

// Returns the root of a UTF-8 document. Throws std::runtime_error as "source:line: what is wrong",
// also for a repeated attribute, a second root or nesting deeper than kMaxXmlDepth.
XmlElement ParseXml(std::string_view text, std::string_view sourceName);

// UTF-8, without declaration or indentation.
std::string WriteXml(const XmlElement& root);
