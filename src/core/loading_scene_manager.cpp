#include "core/launch.h"
#include "online/social_mnger.h"
#include "platform/platform.h"
#include "platform/store/settings.h"
#include "rewards/daily_reward.h"
#include "settings/localizing_mnger.h"
#include "settings/vibration.h"

namespace {

// The first scene: shows a caption and a bar while the main scene is read in the background.
class LoadingSceneManager : public Component {
 public:
  void Bind(Binder& bind) override { BIND(progressBar); }

  void OnCreate() override {
    // Every launch starts here, so what a reload of the main scene keeps is given up here: a game
    // started again in the same process owes nothing to the one before.
    SocialMnger::ResetForLaunch();
    DailyReward::ResetForLaunch();
    Vibration::ResetForLaunch();
    Store().SetIntegrityKeys(Config().NonEmptyList(kIntegrityKeysSetting));
    object->Get<LocalizingMnger>()->Apply(LocalizingMnger::StartingLanguage());
  }

  void OnStart() override { StartRoutine(&LoadingSceneManager::LoadScene); }

 private:
  Routine LoadScene() {
    constexpr float kProgressWhileReading = 0.6f;
    constexpr float kFull = 0.999f;
    Application::PreloadScene(kMainScene);
    for (float timer = 0; progressBar->fillAmount < kFull; timer += Time::Delta()) {
      const float progress = Application::IsScenePreloaded() ? 1 : kProgressWhileReading;
      progressBar->fillAmount = Lerp(progressBar->fillAmount, progress, timer);
      co_await NextFrame();
    }
    progressBar->fillAmount = 1;
    co_await WaitForSeconds(3);
    Application::LoadScene(kMainScene);
  }

  Ref<Image> progressBar;
};

}  // namespace

REGISTER_COMPONENT(LoadingSceneManager);
