#include "platform/services/back_ends/local_profile.h"

#include <fmt/format.h>

namespace {

constexpr const char* kOwnId = "local";

// Strict tables, whose types the integrity check verifies, let rows be read without tests.
constexpr const char* kTables[] = {
    "player (id TEXT PRIMARY KEY, name TEXT NOT NULL)",
    ("saved_game (name TEXT PRIMARY KEY, data TEXT NOT NULL, description TEXT NOT NULL,"
     " played_seconds INTEGER NOT NULL)"),
    "score (board TEXT, player TEXT, value INTEGER NOT NULL, PRIMARY KEY (board, player))",
    "achievement (id TEXT PRIMARY KEY)",
};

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

void LocalProfile::OpenFile() {
  database.emplace(file, Database::Access::Write);
  if (database->Run("PRAGMA integrity_check(1)") != std::vector<Database::Row>{{"ok"}}) {
    throw DatabaseError(file.string() + " is damaged", true);
  }
  database->Run("PRAGMA journal_mode = WAL");
  database->Run("PRAGMA synchronous = NORMAL");
  database->Transaction([this] {
    for (const char* table : kTables) {
      database->Run(fmt::format("CREATE TABLE IF NOT EXISTS {} STRICT", table));
    }
    database->Run("INSERT OR REPLACE INTO player VALUES (?, ?)", {kOwnId, displayName});
  });
}

void LocalProfile::Connect() {
  create_directories(file.parent_path());
  try {
    // A missing file beside a copy is a damaged one; a folder with neither is a new account.
    if (!exists(file) && exists(copyFile)) {
      throw DatabaseError(file.string() + " is missing", true);
    }
    OpenFile();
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
    OpenFile();
  }
  KeepCopy();
}

bool LocalProfile::RestoreCopy() {
  if (!exists(copyFile)) {
    return false;
  }
  try {
    Database copy(copyFile, Database::Access::ReadFileOnly);
    if (copy.Run("PRAGMA integrity_check(1)") != std::vector<Database::Row>{{"ok"}}) {
      throw DatabaseError(copyFile.string() + " is damaged", true);
    }
  } catch (const DatabaseError& error) {
    Log(error);
    // The copy of this start will take its name.
    Database::KeepDamaged(copyFile);
    return false;
  }
  const std::filesystem::path draft = file.string() + ".new";
  copy_file(copyFile, draft, std::filesystem::copy_options::overwrite_existing);
  rename(draft, file);
  return true;
}

// A copy that cannot be made leaves the account as good as it was.
void LocalProfile::KeepCopy() {
  if (std::exchange(copyKept, true)) {
    return;
  }
  const std::filesystem::path draft = copyFile.string() + ".new";
  std::error_code ignored;
  try {
    remove(draft);
    database->Run("VACUUM INTO ?", {draft.string()});
    rename(draft, copyFile);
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
    database->Run("INSERT OR REPLACE INTO saved_game VALUES (?, ?, ?, ?)",
                  {name, game.data, game.description, game.playedSeconds});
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
