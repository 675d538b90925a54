/*
 * Answers for the Linux machine through SDL, GLib and the system's own calls. A single vibration
 * plays at once, while a pattern becomes a queue of timed pulses that a function in the context's
 * eachFrame plays as they fall due. Patterns therefore advance only while frames run, and the
 * device must exist for as long as the context runs them.
 */
#include "platform/services/back_ends/system_device.h"

#include <SDL.h>
#include <fmt/format.h>
#include <glib.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <sys/utsname.h>

#include <algorithm>
#include <chrono>
#include <deque>
#include <fstream>

#include "platform/services/back_ends/https_time.h"

namespace {

// True when an interface other than loopback is running with an IPv4 or IPv6 address. It sends
// nothing, so it does not show that any server can be reached.
bool HasNetworkInterface() {
  ifaddrs* first = nullptr;
  if (getifaddrs(&first) != 0) {
    return false;
  }
  // Frees the whole list on either return below.
  const std::unique_ptr<ifaddrs, decltype(&freeifaddrs)> owner(first, freeifaddrs);
  for (const ifaddrs* entry = first; entry != nullptr; entry = entry->ifa_next) {
    // An interface without an address has a null ifa_addr.
    const int family = entry->ifa_addr != nullptr ? entry->ifa_addr->sa_family : AF_UNSPEC;
    if ((family == AF_INET || family == AF_INET6) &&
        (entry->ifa_flags & (IFF_RUNNING | IFF_LOOPBACK)) == IFF_RUNNING) {
      return true;
    }
  }
  return false;
}

// The first haptic device that can rumble. With none, playing does nothing.
class Rumble {
 public:
  // Remembered because only a successful start may be matched by a quit.
  Rumble() : started(SDL_InitSubSystem(SDL_INIT_HAPTIC) == 0) {
    for (int index = 0; started && !haptic && index < SDL_NumHaptics(); ++index) {
      haptic.reset(SDL_HapticOpen(index));
      // A device that opens but cannot rumble is closed, and the search goes on to the next.
      if (haptic && SDL_HapticRumbleInit(haptic.get()) != 0) {
        haptic.reset();
      }
    }
  }

  ~Rumble() {
    // The device must close before its subsystem quits. Left to the member's own destructor, it
    // would close after this body, too late.
    haptic.reset();
    if (started) {
      SDL_QuitSubSystem(SDL_INIT_HAPTIC);
    }
  }

  void Play(int milliseconds, int amplitude) {
    if (haptic && milliseconds > 0) {
      // Maps 1 to 255 onto SDL's strength of up to 1: 51 gives 0.2, 0 is raised to 1, and 300 is
      // cut to 255.
      SDL_HapticRumblePlay(haptic.get(), static_cast<float>(std::clamp(amplitude, 1, 255)) / 255,
                           milliseconds);
    }
  }

 private:
  bool started;
  std::unique_ptr<SDL_Haptic, decltype(&SDL_HapticClose)> haptic{nullptr, SDL_HapticClose};
};

class SystemDevice final : public Device {
 public:
  SystemDevice(ServiceContext& context, const Settings& settings)
      : apiLevel(settings.Int("device.api_level")),
        pcEdition(settings.Flag("application.pc_edition")),
        worksOffline(AcceptsDeviceTime(settings)) {
    context.eachFrame.emplace_back([this] { PlayDuePulses(); });
  }

  std::string Locale() const override { return SystemLocale(); }

  std::string Model() const override {
    std::ifstream file("/sys/class/dmi/id/product_name");
    std::string name;
    std::getline(file, name);
    // An unreadable file leaves the name empty, which also ends here.
    return name.empty() ? "PC" : name;
  }

  std::string System() const override {
    // GLib returns a string that the caller must free, or null when the name is unknown.
    const std::unique_ptr<char, decltype(&g_free)> name(g_get_os_info(G_OS_INFO_KEY_PRETTY_NAME),
                                                        g_free);
    utsname kernel{};
    uname(&kernel);
    return fmt::format("{} / {} {}", name ? name.get() : "Linux", kernel.release, kernel.machine);
  }

  int ApiLevel() const override { return apiLevel; }
  bool IsPcEdition() const override { return pcEdition; }
  // Every other service is local, so when the time can be too, all of them are within reach.
  bool IsNetworkReachable() const override { return worksOffline || HasNetworkInterface(); }
  bool IsTimeAutomatic() const override { return true; }

  void Vibrate(int milliseconds, int amplitude) override {
    // A new vibration cancels what is left of a pattern.
    pulses.clear();
    rumble.Play(milliseconds, amplitude);
  }

  void VibratePattern(const std::vector<int>& milliseconds) override {
    pulses.clear();
    // Pauses and pulses alternate, pause first, and each adds to the time: {0, 50, 100, 80} queues
    // 50 ms at once and 80 ms at 150 ms. The steady clock keeps this unaffected by changes to the
    // system's time.
    auto time = std::chrono::steady_clock::now();
    for (std::size_t step = 0; step < milliseconds.size(); ++step) {
      if (step % 2 == 1) {
        pulses.push_back({time, milliseconds[step]});
      }
      time += std::chrono::milliseconds(milliseconds[step]);
    }
  }

  bool OpenUrl(const std::string& url) override {
    return IsOutsideLink(url) && SDL_OpenURL(url.c_str()) == 0;
  }

 private:
  struct Pulse {
    std::chrono::steady_clock::time_point start;
    int milliseconds = 0;
  };

  void PlayDuePulses() {
    // Pulses are queued in order of start, so the front one is enough to check. After a slow frame
    // several may be due together.
    while (!pulses.empty() && pulses.front().start <= std::chrono::steady_clock::now()) {
      rumble.Play(pulses.front().milliseconds, kDefaultAmplitude);
      pulses.pop_front();
    }
  }

  int apiLevel;
  bool pcEdition;
  bool worksOffline;
  Rumble rumble;
  std::deque<Pulse> pulses;
};

}  // namespace

std::unique_ptr<Device> MakeSystemDevice(ServiceContext& context, const Settings& settings) {
  return std::make_unique<SystemDevice>(context, settings);
}

std::string SystemLocale() {
  // GLib lists names by preference and always includes "C", so there is a first one. Cutting the
  // encoding and modifier turns "de_DE.UTF-8" into "de_DE", and "C.UTF-8" into "C", which becomes
  // "en_US".
  const std::string_view preferred = *g_get_language_names();
  const std::string name(preferred.substr(0, preferred.find_first_of(".@")));
  return name == "C" || name == "POSIX" ? "en_US" : name;
}
