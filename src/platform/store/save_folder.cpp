#include "platform/store/save_folder.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <functional>
#include <utility>

#include "platform/engine/start_refusal.h"

namespace {

using Path = std::filesystem::path;

bool HasLog(const Path& file) {
  std::error_code missing;
  return file_size(Database::LogOf(file), missing) > 0 && !missing;
}

std::optional<SaveFolder::Entries> ReadEntries(const Path& file, Database::Access access) {
  try {
    Database database(file, access);
    // An exclusive connection needs no shared-memory file, so a full disk can still be read.
    database.Run("PRAGMA locking_mode = EXCLUSIVE");
    if (database.Run("PRAGMA integrity_check(1)") != std::vector<Database::Row>{{"ok"}}) {
      return std::nullopt;
    }
    SaveFolder::Entries entries;
    for (Database::Row& row : database.Run("SELECT name, value FROM preference")) {
      const auto* name = std::get_if<std::string>(&row[0]);
      if (name == nullptr) {
        return std::nullopt;
      }
      entries.emplace(*name, std::move(row[1]));
    }
    return entries;
  } catch (const DatabaseError& error) {
    if (error.damaged) {
      return std::nullopt;
    }
    throw;
  }
}

// The empty log that reading a file of the log's kind can leave behind, gone with the reader.
class LogLeftAlone {
 public:
  explicit LogLeftAlone(const Path& file) : log(Database::LogOf(file)), existed(exists(log)) {}
  LogLeftAlone(const LogLeftAlone&) = delete;
  LogLeftAlone& operator=(const LogLeftAlone&) = delete;
  ~LogLeftAlone() {
    std::error_code ignored;
    if (!existed && file_size(log, ignored) == 0 && !ignored) {
      remove(log, ignored);
    }
  }

 private:
  Path log;
  bool existed;
};

// Nothing when the file is damaged.
std::optional<SaveFolder::Entries> ReadFile(const Path& file) {
  if (!Database::HoldsWholePages(file)) {
    return std::nullopt;
  }
  const LogLeftAlone log(file);
  try {
    return ReadEntries(file, Database::Access::Inspect);
  } catch (const DatabaseError& error) {
    if (HasLog(file)) {
      throw std::runtime_error(fmt::format("The save cannot be read ({}).", error.what()));
    }
    return ReadEntries(file, Database::Access::ReadFileOnly);
  }
}

void Put(Database& database, const std::string& name, const Database::Value& value) {
  database.Run("INSERT OR REPLACE INTO preference VALUES (?, ?)", {name, value});
}

// Writes a complete new file that is ready to be renamed to `file`.
void WriteDraft(const Path& draft, const SaveFolder::Entries& entries) {
  remove(draft);
  Database database(draft, Database::Access::Write);
  database.Run("PRAGMA journal_mode = MEMORY");
  database.Transaction([&] {
    database.Run("CREATE TABLE preference (name TEXT PRIMARY KEY, value) WITHOUT ROWID");
    for (const auto& [name, value] : entries) {
      Put(database, name, value);
    }
  });
}

// Something other than a file under the save's name, such as a folder, that the game may not
// set aside: nothing can be written in its place until it goes.
bool IsObstacle(const Path& file) {
  return exists(file) && !is_regular_file(file);
}

void ThrowIfObstacle(const Path& file) {
  if (IsObstacle(file)) {
    throw std::runtime_error(
        fmt::format("{} is not a file, and stands in the way.", file.string()));
  }
}

// Puts a complete new file in the place of `file`, or leaves everything as it was.
void Replace(const Path& file, const SaveFolder::Entries& entries,
             const std::function<void()>& beforeRename = {}) {
  ThrowIfObstacle(file);
  const Path draft = file.string() + ".new";
  try {
    WriteDraft(draft, entries);
    if (beforeRename) {
      beforeRename();
    }
    Database::PutInPlace(draft, file);
  } catch (...) {
    std::error_code ignored;
    remove(draft, ignored);
    throw;
  }
}

}  // namespace

SaveFolder::SaveFolder(std::filesystem::path path)
    : folder(std::move(path)),
      saveFile(folder / "save.sqlite"),
      copyFile(folder / "save-copy.sqlite"),
      lockFile(folder / "save.lock") {}

SaveFolder::~SaveFolder() {
  database.reset();
  if (lockedFile >= 0) {
    close(lockedFile);
  }
}

// The lock is on a file of its own, open for writing: a network file system takes it as a lock
// on the file's bytes, which only a descriptor that may write can hold. It ends with the process.
bool SaveFolder::Lock() {
  if (lockTried) {
    return true;
  }
  std::error_code shownByOpen;
  create_directories(folder, shownByOpen);
  const int opened = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (opened < 0) {
    // One that is there but not the player's to open would start a new game that cannot be kept.
    if (const int error = errno; is_directory(folder, shownByOpen)) {
      throw StartRefusal("start.folder_unopenable",
                         fmt::format("The save folder {} cannot be opened ({}).", folder.string(),
                                     std::strerror(error)));
    }
    return false;
  }
  close(opened);
  lockTried = true;
  int error = 0;
  const int descriptor = open(lockFile.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
  if (descriptor < 0) {
    error = errno;
  } else {
    int locked = 0;
    do {
      locked = flock(descriptor, LOCK_EX | LOCK_NB);
    } while (locked != 0 && errno == EINTR);
    if (locked == 0) {
      lockedFile = descriptor;
      return true;
    }
    error = errno;
    close(descriptor);
  }
  if (error == EWOULDBLOCK) {
    throw StartRefusal(
        "start.already_running",
        fmt::format("The game is already running with the save in {}.", folder.string()));
  }
  // A folder where nothing can be locked is still one to play from; only a second instance, which
  // nothing then keeps out, could write over this one's save.
  fmt::print(stderr,
             "The save folder {} cannot be locked ({}); the game starts without the lock.\n",
             folder.string(), std::strerror(error));
  return true;
}

SaveFolder::Loaded SaveFolder::Load() {
  if (!Lock() || (!exists(saveFile) && !exists(copyFile))) {
    return {};
  }
  // What stands in the save's way is no damage of the save's: the failing writes tell of it.
  const bool blocked = IsObstacle(saveFile);
  if (!blocked) {
    if (auto entries = ReadFile(saveFile)) {
      saveIsSound = true;
      return {std::move(*entries), std::nullopt, true};
    }
  }
  const std::optional<SaveNotice> restored =
      blocked ? std::nullopt : std::optional(SaveNotice::RestoredFromCopy);
  if (auto entries = ReadFile(copyFile)) {
    return {std::move(*entries), restored};
  }
  // The next start overwrites the copy, which must therefore be kept first. A folder where it
  // cannot be kept is one where it cannot be overwritten either.
  if (is_regular_file(copyFile)) {
    try {
      Database::KeepDamaged(copyFile);
    } catch (const std::filesystem::filesystem_error& error) {
      fmt::print(stderr, "The damaged copy cannot be kept: {}\n", error.what());
    }
  }
  return {{}, blocked ? std::nullopt : std::optional(SaveNotice::StartedAfresh)};
}

std::optional<SaveFolder::Entries> SaveFolder::ReadCopy() const {
  try {
    return ReadFile(copyFile);
  } catch (const std::runtime_error& error) {
    fmt::print(stderr, "The copy of the save cannot be read: {}\n", error.what());
    return std::nullopt;
  }
}

SaveFolder::Loaded SaveFolder::RestoreCopy(Entries copy) {
  saveIsSound = false;
  return {std::move(copy), SaveNotice::RestoredFromCopy};
}

void SaveFolder::KeepCopy() {
  copyIsDue = saveIsSound;
}

Database& SaveFolder::Connect(const Entries& entries) {
  if (!Lock()) {
    throw std::runtime_error(fmt::format("The folder {} cannot be made.", folder.string()));
  }
  if (!saveIsSound) {
    // The damaged file keeps its name until its successor is complete. A missing save would look
    // like a fresh installation, and the copy would not be tried again.
    create_directories(folder);
    Replace(saveFile, entries, [this] {
      if (exists(saveFile)) {
        Database::KeepDamaged(saveFile);
      }
      remove(Database::LogOf(saveFile));
    });
    saveIsSound = true;
  }
  Database& connected = database.emplace(saveFile, Database::Access::Write);
  connected.Run("PRAGMA locking_mode = EXCLUSIVE");
  connected.Run("PRAGMA journal_mode = WAL");
  connected.Run("PRAGMA synchronous = NORMAL");
  return connected;
}

std::optional<SaveNotice> SaveFolder::Store(const Entries& entries,
                                            const std::vector<std::string>& changed) {
  // Tried only once: a disk without room for the copy may still have room for the save. What
  // stands in the copy's way keeps only the copy out.
  std::optional<SaveNotice> notice;
  if (std::exchange(copyIsDue, false)) {
    if (IsObstacle(copyFile)) {
      fmt::print(stderr, "The copy of the save cannot be kept: {} is not a file.\n",
                 copyFile.string());
      notice = SaveNotice::CopyCannotBeKept;
    } else {
      Replace(copyFile, entries);
    }
  }
  // A save deleted while the game runs is written again whole, from what the game holds.
  if (saveIsSound && !exists(saveFile)) {
    database.reset();
    saveIsSound = false;
  }
  try {
    Database& connected = database ? *database : Connect(entries);
    connected.Transaction([&] {
      for (const std::string& name : changed) {
        if (const auto entry = entries.find(name); entry != entries.end()) {
          Put(connected, name, entry->second);
        } else {
          connected.Run("DELETE FROM preference WHERE name = ?", {name});
        }
      }
    });
  } catch (const DatabaseError& error) {
    database.reset();
    saveIsSound = saveIsSound && !error.damaged;
    throw;
  }
  return notice;
}
