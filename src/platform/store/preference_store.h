#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Something about the save that the player should be told.
enum class SaveNotice {
  RestoredFromCopy,
  StartedAfresh,
  // Both the save and its copy were damaged, and a backup of the player's took their place.
  RestoredFromBackup,
  CannotWrite,
  // The save is written, but its copy cannot be, as something other than a file has its name.
  CopyCannotBeKept,
};

// The keys of the save's guard, and where they are set.
struct IntegrityKeys {
  std::vector<std::string> keys;
  // As a refusal names it: the file and line of a setting, and its key.
  std::string source;
};

// The player's save: named integers, floats and texts. Reads come from memory, and writes reach
// the disk together at the next Commit. Beside each value stand its digest and the number of the
// key that made it; a value that fails this guard, or has another type, reads as the fallback.
//
// Every start keeps a good copy of a save whose values all pass their guard. A damaged or missing
// save is set aside and the copy takes its place; only a folder with neither is a fresh
// installation. A save whose values fail their guard where the copy's pass is a damaged one too.
class PreferenceStore {
 public:
  // Throws std::runtime_error, with a sentence for the player, when another instance has the
  // folder or a save is there that may not be read; and a StartRefusal that names the keys'
  // source when most values fail under them, the copy's too: then the keys have changed, not the
  // save, and nothing is changed.
  PreferenceStore(std::filesystem::path folder, IntegrityKeys keys);
  // Commits what is left.
  ~PreferenceStore();

  // Comes before the first read or write: a value reads back only under the keys that wrote it.
  void SetIntegrityKeys(std::vector<std::string> keys);

  // Whether anything is stored under the name, even a value that fails the guard.
  bool Has(std::string_view name) const;
  int GetInt(std::string_view name, int fallback = 0) const;
  float GetFloat(std::string_view name, float fallback = 0) const;
  std::string GetText(std::string_view name, std::string_view fallback = "") const;

  void SetInt(std::string_view name, int value);
  void SetFloat(std::string_view name, float value);
  void SetText(std::string_view name, std::string_view value);
  void Delete(std::string_view name);

  // These two go around the guard.
  int GetRawInt(std::string_view name, int fallback = 0) const;
  void SetRawInt(std::string_view name, int value);

  // Stores all writes since the last commit, or none of them. After a failure they stay readable
  // and a later commit tries again: each failure lets twice as many commits pass as the one
  // before, up to half a minute of frames. An urgent commit, made when the game may go, tries at
  // once.
  void Commit(bool urgent = false);
  // While on, writes and deletions are ignored. Earlier ones are still committed.
  void DropWrites(bool drop);
  // Forgets what is uncommitted, as a kill would.
  void Abandon();

  // Sorted, and without the guard's own entries.
  std::vector<std::string> Names() const;
  // The oldest notice not yet taken. A spell of failing commits gives one, and another every
  // five minutes of frames while it lasts.
  std::optional<SaveNotice> TakeNotice();
  std::optional<SaveNotice> PeekNotice() const;
  // For what befalls the save outside the store, such as a restore of a backup.
  void Notify(SaveNotice notice);

 private:
  struct State;
  std::unique_ptr<State> state;
};
