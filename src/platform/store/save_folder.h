#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/store/database.h"
#include "platform/store/preference_store.h"

// The files behind a PreferenceStore: the save, its good copy, and the lock that keeps a second
// instance out. Whole files are written under another name and then renamed, so a save that exists
// but cannot be understood is always a damaged one.
class SaveFolder {
 public:
  using Entries = std::map<std::string, Database::Value, std::less<>>;

  struct Loaded {
    Entries entries;
    std::optional<SaveNotice> notice;
    // Whether the entries are the save's own.
    bool fromSave = false;
  };

  explicit SaveFolder(std::filesystem::path path);
  SaveFolder(const SaveFolder&) = delete;
  SaveFolder& operator=(const SaveFolder&) = delete;
  ~SaveFolder();

  // Called once, before any Store. Changes nothing but a damaged copy's name, and then only when
  // the save cannot be read either.
  Loaded Load();
  // These three come between Load and the first Store, for a save that Load read.
  // The copy's entries, or nothing when it is missing or damaged.
  std::optional<Entries> ReadCopy() const;
  // Takes the save for damaged, though it reads: the copy takes its place as for any other damage.
  Loaded RestoreCopy(Entries copy);
  // The first Store makes a copy of the save's entries. Only for a save whose values all read back
  // as they were written, since the copy is what a damaged save is restored from.
  void KeepCopy();
  // Brings the changed names up to date in one step; a name not among the entries is deleted.
  // Throws std::runtime_error, and may then be called again. Gives what the player should be told
  // though the save was written.
  std::optional<SaveNotice> Store(const Entries& entries, const std::vector<std::string>& changed);

 private:
  bool Lock();
  // Opens the save for writing, first making it sound again from the entries if it is not.
  Database& Connect(const Entries& entries);

  std::filesystem::path folder;
  std::filesystem::path saveFile;
  std::filesystem::path copyFile;
  std::filesystem::path lockFile;
  bool lockTried = false;
  int lockedFile = -1;
  bool saveIsSound = false;
  bool copyIsDue = false;
  std::optional<Database> database;
};
