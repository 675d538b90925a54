/*
 * Makes objects from a named content file: the current engine's content library expands it, an
 * Assembler builds it, and the result is adopted under a parent or handed to the caller.
 */
#include "platform/content/template.h"

#include <fmt/core.h>

#include "platform/content/assembler.h"
#include "platform/engine/engine.h"

namespace {

std::unique_ptr<Object> AssembleFile(const std::string& name) {
  Engine& engine = Engine::Current();
  return Assembler(engine.sceneOperations).Assemble(engine.assets.content.Expand(name));
}

Object& OrScene(Object* parent) {
  return parent != nullptr ? *parent : Engine::Current().scene.Root();
}

}  // namespace

Template::Template(std::string_view name) : name_(name) {
  // Checked here, so that a misspelt name fails when the template is made and not at the first
  // copy.
  if (!Exists(name)) {
    throw std::invalid_argument(fmt::format("there is no file content/{}.xml", name));
  }
}

bool Template::Exists(std::string_view name) {
  return Engine::Current().assets.content.Has(name);
}

Object* Template::Instantiate(Object* parent) const {
  return OrScene(parent).Adopt(AssembleFile(name_));
}

std::unique_ptr<Object> Template::Assemble() const {
  return AssembleFile(name_);
}

Object* Template::InstantiateInactive(Object* parent) const {
  std::unique_ptr<Object> object = AssembleFile(name_);
  // Hidden before adoption, so that it enters the tree already inactive.
  object->Hide();
  return OrScene(parent).Adopt(std::move(object));
}
