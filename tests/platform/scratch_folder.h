/*
 * Makes a uniquely named folder under the system's temporary directory, reads and writes whole
 * files in it as raw bytes, and deletes it with its contents on destruction.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

// A temporary folder that lasts as long as a test.
class ScratchFolder {
 public:
  ScratchFolder() {
    std::string name = std::filesystem::temp_directory_path() / "orvalis #?%-XXXXXX";
    // mkdtemp overwrites the six X's in place, so the name must be a writable buffer.
    if (mkdtemp(name.data()) == nullptr) {
      throw std::runtime_error("No temporary folder can be made.");
    }
    path = name;
  }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;
  ~ScratchFolder() { remove_all(path); }

  std::filesystem::path Write(const std::string& name, const std::string& bytes) const {
    std::ofstream(path / name, std::ios::binary) << bytes;
    return path / name;
  }

  // A file that cannot be opened reads as an empty string.
  std::string Read(const std::string& name) const {
    std::ifstream file(path / name, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
  }

  std::filesystem::path path;
};
