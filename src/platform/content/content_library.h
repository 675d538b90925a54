#pragma once

#include <filesystem>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "platform/content/blueprint.h"
#include "platform/store/xml.h"

// The XML files of the content folder, named by their path without the ending. Each is read and
// expanded when first asked for. docs/content.md describes the vocabulary.
class ContentLibrary {
 public:
  explicit ContentLibrary(std::filesystem::path folder);

  const std::filesystem::path& Folder() const { return folder_; }
  bool Has(std::string_view name) const { return files_.contains(name); }

  // The files under a folder such as "stages/", kits aside.
  std::vector<std::string> NamesUnder(std::string_view prefix) const;

  // The file's one root object. May be called from a loading thread.
  const Blueprint& Expand(std::string_view name);

 private:
  friend class Expander;

  struct File;

  struct Definition {
    const XmlElement* element = nullptr;
    const File* file = nullptr;
  };
  using Definitions = std::map<std::string, Definition, std::less<>>;

  struct File {
    std::string name;
    XmlElement root;
    Definitions definitions;
    bool read = false;
  };

  File& Read(std::string_view name);
  void ReadKit(std::string_view name);

  std::filesystem::path folder_;
  std::map<std::string, File, std::less<>> files_;
  std::map<std::string, Blueprint, std::less<>> expanded_;
  std::map<std::string, std::string, std::less<>> constants_;
  Definitions sharedDefinitions_;
  std::mutex mutex_;
};

// A whole file as text. Throws when it cannot be read.
std::string ReadFile(const std::filesystem::path& path);
