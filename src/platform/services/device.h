#pragma once

#include <string>
#include <vector>

// What the game can ask of the machine it runs on.
class Device {
 public:
  static constexpr int kDefaultAmplitude = 160;

  virtual ~Device() = default;

  // Language and, where known, region: "en_US", "zh_TW", "de".
  virtual std::string Locale() const = 0;
  virtual std::string Model() const = 0;
  virtual std::string System() const = 0;
  virtual int ApiLevel() const = 0;
  virtual bool IsPcEdition() const = 0;
  virtual bool IsNetworkReachable() const = 0;
  // Whether the device sets its date and time by itself.
  virtual bool IsTimeAutomatic() const = 0;

  // The amplitude runs from 1 to 255. A new vibration replaces the running one.
  virtual void Vibrate(int milliseconds, int amplitude) = 0;
  // Plays once. The milliseconds alternate between rest and vibration, beginning with a rest.
  virtual void VibratePattern(const std::vector<int>& milliseconds) = 0;
  // Hands an https: or mailto: address to the system, and tells whether it was taken.
  virtual bool OpenUrl(const std::string& url) = 0;

 protected:
  // Anything else could make the system open a local file or program.
  static bool IsOutsideLink(const std::string& url) {
    return url.starts_with("https://") || url.starts_with("mailto:");
  }
};
