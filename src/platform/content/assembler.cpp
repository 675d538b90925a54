/*
 * Builds an object tree from a blueprint in three passes: create every object, bind the fields,
 * then resolve the pending actions. Work does one piece and keeps its progress in `open_`,
 * `bound_` and `resolved_`, so Advance can stop between two pieces and Finish can do the rest.
 * Places are numbered parent first, which makes each subtree one unbroken range that lookups can
 * test by number. The blueprint must outlive the work, since the places point into it.
 */
#include "platform/content/assembler.h"

#include <algorithm>
#include <ranges>

#include <fmt/core.h>

#include "platform/content/binder.h"
#include "platform/content/object_fields.h"

namespace {

// The map is built at the first call, so registration works even from static initialisers in other
// files.
std::unordered_map<std::string_view, ComponentFactory>& Factories() {
  static std::unordered_map<std::string_view, ComponentFactory> factories;
  return factories;
}

std::unique_ptr<Component> MakeComponent(const Blueprint& element) {
  const auto found = Factories().find(element.kind);
  if (found == Factories().end()) {
    throw ContentError(element.file, element.line,
                       fmt::format("unknown element <{}>", element.kind));
  }
  return found->second();
}

// "OBJ_Alarm[3]" is entry 3 of the list "OBJ_Alarm".
std::string_view ListName(std::string_view name) {
  return name.substr(0, name.find('['));
}

int ListIndex(std::string_view name) {
  const std::size_t open = name.find('[');
  // In "OBJ_Alarm[3]" `open` is 9 and the size 12, so one character from position 10 is parsed. A
  // name without a bracket counts as entry 0.
  return open == name.npos ? 0 : Parsed<int>(name.substr(open + 1, name.size() - open - 2));
}

void BindComponent(Component& component, Binder& bind) {
  bool enabled = true;
  bind.Field("enabled", enabled);
  component.SetEnabled(enabled);
  component.Bind(bind);
}

}  // namespace

// The kind is kept as a view, so its text must last as long as the map. A second factory for the
// same kind is refused with false, and the first stays.
bool RegisterComponent(std::string_view kind, ComponentFactory factory) {
  return Factories().emplace(kind, factory).second;
}

std::unique_ptr<Object> Assembler::Assemble(const Blueprint& root) {
  Begin(root);
  return Finish();
}

void Assembler::Begin(const Blueprint& root) {
  root_ = Create(root, kNoPlace);
}

bool Assembler::Advance(std::chrono::steady_clock::time_point until) {
  do {
    if (!Work()) {
      return true;
    }
  } while (std::chrono::steady_clock::now() < until);
  return false;
}

std::unique_ptr<Object> Assembler::Finish() {
  while (Work()) {
  }
  // By index: a component may add another to its object as it is loaded (a scroll view its clip),
  // which comes loaded.
  for (const auto& place : std::views::reverse(places_)) {
    // Places are walked backwards, so the descendants of an object have been told before the
    // object is.
    const std::size_t loaded = place.object->Components().size();
    for (std::size_t index = 0; index < loaded; ++index) {
      place.object->Components()[index]->OnLoaded();
    }
  }
  return std::move(root_);
}

// Every object is made, in file order, before any is bound, so that references find them all;
// actions are resolved once every component has offered its operations.
bool Assembler::Work() {
  // Binding starts only when no element is open, by which time every place has the `end` that
  // lookups rely on.
  if (!open_.empty()) {
    CreateNextChild();
  } else if (bound_ < places_.size()) {
    BindPlace(static_cast<int>(bound_++));
  } else if (resolved_ < pendingActions_.size()) {
    Resolve(pendingActions_[resolved_++]);
  } else {
    return false;
  }
  return true;
}

// The object of an element and its own component; its child elements follow one at a time.
std::unique_ptr<Object> Assembler::Create(const Blueprint& element, int parent) {
  const std::string* name = element.Find("name");
  auto object = std::make_unique<Object>(name != nullptr ? *name : "");
  const int place = static_cast<int>(places_.size());
  places_.push_back({object.get(), &element, parent, 0});
  if (name != nullptr) {
    // Place numbers only grow, so each list is sorted, as the binary searches in NamedWithin need.
    placesByName_[ListName(*name)].push_back(place);
  }
  if (element.kind != "object") {
    object->Attach(MakeComponent(element));
  }
  open_.push_back({&element, place, 0});
  return object;
}

void Assembler::CreateNextChild() {
  Open& open = open_.back();
  if (open.child == open.element->children.size()) {
    // A root at 0 with two childless children at 1 and 2: the first closes with end 2, the second
    // with 3, and the root with 3.
    places_[open.place].end = static_cast<int>(places_.size());
    open_.pop_back();
    return;
  }
  // The child is counted before Create runs, because Create pushes to `open_` and can leave the
  // reference `open` dangling.
  const Blueprint& child = open.element->children[open.child++];
  Object& object = *places_[open.place].object;
  if (child.IsComponent()) {
    object.Attach(MakeComponent(child));
  } else {
    object.Adopt(Create(child, open.place));
  }
}

void Assembler::BindPlace(int place) {
  Object& object = *places_[place].object;
  const Blueprint& element = *places_[place].element;
  // Components are matched to elements by position alone, so this walk must keep the order in
  // which they were attached: the element's own first, then those of its children.
  auto component = object.Components().begin();

  Binder bind(*this, element, place);
  BindObjectFields(object, bind);
  if (element.kind != "object") {
    BindComponent(**component++, bind);
  }
  bind.usedChildren_ = element.children.size();
  bind.CheckAllUsed();

  for (const Blueprint& child : element.children) {
    if (child.IsComponent()) {
      Binder childBind(*this, child, place);
      BindComponent(**component++, childBind);
      childBind.CheckAllUsed();
    }
  }
}

std::vector<int> Assembler::NamedWithin(std::string_view name, int place) const {
  const auto named = placesByName_.find(ListName(name));
  if (named == placesByName_.end()) {
    return {};
  }
  // Keeps the places from `place` up to its `end`, the object itself included. With 2, 5 and 9
  // listed, a scope of 4 that ends at 8 leaves only 5.
  std::vector<int> found(std::ranges::lower_bound(named->second, place),
                         std::ranges::lower_bound(named->second, places_[place].end));
  if (name != ListName(name)) {
    std::erase_if(found, [&](int other) { return places_[other].object->name != name; });
  }
  return found;
}

std::vector<Object*> Assembler::FindObjects(std::string_view path, int place) const {
  if (path == ".") {
    return {places_[place].object};
  }
  const std::vector<std::string_view> steps = Split(path, '/');
  std::vector<int> found;
  // Only the first step of a path widens to the ancestors. If a later step finds nothing, no wider
  // scope is tried.
  for (int scope = place; found.empty() && scope != kNoPlace; scope = places_[scope].parent) {
    found = NamedWithin(steps.front(), scope);
  }
  // Puts list entries in index order, whatever their order in the file; equal indexes keep file
  // order.
  std::ranges::stable_sort(found, {},
                           [this](int other) { return ListIndex(places_[other].object->name); });
  for (std::size_t step = 1; step < steps.size(); ++step) {
    for (const int outer : std::exchange(found, {})) {
      std::ranges::copy(NamedWithin(steps[step], outer), std::back_inserter(found));
    }
  }
  std::vector<Object*> objects;
  objects.reserve(found.size());
  for (const int other : found) {
    objects.push_back(places_[other].object);
  }
  return objects;
}

void Assembler::Offer(Operation operation, int place) {
  const std::string_view name = operation.name;
  operations_[name].push_back({std::move(operation), place});
}

std::vector<Operation> Assembler::Operations() const {
  std::vector<Operation> all;
  for (const auto& [name, offers] : operations_) {
    for (const Offered& offer : offers) {
      all.push_back(offer.operation);
    }
  }
  return all;
}

const Operation& Assembler::FindOperation(std::string_view qualifiedName, int place) const {
  const std::size_t dot = qualifiedName.find('.');
  // Without a dot, `dot` is npos and adding 1 wraps to 0, so the whole text is the name.
  const std::string_view name = qualifiedName.substr(dot + 1);
  std::vector<const Operation*> found;
  const auto consider = [&](const Operation& operation) {
    if (operation.name == name &&
        (dot == std::string_view::npos || operation.className == qualifiedName.substr(0, dot))) {
      found.push_back(&operation);
    }
  };
  if (const auto offers = operations_.find(name); offers != operations_.end()) {
    for (int scope = place; found.empty() && scope != kNoPlace; scope = places_[scope].parent) {
      for (const Offered& offer : offers->second) {
        if (offer.place >= scope && offer.place < places_[scope].end) {
          consider(offer.operation);
        }
      }
    }
  }
  if (found.empty()) {
    std::ranges::for_each(sceneOperations_, consider);
  }
  // The nearest scope with a match decides, so an equal name further out does no harm, but two
  // matches within that scope are an error.
  if (found.size() != 1) {
    throw std::invalid_argument(found.empty() ? "unknown operation"
                                              : "several offer it; write Class.Operation");
  }
  return *found.front();
}

void Assembler::Resolve(const PendingAction& pending) const {
  for (const std::string_view call : Split(pending.text, ';')) {
    Operation::Arguments arguments = Split(call, ' ');
    const std::string_view name = arguments.front();
    arguments.erase(arguments.begin());
    try {
      const Operation& operation = FindOperation(name, pending.place);
      // For "ShowRewardedAd 3" the name has 14 characters, so the argument text starts at 15. The
      // minimum covers a call without arguments, where substr would otherwise start past the end
      // and throw.
      pending.action->handlers.push_back(
          {std::string(operation.name),
           std::string(call.substr(std::min(name.size() + 1, call.size()))),
           operation.prepare(arguments)});
    } catch (const std::invalid_argument& problem) {
      // A failed lookup and arguments that `prepare` rejects both end here, and are reported at
      // the element's place in its file.
      throw ContentError(pending.element->file, pending.element->line,
                         fmt::format("{}: {}", call, problem.what()));
    }
  }
}
