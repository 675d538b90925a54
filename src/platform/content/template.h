#pragma once

#include <memory>
#include <string>
#include <string_view>

class Object;

// A content file that objects are made from, such as "templates/enemies/scout".
class Template {
 public:
  Template() = default;

  // Throws std::invalid_argument when there is no such file.
  explicit Template(std::string_view name);

  static bool Exists(std::string_view name);

  explicit operator bool() const { return !name_.empty(); }
  const std::string& Name() const { return name_; }

  // A new copy under `parent` (the scene, if empty), active unless the file says otherwise.
  Object* Instantiate(Object* parent = nullptr) const;

  // A new copy that the caller sets up before it activates it.
  Object* InstantiateInactive(Object* parent = nullptr) const;

  // A new copy out of any scene, its components not yet started: adopted under a parent, it
  // is what Instantiate would have made there.
  std::unique_ptr<Object> Assemble() const;

 private:
  std::string name_;
};
