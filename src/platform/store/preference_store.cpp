/*
 * Answers reads and takes writes on a map of entries in memory, which a SaveFolder carries to and
 * from the disk. At construction the keys are set, the entries are loaded and judged against their
 * guards, and a first store follows. A guarded write touches three entries: the value, its digest
 * and its key number. The first change to an entry since the last commit records what the disk
 * still holds; that record tells a commit which names to store, and lets Abandon undo them.
 */
#include "platform/store/preference_store.h"

#include <fmt/format.h>
#include <openssl/hmac.h>

#include <algorithm>
#include <array>
#include <deque>
#include <numeric>
#include <set>
#include <span>
#include <unordered_map>

#include "platform/engine/start_refusal.h"
#include "platform/store/save_folder.h"

namespace {

using Value = Database::Value;

// Names that end in this suffix or in that of KeyNumberName are reserved: Judge and Names take
// such an entry for part of a guard, not for a value.
std::string DigestName(std::string_view name) {
  return std::string(name) + "_encryption_check";
}

std::string KeyNumberName(std::string_view name) {
  return std::string(name) + "_used_key";
}

// Covers the name and the type too, so that a signed value cannot be moved to another name.
std::string Digest(const std::string& key, std::string_view name, const Value& value) {
  // The length in front keeps a name with a colon in it from running into the value. The integer 5
  // under "coin" gives "4:coin:0:5", and the text "5" gives "4:coin:2:5". A change to this format
  // would make the digests in existing saves fail.
  const std::string message = std::visit(
      [&](const auto& plain) {
        return fmt::format("{}:{}:{}:{}", name.size(), name, value.index(), plain);
      },
      value);
  std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
  unsigned int size = 0;
  HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()),
       reinterpret_cast<const unsigned char*>(message.data()), message.size(), digest.data(),
       &size);
  // SHA-256 fills 32 bytes, fewer than the array holds, so only those become the 64 hex digits.
  return fmt::format("{:02x}", fmt::join(std::span(digest).first(size), ""));
}

// Null both for a missing name and for a value of another type. The pointer leads into the
// entries, so it must not be used once its entry is erased or replaced.
template <typename T>
const T* Find(const SaveFolder::Entries& entries, std::string_view name) {
  const auto entry = entries.find(name);
  return entry == entries.end() ? nullptr : std::get_if<T>(&entry->second);
}

// Whether the value passes the guard that stands beside it among the entries.
bool Passes(const SaveFolder::Entries& entries, const std::vector<std::string>& keys,
            std::string_view name, const Value& value) {
  const auto* digest = Find<std::string>(entries, DigestName(name));
  const auto* keyNumber = Find<std::int64_t>(entries, KeyNumberName(name));
  // The key number comes from the file and can be any integer, so its range is checked before it
  // indexes the keys.
  return digest != nullptr && keyNumber != nullptr && *keyNumber >= 0 &&
         *keyNumber < std::ssize(keys) && *digest == Digest(keys[*keyNumber], name, value);
}

// The values that have a guard beside them, and those of them that fail it. A value and its guard
// are written and deleted together, so a guard without its value fails too.
struct Verdict {
  std::size_t guarded = 0;
  std::vector<std::string> failing;
};

// Works back from the guards to the values: "coin_encryption_check" and "coin_used_key" both yield
// "coin", which the set counts once. Half a guard is enough to count a name, and that name then
// fails. Values written raw have no guard and are not counted.
Verdict Judge(const SaveFolder::Entries& entries, const std::vector<std::string>& keys) {
  std::set<std::string_view> guarded;
  for (const auto& [name, value] : entries) {
    for (const std::string& suffix : {DigestName(""), KeyNumberName("")}) {
      if (name.ends_with(suffix)) {
        guarded.insert(std::string_view(name).substr(0, name.size() - suffix.size()));
      }
    }
  }
  Verdict verdict{.guarded = guarded.size()};
  for (const std::string_view name : guarded) {
    const auto entry = entries.find(name);
    if (entry == entries.end() || !Passes(entries, keys, name, entry->second)) {
      verdict.failing.emplace_back(name);
    }
  }
  return verdict;
}

// A notice of what the start found and restored waits in the save until it is taken, so that a
// start killed before the player was told tells at the next.
constexpr std::string_view kUntoldNotice = "save_notice_untold";

bool IsKeptUntilTaken(SaveNotice notice) {
  return notice == SaveNotice::RestoredFromCopy || notice == SaveNotice::StartedAfresh ||
         notice == SaveNotice::RestoredFromBackup;
}

// What the player may not read is not theirs to lose: the start is refused, and nothing changed.
SaveFolder::Loaded LoadOrRefuse(SaveFolder& folder, const std::filesystem::path& path) {
  try {
    return folder.Load();
  } catch (const StartRefusal&) {
    // A refusal already carries its own sentence, so it goes on unwrapped.
    throw;
  } catch (const std::runtime_error& error) {
    const std::string file = (path / "save.sqlite").string();
    std::string why = error.what();
    // The sentence below names the file itself, so a leading path is cut from the reason, with 2
    // more characters for the colon and the space.
    if (why.starts_with(file + ": ")) {
      why.erase(0, file.size() + 2);
    }
    throw StartRefusal(
        "start.save_unreadable",
        fmt::format("The save {} cannot be read ({}), so the game does not start.", file, why));
  }
}

}  // namespace

struct PreferenceStore::State {
  explicit State(std::filesystem::path path) : path(path), folder(std::move(path)) {}

  template <typename T>
  const T* FindRaw(std::string_view name) const {
    return Find<T>(entries, name);
  }

  template <typename T>
  const T* FindGuarded(std::string_view name) {
    const auto entry = entries.find(name);
    return entry != entries.end() && IsGenuine(*entry) ? std::get_if<T>(&entry->second) : nullptr;
  }

  bool IsGenuine(const SaveFolder::Entries::value_type& entry) {
    const auto& [name, value] = entry;
    // A new name gets false as a placeholder, replaced at once by the real verdict. The digest is
    // thus computed once for each value, until Assign or a change of keys forgets the verdict.
    const auto [verdict, isNew] = verdicts.try_emplace(name, false);
    if (isNew) {
      verdict->second = Passes(entries, keys, name, value);
    }
    return verdict->second;
  }

  // A value that fails its guard where the copy's passes is damage, and the copy takes the save's
  // place. When most fail and the copy does no better, the keys are not those that signed them:
  // the start is refused before anything changes. Only a save whose values all pass is copied.
  SaveFolder::Loaded Judged(SaveFolder::Loaded loaded, std::string_view keysSource) {
    const Verdict verdict = Judge(loaded.entries, keys);
    if (verdict.failing.empty()) {
      // Entries that came from the copy need not be copied back. KeepCopy only marks the copy as
      // due; the next Store writes it.
      if (loaded.fromSave) {
        folder.KeepCopy();
      }
      return loaded;
    }
    if (loaded.fromSave) {
      std::optional<SaveFolder::Entries> copy = folder.ReadCopy();
      const auto passesInCopy = [&](const std::string& name) {
        const auto entry = copy->find(name);
        return entry != copy->end() && Passes(*copy, keys, name, entry->second);
      };
      if (copy) {
        // One value that fails here and passes in the copy is enough. The copy then replaces the
        // entries as a whole, so other values fall back to the copy's state too.
        if (const auto damaged = std::ranges::find_if(verdict.failing, passesInCopy);
            damaged != verdict.failing.end()) {
          fmt::print(stderr,
                     "The save is damaged: \"{}\" fails its guard, and passes in the copy.\n",
                     *damaged);
          return folder.RestoreCopy(std::move(*copy));
        }
      }
    }
    // Exactly half is still accepted: of 10 guarded values, 5 failing gives 10 > 10 and the save
    // loads, while 6 gives 12 > 10 and the start is refused.
    if (verdict.failing.size() * 2 > verdict.guarded) {
      throw StartRefusal(
          "start.settings",
          fmt::format("{}: the save in {} was signed with other keys ({} of its {} values fail). "
                      "Nothing was changed.",
                      keysSource, path.string(), verdict.failing.size(), verdict.guarded));
    }
    fmt::print(stderr,
               "{} of the save's values fail their guard and read as not there, \"{}\" the first; "
               "no copy is made of it.\n",
               verdict.failing.size(), verdict.failing.front());
    // The failing values stay among the entries, so Has still finds them while the guarded reads
    // give the fallback.
    return loaded;
  }

  // No value deletes the entry.
  void WriteRaw(const std::string& name, std::optional<Value> value) {
    const auto entry = entries.find(name);
    auto before = entry == entries.end() ? std::nullopt : std::optional(entry->second);
    // An unchanged value, or the deletion of an entry that is not there, leaves nothing to commit.
    if (dropping || before == value) {
      return;
    }
    // Only the first change is recorded. With 5 on disk, writing 6 and then 7 keeps 5 here, which
    // is what Abandon must bring back.
    committedValues.try_emplace(name, std::move(before));
    Assign(name, std::move(value));
  }

  // Changes the entry without looking at `dropping` or recording the old value, so that Abandon
  // can use it to roll back.
  void Assign(const std::string& name, std::optional<Value> value) {
    verdicts.erase(name);
    if (value) {
      entries.insert_or_assign(name, std::move(*value));
    } else {
      entries.erase(name);
    }
  }

  void WriteGuarded(const std::string& name, const Value& value) {
    const auto entry = entries.find(name);
    // An equal value that fails its guard is still signed anew. WriteRaw checks `dropping` as
    // well, but without the check here the last line would mark a value as genuine that was never
    // signed.
    if (dropping || (entry != entries.end() && entry->second == value && IsGenuine(*entry))) {
      return;
    }
    // Chosen by the name, so that the same play gives the same save.
    const std::size_t keyNumber =
        std::accumulate(name.begin(), name.end(), std::size_t{0}) % keys.size();
    WriteRaw(name, value);
    WriteRaw(DigestName(name), Digest(keys[keyNumber], name, value));
    WriteRaw(KeyNumberName(name), static_cast<std::int64_t>(keyNumber));
    // Comes after the writes, because WriteRaw erases the verdict of a value that changes.
    verdicts[name] = true;
  }

  void Tell(SaveNotice notice) {
    notices.push_back(notice);
    if (IsKeptUntilTaken(notice)) {
      // There is one such entry, so a later notice takes the place of an earlier one that still
      // waits.
      WriteRaw(std::string(kUntoldNotice), static_cast<std::int64_t>(notice));
    }
  }

  void Store() {
    std::vector<std::string> changed;
    changed.reserve(committedValues.size());
    for (const auto& [name, value] : committedValues) {
      changed.push_back(name);
    }
    try {
      if (const std::optional<SaveNotice> notice = folder.Store(entries, changed)) {
        notices.push_back(*notice);
      }
      // Reached only when the folder has stored everything. After a failure the record stays, and
      // the next attempt covers the same names and any new ones.
      committedValues.clear();
      failing = false;
      commitsToSkip = 0;
    } catch (const std::runtime_error& error) {
      if (!failing) {
        fmt::print(stderr, "The save cannot be written: {}\n", error.what());
        notices.push_back(SaveNotice::CannotWrite);
        commitsSinceNotice = 0;
        // The clamp below lifts the first pause from 0 to 1. Further failures give 2, 4 and so on
        // to 1024, and then 1800, where it stays.
        backOff = 0;
      }
      failing = true;
      // What fails now would mostly fail on the next frame too.
      backOff = std::clamp(backOff * 2, 1, kMostCommitsSkipped);
      commitsToSkip = backOff;
    }
  }

  void Commit(bool urgent) {
    // One waiting reminder is enough, however long a run keeps it from being shown.
    if (failing && ++commitsSinceNotice >= kCommitsBetweenNotices) {
      if (std::ranges::find(notices, SaveNotice::CannotWrite) == notices.end()) {
        notices.push_back(SaveNotice::CannotWrite);
      }
      commitsSinceNotice = 0;
    }
    // Skipped commits have already been counted above, so the reminders keep their pace while no
    // write is tried.
    if (!urgent && commitsToSkip > 0) {
      --commitsToSkip;
      return;
    }
    Store();
  }

  // Both limits count commits, not time: at 60 a second, 1800 last half a minute and 18000 five
  // minutes.
  static constexpr int kMostCommitsSkipped = 30 * 60;
  static constexpr int kCommitsBetweenNotices = 5 * 60 * 60;

  // Must stay declared before `folder`: the constructor copies its parameter into this field
  // first, and then moves it into the other.
  std::filesystem::path path;
  SaveFolder folder;
  SaveFolder::Entries entries;
  // What the disk still holds for each entry that has changed since the last commit.
  std::map<std::string, std::optional<Value>> committedValues;
  // Whether a value passed the guard, for those that have been looked at.
  std::unordered_map<std::string, bool> verdicts;
  // Must not be empty, as WriteGuarded takes a remainder by its size.
  std::vector<std::string> keys{""};
  std::deque<SaveNotice> notices;
  bool dropping = false;
  bool failing = false;
  int backOff = 0;
  int commitsToSkip = 0;
  int commitsSinceNotice = 0;
};

PreferenceStore::PreferenceStore(std::filesystem::path folder, IntegrityKeys keys)
    : state(std::make_unique<State>(std::move(folder))) {
  // The keys must be in place before Judged checks any guard. Only the list is moved out, so the
  // source can still be named in a refusal.
  SetIntegrityKeys(std::move(keys.keys));
  SaveFolder::Loaded loaded = state->Judged(LoadOrRefuse(state->folder, state->path), keys.source);
  state->entries = std::move(loaded.entries);
  // This entry is read around the guard, so its number is checked against the enum's range before
  // it is used. A notice equal to the one this start gives is left out, or the player would be
  // told twice.
  if (const auto* untold = state->FindRaw<std::int64_t>(kUntoldNotice);
      untold != nullptr && *untold >= 0 &&
      *untold <= static_cast<std::int64_t>(SaveNotice::CopyCannotBeKept) &&
      IsKeptUntilTaken(static_cast<SaveNotice>(*untold)) &&
      static_cast<SaveNotice>(*untold) != loaded.notice) {
    state->notices.push_back(static_cast<SaveNotice>(*untold));
  }
  // Queued after the one left from an earlier start, so that the oldest is taken first.
  if (loaded.notice) {
    state->Tell(*loaded.notice);
  }
  // Stores even when no entry has changed: a fresh save is created, a restored one written and a
  // due copy made. A failed write only queues a notice, and the game goes on.
  state->Store();
}

PreferenceStore::~PreferenceStore() {
  Commit(true);
}

// Stored values are not signed again. Each keeps the index of its key, so keys may be added at the
// end, but moving or removing one makes the values signed with it fail.
void PreferenceStore::SetIntegrityKeys(std::vector<std::string> keys) {
  if (keys.empty()) {
    throw std::runtime_error("The save needs at least one integrity key.");
  }
  state->keys = std::move(keys);
  state->verdicts.clear();
}

bool PreferenceStore::Has(std::string_view name) const {
  return state->entries.contains(name);
}

int PreferenceStore::GetInt(std::string_view name, int fallback) const {
  const auto* value = state->FindGuarded<std::int64_t>(name);
  return value != nullptr ? static_cast<int>(*value) : fallback;
}

float PreferenceStore::GetFloat(std::string_view name, float fallback) const {
  const auto* value = state->FindGuarded<double>(name);
  return value != nullptr ? static_cast<float>(*value) : fallback;
}

std::string PreferenceStore::GetText(std::string_view name, std::string_view fallback) const {
  const auto* value = state->FindGuarded<std::string>(name);
  return value != nullptr ? *value : std::string(fallback);
}

void PreferenceStore::SetInt(std::string_view name, int value) {
  state->WriteGuarded(std::string(name), std::int64_t{value});
}

// Widening a float to a double is exact, so GetFloat gets the same number back. NaN does not equal
// itself, so setting it counts as a change each time.
void PreferenceStore::SetFloat(std::string_view name, float value) {
  state->WriteGuarded(std::string(name), double{value});
}

void PreferenceStore::SetText(std::string_view name, std::string_view value) {
  state->WriteGuarded(std::string(name), std::string(value));
}

// All three entries go together; a leftover digest or key number would count as a failing value at
// the next start.
void PreferenceStore::Delete(std::string_view name) {
  state->WriteRaw(std::string(name), std::nullopt);
  state->WriteRaw(DigestName(name), std::nullopt);
  state->WriteRaw(KeyNumberName(name), std::nullopt);
}

int PreferenceStore::GetRawInt(std::string_view name, int fallback) const {
  const auto* value = state->FindRaw<std::int64_t>(name);
  return value != nullptr ? static_cast<int>(*value) : fallback;
}

// Leaves any digest under this name as it is, so a new number written over a guarded value makes
// GetInt return its fallback.
void PreferenceStore::SetRawInt(std::string_view name, int value) {
  state->WriteRaw(std::string(name), std::int64_t{value});
}

void PreferenceStore::Commit(bool urgent) {
  // Commits with nothing to store neither reach the disk nor count towards the pauses and
  // reminders after a failure.
  if (!state->committedValues.empty()) {
    state->Commit(urgent);
  }
}

// This also holds back the entry that keeps an untold notice, both its writing and its removal.
// Abandon is not affected.
void PreferenceStore::DropWrites(bool drop) {
  state->dropping = drop;
}

void PreferenceStore::Abandon() {
  for (auto& [name, value] : state->committedValues) {
    // An entry that was not on the disk has no old value here, and so is erased.
    state->Assign(name, std::move(value));
  }
  state->committedValues.clear();
  // Signing an unchanged value anew changes only its guard. Rolling that back does not touch the
  // verdict under the value's own name, so all verdicts are forgotten.
  state->verdicts.clear();
}

std::vector<std::string> PreferenceStore::Names() const {
  std::vector<std::string> names;
  for (const auto& [name, value] : state->entries) {
    // Raw entries are listed too, among them the one for an untold notice while it waits.
    if (!name.ends_with(DigestName("")) && !name.ends_with(KeyNumberName(""))) {
      names.push_back(name);
    }
  }
  return names;
}

std::optional<SaveNotice> PreferenceStore::TakeNotice() {
  if (state->notices.empty()) {
    return std::nullopt;
  }
  const SaveNotice notice = state->notices.front();
  state->notices.pop_front();
  // The entry may meanwhile hold a later notice, which must stay until that one is taken. The
  // removal reaches the disk with the next commit, so a kill before then tells the player again.
  if (const auto* untold = state->FindRaw<std::int64_t>(kUntoldNotice);
      untold != nullptr && *untold == static_cast<std::int64_t>(notice)) {
    state->WriteRaw(std::string(kUntoldNotice), std::nullopt);
  }
  return notice;
}

std::optional<SaveNotice> PreferenceStore::PeekNotice() const {
  return state->notices.empty() ? std::nullopt : std::optional(state->notices.front());
}

void PreferenceStore::Notify(SaveNotice notice) {
  state->Tell(notice);
}
