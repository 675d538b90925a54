/*
 * Binds one blueprint element to the members of a component: values are parsed in place,
 * references are looked up from place_, and mistakes in the content are thrown as ContentError
 * with the element's file and line. Take marks the attribute that a member asks for, and Each
 * counts the children it binds. CheckAllUsed compares those marks with the element, so it has to
 * run after the binding is done. Actions and offered operations are handed to the assembler
 * instead of being resolved here.
 */
#include "platform/content/binder.h"

#include <algorithm>

#include <fmt/format.h>

#include "platform/content/assembler.h"

Binder::Binder(Assembler& assembler, const Blueprint& element, int place)
    : assembler_(assembler),
      element_(element),
      place_(place),
      usedAttributes_(element.attributes.size()) {
  for (const Blueprint::Attribute& attribute : element.attributes) {
    signs_ |= Sign(attribute.name);
  }
}

// A clear bit proves that a name is absent, while a set bit proves nothing, since names can share
// one. For "title" the sum is 5 * 7 + 116 * 3 + 101 = 484, which gives bit 484 % 64 = 36.
std::uint64_t Binder::Sign(std::string_view name) {
  if (name.empty()) {
    return 1;
  }
  const auto ends =
      static_cast<std::size_t>(name.front()) * 3 + static_cast<std::size_t>(name.back());
  return std::uint64_t{1} << ((name.size() * 7 + ends) % 64);
}

void Binder::Fail(std::string_view problem) const {
  throw ContentError(element_.file, element_.line, fmt::format("<{}>: {}", element_.kind, problem));
}

// GCC and Clang mangle a global class as its length and name, so "6Button" is reported as Button.
void Binder::FailOnWrongKind(const Object& object, const std::type_info& type) const {
  const std::string_view mangled = type.name();
  Fail(fmt::format("{} has no {}", object.name,
                   mangled.substr(mangled.find_first_not_of("0123456789"))));
}

// Cuts the next name off the macro's argument text: "title_, &Wallet::Buy" yields "title" and
// leaves " &Wallet::Buy". The folds in the header run from left to right, which keeps names and
// members in step.
std::string_view Binder::NextName(std::string_view& names) {
  std::string_view name = names.substr(0, names.find(','));
  names.remove_prefix(std::min(name.size() + 1, names.size()));
  name.remove_prefix(name.find_first_not_of(" &"));
  return name.substr(0, name.find_last_not_of(" _") + 1);
}

void Binder::CheckArgumentCount(std::size_t given, std::size_t wanted) {
  if (given != wanted) {
    throw std::invalid_argument(fmt::format("it takes {} arguments, not {}", wanted, given));
  }
}

bool Binder::Has(std::string_view name) const {
  if ((signs_ & Sign(name)) == 0) {
    return false;
  }
  const std::string* value = element_.Find(name);
  return value != nullptr && !value->empty();
}

// An empty value is marked as used but yields null, so a plain field keeps its default. The
// pointer leads into the element and lasts no longer than its attributes.
const std::string* Binder::Take(std::string_view name) {
  if ((signs_ & Sign(name)) == 0) {
    return nullptr;
  }
  for (std::size_t index = 0; index < element_.attributes.size(); ++index) {
    const Blueprint::Attribute& attribute = element_.attributes[index];
    if (attribute.name == name) {
      usedAttributes_[index] = true;
      return attribute.value.empty() ? nullptr : &attribute.value;
    }
  }
  return nullptr;
}

void Binder::Read(std::string_view name, void (*parse)(std::string_view, void*), void* field) {
  try {
    if (const std::string* text = Take(name)) {
      parse(*text, field);
    }
  } catch (const std::invalid_argument& problem) {
    Fail(fmt::format("{}: {}", name, problem.what()));
  }
}

// The position in the list is the result: with the names "left" and "right", the text "right"
// gives 1.
int Binder::Choose(std::string_view name, int fallback,
                   std::initializer_list<std::string_view> names) {
  const std::string* text = Take(name);
  if (text == nullptr) {
    return fallback;
  }
  const auto* found = std::ranges::find(names, *text);
  if (found == names.end()) {
    Fail(fmt::format("{} is one of {}, not \"{}\"", name, fmt::join(names, ", "), *text));
  }
  return static_cast<int>(found - names.begin());
}

// The entry keeps the addresses of the action and the element, so neither may move while the entry
// is pending.
void Binder::Field(std::string_view name, Action& action) {
  if (const std::string* text = Take(name)) {
    assembler_.pendingActions_.push_back({&action, *text, &element_, place_});
  }
}

// A child is bound from the parent's place, so its references resolve as the parent's do. Ask for
// a kind once only: a second call would bind and count the same children again.
void Binder::Each(std::string_view kind, const std::function<void(Binder&)>& bindChild) {
  for (const Blueprint& child : element_.children) {
    if (child.kind == kind) {
      Binder binder(assembler_, child, place_);
      bindChild(binder);
      binder.CheckAllUsed();
      ++usedChildren_;
    }
  }
}

Object* Binder::FindOne(std::string_view name) {
  const std::string* attribute = Take(name);
  const std::string_view path = attribute != nullptr ? *attribute : name;
  const std::vector<Object*> found = assembler_.FindObjects(path, place_);
  if (found.size() != 1) {
    Fail(fmt::format("needs one object named {}, and finds {}", path, found.size()));
  }
  return found.front();
}

std::vector<Object*> Binder::FindMany(std::string_view name, std::size_t count) {
  const std::string* attribute = Take(name);
  std::vector<Object*> found;
  for (const std::string_view path : SplitList(attribute != nullptr ? *attribute : name)) {
    const std::vector<Object*> more = assembler_.FindObjects(path, place_);
    if (more.empty()) {
      Fail(fmt::format("finds no object named {}", path));
    }
    found.insert(found.end(), more.begin(), more.end());
  }
  // The array overload of Field indexes up to its count and relies on this check.
  if (count != kAnyCount && found.size() != count) {
    Fail(fmt::format("needs {} objects for {}, and finds {}", count, name, found.size()));
  }
  return found;
}

bool Binder::HasDescendant(std::string_view name) const {
  return !assembler_.NamedWithin(name, place_).empty();
}

void Binder::Offer(Component* owner, std::string_view member,
                   decltype(Operation::prepare) prepare) {
  // "Wallet::Buy_Coins" splits at position 6 into the member "Buy_Coins" and the class "Wallet".
  const std::size_t colons = member.rfind("::");
  assembler_.Offer({member.substr(colons + 2), member.substr(0, colons), owner, std::move(prepare)},
                   place_);
}

void Binder::CheckAllUsed() const {
  for (std::size_t index = 0; index < usedAttributes_.size(); ++index) {
    const Blueprint::Attribute& attribute = element_.attributes[index];
    if (!usedAttributes_[index] && !attribute.value.empty()) {
      Fail("unknown field " + attribute.name);
    }
  }
  if (usedChildren_ < element_.children.size()) {
    Fail("it has a child element that it does not know");
  }
}
