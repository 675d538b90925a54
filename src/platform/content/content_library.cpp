/*
 * Indexes the XML files of a folder by name, keeps each parsed file, and caches what Expander
 * makes of it. The constructor lists the files first and then reads the kits, whose definitions
 * and constants are shared with the other files. Expand works under the mutex and returns a
 * reference into a std::map, which stays valid while more files are added.
 */
#include "platform/content/content_library.h"

#include <fstream>
#include <sstream>

#include <fmt/core.h>

#include "platform/content/expander.h"

namespace {

bool IsKit(std::string_view name) {
  return name.ends_with(".kit");
}

}  // namespace

std::string ReadFile(const std::filesystem::path& path) {
  const std::ifstream stream(path, std::ios::binary);
  if (!stream) {
    throw std::runtime_error(fmt::format("Cannot read {}", path.string()));
  }
  std::ostringstream text;
  text << stream.rdbuf();
  return std::move(text).str();
}

ContentLibrary::ContentLibrary(std::filesystem::path folder) : folder_(std::move(folder)) {
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder_)) {
    if (entry.path().extension() == ".xml") {
      // Only the last extension goes: "ui/common.kit.xml" becomes "ui/common.kit", which IsKit
      // recognises.
      const std::string name = entry.path().lexically_relative(folder_).replace_extension();
      files_[name].name = name;
    }
  }
  for (const auto& [name, file] : files_) {
    if (IsKit(name)) {
      ReadKit(name);
    }
  }
}

std::vector<std::string> ContentLibrary::NamesUnder(std::string_view prefix) const {
  std::vector<std::string> names;
  for (const auto& [name, file] : files_) {
    if (name.starts_with(prefix) && !IsKit(name)) {
      names.push_back(name);
    }
  }
  return names;
}

const Blueprint& ContentLibrary::Expand(std::string_view name) {
  // Expanding one file can load others through Read, which does not lock, so the lock has to span
  // the whole expansion.
  const std::lock_guard lock(mutex_);
  auto found = expanded_.find(name);
  if (found == expanded_.end()) {
    found = expanded_.emplace(name, Expander(*this).ExpandFile(Read(name))).first;
  }
  return found->second;
}

ContentLibrary::File& ContentLibrary::Read(std::string_view name) {
  const auto found = files_.find(name);
  if (found == files_.end()) {
    throw std::invalid_argument(fmt::format("there is no file content/{}.xml", name));
  }
  File& file = found->second;
  if (!file.read) {
    const std::string path = file.name + ".xml";
    file.root = ParseXml(ReadFile(folder_ / path), "content/" + path);
    for (const XmlElement& child : file.root.children) {
      if (child.name == "define") {
        // Definitions point into the parsed root and at its map entry, so neither may be replaced
        // once the file is read.
        file.definitions[Expander::NameOfDefinition(child, file)] = {&child, &file};
      }
    }
    file.read = true;
  }
  return file;
}

void ContentLibrary::ReadKit(std::string_view name) {
  const File& kit = Read(name);
  for (const auto& [definedName, definition] : kit.definitions) {
    const auto [place, added] = sharedDefinitions_.emplace(definedName, definition);
    if (!added) {
      throw ContentError(
          kit.name, definition.element->line,
          fmt::format("{} is also defined in {}", definedName, place->second.file->name));
    }
  }
  for (const XmlElement& child : kit.root.children) {
    if (child.name == "let") {
      // insert keeps a value that is there already, so the kit whose name sorts first wins. The
      // text is stored without being evaluated.
      constants_.insert(child.attributes.begin(), child.attributes.end());
    }
  }
}
