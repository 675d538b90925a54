// Settings files and surroundings out of all reason: each is refused at the start with words that
// say where, or the game bears it.

#include <linux/audit.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <fstream>
#include <iterator>
#include <tuple>

#include "core/launch.h"
#include "driver/screen_reader.h"
#include "driver/script.h"
#include "platform/scratch_folder.h"
#include "platform/services/back_ends/https_time.h"
#include "platform/services/services.h"

namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

const std::filesystem::path kShipped = ORVALIS_CONTENT "/settings.toml";

TEST(HostileSettingsTest, AHostileFileIsRefusedAtTheStartWithItsFileAndLine) {
  const std::pair<const char*, const char*> kCases[] = {
      {"[save]\nintegrity_keys = []\n", "own.toml:2: \"save.integrity_keys\" may not be empty"},
      {"[time]\ntimeout_seconds = 1e300\n", "own.toml:2: \"time.timeout_seconds\" is too large"},
      {"[time]\n\ntimeout_seconds = -inf\n", "own.toml:3: \"time.timeout_seconds\" is too large"},
      {"[time]\ntimeout_seconds = nan\n", "own.toml:2: \"time.timeout_seconds\" is not a number"},
  };
  for (const auto& [text, message] : kCases) {
    const ScratchFolder folder;
    const auto file = folder.Write("own.toml", text);
    EXPECT_THAT(
        [&] {
          Simulation game(1, folder.path / "data");
          game.settings = Settings::Load({kShipped, file});
          game.Start();
        },
        ThrowsMessage<std::runtime_error>(
            HasSubstr(file.string() + std::string(message).substr(8))))
        << text;
  }
}

// A setting as large as a number can be is waited for no longer than reason allows.
TEST(HostileSettingsTest, AHugeTimeOutIsHeldToReason) {
  const ScratchFolder folder;
  Settings settings = Settings::Load({kShipped});
  const std::pair<const char*, long> kCases[] = {
      {"3.4e38", 3'600'000}, {"1e12", 3'600'000}, {"-5", 1}, {"2.5", 2'500}};
  for (const auto& [seconds, milliseconds] : kCases) {
    settings.Override("time.timeout_seconds", seconds);
    EXPECT_EQ(RequestTimeoutMilliseconds(settings), milliseconds) << seconds;
    EXPECT_NO_THROW(Services::Real(settings, folder.path)) << seconds;
  }
}

TEST(HostileSettingsTest, AVeryLongDisplayNameFitsTheAccountPanel) {
  const std::string name =
      "Wolfeschlegelsteinhausenbergerdorff <b>of the Northern Skies</b> " + std::string(200, 'W');
  Simulation game;
  game.settings.Override("profile.display_name", fmt::format("\"{}\"", name));
  RunScript(game, "veteran 11\nstart\ntap Go_Option\nwait 0.6\ntap Go_AccountMenu\nwait 0.6\n");
  int shown = 0;
  for (const Label* label : VisibleLabels()) {
    if (label->Text().starts_with(name.substr(0, 20))) {
      ++shown;
      EXPECT_FALSE(label->Measure().overflows) << label->object->name;
    }
  }
  EXPECT_GE(shown, 1);
}

// What another process's lock or a file system without locks gives back: only the first is a
// second instance.
int ExitOfALaunchWhoseLockFails(int error, const std::filesystem::path& folder, std::string& said) {
  const ScratchFolder scripts;
  const auto script = scripts.Write("start.drive", "start\n");
  const auto errors = scripts.path / "errors.txt";
  const pid_t child = fork();
  if (child == 0) {
    sock_filter filter[] = {
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, arch)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, AUDIT_ARCH_X86_64, 1, 0),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_flock, 0, 1),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | (static_cast<unsigned>(error) & 0xFFFF)),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
    };
    const sock_fprog program{.len = std::size(filter), .filter = filter};
    if (!freopen(errors.c_str(), "w", stderr) || prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0 ||
        prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program) != 0) {
      _exit(126);
    }
    execl(ORVALIS_DRIVE, ORVALIS_DRIVE, "run", "--data-dir", folder.c_str(), script.c_str(),
          nullptr);
    _exit(127);
  }
  int status = 0;
  waitpid(child, &status, 0);
  std::ifstream file(errors);
  said.assign(std::istreambuf_iterator<char>(file), {});
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Only another instance's lock refuses the start. A file system that cannot lock (ENOLCK), one that
// takes the lock only on a file open for writing (EBADF, as a network file system does) or any
// other odd answer is told on the standard error, and the game plays on.
TEST(HostileSettingsTest, OnlyALockHeldByAnotherRefusesTheStart) {
  const std::tuple<int, int, const char*> kCases[] = {
      {EWOULDBLOCK, 1, "already running"},
      {ENOLCK, 0, "cannot be locked"},
      {EBADF, 0, "cannot be locked"},
      {EINVAL, 0, "cannot be locked"},
  };
  for (const auto& [error, exit, words] : kCases) {
    const ScratchFolder folder;
    std::string said;
    EXPECT_EQ(ExitOfALaunchWhoseLockFails(error, folder.path, said), exit) << words;
    EXPECT_THAT(said, HasSubstr(words)) << error;
  }
}

}  // namespace
