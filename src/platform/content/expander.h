#pragma once

#include <string>
#include <vector>

#include "platform/content/blueprint.h"
#include "platform/content/content_library.h"

// Turns a content file into a blueprint: resolves definitions and other files with their parameters
// and overrides, unrolls repeats, decides conditions and evaluates expressions.
class Expander {
 public:
  explicit Expander(ContentLibrary& library) : library_(library) {}

  Blueprint ExpandFile(const ContentLibrary::File& file);

  static std::string NameOfDefinition(const XmlElement& define, const ContentLibrary::File& file);

 private:
  using Blueprints = std::vector<Blueprint>;

  // What an element can see: its file, the variables around it, and what goes into a <slot/>.
  struct Scope {
    const ContentLibrary::File* file = nullptr;
    std::vector<Blueprint::Attribute> variables;
    Blueprints* slot = nullptr;
  };

  void ExpandChildren(const XmlElement& parent, Scope& scope, Blueprints& out);
  void Expand(const XmlElement& element, Scope& scope, Blueprints& out);
  void Repeat(const XmlElement& element, Scope& scope, Blueprints& out);
  void Use(ContentLibrary::Definition definition, Blueprint call, Blueprints& out);
  Scope TakeParameters(ContentLibrary::Definition definition, Blueprint& call) const;

  Blueprint Evaluate(const XmlElement& element, const Scope& scope) const;
  std::string Evaluate(const std::string& text, const Scope& scope) const;
  const ContentLibrary::Definition* FindDefinition(const std::string& name,
                                                   const Scope& scope) const;

  ContentLibrary& library_;
  int depth_ = 0;
};
