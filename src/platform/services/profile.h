#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// What befell the account's own file, which the player should be told.
enum class ProfileNotice {
  RestoredFromCopy,
  StartedAfresh,
  // The file cannot be opened or written: a folder in its place, another owner's, a full disk.
  CannotUse,
};

// The player's account. Saved games, leaderboards and achievements fail until it is signed in.
class SignIn {
 public:
  enum class Mode { Automatic, Interactive };

  virtual ~SignIn() = default;

  virtual void Authenticate(Mode mode, std::function<void(bool succeeded)> answer) = 0;
  virtual bool IsSignedIn() const = 0;
  // Empty while signed out.
  virtual std::string DisplayName() const = 0;
  // An account kept elsewhere has nothing to tell.
  virtual std::optional<ProfileNotice> TakeNotice() { return std::nullopt; }
};

struct SavedGame {
  std::string data;
  std::string description;
  std::int64_t playedSeconds = 0;
};

// Backups that outlive the installation. A name has one copy, and the latest commit wins.
class SavedGames {
 public:
  virtual ~SavedGames() = default;

  // Tells whether the saved game can be reached. Reading and committing do not depend on it.
  virtual void Open(const std::string& name, std::function<void(bool succeeded)> answer) = 0;
  // Answers with nothing on failure, and with empty data when the name was never committed.
  virtual void Read(const std::string& name,
                    std::function<void(std::optional<SavedGame>)> answer) = 0;
  virtual void Commit(const std::string& name, const SavedGame& game,
                      std::function<void(bool succeeded)> answer) = 0;
};

struct LeaderboardEntry {
  std::string playerId;
  std::int64_t value = 0;
  int rank = 0;
};

// All-time boards that keep each player's highest value. A failed load answers with nothing.
class Leaderboards {
 public:
  using Entries = std::optional<std::vector<LeaderboardEntry>>;
  using Names = std::optional<std::vector<std::string>>;

  virtual ~Leaderboards() = default;

  virtual void Report(const std::string& board, std::int64_t value,
                      std::function<void(bool succeeded)> answer = {}) = 0;
  virtual void LoadTop(const std::string& board, int rows, std::function<void(Entries)> answer) = 0;
  // One entry, or none when the player is not on the board.
  virtual void LoadOwn(const std::string& board, std::function<void(Entries)> answer) = 0;
  // Display names in the order asked; an unknown player's is empty.
  virtual void LoadNames(const std::vector<std::string>& playerIds,
                         std::function<void(Names)> answer) = 0;
};

class Achievements {
 public:
  using Identifiers = std::optional<std::vector<std::string>>;

  virtual ~Achievements() = default;

  // Unlocking twice is allowed.
  virtual void Unlock(const std::string& identifier,
                      std::function<void(bool succeeded)> answer = {}) = 0;
  // In the order they were unlocked, or nothing on failure.
  virtual void LoadUnlocked(std::function<void(Identifiers)> answer) = 0;
};
