/*
 * Runs the game frame by frame: Step advances time, hands out input and answers, updates the scene
 * and then either swaps in a requested scene or spends a slice of the frame on one being made
 * ahead. Preload starts the reading, MakeAhead builds the objects into ahead_ piece by piece, and
 * SwitchScene takes them over if the name matches or assembles the scene on the spot. The
 * functions at the end pass calls on to the current engine, so one must exist.
 */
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

// A scene being made ahead of its swap, with the texts that its objects set for themselves while
// being made (the shown scene keeps its own until the swap).
struct Engine::Ahead {
  explicit Ahead(std::string scene, std::string startingLanguage)
      : name(std::move(scene)), language(std::move(startingLanguage)) {}

  std::string name;
  // As at the swap, when the old scene's operations are gone.
  std::vector<Operation> noSceneOperations;
  Assembler assembler{noSceneOperations};
  bool begun = false;
  bool made = false;
  TextSource textSource;
  std::string language;
};

Engine::Engine(const Parts& parts)
    : assets(parts.assets),
      settings(parts.settings),
      store(parts.store),
      services(parts.services),
      display(parts.display),
      audio(parts.audio),
      loadsInBackground_(parts.loadsInBackground),
      makesAheadFor_(parts.makesAheadFor) {
  current_ = this;
  Time::Reset();
  Random::Seed(parts.seed);
}

Engine::~Engine() {
  // Without ShutDown this is a kill, and nothing that the scene does on its way out is saved.
  store.DropWrites(true);
  // current_ stays set until the scene is down, since Store(), Outside() and the like go through
  // it.
  ClearScene();
  ahead_.reset();
  current_ = nullptr;
}

namespace {

// Notes where the object and its active descendants stand; an inactive child is skipped with
// everything below it.
void KeepBefore(Object& object, std::int32_t step) {
  object.before = {object.localPosition, step};
  for (const auto& child : object.Children()) {
    if (child->IsActive()) {
      KeepBefore(*child, step);
    }
  }
}

}  // namespace

void Engine::Step(bool keepsBefore) {
  if (keepsBefore) {
    // Runs before Time::Advance, so the positions are stamped with the frame number as it stood
    // before the step.
    KeepBefore(scene.Root(), static_cast<std::int32_t>(Time::Frame()));
  }
  Time::Advance();
  for (const InputEvent& event : input.BeginFrame()) {
    touches_.Route(event);
  }
  services.DeliverAnswers();
  scene.StartComponents();
  // False only after a scene swap: the new scene's components hear the pause state once, after
  // they have been started.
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
  // Comes after the updates, so a LoadScene call during the frame lets the old scene finish it.
  if (nextScene_) {
    SwitchScene();
  } else {
    MakeAhead();
  }
  store.Commit();
}

std::string Engine::FileOfScene(const std::string& name) {
  return "scenes/" + name;
}

void Engine::Preload(const std::string& name) {
  preloadName_ = name;
  ahead_.reset();
  makesAhead_ = makesAheadFor_.count() > 0;
  // A deferred task never reports a timeout, so without background loading the scene counts as
  // preloaded at once and is read where it is first expanded.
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

bool Engine::IsMadeAhead() const {
  return ahead_ != nullptr && ahead_->made;
}

const Object* Engine::MadeAhead() const {
  return IsMadeAhead() ? ahead_->assembler.Made() : nullptr;
}

void Engine::MakeAhead() {
  if (!makesAhead_ || IsMadeAhead() || !preload_.valid() ||
      preload_.wait_for(std::chrono::seconds(0)) == std::future_status::timeout) {
    return;
  }
  const FrameCosts::Timer timer(FrameCosts::Assembly);
  if (!ahead_) {
    ahead_ = std::make_unique<Ahead>(preloadName_, assets.typesetter.Language());
  }
  // The texts of the scene being made are in place while it is worked on, those of the shown
  // scene the rest of the time.
  class TextsSwapped {
   public:
    TextsSwapped(Engine& engine, Ahead& ahead)
        : engine_(engine),
          ahead_(ahead),
          shown_(std::exchange(engine.textSource, std::move(ahead.textSource))),
          shownLanguage_(engine.assets.typesetter.Language()) {
      engine.assets.typesetter.SetLanguage(ahead.language);
    }
    TextsSwapped(const TextsSwapped&) = delete;
    TextsSwapped& operator=(const TextsSwapped&) = delete;
    ~TextsSwapped() {
      // Keeps what the scene ahead has set during this slice for the next one, as the shown
      // scene's texts return.
      ahead_.textSource = std::exchange(engine_.textSource, std::move(shown_));
      ahead_.language = engine_.assets.typesetter.Language();
      engine_.assets.typesetter.SetLanguage(shownLanguage_);
    }

   private:
    Engine& engine_;
    Ahead& ahead_;
    TextSource shown_;
    std::string shownLanguage_;
  };
  const TextsSwapped swapped(*this, *ahead_);
  // Begin runs once; each later frame carries on from there until Advance reports the scene whole.
  if (!std::exchange(ahead_->begun, true)) {
    ahead_->assembler.Begin(assets.content.Expand(FileOfScene(ahead_->name)));
  }
  ahead_->made = ahead_->assembler.Advance(std::chrono::steady_clock::now() + makesAheadFor_);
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
  // The future of the preload stays valid, so without this MakeAhead would make the same scene
  // again after the swap.
  makesAhead_ = false;
  std::unique_ptr<Object> root;
  std::unique_ptr<Ahead> ahead = std::move(ahead_);
  // Work on another scene is thrown away: with A preloaded and B loaded, B is assembled afresh. A
  // part-made scene of the right name is still used, and Finish gives its root.
  if (ahead != nullptr && !(ahead->begun && ahead->name == sceneName_)) {
    ahead.reset();
  }
  if (ahead != nullptr) {
    // In place before Finish, so that objects made there find and set their own scene's texts.
    textSource = std::move(ahead->textSource);
    assets.typesetter.SetLanguage(ahead->language);
    root = ahead->assembler.Finish();
    sceneOperations = ahead->assembler.Operations();
  } else {
    Assembler assembler(sceneOperations);
    root = assembler.Assemble(assets.content.Expand(FileOfScene(sceneName_)));
    sceneOperations = assembler.Operations();
  }
  scene.Root().Adopt(std::move(root));
  pauseAnnounced_ = false;
}

void Engine::SetPaused(bool paused) {
  if (std::exchange(paused_, paused) != paused) {
    if (audio != nullptr) {
      // Resuming leaves the sound off where silenced is set.
      audio->SetSilenced(paused || silenced);
    }
    AnnouncePause();
    // A paused application is not stepped, so the commit in Step will not come. After the
    // announcement, so that it takes in what components write on hearing it.
    store.Commit(true);
  }
}

void Engine::AnnouncePause() {
  for (Component* component : scene.Root().ComponentsBelow(true)) {
    component->OnApplicationPause(paused_);
  }
}

// Components hear the quit while the scene still stands, and the commit comes last to take in what
// they write on the way out.
void Engine::ShutDown() {
  for (Component* component : scene.Root().ComponentsBelow(true)) {
    component->OnApplicationQuit();
  }
  ClearScene();
  ahead_.reset();
  store.Commit(true);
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
const Display& Screen() {
  return Engine::Current().display;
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

// While MakeAhead works, both places hold the texts of the scene being made, so a call from its
// objects leaves those of the shown scene alone.
void Application::SetTexts(TextSource source, std::string_view language) {
  Engine::Current().textSource = std::move(source);
  Engine::Current().assets.typesetter.SetLanguage(language);
}
