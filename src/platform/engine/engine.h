#pragma once

#include <chrono>
#include <cstdint>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/audio/audio_device.h"
#include "platform/content/action.h"
#include "platform/engine/assets.h"
#include "platform/engine/input.h"
#include "platform/engine/scene.h"
#include "platform/engine/scheduler.h"
#include "platform/engine/tween.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/ui/label.h"
#include "platform/ui/touchable.h"

class Display;
class PreferenceStore;
class Services;
class Settings;

// One run of the game, from launch to quit: it owns the scene and steps everything in a fixed
// order. There is one at a time. Game code reaches it through Time, Random, Input, Application and
// the like, and so need not include this.
class Engine {
 public:
  struct Parts {
    Assets& assets;
    const Settings& settings;
    PreferenceStore& store;
    Services& services;
    const Display& display;
    AudioDevice* audio = nullptr;
    std::uint32_t seed = 1;

    // Off, a scene that loads "in the background" takes the same frames on every run.
    bool loadsInBackground = false;

    // A scene read ahead is also made ahead, this long of each frame until it is whole (a piece
    // at least), so that the frame that swaps to it has little left to do. Zero makes it whole
    // in that frame. Copies of templates made ahead (MadeAhead) take the same slice.
    std::chrono::microseconds makesAheadFor{0};
  };

  explicit Engine(const Parts& parts);
  Engine(const Engine&) = delete;
  ~Engine();

  static Engine& Current() { return *current_; }

  // One frame of 1/60 s. `keepsBefore` keeps where each active object stood before it, for a
  // picture drawn between this step and the last (Object::before).
  void Step(bool keepsBefore = false);

  // At the end of this frame, replaces the scene by content/scenes/<name>.xml.
  void LoadScene(const std::string& name) { nextScene_ = name; }
  // The content file of a scene, such as "scenes/MainScene".
  static std::string FileOfScene(const std::string& name);
  const std::string& SceneName() const { return sceneName_; }
  std::chrono::microseconds MakesAheadFor() const { return makesAheadFor_; }
  // How many scenes have been loaded so far.
  int ScenesLoaded() const { return scenesLoaded_; }

  // Reads a scene ahead of LoadScene.
  void Preload(const std::string& name);
  bool IsPreloaded() const;

  // The scene read ahead in the background, once it is read; otherwise null.
  const Blueprint* ReadAhead();

  // Whether the scene read ahead is also made, all but its swap.
  bool IsMadeAhead() const;
  // Its objects, out of the scene, once it is made ahead; otherwise null.
  const Object* MadeAhead() const;

  // A paused application is not stepped.
  void SetPaused(bool paused);
  bool IsPaused() const { return paused_; }

  void Quit() { quitting_ = true; }
  bool IsQuitting() const { return quitting_; }

  // Announces the quit, takes the scene down and commits the save.
  void ShutDown();

  Assets& assets;
  const Settings& settings;
  PreferenceStore& store;
  Services& services;
  const Display& display;
  AudioDevice* audio;

  Scheduler scheduler;
  Tweens tweens;
  Physics physics;
  Input input;
  Lighting lighting;
  Ref<Camera> camera;
  TextSource textSource;
  std::vector<Operation> sceneOperations;
  bool effectsMuted = false;
  bool silenced = false;

  // Off, particles are not simulated: for runs that nobody watches.
  bool showsEffects = true;

  Scene scene;

 private:
  void ClearScene();
  void SwitchScene();
  void MakeAhead();
  void AnnouncePause();

  struct Ahead;

  static inline Engine* current_ = nullptr;

  TouchRouter touches_;
  std::string sceneName_;
  std::optional<std::string> nextScene_;
  std::future<void> preload_;
  std::string preloadName_;
  std::unique_ptr<Ahead> ahead_;
  int scenesLoaded_ = 0;
  bool loadsInBackground_;
  std::chrono::microseconds makesAheadFor_;
  bool makesAhead_ = false;
  bool paused_ = false;
  bool pauseAnnounced_ = true;
  bool quitting_ = false;
};
