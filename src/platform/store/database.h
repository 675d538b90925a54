#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

class DatabaseError : public std::runtime_error {
 public:
  DatabaseError(const std::string& message, bool damaged)
      : std::runtime_error(message), damaged(damaged) {}

  // True when the file's content is at fault, and not the disk or the permissions.
  bool damaged;
};

// One open database file. Every failure throws DatabaseError.
class Database {
 public:
  using Value = std::variant<std::int64_t, double, std::string>;
  using Row = std::vector<Value>;

  enum class Access {
    // Creates the file when it is missing.
    Write,
    // Takes the file's log into account, but does not merge it into the file.
    Inspect,
    // Ignores the log, and so works in a folder that cannot be written.
    ReadFileOnly,
  };

  Database(const std::filesystem::path& file, Access access);
  Database(Database&&) noexcept;
  Database& operator=(Database&&) noexcept;
  ~Database();

  // Runs one statement with a parameter for each "?". A null comes back as NaN.
  std::vector<Row> Run(const std::string& sql, std::initializer_list<Value> parameters = {});
  // Keeps all that `changes` does, or nothing if it throws.
  void Transaction(const std::function<void()>& changes);

  // The write-ahead log that may stand beside a file.
  static std::filesystem::path LogOf(const std::filesystem::path& file);
  // Whether the file holds whole pages, or has a log that may hold them. The database would take
  // an empty file for a new one, and fill a page cut short with zeros, and then pass its integrity
  // check: so a file that fails this is a damaged one.
  static bool HoldsWholePages(const std::filesystem::path& file);
  // Renames a complete draft to `file` once the draft and then their folder have reached the disk,
  // and then brings the rename there too: a power cut on the way leaves either file whole.
  static void PutInPlace(const std::filesystem::path& draft, const std::filesystem::path& file);
  // Keeps a damaged file and its log under the first free name of "file.damaged-1", "-2", ...
  // The caller then replaces or removes the file. Throws std::filesystem::filesystem_error.
  static void KeepDamaged(const std::filesystem::path& file);

 private:
  struct Connection;
  std::unique_ptr<Connection> connection;
};
