/*
 * Walks the running engine's object tree to name its buttons for scripts, tap one of them, and
 * gather the labels that show. Listing and tapping both start from the same naming of all buttons,
 * so a listed name finds the same button while the tree stays as it is. A button can be reached
 * when a touch at some point of it would land on that very button, if need be after its lists have
 * scrolled. Listing puts the lists back, while a tap leaves them scrolled.
 */
#include "driver/screen_reader.h"

#include <algorithm>
#include <map>

#include <fmt/core.h>

#include "platform/ui/canvas.h"
#include "platform/ui/scroll_view.h"

namespace {

// Every handler of every button, shown or not, so that a family's indexes do not shift.
std::vector<NamedButton> AllButtons() {
  std::vector<NamedButton> all;
  std::map<std::string, std::vector<std::size_t>> unnumbered;
  for (Button* button : Engine::Current().scene.Root().FindAll<Button>()) {
    for (const Action* action : {&button->tap, &button->press}) {
      for (const Action::Handler& handler : action->handlers) {
        const std::string& argument = handler.arguments.empty() ? button->which : handler.arguments;
        if (argument.empty()) {
          // Positions in `all`, not pointers, since `all` still grows and may move its elements.
          unnumbered[handler.operation].push_back(all.size());
        }
        all.push_back({button, handler.operation, argument});
      }
    }
  }
  for (const auto& [operation, family] : unnumbered) {
    // A lone button keeps its empty argument; three nameless ones of an operation become "0", "1"
    // and "2" in tree order.
    for (std::size_t index = 0; family.size() > 1 && index < family.size(); ++index) {
      all[family[index]].argument = std::to_string(index);
    }
  }
  // Only now, as erasing earlier would shift the positions kept in `unnumbered`.
  std::erase_if(all, [](const NamedButton& named) { return named.operation.empty(); });
  return all;
}

// Innermost list first, as the walk goes from the button up to the root.
std::vector<ScrollView*> ListsAround(const Button& button) {
  std::vector<ScrollView*> lists;
  for (const Object* object = button.object; object != nullptr; object = object->Parent()) {
    if (auto* list = object->TryGet<ScrollView>()) {
      lists.push_back(list);
    }
  }
  return lists;
}

// The middle of the button or, as for a backdrop behind a panel, some other spot that is free.
std::optional<Vec2> FreePointOf(const Button& button) {
  // Shares of the size, from the middle: on a button 200 wide, -0.4 lies 80 to the left, still
  // inside its edge.
  for (const Vec2 share : {Vec2(0), Vec2(0, -0.4f), Vec2(0, 0.4f), Vec2(-0.4f, 0), Vec2(0.4f, 0)}) {
    const Vec3 world = button.object->ToWorld(Vec3(button.object->size * share, 0));
    const Vec2 point = Vec2(world) / Canvas::kWorldUnitsPerUnit;
    if (kCanvasRect.Contains(point) && TouchRouter::TouchableAt(point) == &button) {
      return point;
    }
  }
  return std::nullopt;
}

// Where to tap it, with its lists scrolled to it. They stay so only if `keepScrolled` and it can.
std::optional<Vec2> Reach(const Button& button, bool keepScrolled) {
  std::optional<Vec2> point = FreePointOf(button);
  if (point) {
    return point;
  }
  std::vector<std::pair<ScrollView*, float>> moved;
  for (ScrollView* list : ListsAround(button)) {
    // The position is noted before the list moves, so that it can be put back below.
    moved.emplace_back(list, list->Position());
    list->Reveal(*button.object);
  }
  point = moved.empty() ? std::nullopt : FreePointOf(button);
  for (const auto& [list, position] : moved) {
    // Without `keepScrolled` the point holds only for the scrolled lists, so such a caller may ask
    // only whether there is one.
    if (!point || !keepScrolled) {
      list->SetPosition(position);
    }
  }
  return point;
}

bool IsFadedOut(const Object* object) {
  return object != nullptr && (object->alpha <= 0 || IsFadedOut(object->Parent()));
}

}  // namespace

std::vector<NamedButton> TappableButtons() {
  std::vector<NamedButton> buttons = AllButtons();
  // Filtering follows the numbering: with the first of three hidden, the others are still "1" and
  // "2".
  std::erase_if(buttons, [](const NamedButton& named) {
    return !named.button->IsLive() || !named.button->IsInteractable() ||
           !Reach(*named.button, false);
  });
  return buttons;
}

void Tap(Simulation& simulation, std::string_view operation, std::string_view argument) {
  std::vector<NamedButton> family = AllButtons();
  std::erase_if(family, [&](const NamedButton& named) { return named.operation != operation; });
  // A sole button without an argument also answers to "0", the index it would have in a larger
  // family.
  const bool onlyOne = family.size() == 1 && family.front().argument.empty() && argument == "0";
  std::string_view obstacle = "there is no such button";
  for (const NamedButton& named : family) {
    if (!argument.empty() && named.argument != argument && !onlyOne) {
      continue;
    }
    if (!named.button->IsLive()) {
      // Hidden is the weakest reason and replaces only "no such button": a disabled button
      // followed by a hidden one reports "it is disabled".
      obstacle = obstacle.starts_with("there") ? "it is hidden" : obstacle;
    } else if (!named.button->IsInteractable()) {
      obstacle = "it is disabled";
    } else if (const std::optional<Vec2> point = Reach(*named.button, true)) {
      simulation.TapAt(*point);
      return;
    } else {
      obstacle = "it is covered";
    }
  }
  throw DriverFailure(fmt::format("expected to tap {} {}, but {}", operation, argument, obstacle));
}

std::vector<Label*> VisibleLabels() {
  std::vector<Label*> labels;
  for (Component* component : Engine::Current().scene.Root().ComponentsBelow(true)) {
    auto* label = dynamic_cast<Label*>(component);
    // A label's own colour may be opaque while an object above it has faded to nothing, so the
    // whole chain of parents counts.
    if (label != nullptr && label->IsLive() && label->color.a > 0 && !IsFadedOut(label->object)) {
      labels.push_back(label);
    }
  }
  return labels;
}

std::vector<std::string> VisibleTexts() {
  std::vector<std::string> texts;
  for (const Label* label : VisibleLabels()) {
    if (std::string text = label->PlainText(); !text.empty()) {
      texts.push_back(std::move(text));
    }
  }
  return texts;
}
