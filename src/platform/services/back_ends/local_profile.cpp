#include "platform/services/back_ends/local_profile.h"

#include <fmt/format.h>
#include <openssl/evp.h>

#include <array>
#include <map>
#include <span>

#include "platform/store/xml.h"

namespace {

constexpr const char* kOwnId = "local";

// Strict tables, whose types the integrity check verifies, let rows be read without tests. The
// digest of each saved game shows whether it reads back as it was written, which the integrity
// check does not look at.
constexpr const char* kTables[] = {
    "player (id TEXT PRIMARY KEY, name TEXT NOT NULL)",
    ("saved_game (name TEXT PRIMARY KEY, data TEXT NOT NULL, description TEXT NOT NULL,"
     " played_seconds INTEGER NOT NULL)"),
    "saved_game_digest (name TEXT PRIMARY KEY, digest TEXT NOT NULL)",
    "score (board TEXT, player TEXT, value INTEGER NOT NULL, PRIMARY KEY (board, player))",
    "achievement (id TEXT PRIMARY KEY)",
};

std::string DigestOf(const SavedGame& game) {
  const std::string message =
      fmt::format("{}:{}{}:{}{}", game.data.size(), game.data, game.description.size(),
                  game.description, game.playedSeconds);
  std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
  unsigned int size = 0;
  EVP_Digest(message.data(), message.size(), digest.data(), &size, EVP_sha256(), nullptr);
  return fmt::format("{:02x}", fmt::join(std::span(digest).first(size), ""));
}

[[noreturn]] void ThrowDamaged(const std::filesystem::path& file, std::string_view why) {
  throw DatabaseError(fmt::format("{} {}", file.string(), why), true);
}

bool HasTable(Database& database, const std::string& table) {
  return !database.Run("SELECT 1 FROM sqlite_schema WHERE type = 'table' AND name = ?", {table})
              .empty();
}

// Throws a DatabaseError for damage unless the open file passes the integrity check and each of
// its saved games reads back as it was written. One from before the digests were kept must at
// least be a whole document.
void RequireSound(Database& database, const std::filesystem::path& file) {
  if (database.Run("PRAGMA integrity_check(1)") != std::vector<Database::Row>{{"ok"}}) {
    ThrowDamaged(file, "is damaged");
  }
  if (!HasTable(database, "saved_game")) {
    return;
  }
  const bool hasDigests = HasTable(database, "saved_game_digest");
  const std::string query = hasDigests
                                ? "SELECT data, description, played_seconds, digest FROM saved_game"
                                  " LEFT JOIN saved_game_digest USING (name)"
                                : "SELECT data, description, played_seconds, NULL FROM saved_game";
  for (const Database::Row& row : database.Run(query)) {
    const SavedGame game{std::get<std::string>(row[0]), std::get<std::string>(row[1]),
                         std::get<std::int64_t>(row[2])};
    if (const auto* digest = std::get_if<std::string>(&row[3])) {
      if (*digest != DigestOf(game)) {
        ThrowDamaged(file, "holds a saved game that does not read back as it was written");
      }
      continue;
    }
    try {
      ParseXml(game.data, "saved game");
    } catch (const std::runtime_error& error) {
      ThrowDamaged(file, fmt::format("holds a saved game that cannot be read ({})", error.what()));
    }
  }
  if (hasDigests &&
      !database
           .Run("SELECT 1 FROM saved_game_digest WHERE name NOT IN (SELECT name FROM saved_game)")
           .empty()) {
    ThrowDamaged(file, "has lost a saved game");
  }
}

// What the file holds that it never gives up: each saved game and achievement, and each best
// score, which may only rise.
std::map<std::string, std::int64_t> Holdings(Database& database) {
  std::map<std::string, std::int64_t> holdings;
  for (const Database::Row& row : database.Run("SELECT name FROM saved_game")) {
    holdings.emplace("saved game " + std::get<std::string>(row[0]), 0);
  }
  for (const Database::Row& row : database.Run("SELECT id FROM achievement")) {
    holdings.emplace("achievement " + std::get<std::string>(row[0]), 0);
  }
  for (const Database::Row& row : database.Run("SELECT board, player, value FROM score")) {
    holdings.emplace(
        fmt::format("score {} {}", std::get<std::string>(row[0]), std::get<std::string>(row[1])),
        std::get<std::int64_t>(row[2]));
  }
  return holdings;
}

const std::string kRanking =
    "SELECT * FROM (SELECT player, value, rank() OVER (ORDER BY value DESC) AS place"
    " FROM score WHERE board = ?) ";

std::vector<LeaderboardEntry> ToEntries(const std::vector<Database::Row>& rows) {
  std::vector<LeaderboardEntry> entries;
  entries.reserve(rows.size());
  for (const Database::Row& row : rows) {
    entries.push_back({std::get<std::string>(row[0]), std::get<std::int64_t>(row[1]),
                       static_cast<int>(std::get<std::int64_t>(row[2]))});
  }
  return entries;
}

std::filesystem::path CopyOf(const std::filesystem::path& file) {
  return file.parent_path() / (file.stem().string() + "-copy" + file.extension().string());
}

void Log(const std::exception& error) {
  fmt::print(stderr, "The profile cannot be used: {}\n", error.what());
}

}  // namespace

LocalProfile::LocalProfile(ServiceContext& context, std::filesystem::path file,
                           std::string displayName)
    : context(context),
      file(std::move(file)),
      copyFile(CopyOf(this->file)),
      displayName(std::move(displayName)) {}

Database& LocalProfile::OpenFile() {
  // Something else under the file's name, such as a folder or a pipe, is no damaged account: it
  // is left as it is, and the account cannot be used until it goes.
  if (exists(file) && !is_regular_file(file)) {
    throw DatabaseError(fmt::format("{} is not a file", file.string()), false);
  }
  if (exists(file) && !Database::HoldsWholePages(file)) {
    ThrowDamaged(file, "is not made of whole pages");
  }
  Database& opened = database.emplace(file, Database::Access::Write);
  RequireSound(opened, file);
  opened.Run("PRAGMA journal_mode = WAL");
  opened.Run("PRAGMA synchronous = NORMAL");
  opened.Transaction([&] {
    for (const char* table : kTables) {
      opened.Run(fmt::format("CREATE TABLE IF NOT EXISTS {} STRICT", table));
    }
    opened.Run("INSERT OR REPLACE INTO player VALUES (?, ?)", {kOwnId, displayName});
  });
  return opened;
}

void LocalProfile::Connect() {
  create_directories(file.parent_path());
  // A file begun but never written, with no copy beside it, holds nothing to lose.
  if (std::error_code missing; !exists(copyFile) && file_size(file, missing) == 0 && !missing &&
                               !exists(Database::LogOf(file))) {
    remove(file);
  }
  Database* opened = nullptr;
  try {
    // A missing file beside a copy is a damaged one; a folder with neither is a new account.
    if (!exists(file) && exists(copyFile)) {
      ThrowDamaged(file, "is missing");
    }
    opened = &OpenFile();
    if (HoldsLessThanCopy(*opened)) {
      ThrowDamaged(file, "holds less than its copy");
    }
  } catch (const DatabaseError& error) {
    if (!error.damaged) {
      throw;
    }
    Log(error);
    database.reset();
    if (exists(file)) {
      Database::KeepDamaged(file);
    }
    remove(Database::LogOf(file));
    notice = RestoreCopy() ? ProfileNotice::RestoredFromCopy : ProfileNotice::StartedAfresh;
    if (notice == ProfileNotice::StartedAfresh) {
      remove(file);
    }
    opened = &OpenFile();
  }
  KeepCopy(*opened);
}

Database LocalProfile::OpenCopy() const {
  if (!Database::HoldsWholePages(copyFile)) {
    ThrowDamaged(copyFile, "is not made of whole pages");
  }
  Database copy(copyFile, Database::Access::ReadFileOnly);
  RequireSound(copy, copyFile);
  return copy;
}

// Nothing is played between the copy of a start and the next start, and the file only grows with
// play: so a file that lacks what its copy holds has lost it.
bool LocalProfile::HoldsLessThanCopy(Database& opened) {
  if (copyKept || !exists(copyFile)) {
    return false;
  }
  std::map<std::string, std::int64_t> copied;
  try {
    Database copy = OpenCopy();
    copied = Holdings(copy);
  } catch (const DatabaseError& error) {
    // The file is good, and its copy is made again from it.
    Log(error);
    return false;
  }
  const std::map<std::string, std::int64_t> held = Holdings(opened);
  return std::ranges::any_of(copied, [&held](const auto& holding) {
    const auto kept = held.find(holding.first);
    return kept == held.end() || kept->second < holding.second;
  });
}

bool LocalProfile::RestoreCopy() {
  if (!exists(copyFile)) {
    return false;
  }
  try {
    OpenCopy();
  } catch (const DatabaseError& error) {
    Log(error);
    // The copy of this start will take its name.
    Database::KeepDamaged(copyFile);
    return false;
  }
  const std::filesystem::path draft = file.string() + ".new";
  copy_file(copyFile, draft, std::filesystem::copy_options::overwrite_existing);
  Database::PutInPlace(draft, file);
  return true;
}

// A copy that cannot be made leaves the account as good as it was.
void LocalProfile::KeepCopy(Database& opened) {
  if (std::exchange(copyKept, true)) {
    return;
  }
  const std::filesystem::path draft = copyFile.string() + ".new";
  std::error_code ignored;
  try {
    remove(draft);
    opened.Run("VACUUM INTO ?", {draft.string()});
    Database::PutInPlace(draft, copyFile);
  } catch (const std::exception& error) {
    Log(error);
    remove(draft, ignored);
  }
}

void LocalProfile::Authenticate(Mode /*mode*/, std::function<void(bool)> answer) {
  if (context.IsFailing(Service::SignIn)) {
    database.reset();
  } else if (!IsSignedIn()) {
    try {
      Connect();
    } catch (const std::runtime_error& error) {
      Log(error);
      database.reset();
      // A file that cannot be used at all is told at each sign-in that fails for it: else the
      // account would only seem signed out, and signing in fail without a word.
      notice = ProfileNotice::CannotUse;
    }
  }
  context.answers.Post(std::move(answer), IsSignedIn());
}

template <typename Result, typename Work>
void LocalProfile::Serve(std::function<void(Result)> answer, Work work) {
  Result result{};
  if (IsSignedIn() && !context.IsFailing(Service::Cloud)) {
    try {
      result = work();
    } catch (const DatabaseError& error) {
      Log(error);
    }
  }
  context.answers.Post(std::move(answer), std::move(result));
}

void LocalProfile::Open(const std::string& /*name*/, std::function<void(bool)> answer) {
  Serve(std::move(answer), [] { return true; });
}

void LocalProfile::Read(const std::string& name,
                        std::function<void(std::optional<SavedGame>)> answer) {
  Serve(std::move(answer), [&] {
    const auto rows = database->Run(
        "SELECT data, description, played_seconds FROM saved_game WHERE name = ?", {name});
    if (rows.empty()) {
      return SavedGame{};
    }
    const Database::Row& row = rows.front();
    return SavedGame{std::get<std::string>(row[0]), std::get<std::string>(row[1]),
                     std::get<std::int64_t>(row[2])};
  });
}

void LocalProfile::Commit(const std::string& name, const SavedGame& game,
                          std::function<void(bool)> answer) {
  Serve(std::move(answer), [&] {
    database->Transaction([&] {
      database->Run("INSERT OR REPLACE INTO saved_game VALUES (?, ?, ?, ?)",
                    {name, game.data, game.description, game.playedSeconds});
      database->Run("INSERT OR REPLACE INTO saved_game_digest VALUES (?, ?)",
                    {name, DigestOf(game)});
    });
    return true;
  });
}

void LocalProfile::Report(const std::string& board, std::int64_t value,
                          std::function<void(bool)> answer) {
  Serve(std::move(answer), [&] {
    database->Run(
        "INSERT INTO score VALUES (?, ?, ?)"
        " ON CONFLICT DO UPDATE SET value = max(value, excluded.value)",
        {board, kOwnId, value});
    return true;
  });
}

void LocalProfile::LoadTop(const std::string& board, int rows,
                           std::function<void(Entries)> answer) {
  Serve(std::move(answer), [&] {
    return ToEntries(
        database->Run(kRanking + "ORDER BY place, player LIMIT ?", {board, std::int64_t{rows}}));
  });
}

void LocalProfile::LoadOwn(const std::string& board, std::function<void(Entries)> answer) {
  Serve(std::move(answer), [&] {
    return ToEntries(database->Run(kRanking + "WHERE player = ?", {board, kOwnId}));
  });
}

void LocalProfile::LoadNames(const std::vector<std::string>& playerIds,
                             std::function<void(Names)> answer) {
  Serve(std::move(answer), [&] {
    std::vector<std::string> names;
    for (const std::string& id : playerIds) {
      const auto rows = database->Run("SELECT name FROM player WHERE id = ?", {id});
      names.push_back(rows.empty() ? "" : std::get<std::string>(rows[0][0]));
    }
    return names;
  });
}

void LocalProfile::Unlock(const std::string& identifier, std::function<void(bool)> answer) {
  Serve(std::move(answer), [&] {
    database->Run("INSERT OR IGNORE INTO achievement VALUES (?)", {identifier});
    return true;
  });
}

void LocalProfile::LoadUnlocked(std::function<void(Identifiers)> answer) {
  Serve(std::move(answer), [&] {
    std::vector<std::string> identifiers;
    for (const Database::Row& row : database->Run("SELECT id FROM achievement ORDER BY rowid")) {
      identifiers.push_back(std::get<std::string>(row[0]));
    }
    return identifiers;
  });
}
