#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string_view>
#include <tuple>
#include <vector>

#include "platform/content/action.h"
#include "platform/content/blueprint.h"
#include "platform/content/values.h"
#include "platform/engine/object.h"

class Assembler;

// Connects one element of a content file to a component's members.
//
// A plain field takes the attribute of its name and keeps its default without one. A reference
// takes the nearest object of its name, unless an attribute names another ("Popup/title", or "."
// for the component's own object); it is an error when there is none. A list of references takes
// all objects of its name, in file order or by their [index].
class Binder {
 public:
  Binder(Assembler& assembler, const Blueprint& element, int place);

  template <class T>
  void Field(std::string_view name, T& value) {
    Read(
        name, [](std::string_view text, void* field) { ParseValue(text, *static_cast<T*>(field)); },
        &value);
  }

  template <class T>
  void Field(std::string_view name, Ref<T>& reference) {
    reference = As<T>(*FindOne(name));
  }

  template <class T>
  void Field(std::string_view name, std::vector<Ref<T>>& references) {
    for (Object* object : FindMany(name, kAnyCount)) {
      references.emplace_back(As<T>(*object));
    }
  }

  template <class T, std::size_t Count>
  void Field(std::string_view name, std::array<Ref<T>, Count>& references) {
    const std::vector<Object*> objects = FindMany(name, Count);
    for (std::size_t index = 0; index < Count; ++index) {
      references[index] = As<T>(*objects[index]);
    }
  }

  void Field(std::string_view name, Action& action);

  // A plain field that content must set.
  template <class T>
  void Required(std::string_view name, T& value) {
    if (!Has(name)) {
      Fail(std::string(name) + " must be set");
    }
    Field(name, value);
  }

  // A reference, or a list of them, that stays empty unless an attribute or a descendant has its
  // name.
  template <class T>
  void Optional(std::string_view name, T& reference) {
    if (Has(name) || HasDescendant(name)) {
      Field(name, reference);
    }
  }

  // An enumeration by name; `names` are in the order of its values.
  template <class Enum>
  void Choice(std::string_view name, Enum& value, std::initializer_list<std::string_view> names) {
    value = static_cast<Enum>(Choose(name, static_cast<int>(value), names));
  }

  // Binds each child element of that kind: the rows of a component's own table.
  void Each(std::string_view kind, const std::function<void(Binder&)>& bindChild);

  bool Has(std::string_view name) const;
  [[noreturn]] void Fail(std::string_view problem) const;

  // Behind the macros below.
  template <class... Members>
  void Fields(std::string_view names, Members&... members) {
    (Field(NextName(names), members), ...);
  }

  template <class... Members>
  void OptionalFields(std::string_view names, Members&... members) {
    (Optional(NextName(names), members), ...);
  }

  template <class Self, class... Methods>
  void Operations(Self* self, std::string_view names, Methods... methods) {
    (Offer(self, NextName(names), Preparer(self, methods)), ...);
  }

 private:
  friend class Assembler;

  static constexpr std::size_t kAnyCount = 0;

  template <class T>
  T* As(Object& object) const {
    if constexpr (std::is_same_v<T, Object>) {
      return &object;
    } else {
      T* component = object.TryGet<T>();
      if (component == nullptr) {
        FailOnWrongKind(object, typeid(T));
      }
      return component;
    }
  }

  template <class Self, class Base, class... Parameters>
  static auto Preparer(Self* self, void (Base::*method)(Parameters...)) {
    return [self, method](const Operation::Arguments& texts) -> std::function<void()> {
      CheckArgumentCount(texts.size(), sizeof...(Parameters));
      [[maybe_unused]] std::size_t next = 0;
      return [owner = Ref<Self>(self), method,
              ... arguments = Parsed<std::decay_t<Parameters>>(texts[next++])] {
        if (owner) {
          (owner.Get()->*method)(arguments...);
        }
      };
    };
  }

  static std::string_view NextName(std::string_view& names);
  static void CheckArgumentCount(std::size_t given, std::size_t wanted);

  // A bit for each name's length and ends: most fields that a component asks for are not in its
  // element, and most of those are told by this alone.
  static std::uint64_t Sign(std::string_view name);

  const std::string* Take(std::string_view name);
  void Read(std::string_view name, void (*parse)(std::string_view, void*), void* field);
  int Choose(std::string_view name, int fallback, std::initializer_list<std::string_view> names);
  Object* FindOne(std::string_view name);
  std::vector<Object*> FindMany(std::string_view name, std::size_t count);
  bool HasDescendant(std::string_view name) const;
  void Offer(Component* owner, std::string_view member, decltype(Operation::prepare) prepare);
  void CheckAllUsed() const;
  [[noreturn]] void FailOnWrongKind(const Object& object, const std::type_info& type) const;

  Assembler& assembler_;
  const Blueprint& element_;
  int place_;
  std::vector<bool> usedAttributes_;
  std::uint64_t signs_ = 0;
  std::size_t usedChildren_ = 0;
};

// Inside Bind(Binder& bind): binds members under their own names, less any trailing underscore.
#define BIND(...) bind.Fields(#__VA_ARGS__, __VA_ARGS__)
#define BIND_OPTIONAL(...) bind.OptionalFields(#__VA_ARGS__, __VA_ARGS__)

// Inside Bind(Binder& bind): offers methods to buttons, as in OPERATIONS(&Wallet::Buy_Coins).
#define OPERATIONS(...) bind.Operations(this, #__VA_ARGS__, __VA_ARGS__)

using ComponentFactory = std::unique_ptr<Component> (*)();
bool RegisterComponent(std::string_view kind, ComponentFactory factory);

// Lets content write <Class .../> on an object.
#define REGISTER_COMPONENT(Class)                                            \
  [[maybe_unused]] static const bool kRegistered##Class = RegisterComponent( \
      #Class, []() -> std::unique_ptr<Component> { return std::make_unique<Class>(); })

// Also lets it write <element .../> for a new object that carries the component.
#define REGISTER_ELEMENT(Class, element)                                            \
  REGISTER_COMPONENT(Class);                                                        \
  [[maybe_unused]] static const bool kRegisteredElement##Class = RegisterComponent( \
      element, []() -> std::unique_ptr<Component> { return std::make_unique<Class>(); })
