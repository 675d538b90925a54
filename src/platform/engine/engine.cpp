#include "platform/engine/engine.h"

#include <chrono>
#include <utility>

#include "platform/content/assembler.h"
#include "platform/engine/application.h"
#include "platform/engine/frame_costs.h"
#include "platform/engine/game_time.h"
#include "platform/engine/random.h"
#include "platform/services/services.h"
#include "platform/store/pref.h"

namespace {

std::string FileOfScene(const std::string& name) {
  return "scenes/" + name;
}

}  // namespace

Engine::Engine(const Parts& parts)
    : assets(parts.assets),
      settings(parts.settings),
      store(parts.store),
      services(parts.services),
      audio(parts.audio),
      loadsInBackground_(parts.loadsInBackground) {
  current_ = this;
  Time::Reset();
  Random::Seed(parts.seed);
}

Engine::~Engine() {
  // Without ShutDown this is a kill, and nothing that the scene does on its way out is saved.
  store.DropWrites(true);
  ClearScene();
  current_ = nullptr;
}

void Engine::Step() {
  Time::Advance();
  for (const InputEvent& event : input.BeginFrame()) {
    touches_.Route(event);
  }
  services.DeliverAnswers();
  scene.StartComponents();
  if (!std::exchange(pauseAnnounced_, true)) {
    AnnouncePause();
  }
  scene.Update();
  scheduler.Step();
  tweens.Step();
  physics.Step();
  scene.LateUpdate();
  scene.DestroyDoomed();
  scheduler.DiscardEnded();
  if (nextScene_) {
    SwitchScene();
  }
  store.Commit();
}

void Engine::Preload(const std::string& name) {
  preloadName_ = name;
  preload_ = std::async(loadsInBackground_ ? std::launch::async : std::launch::deferred,
                        [this, name] { assets.content.Expand(FileOfScene(name)); });
}

bool Engine::IsPreloaded() const {
  return !preload_.valid() ||
         preload_.wait_for(std::chrono::seconds(0)) != std::future_status::timeout;
}

const Blueprint* Engine::ReadAhead() {
  const bool read =
      preload_.valid() && preload_.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
  return read ? &assets.content.Expand(FileOfScene(preloadName_)) : nullptr;
}

void Engine::ClearScene() {
  scene.Clear();
  scheduler.DiscardEnded();
  services.DropAnswers();
  sceneOperations.clear();
  textSource = nullptr;
}

void Engine::SwitchScene() {
  const FrameCosts::Timer timer(FrameCosts::Assembly);
  ClearScene();
  store.DropWrites(false);
  // Only called with a scene waiting, so the name is never kept.
  sceneName_ = std::exchange(nextScene_, std::nullopt).value_or(sceneName_);
  ++scenesLoaded_;
  Assembler assembler(sceneOperations);
  std::unique_ptr<Object> root = assembler.Assemble(assets.content.Expand(FileOfScene(sceneName_)));
  sceneOperations = assembler.Operations();
  scene.Root().Adopt(std::move(root));
  pauseAnnounced_ = false;
}

void Engine::SetPaused(bool paused) {
  if (std::exchange(paused_, paused) != paused) {
    if (audio != nullptr) {
      audio->SetSilenced(paused || silenced);
    }
    AnnouncePause();
    store.Commit();
  }
}

void Engine::AnnouncePause() {
  for (Component* component : scene.Root().ComponentsBelow(true)) {
    component->OnApplicationPause(paused_);
  }
}

void Engine::ShutDown() {
  for (Component* component : scene.Root().ComponentsBelow(true)) {
    component->OnApplicationQuit();
  }
  ClearScene();
  store.Commit();
}

PreferenceStore& Store() {
  return Engine::Current().store;
}
Services& Outside() {
  return Engine::Current().services;
}
const Settings& Config() {
  return Engine::Current().settings;
}

void Application::LoadScene(const std::string& name) {
  Engine::Current().LoadScene(name);
}
void Application::PreloadScene(const std::string& name) {
  Engine::Current().Preload(name);
}
bool Application::IsScenePreloaded() {
  return Engine::Current().IsPreloaded();
}
void Application::Quit() {
  Engine::Current().Quit();
}

const std::filesystem::path& Application::ContentFolder() {
  return Engine::Current().assets.content.Folder();
}

void Application::SetTexts(TextSource source, std::string_view language) {
  Engine::Current().textSource = std::move(source);
  Engine::Current().assets.typesetter.SetLanguage(language);
}
