#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <utility>

#include "platform/services/back_ends/service_context.h"
#include "platform/services/profile.h"
#include "platform/store/database.h"

// An account that lives in a file of its own beside the save, so that it survives the save's
// deletion. Signing in opens the file, and the first sign-in of a start keeps a good copy of it. A
// damaged or missing file beside a copy is set aside and the copy takes its place; with the copy
// damaged too, a new account is begun. Either is told once.
class LocalProfile final : public SignIn,
                           public SavedGames,
                           public Leaderboards,
                           public Achievements {
 public:
  LocalProfile(ServiceContext& context, std::filesystem::path file, std::string displayName);

  void Authenticate(Mode mode, std::function<void(bool)> answer) override;
  bool IsSignedIn() const override { return database.has_value(); }
  std::string DisplayName() const override { return IsSignedIn() ? displayName : ""; }
  std::optional<ProfileNotice> TakeNotice() override { return std::exchange(notice, {}); }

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
  // Puts the copy in the file's place, if the copy is sound.
  bool RestoreCopy();
  void KeepCopy();
  // Answers with the result of `work`, or with an empty result when the profile fails.
  template <typename Result, typename Work>
  void Serve(std::function<void(Result)> answer, Work work);

  ServiceContext& context;
  std::filesystem::path file;
  std::filesystem::path copyFile;
  std::string displayName;
  std::optional<Database> database;
  std::optional<ProfileNotice> notice;
  bool copyKept = false;
};
