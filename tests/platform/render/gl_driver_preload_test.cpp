// Loading the GL driver ahead of the window: where an X display with OpenGL answers, the driver is
// loaded; where SDL would not reach an X display, or none answers, nothing is loaded and nothing
// fails.

#include "platform/render/gl_driver_preload.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

extern char** environ;

namespace {

// A virtual display of its own, on a number that the server chooses free. It is reached over the
// loopback, since a /tmp that may not be written has no room for the server's socket.
class VirtualDisplay {
 public:
  VirtualDisplay() {
    int numbers[2];
    if (pipe(numbers) != 0) {
      return;
    }
    const std::string fd = std::to_string(numbers[1]);
    const char* arguments[] = {"Xvfb", "-displayfd", fd.c_str(), "-listen", "tcp",  "-nolisten",
                               "unix", "-nolisten",  "local",    "-nolock", nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addclose(&actions, numbers[0]);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    const bool spawned = posix_spawnp(&server_, "Xvfb", &actions, nullptr,
                                      const_cast<char**>(arguments), environ) == 0;
    posix_spawn_file_actions_destroy(&actions);
    close(numbers[1]);
    if (!spawned) {
      server_ = 0;
      close(numbers[0]);
      return;
    }
    // The server writes its number once it takes connections, and closes the pipe if it fails.
    FILE* said = fdopen(numbers[0], "r");
    int number = -1;
    if (std::fscanf(said, "%d", &number) == 1) {
      name_ = "localhost:" + std::to_string(number);
    }
    std::fclose(said);
  }
  ~VirtualDisplay() {
    if (server_ > 0) {
      kill(server_, SIGTERM);
      waitpid(server_, nullptr, 0);
    }
  }
  VirtualDisplay(const VirtualDisplay&) = delete;
  VirtualDisplay& operator=(const VirtualDisplay&) = delete;

  // Empty when the server did not start.
  const std::string& Name() const { return name_; }

 private:
  pid_t server_ = 0;
  std::string name_;
};

// Sets a variable of the environment for as long as it is held, and then puts back what was there.
class Variable {
 public:
  Variable(const char* name, const char* value) : name_(name) {
    if (const char* was = std::getenv(name)) {
      was_ = was;
    }
    Set(value);
  }
  ~Variable() { Set(was_ ? was_->c_str() : nullptr); }
  Variable(const Variable&) = delete;
  Variable& operator=(const Variable&) = delete;

 private:
  void Set(const char* value) {
    if (value != nullptr) {
      setenv(name_, value, 1);
    } else {
      unsetenv(name_);
    }
  }

  const char* name_;
  std::optional<std::string> was_;
};

TEST(GlDriverPreload, LoadsTheDriverOnlyWhereAnXDisplayAnswers) {
  const VirtualDisplay virtualDisplay;
  ASSERT_FALSE(virtualDisplay.Name().empty()) << "Xvfb did not start";
  const char* shown = virtualDisplay.Name().c_str();
  struct Case {
    const char* videoDriver;
    const char* display;
    bool loaded;
  };
  const Case cases[] = {{nullptr, shown, true},      {"x11", shown, true},
                        {"offscreen", shown, false}, {"wayland", shown, false},
                        {nullptr, nullptr, false},   {nullptr, ":99999", false},
                        {"x11", ":99999", false}};
  for (const Case& each : cases) {
    SCOPED_TRACE(::testing::Message() << (each.videoDriver ? each.videoDriver : "(any driver)")
                                      << " on " << (each.display ? each.display : "(no display)"));
    const Variable videoDriver("SDL_VIDEODRIVER", each.videoDriver);
    const Variable display("DISPLAY", each.display);
    GlDriverPreload preload;
    EXPECT_EQ(preload.Loaded(), each.loaded);
  }
}

}  // namespace
