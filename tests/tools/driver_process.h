#pragma once

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <stdexcept>
#include <string>

#include <sys/wait.h>
#include <unistd.h>

// The driver, running a script on a folder, with its standard output read line by line.
class DriverProcess {
 public:
  DriverProcess(const std::filesystem::path& script, const std::filesystem::path& folder) {
    int pipe[2];
    if (::pipe(pipe) != 0) {
      throw std::runtime_error("no pipe");
    }
    pid_ = fork();
    if (pid_ == 0) {
      dup2(pipe[1], STDOUT_FILENO);
      close(pipe[0]);
      close(pipe[1]);
      execl(ORVALIS_DRIVE, ORVALIS_DRIVE, "run", "--data-dir", folder.c_str(), script.c_str(),
            nullptr);
      _exit(127);
    }
    close(pipe[1]);
    output_ = fdopen(pipe[0], "r");
  }
  DriverProcess(const DriverProcess&) = delete;
  DriverProcess& operator=(const DriverProcess&) = delete;
  ~DriverProcess() {
    Kill();
    fclose(output_);
  }

  // Empty at the end of the output.
  std::string ReadLine() {
    std::string line;
    for (int letter = fgetc(output_); letter != EOF && letter != '\n'; letter = fgetc(output_)) {
      line += static_cast<char>(letter);
    }
    return line;
  }

  // The exit code, or minus the signal.
  int Kill() {
    if (pid_ > 0) {
      ::kill(pid_, SIGKILL);
    }
    return Wait();
  }

  int Wait() {
    if (pid_ <= 0) {
      return status_;
    }
    int status = 0;
    waitpid(pid_, &status, 0);
    pid_ = 0;
    status_ = WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
    return status_;
  }

 private:
  pid_t pid_ = 0;
  int status_ = 0;
  FILE* output_ = nullptr;
};
