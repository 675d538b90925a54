#pragma once

#include <functional>
#include <string>

enum class AdFormat { Rewarded, Interstitial, AppOpen, Banner, ExitBanner };
enum class AdOutcome { Finished, Skipped, Failed };

struct AdNetworkOptions {
  std::string gameId;
  bool testMode = false;
  bool consent = false;
};

struct AdRequest {
  std::string unit;
  bool personalised = false;
};

// A source of advertisements. It holds at most one of each format.
class AdNetwork {
 public:
  virtual ~AdNetwork() = default;

  // Loads fail until this has been called. It may be called again.
  virtual void Start(const AdNetworkOptions& options,
                     std::function<void(bool succeeded)> answer = {}) = 0;
  // Releases the format's advertisement; the new one is ready when the answer arrives.
  virtual void Load(AdFormat format, const AdRequest& request,
                    std::function<void(bool succeeded)> answer = {}) = 0;
  virtual bool IsReady(AdFormat format) const = 0;
  virtual void Release(AdFormat format) = 0;

  // Uses up a full-screen advertisement, and answers when it has closed. One that is not ready
  // answers Failed.
  virtual void Show(AdFormat format, std::function<void(AdOutcome)> answer) = 0;
  // A banner appears only when it is ready, and is not used up.
  virtual void SetBannerVisible(AdFormat format, bool visible) = 0;
};

enum class ConsentStatus { Unknown, NotRequired, Required, Obtained };

// Asks the player's consent to personalised advertisements.
class Consent {
 public:
  virtual ~Consent() = default;

  // Finds out whether consent is needed. The status is Unknown until then.
  virtual void Update(std::function<void(bool succeeded)> answer) = 0;
  // Obtained means that the form was answered, either way.
  virtual ConsentStatus Status() const = 0;
  virtual void ShowFormIfRequired(std::function<void(bool succeeded)> answer) = 0;
  // Shows the form whatever the status, so that an answer can be changed.
  virtual void ShowForm(std::function<void(bool succeeded)> answer) = 0;
  // True when consent was given or is not required.
  virtual bool CanRequestAds() const = 0;
};
