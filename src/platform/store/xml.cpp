/*
 * Converts between XML text and a tree of XmlElement values, with pugixml doing the parsing and
 * the writing. ParseXml indexes the line ends first, so that Reader can turn any byte offset from
 * pugixml into a line, both for its errors and for each element. Reader then copies the nodes into
 * strings of their own, so the tree outlives the pugixml document.
 */
#include "platform/store/xml.h"

#include <fmt/format.h>

#include <algorithm>
#include <pugixml.hpp>
#include <sstream>
#include <stdexcept>

namespace {

// Turns a parsed document into plain values, and knows the line of each of its bytes.
class Reader {
 public:
  Reader(std::string_view text, std::string_view sourceName) : sourceName(sourceName) {
    for (auto at = text.find('\n'); at != std::string_view::npos; at = text.find('\n', at + 1)) {
      lineEnds.push_back(static_cast<std::ptrdiff_t>(at));
    }
  }

  [[noreturn]] void Fail(std::ptrdiff_t offset, std::string_view problem) const {
    throw std::runtime_error(fmt::format("{}:{}: {}", sourceName, LineAt(offset), problem));
  }

  // The root comes in at depth 1, so 64 levels pass and an element on the 65th is refused before
  // the recursion goes further.
  XmlElement Read(pugi::xml_node node, int depth) const {
    if (depth > kMaxXmlDepth) {
      Fail(node.offset_debug(), "elements are nested too deeply");
    }
    RequireDistinctAttributes(node);
    XmlElement element{.name = node.name(), .line = LineAt(node.offset_debug())};
    for (const pugi::xml_attribute attribute : node.attributes()) {
      element.attributes.emplace_back(attribute.name(), attribute.value());
    }
    for (const pugi::xml_node child : node.children()) {
      if (child.type() == pugi::node_element) {
        element.children.push_back(Read(child, depth + 1));
      }
    }
    return element;
  }

 private:
  int LineAt(std::ptrdiff_t offset) const {
    const auto lineEnd = std::lower_bound(lineEnds.begin(), lineEnds.end(), offset);
    return static_cast<int>(lineEnd - lineEnds.begin()) + 1;
  }

  // pugixml accepts repeated attributes, so they are looked for here. Sorting brings equal names
  // side by side, on a list of views that leaves the element's own order alone.
  void RequireDistinctAttributes(pugi::xml_node node) const {
    std::vector<std::string_view> names;
    for (const pugi::xml_attribute attribute : node.attributes()) {
      names.emplace_back(attribute.name());
    }
    std::sort(names.begin(), names.end());
    if (const auto twice = std::adjacent_find(names.begin(), names.end()); twice != names.end()) {
      Fail(node.offset_debug(), fmt::format("the attribute \"{}\" is given twice", *twice));
    }
  }

  std::string_view sourceName;
  std::vector<std::ptrdiff_t> lineEnds;
};

void Append(pugi::xml_node parent, const XmlElement& element) {
  pugi::xml_node node = parent.append_child(element.name.c_str());
  for (const auto& [name, value] : element.attributes) {
    node.append_attribute(name.c_str()).set_value(value.c_str());
  }
  for (const XmlElement& child : element.children) {
    Append(node, child);
  }
}

}  // namespace

const std::string* XmlElement::FindAttribute(std::string_view attributeName) const {
  for (const auto& [key, value] : attributes) {
    if (key == attributeName) {
      return &value;
    }
  }
  return nullptr;
}

// Searches each child's whole subtree before the next sibling. The pointer leads into this tree
// and holds only while the tree is unchanged.
const XmlElement* XmlElement::FindElement(std::string_view elementName) const {
  if (name == elementName) {
    return this;
  }
  for (const XmlElement& child : children) {
    if (const XmlElement* found = child.FindElement(elementName)) {
      return found;
    }
  }
  return nullptr;
}

XmlElement ParseXml(std::string_view text, std::string_view sourceName) {
  const Reader reader(text, sourceName);
  pugi::xml_document document;
  // Naming the encoding keeps pugixml from guessing it, so its offsets count the bytes that Reader
  // indexed.
  const pugi::xml_parse_result result =
      document.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8);
  if (!result) {
    reader.Fail(result.offset, result.description());
  }
  const pugi::xml_node root = document.document_element();
  // parse_default keeps no comments, so a comment after the root is not taken for a second one.
  if (const pugi::xml_node extra = root.next_sibling()) {
    reader.Fail(extra.offset_debug(), "a document has only one root element");
  }
  return reader.Read(root, 1);
}

std::string WriteXml(const XmlElement& root) {
  pugi::xml_document document;
  Append(document, root);
  std::ostringstream text;
  document.save(text, "", pugi::format_raw | pugi::format_no_declaration, pugi::encoding_utf8);
  return text.str();
}
