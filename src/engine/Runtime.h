#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "base/Random.h"
#include "base/TypeKey.h"
#include "engine/Clock.h"
#include "engine/Input.h"

namespace tovalin {

class EventSystem;
class LifeCycle;
class Pictures;
class Renderer;
class Scene;
class Scenes;
class Scheduler;
class Tweens;
struct Platform;

enum class Draw { No, Yes };

// One run of the game: the platform, the scenes and everything that lives as long as they do. There
// is one at a time; to restart the game, destroy it and make another.
class Runtime {
 public:
  Runtime(Platform& platform, std::uint64_t seed);
  ~Runtime();
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;

  static Runtime& Current() { return *current_; }

  void RunFrame(Draw draw);

  // Every frame does this; the host may as well, to have the first scene on stage before any.
  void SwitchSceneIfDue();

  // Draws the scene as it stands, at full sharpness, for a picture of the screen. No time passes.
  void DrawNow();

  // Works out the animators' poses, which is put off until something is drawn or hit-tested.
  void Pose();

  // The host runs no frames between a pause and its resume.
  void Pause();
  void Resume();
  bool hasFocus() const { return !paused_; }

  // The game asks to end; the host then calls `Quit`, which tells every component.
  void RequestQuit() { quitRequested_ = true; }
  bool quitRequested() const { return quitRequested_; }
  void Quit();

  // The run's one `T`, made on first use: the state behind a static accessor.
  template <class T>
  T& Shared() {
    for (const auto& [type, state] : shared_) {
      if (type == KeyOf<T>()) return *static_cast<T*>(state.get());
    }
    auto state = std::make_shared<T>();
    shared_.emplace_back(KeyOf<T>(), state);
    return *state;
  }

  Platform& platform() { return platform_; }
  Clock& clock() { return clock_; }
  Random& random() { return random_; }
  Input& input() { return input_; }
  Scenes& scenes() { return *scenes_; }
  Scene& scene();
  Pictures& pictures() { return *pictures_; }
  Renderer& renderer() { return *renderer_; }
  EventSystem& events() { return *events_; }
  Tweens& tweens() { return *tweens_; }
  Scheduler& scheduler() { return *scheduler_; }
  LifeCycle& lifeCycle() { return *lifeCycle_; }

  int targetFrameRate = 60;

 private:
  void RunStartCalls();
  void DrawScene(bool inHurry);

  inline static Runtime* current_ = nullptr;

  Platform& platform_;
  Clock clock_;
  Random random_;
  Input input_;
  std::vector<std::pair<TypeKey, std::shared_ptr<void>>> shared_;
  std::unique_ptr<LifeCycle> lifeCycle_;
  std::unique_ptr<Scheduler> scheduler_;
  std::unique_ptr<Tweens> tweens_;
  std::unique_ptr<Pictures> pictures_;
  std::unique_ptr<Renderer> renderer_;
  std::unique_ptr<EventSystem> events_;
  std::unique_ptr<Scenes> scenes_;
  bool paused_ = false;
  bool quitRequested_ = false;
  bool quit_ = false;
};

}  // namespace tovalin
