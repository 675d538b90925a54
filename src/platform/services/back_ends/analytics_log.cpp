/*
 * Appends each event to a file as one line of JSON, opening and closing the file for each. Send
 * builds the line, sets a full file aside and writes; SetConsent goes through it too, so consent
 * changes appear as ordinary events. Only `failing` changes from one call to the next.
 */
#include "platform/services/back_ends/analytics_log.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <utility>

namespace {

std::string Json(std::string_view text) {
  std::string quoted = "\"";
  for (const char letter : text) {
    if (letter == '"' || letter == '\\') {
      quoted += {'\\', letter};
    } else if (static_cast<unsigned char>(letter) < ' ') {
      quoted += fmt::format("\\u{:04x}", static_cast<int>(letter));
    } else {
      quoted += letter;
    }
  }
  return quoted + '"';
}

std::string Json(std::int64_t number) {
  return std::to_string(number);
}

std::string Line(const AnalyticsEvent& event, DateTime time) {
  std::vector<std::string> members;
  members.reserve(event.parameters.size());
  for (const auto& [name, value] : event.parameters) {
    // The type held picks the overload: text is quoted, a number stays bare, as in "level":3.
    members.push_back(Json(name) + ":" +
                      std::visit([](const auto& plain) { return Json(plain); }, value));
  }
  return fmt::format("{{\"time\":\"{}\",\"event\":{},\"parameters\":{{{}}}}}\n",
                     time.Format("yyyy-MM-ddTHH:mm:ssZ"), Json(event.name),
                     fmt::join(members, ","));
}

// The log is written on the main thread, so it opens only a file: a pipe or a device under its
// name could hold up the game. Gives the descriptor and the file's size, or why it cannot.
struct Opened {
  int descriptor = -1;
  std::uintmax_t size = 0;
  std::string problem;
};

Opened OpenFile(const std::filesystem::path& file) {
  // O_NONBLOCK makes opening a pipe that has no reader fail at once instead of waiting for one.
  const int descriptor =
      open(file.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NONBLOCK | O_CLOEXEC, 0644);
  if (descriptor < 0) {
    return {.problem = std::strerror(errno)};
  }
  struct stat status {};
  // Asks about the descriptor, not the name, so the answer is about what was really opened.
  if (fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
    close(descriptor);
    return {.problem = "it is not a file"};
  }
  return {descriptor, static_cast<std::uintmax_t>(status.st_size), ""};
}

}  // namespace

// Half each for the file and its predecessor: 1000 bytes allow 500 in either. The clock is held by
// reference and must outlive the log.
AnalyticsLog::AnalyticsLog(std::filesystem::path file, std::uintmax_t maxBytes, const Clock& clock)
    : file(std::move(file)), maxFileBytes(maxBytes / 2), clock(clock) {}

// An event that finds no room is lost: the player has nothing to gain from hearing of it.
void AnalyticsLog::Send(const AnalyticsEvent& event) {
  const std::string line = Line(event, clock.UtcNow());
  // Such a line would not fit even in a new file.
  if (line.size() > maxFileBytes) {
    return;
  }
  std::error_code error;
  // A failure here shows when the file is opened.
  create_directories(file.parent_path(), error);
  Opened opened = OpenFile(file);
  // With a limit of 500 and 450 bytes written, a line of 50 still fits, but one of 51 starts a new
  // file.
  if (opened.descriptor >= 0 && opened.size + line.size() > maxFileBytes) {
    close(opened.descriptor);
    rename(file, file.string() + ".1", error);
    // If the rename fails, the full file is not opened again, so it cannot outgrow its limit.
    opened = error ? Opened{.problem = error.message()} : OpenFile(file);
  }
  if (opened.descriptor < 0) {
    if (!std::exchange(failing, true)) {
      fmt::print(stderr, "The analytics log {} is not written: {}.\n", file.string(),
                 opened.problem);
    }
    return;
  }
  // Once the file opens again, a later failure is reported anew.
  failing = false;
  // One write may take only part of the line, so the loop goes on from there.
  for (std::size_t written = 0; written < line.size();) {
    const ssize_t wrote = write(opened.descriptor, line.data() + written, line.size() - written);
    if (wrote < 0 && errno == EINTR) {
      continue;
    }
    if (wrote <= 0) {
      break;
    }
    written += static_cast<std::size_t>(wrote);
  }
  close(opened.descriptor);
}

void AnalyticsLog::SetConsent(bool granted) {
  Send({"consent", {{"state", granted ? "granted" : "denied"}}});
}
