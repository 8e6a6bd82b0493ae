/*
 * Owns the engine's parts and drives them through each frame in a fixed order: scene switch,
 * input, start calls, physics, frame calls, routines, tweens, animation, drawing and destruction.
 * Pausing, resuming and quitting are passed on to the components under the world, the canvas and
 * the survivors.
 */
#include "engine/Runtime.h"

#include <stdexcept>

#include "engine/LifeCycle.h"
#include "engine/Scene.h"
#include "engine/Scenes.h"
#include "engine/Scheduler.h"
#include "engine/draw/Pictures.h"
#include "engine/draw/Renderer.h"
#include "engine/motion/Tween.h"
#include "engine/ui/EventSystem.h"
#include "platform/Platform.h"

namespace tovalin {
namespace {

void Announce(Runtime& runtime, LifeCycle::Notice notice) {
  for (Object* root :
       {&runtime.scene().world(), &runtime.scene().canvas(), &runtime.scenes().survivors()}) {
    runtime.lifeCycle().Announce(*root, notice);
  }
}

}  // namespace

Runtime::Runtime(Platform& platform, std::uint64_t seed)
    : platform_(platform), clock_(platform.clock), random_(seed) {
  // Thrown before `current_` is touched, so the runtime already running stays current.
  if (current_) throw std::logic_error("a runtime is already running");
  current_ = this;
  // The life cycle keeps a reference to the scheduler, which must therefore exist first.
  scheduler_ = std::make_unique<Scheduler>(clock_);
  lifeCycle_ = std::make_unique<LifeCycle>(*scheduler_);
  tweens_ = std::make_unique<Tweens>();
  pictures_ = std::make_unique<Pictures>(platform.assets, platform.graphics);
  renderer_ = std::make_unique<Renderer>(platform.graphics, *pictures_);
  events_ = std::make_unique<EventSystem>();
  scenes_ = std::make_unique<Scenes>();
}

Runtime::~Runtime() {
  // Destructors of the game may still reach for the engine.
  scenes_->Close();
  scenes_.reset();
  shared_.clear();
  current_ = nullptr;
}

Scene& Runtime::scene() { return scenes_->current(); }

void Runtime::RunFrame(Draw draw) {
  clock_.BeginFrame();
  SwitchSceneIfDue();

  input_.BeginFrame();
  RunStartCalls();
  events_->Dispatch();

  // Depending on the clock, a frame may take no physics step or several.
  while (clock_.TakePhysicsStep()) {
    lifeCycle_->Run(Phase::PhysicsStep);
    scheduler_->Signal(Wait::Kind::PhysicsStep);
  }
  lifeCycle_->Run(Phase::Frame);
  scheduler_->RunDue();
  tweens_->Advance(clock_);
  // Lets components made since the first start calls start before they are animated and drawn.
  lifeCycle_->RunStartCalls();
  lifeCycle_->Run(Phase::Animate);
  lifeCycle_->Run(Phase::LateFrame);

  // A routine that waits for the end of the frame does so to read the screen.
  if (scheduler_->IsAnyWaitingFor(Wait::Kind::EndOfFrame)) {
    // Draws even when the caller asked for no picture, since the waiting routines need one.
    DrawNow();
    scheduler_->Signal(Wait::Kind::EndOfFrame);
  } else if (draw == Draw::Yes) {
    DrawScene(/*inHurry=*/true);
  }

  lifeCycle_->DestroyDoomed();
  // A switch that fell due during the frame happens once the doomed are gone.
  SwitchSceneIfDue();
}

void Runtime::SwitchSceneIfDue() {
  if (scenes_->IsSwitchDue()) scenes_->Switch();
}

void Runtime::RunStartCalls() {
  lifeCycle_->RunStartCalls();
  // The flag is cleared as it is read, so a scene that sets it gets one notice, after its start
  // calls.
  if (std::exchange(scene().resumesOnStart, false)) Announce(*this, LifeCycle::Notice::Resume);
}

void Runtime::DrawNow() { DrawScene(/*inHurry=*/false); }

void Runtime::DrawScene(bool inHurry) {
  Pose();
  pictures_->BeginFrame(inHurry);
  renderer_->Draw(scene());
}

void Runtime::Pose() { lifeCycle_->Run(Phase::Pose); }

void Runtime::Pause() {
  // A repeated call does nothing, so components hear of each pause once.
  if (std::exchange(paused_, true)) return;
  input_.LetGo();
  events_->Cancel();
  Announce(*this, LifeCycle::Notice::Pause);
}

void Runtime::Resume() {
  if (!std::exchange(paused_, false)) return;
  // The clock is put right before any component hears of the resume.
  clock_.SkipPause();
  Announce(*this, LifeCycle::Notice::Resume);
}

void Runtime::Quit() {
  if (!std::exchange(quit_, true)) Announce(*this, LifeCycle::Notice::Quit);
}

}  // namespace tovalin
