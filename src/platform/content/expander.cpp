/*
 * Rewrites parsed XML into blueprints by walking the elements in order with a Scope of variables.
 * Expand handles the control elements, and sends a use element or a defined one through Use, which
 * expands the definition's body in a scope of its own and then lays what remains of the call over
 * the result. Mistakes found on the way can start as std::invalid_argument, and ExpandChildren
 * gives them the file and line of the element being expanded. depth_ is shared by the nested uses
 * of one expansion.
 */
#include "platform/content/expander.h"

#include <algorithm>
#include <iterator>
#include <ranges>
#include <utility>

#include <fmt/core.h>

#include "platform/content/expression.h"
#include "platform/content/values.h"

namespace {

constexpr int kDeepestUse = 64;

const std::string& Need(const Blueprint& element, std::string_view attribute) {
  const std::string* value = element.Find(attribute);
  if (value == nullptr) {
    throw std::invalid_argument(fmt::format("<{}> needs {}", element.kind, attribute));
  }
  return *value;
}

// Searches depth first and returns the first match in document order. Components are skipped
// because their children are data, not objects.
Blueprint* FindNamed(Blueprint& parent, std::string_view name) {
  for (Blueprint& child : parent.children) {
    if (child.IsComponent()) {
      continue;
    }
    const std::string* childName = child.Find("name");
    if (Blueprint* found = childName && *childName == name ? &child : FindNamed(child, name)) {
      return found;
    }
  }
  return nullptr;
}

// Lays a user's attributes and children over what a template made. A component that the target has
// already is changed rather than added, and <override of="name"> does the same to a descendant.
void Overlay(Blueprint& target, Blueprint changes) {
  for (const Blueprint::Attribute& attribute : changes.attributes) {
    target.Set(attribute);
  }
  // Only components that were there at the start can be merged into, so two added ones of the same
  // kind both stay. A count is kept instead of an iterator because push_back can move the vector's
  // storage.
  const auto ownCount = static_cast<std::ptrdiff_t>(target.children.size());
  for (Blueprint& child : changes.children) {
    const auto ownEnd = target.children.begin() + ownCount;
    const auto same =
        std::ranges::find(target.children.begin(), ownEnd, child.kind, &Blueprint::kind);
    if (child.kind == "override") {
      Blueprint* descendant = FindNamed(target, Need(child, "of"));
      if (descendant == nullptr) {
        throw ContentError(child.file, child.line, "nothing is named " + Need(child, "of"));
      }
      // Without this, "of" would be set as an attribute on the descendant.
      child.Set({"of", ""});
      Overlay(*descendant, std::move(child));
    } else if (child.IsComponent() && same != ownEnd) {
      Overlay(*same, std::move(child));
    } else {
      target.children.push_back(std::move(child));
    }
  }
  // Later errors then point at the place of use, not at the template.
  target.file = changes.file;
  target.line = changes.line;
}

std::vector<std::string> ValuesOf(const Blueprint& repeat) {
  std::vector<std::string> values;
  if (const std::string* list = repeat.Find("in")) {
    return Parsed<std::vector<std::string>>(*list);
  }
  const int from = repeat.Find("from") != nullptr ? Parsed<int>(Need(repeat, "from")) : 0;
  // A from of 2 and a count of 3 give to = 2 + 3 - 1 = 4, so the values are 2, 3 and 4. A count of
  // 0 gives none.
  const int to = repeat.Find("count") != nullptr ? from + Parsed<int>(Need(repeat, "count")) - 1
                                                 : Parsed<int>(Need(repeat, "to"));
  for (int value = from; value <= to; ++value) {
    values.push_back(std::to_string(value));
  }
  return values;
}

}  // namespace

std::string Expander::NameOfDefinition(const XmlElement& define, const ContentLibrary::File& file) {
  if (define.attributes.empty() || define.attributes.front().first != "element") {
    throw ContentError(file.name, define.line, "<define> starts with element=\"...\"");
  }
  return define.attributes.front().second;
}

Blueprint Expander::ExpandFile(const ContentLibrary::File& file) {
  Blueprints made;
  Use({&file.root, &file}, {.kind = "use", .file = file.name, .line = file.root.line}, made);
  if (made.size() != 1 || made.front().IsComponent()) {
    throw ContentError(file.name, file.root.line, "the file must make exactly one object");
  }
  return std::move(made.front());
}

// Variables added by a let inside the parent end with it. A ContentError from deeper down is not
// an invalid_argument, so it passes through with its own, more exact line.
void Expander::ExpandChildren(const XmlElement& parent, Scope& scope, Blueprints& out) {
  const std::size_t outerVariables = scope.variables.size();
  for (const XmlElement& child : parent.children) {
    try {
      Expand(child, scope, out);
    } catch (const std::invalid_argument& problem) {
      throw ContentError(scope.file->name, child.line, problem.what());
    }
  }
  scope.variables.resize(outerVariables);
}

void Expander::Expand(const XmlElement& element, Scope& scope, Blueprints& out) {
  if (element.name == "define") {
    return;
  }
  if (element.name == "let") {
    // Pairs are evaluated one by one, so a later one can use an earlier one.
    for (const auto& [name, value] : element.attributes) {
      scope.variables.push_back({name, Evaluate(value, scope)});
    }
  } else if (element.name == "repeat") {
    Repeat(element, scope, out);
  } else if (element.name == "if") {
    if (IsTrue(Need(Evaluate(element, scope), "test"))) {
      ExpandChildren(element, scope, out);
    }
  } else if (element.name == "slot") {
    // Clearing the list leaves nothing for a second slot and tells Use that the objects have been
    // placed.
    std::ranges::move(*scope.slot, std::back_inserter(out));
    scope.slot->clear();
  } else {
    // The call's attributes and children are expanded here, in the caller's scope, before the
    // definition's own variables exist.
    Blueprint made = Evaluate(element, scope);
    ExpandChildren(element, scope, made.children);
    if (element.name == "use") {
      const ContentLibrary::File& file = library_.Read(Need(made, "file"));
      made.Set({"file", ""});
      Use({&file.root, &file}, std::move(made), out);
    } else if (const ContentLibrary::Definition* definition = FindDefinition(element.name, scope)) {
      Use(*definition, std::move(made), out);
    } else {
      out.push_back(std::move(made));
    }
  }
}

void Expander::Repeat(const XmlElement& element, Scope& scope, Blueprints& out) {
  const Blueprint repeat = Evaluate(element, scope);
  const std::string* indexName = repeat.Find("index");
  int index = 0;
  for (std::string& value : ValuesOf(repeat)) {
    scope.variables.push_back({Need(repeat, "for"), std::move(value)});
    // The default name "#" is not a word that an expression can read; {#} works because Substitute
    // first looks up the whole text between the braces.
    scope.variables.push_back({indexName != nullptr ? *indexName : "#", std::to_string(index++)});
    ExpandChildren(element, scope, out);
    scope.variables.resize(scope.variables.size() - 2);
  }
}

Expander::Scope Expander::TakeParameters(ContentLibrary::Definition definition,
                                         Blueprint& call) const {
  Scope scope{.file = definition.file};
  for (const auto& [name, fallback] : definition.element->attributes) {
    if (name != "element") {
      // Fallbacks see the parameters before them. The given value is copied before Set removes it,
      // and the attributes that stay in the call are later laid over the result.
      const std::string* given = call.Find(name);
      scope.variables.push_back({name, given != nullptr ? *given : Evaluate(fallback, scope)});
      call.Set({name, ""});
    }
  }
  return scope;
}

void Expander::Use(ContentLibrary::Definition definition, Blueprint call, Blueprints& out) {
  const XmlElement& body = *definition.element;
  if (body.name != "define" && body.name != "template") {
    throw ContentError(definition.file->name, body.line, "a file's root must be <template>");
  }
  // Counts nested uses, with the file's own root as the first, so the 65th level fails instead of
  // recursing until the stack runs out.
  if (++depth_ > kDeepestUse) {
    throw std::invalid_argument(fmt::format("<{}> uses itself", call.kind));
  }
  Scope scope = TakeParameters(definition, call);

  // The user's objects go into the <slot/>; without one they join the rest, on the root.
  Blueprints inserted;
  Blueprints changes;
  for (Blueprint& child : call.children) {
    const bool change = child.IsComponent() || child.kind == "override";
    (change ? changes : inserted).push_back(std::move(child));
  }
  scope.slot = &inserted;
  const std::size_t first = out.size();
  ExpandChildren(body, scope, out);
  call.children = std::move(changes);
  std::ranges::move(inserted, std::back_inserter(call.children));
  --depth_;

  // With its parameters and slotted objects gone, a call that has nothing left may make any number
  // of elements, even none. Otherwise there must be exactly one to lay the rest over.
  if (call.attributes.empty() && call.children.empty()) {
    return;
  }
  if (out.size() != first + 1) {
    throw std::invalid_argument(
        fmt::format("<{}> does not make one element, so it takes only its parameters", call.kind));
  }
  Overlay(out.back(), std::move(call));
}

Blueprint Expander::Evaluate(const XmlElement& element, const Scope& scope) const {
  Blueprint made{.kind = element.name, .file = scope.file->name, .line = element.line};
  made.attributes.reserve(element.attributes.size());
  for (const auto& [name, value] : element.attributes) {
    made.attributes.push_back({name, Evaluate(value, scope)});
  }
  return made;
}

std::string Expander::Evaluate(const std::string& text, const Scope& scope) const {
  if (text.find('{') == std::string::npos) {
    return text;
  }
  return Substitute(text, [&](std::string_view name) -> const std::string* {
    // Searching from the back lets the innermost variable hide outer ones of its name; kit
    // constants come last.
    for (const auto& variable : std::views::reverse(scope.variables)) {
      if (variable.name == name) {
        return &variable.value;
      }
    }
    const auto constant = library_.constants_.find(name);
    return constant != library_.constants_.end() ? &constant->second : nullptr;
  });
}

const ContentLibrary::Definition* Expander::FindDefinition(const std::string& name,
                                                           const Scope& scope) const {
  // scope.file is the file that the running template was written in, so that file's definitions
  // win over those of the kits, wherever the template is used.
  for (const auto* definitions :
       {&scope.file->definitions, &std::as_const(library_.sharedDefinitions_)}) {
    if (const auto found = definitions->find(name); found != definitions->end()) {
      return &found->second;
    }
  }
  return nullptr;
}
