#pragma once

#include <chrono>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/content/action.h"
#include "platform/content/blueprint.h"
#include "platform/engine/object.h"

class Binder;

// Makes the objects and components of a blueprint and resolves the names between them. Names and
// operations are looked for under the asking object first, then under each of its ancestors in
// turn.
class Assembler {
 public:
  // `sceneOperations` serve the buttons whose operation nothing in the blueprint offers.
  explicit Assembler(const std::vector<Operation>& sceneOperations)
      : sceneOperations_(sceneOperations) {}

  // The finished tree, not yet part of the scene.
  std::unique_ptr<Object> Assemble(const Blueprint& root);

  // The same work spread over calls: Begin, then Advance as often as wanted, then Finish for what
  // is left. Until Finish the objects are out of any scene, inactive and not yet told they are
  // loaded, so nothing of theirs runs.
  void Begin(const Blueprint& root);
  // Makes and binds objects until `until` has passed, one piece at least; true once only Finish
  // is left to do.
  bool Advance(std::chrono::steady_clock::time_point until);
  std::unique_ptr<Object> Finish();
  // The tree made so far, until Finish hands it over.
  const Object* Made() const { return root_.get(); }

  // All that the assembled components offer.
  std::vector<Operation> Operations() const;

 private:
  friend class Binder;

  static constexpr int kNoPlace = -1;

  // Objects are numbered in file order, so the descendants of one are the places up to its `end`.
  struct Place {
    Object* object;
    const Blueprint* element;
    int parent;
    int end;
  };

  struct Offered {
    Operation operation;
    int place;
  };

  struct PendingAction {
    Action* action;
    std::string_view text;
    const Blueprint* element;
    int place;
  };

  // An object whose child elements are still being made, and the next of them.
  struct Open {
    const Blueprint* element;
    int place;
    std::size_t child;
  };

  // One piece of the work: an element made, a place bound or an action resolved. False when
  // none is left.
  bool Work();
  std::unique_ptr<Object> Create(const Blueprint& element, int parent);
  void CreateNextChild();
  void BindPlace(int place);
  void Resolve(const PendingAction& pending) const;
  const Operation& FindOperation(std::string_view qualifiedName, int place) const;
  void Offer(Operation operation, int place);

  std::vector<Object*> FindObjects(std::string_view path, int place) const;
  std::vector<int> NamedWithin(std::string_view name, int place) const;

  const std::vector<Operation>& sceneOperations_;
  std::vector<Place> places_;
  std::unordered_map<std::string_view, std::vector<int>> placesByName_;
  std::unordered_map<std::string_view, std::vector<Offered>> operations_;
  std::vector<PendingAction> pendingActions_;
  std::unique_ptr<Object> root_;
  std::vector<Open> open_;
  std::size_t bound_ = 0;
  std::size_t resolved_ = 0;
};
