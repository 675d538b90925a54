#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "platform/services/back_ends/service_context.h"
#include "platform/services/profile.h"
#include "platform/store/database.h"

// An account that lives in a file of its own beside the save, so that it survives the save's
// deletion. Signing in opens the file; a damaged one is set aside and a new one begun.
class LocalProfile final : public SignIn,
                           public SavedGames,
                           public Leaderboards,
                           public Achievements {
 public:
  LocalProfile(ServiceContext& context, std::filesystem::path file, std::string displayName);

  void Authenticate(Mode mode, std::function<void(bool)> answer) override;
  bool IsSignedIn() const override { return database.has_value(); }
  std::string DisplayName() const override { return IsSignedIn() ? displayName : ""; }

  void Open(const std::string& name, std::function<void(bool)> answer) override;
  void Read(const std::string& name, std::function<void(std::optional<SavedGame>)> answer) override;
  void Commit(const std::string& name, const SavedGame& game,
              std::function<void(bool)> answer) override;

  void Report(const std::string& board, std::int64_t value,
              std::function<void(bool)> answer) override;
  void LoadTop(const std::string& board, int rows, std::function<void(Entries)> answer) override;
  void LoadOwn(const std::string& board, std::function<void(Entries)> answer) override;
  void LoadNames(const std::vector<std::string>& playerIds,
                 std::function<void(Names)> answer) override;

  void Unlock(const std::string& identifier, std::function<void(bool)> answer) override;
  void LoadUnlocked(std::function<void(Identifiers)> answer) override;

 private:
  void Connect();
  void OpenFile();
  // Answers with the result of `work`, or with an empty result when the profile fails.
  template <typename Result, typename Work>
  void Serve(std::function<void(Result)> answer, Work work);

  ServiceContext& context;
  std::filesystem::path file;
  std::string displayName;
  std::optional<Database> database;
};
