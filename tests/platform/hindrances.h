#pragma once

#include <sys/resource.h>
#include <unistd.h>

#include <csignal>

#include <gtest/gtest.h>

// While it lives, no file can be written past that size.
class FullDisk {
 public:
  explicit FullDisk(rlim_t room) : handler(std::signal(SIGXFSZ, SIG_IGN)) {
    getrlimit(RLIMIT_FSIZE, &before);
    const rlimit limit{room, before.rlim_max};
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~FullDisk() {
    setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, handler);
  }
  FullDisk(const FullDisk&) = delete;
  FullDisk& operator=(const FullDisk&) = delete;

 private:
  sighandler_t handler;
  rlimit before{};
};

// While it lives, the process reads and writes files as a user who owns none of them. Permissions
// do not bind the administrator, who takes the rights of nobody instead.
class AsAnotherUser {
 public:
  AsAnotherUser() : user(geteuid()) {
    constexpr uid_t kNobody = 65534;
    EXPECT_EQ(seteuid(user == 0 ? kNobody : user), 0);
  }
  ~AsAnotherUser() { EXPECT_EQ(seteuid(user), 0); }
  AsAnotherUser(const AsAnotherUser&) = delete;
  AsAnotherUser& operator=(const AsAnotherUser&) = delete;

 private:
  uid_t user;
};
