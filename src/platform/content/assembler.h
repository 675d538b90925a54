#pragma once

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

  std::unique_ptr<Object> Create(const Blueprint& element, int parent);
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
};
