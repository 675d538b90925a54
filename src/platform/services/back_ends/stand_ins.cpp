/*
 * Plays the parts of an advertising network, a consent form, a shop and an updater without any
 * real provider. Results go back through the context's answer queue, and whether a service fails
 * is asked of the context at the time of use. Advertisements, the form and the purchase sheet
 * first check CanOpenScreen, which also covers a null presenter, and then take the turn with
 * OpenScreen. That turn ends before the answer runs, so an answer may open the next screen.
 */
#include "platform/services/back_ends/stand_ins.h"

#include <set>

namespace {

class StandInAdNetwork final : public AdNetwork {
 public:
  StandInAdNetwork(ServiceContext& context, Service network) : context(context), network(network) {}

  void Start(const AdNetworkOptions& /*options*/, std::function<void(bool)> answer) override {
    // Set even when the start fails, so a later Load can succeed once the network has recovered.
    started = true;
    context.answers.Post(std::move(answer), !context.IsFailing(network));
  }

  void Load(AdFormat format, const AdRequest& request, std::function<void(bool)> answer) override {
    // The earlier advertisement goes first, so a failed load leaves the format with none.
    Release(format);
    if (context.world != nullptr) {
      // Recorded before the outcome is known, so failed loads are listed too.
      context.world->adLoads.push_back({network, format, request.personalised});
    }
    // The format becomes ready only when the answer is delivered, not when Load returns. The
    // callback uses this object, which must still exist by then.
    const auto arrive = [this, format, answer = std::move(answer)](bool succeeded) {
      if (succeeded) {
        loaded.insert(format);
      }
      if (answer) {
        answer(succeeded);
      }
    };
    context.answers.Post<bool>(arrive,
                               started && !request.unit.empty() && !context.IsFailing(network));
  }

  bool IsReady(AdFormat format) const override {
    // Asked afresh each time: a loaded advertisement stops being ready while its network fails,
    // and is ready again afterwards.
    return loaded.contains(format) && !context.IsFailing(network);
  }

  void Release(AdFormat format) override {
    loaded.erase(format);
    // A banner is hidden along with its load. A new load does not bring it back; that takes
    // another call of SetBannerVisible once it has arrived.
    SetBannerVisible(format, false);
  }

  void Show(AdFormat format, std::function<void(AdOutcome)> answer) override {
    const auto finish = context.answers.Expect(std::move(answer));
    // Banners never pass here, since they take no turn. A refusal keeps the load, so an
    // advertisement turned away by a busy screen can be shown later.
    if (!IsReady(format) || IsBanner(format) || !context.CanOpenScreen()) {
      finish(AdOutcome::Failed);
      return;
    }
    // One load pays for one showing, even if the player skips it.
    loaded.erase(format);
    context.presenter->ShowAdvertisement(format, context.OpenScreen([finish](bool finished) {
      finish(finished ? AdOutcome::Finished : AdOutcome::Skipped);
    }));
  }

  void SetBannerVisible(AdFormat format, bool visible) override {
    if (IsBanner(format) && context.presenter != nullptr) {
      // Asking to show a banner that is not ready hides it instead.
      context.presenter->SetBannerVisible(format, visible && IsReady(format));
    }
  }

 private:
  static bool IsBanner(AdFormat format) {
    return format == AdFormat::Banner || format == AdFormat::ExitBanner;
  }

  ServiceContext& context;
  Service network;
  bool started = false;
  // Formats whose load has arrived and has been neither released nor shown.
  std::set<AdFormat> loaded;
};

// Remembers nothing between starts: the game stores the answer.
class StandInConsent final : public Consent {
 public:
  StandInConsent(ServiceContext& context, bool required) : context(context), required(required) {}

  void Update(std::function<void(bool)> answer) override {
    const bool succeeded = !context.IsFailing(Service::Consent);
    // Only an unknown status is settled here, so a repeated update does not undo an obtained
    // answer.
    if (succeeded && status == ConsentStatus::Unknown) {
      status = required ? ConsentStatus::Required : ConsentStatus::NotRequired;
    }
    context.answers.Post(std::move(answer), succeeded);
  }

  ConsentStatus Status() const override { return status; }

  void ShowFormIfRequired(std::function<void(bool)> answer) override {
    if (status == ConsentStatus::Required) {
      ShowForm(std::move(answer));
    } else {
      // With no form to show, this succeeds once any Update has settled the status, and fails
      // before that.
      context.answers.Post(std::move(answer), status != ConsentStatus::Unknown);
    }
  }

  void ShowForm(std::function<void(bool)> answer) override {
    if (context.IsFailing(Service::Consent) || !context.CanOpenScreen()) {
      context.answers.Post(std::move(answer), false);
      return;
    }
    // The answer says that the form was completed, not that the player agreed. After a refusal it
    // is still true and the status is Obtained, but `given` is false and so is CanRequestAds.
    // Showing the form again replaces the earlier choice.
    const auto arrive = [this, answer = std::move(answer)](bool accepted) {
      status = ConsentStatus::Obtained;
      given = accepted;
      if (answer) {
        answer(true);
      }
    };
    context.presenter->ShowConsentForm(context.OpenScreen(context.answers.Expect<bool>(arrive)));
  }

  bool CanRequestAds() const override { return given || status == ConsentStatus::NotRequired; }

 private:
  ServiceContext& context;
  bool required;
  ConsentStatus status = ConsentStatus::Unknown;
  bool given = false;
};

class StandInPurchases final : public Purchases {
 public:
  StandInPurchases(ServiceContext& context, Settings settings)
      : context(context), settings(std::move(settings)) {}

  std::optional<std::string> PriceText(const std::string& product) const override {
    // A product is for sale only if it has a price: "coins" needs the key "prices.coins", and
    // without it Buy fails.
    const std::string key = "prices." + product;
    return settings.Has(key) ? std::optional(settings.Text(key)) : std::nullopt;
  }

  void Buy(const std::string& product, std::function<void(PurchaseOutcome)> answer) override {
    const auto finish = context.answers.Expect(std::move(answer));
    const std::optional<std::string> price = PriceText(product);
    if (!price || context.IsFailing(Service::Purchases) || !context.CanOpenScreen()) {
      finish(PurchaseOutcome::Failed);
      return;
    }
    const auto close = [finish](bool confirmed) {
      finish(confirmed ? PurchaseOutcome::Delivered : PurchaseOutcome::Cancelled);
    };
    context.presenter->ShowPurchaseSheet(product, *price, context.OpenScreen(close));
  }

 private:
  ServiceContext& context;
  Settings settings;
};

class StandInUpdate final : public AppUpdate {
 public:
  StandInUpdate(ServiceContext& context, bool available) : context(context), available(available) {}

  void Check(std::function<void(UpdateAvailability)> answer) override {
    const auto found = available ? UpdateAvailability::Available : UpdateAvailability::UpToDate;
    // A failing network hides an available update.
    context.answers.Post(std::move(answer),
                         context.IsFailing(Service::Network) ? UpdateAvailability::Failed : found);
  }

  void Install(std::function<void(bool)> answer) override {
    const auto finish = context.answers.Expect(std::move(answer));
    // The notice takes no turn, so an open screen does not stop it; only the presenter is needed.
    if (!available || context.IsFailing(Service::Network) || context.presenter == nullptr) {
      finish(false);
      return;
    }
    // Cleared before the notice shows, so a second Install fails and Check then finds the game up
    // to date.
    available = false;
    context.presenter->ShowUpdateNotice([finish] { finish(true); });
  }

 private:
  ServiceContext& context;
  bool available;
};

}  // namespace

std::unique_ptr<AdNetwork> MakeStandInAdNetwork(ServiceContext& context, Service network) {
  return std::make_unique<StandInAdNetwork>(context, network);
}

std::unique_ptr<Consent> MakeStandInConsent(ServiceContext& context, const Settings& settings) {
  return std::make_unique<StandInConsent>(context, settings.Flag("consent.required"));
}

std::unique_ptr<Purchases> MakeStandInPurchases(ServiceContext& context, const Settings& settings) {
  return std::make_unique<StandInPurchases>(context, settings);
}

std::unique_ptr<AppUpdate> MakeStandInUpdate(ServiceContext& context, const Settings& settings) {
  return std::make_unique<StandInUpdate>(context, settings.Flag("update.available"));
}
