#include "platform/services/back_ends/analytics_log.h"

#include <fmt/format.h>

#include <fstream>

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
    members.push_back(Json(name) + ":" +
                      std::visit([](const auto& plain) { return Json(plain); }, value));
  }
  return fmt::format("{{\"time\":\"{}\",\"event\":{},\"parameters\":{{{}}}}}\n",
                     time.Format("yyyy-MM-ddTHH:mm:ssZ"), Json(event.name),
                     fmt::join(members, ","));
}

}  // namespace

AnalyticsLog::AnalyticsLog(std::filesystem::path file, std::uintmax_t maxBytes, const Clock& clock)
    : file(std::move(file)), maxFileBytes(maxBytes / 2), clock(clock) {}

// An event that finds no room is lost: the player has nothing to gain from hearing of it.
void AnalyticsLog::Send(const AnalyticsEvent& event) {
  const std::string line = Line(event, clock.UtcNow());
  if (line.size() > maxFileBytes) {
    return;
  }
  std::error_code error;
  const std::uintmax_t size = file_size(file, error);
  if (error) {
    create_directories(file.parent_path(), error);
  } else if (size + line.size() > maxFileBytes) {
    rename(file, file.string() + ".1", error);
  }
  if (!error) {
    std::ofstream(file, std::ios::app | std::ios::binary) << line;
  }
}

void AnalyticsLog::SetConsent(bool granted) {
  Send({"consent", {{"state", granted ? "granted" : "denied"}}});
}
