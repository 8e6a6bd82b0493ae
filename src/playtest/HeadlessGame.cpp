/*
 * Runs the whole game offscreen on a simulated clock, one frame per call. `Run` holds what lives
 * from one launch to the next, and `Relaunch` replaces it while the options, seed and builder
 * persist. Each frame either advances a showing ad or runs the game, never both, and the game
 * stays paused while the ad is up. After `Quit` the old run is kept, so its state can still be
 * read, but frames do nothing.
 */
#include "playtest/HeadlessGame.h"

#include "desktop/Launch.h"
#include "desktop/Services.h"
#include "desktop/sdl/SdlGraphics.h"
#include "desktop/standins/AdCardPicture.h"
#include "playtest/Arguments.h"

namespace tovalin {
namespace {

// What the user's own locale and player would make different from one machine to the next.
LaunchOptions WithFixedDefaults(LaunchOptions options) {
  if (options.language.empty()) options.language = "en";
  if (options.player.empty()) options.player = "playtester";
  return options;
}

}  // namespace

// The order of the members matters: the services use the clock, and the platform and runtime use
// what stands above them. Destruction goes the other way, so the runtime goes before what it uses.
struct HeadlessGame::Run {
  Run(const LaunchOptions& options, const Simulation& simulation)
      : clock(simulation.clock),
        services(WithFixedDefaults(options), clock),
        graphics(SdlGraphics::Display::Offscreen, simulation.size) {}

  SimulatedClock clock;
  Services services;
  SdlGraphics graphics;
  SilentAudio audio{services.installation};
  RecordedLinks links;
  Platform platform = services.With(graphics, audio, links);
  AdCardPicture adPicture{graphics, services.fonts};
  std::unique_ptr<Runtime> runtime;
  bool hasQuit = false;
};

HeadlessGame::HeadlessGame(LaunchOptions options, Simulation simulation, Builder builder)
    : options(std::move(options)), simulation_(simulation), builder_(std::move(builder)) {
  Relaunch();
}

// Defined here because destroying `Run` needs its full definition.
HeadlessGame::~HeadlessGame() = default;

// While an ad covers the screen the game is paused, and only the ad's time runs.
void HeadlessGame::RunFrame(Draw draw) {
  if (HasQuit()) return;
  PlayFrame(draw);
  if (afterFrame) afterFrame();
}

void HeadlessGame::PlayFrame(Draw draw) {
  clock().Tick();
  services().DeliverReplies();
  AdCard& ad = services().ads;
  if (ad.IsShowing()) {
    runtime().Pause();
    ad.Update();
    if (!ad.IsShowing()) runtime().Resume();
    return;
  }
  runtime().RunFrame(draw);
  // With a healthy backend, a run does not depend on how fast it answers.
  services().http.Settle(1.0);
  // An ad opened during this frame pauses the game at once, before the next tick.
  if (ad.IsShowing()) runtime().Pause();
  if (runtime().quitRequested()) Quit();
}

void HeadlessGame::DrawNow() {
  if (services().ads.IsShowing()) {
    run_->adPicture.Draw(services().ads);
  } else {
    runtime().DrawNow();
  }
}

// True means the ad has swallowed the event, whether or not it closed. Only a release on the close
// button or the back key closes it.
bool HeadlessGame::OfferToAd(const InputEvent& event) {
  if (HasQuit() || !services().ads.IsShowing()) return false;
  const bool isTap = event.kind == InputEvent::Kind::Release ||
                     (event.kind == InputEvent::Kind::KeyDown && event.key == Key::Back);
  if (isTap &&
      (event.kind == InputEvent::Kind::KeyDown || run_->adPicture.IsOnClose(event.position))) {
    CloseAd();
  }
  return true;
}

void HeadlessGame::CloseAd() {
  if (!services().ads.IsShowing()) return;
  services().ads.CloseEarly();
  runtime().Resume();
}

void HeadlessGame::Wait(double seconds) {
  for (int left = FramesIn(seconds); left > 0; --left) RunFrame();
}

void HeadlessGame::Away(double seconds) {
  if (HasQuit()) return;
  if (services().ads.IsShowing()) {
    throw CommandFailure("an ad is up: let it run (wait) or close it (key back) before going away");
  }
  runtime().Pause();
  clock().Skip(seconds);
  runtime().Resume();
}

void HeadlessGame::Quit() {
  if (HasQuit()) return;
  runtime().Quit();
  run_->hasQuit = true;
}

bool HeadlessGame::HasQuit() const { return !run_ || run_->hasQuit; }

// The clock is read before the old run is destroyed, so time carries on from there. `whileDown`
// runs with no game alive, so it must not use the accessors below. The first launch has no old run
// and keeps the given clock.
void HeadlessGame::Relaunch(double secondsLater, const std::function<void()>& whileDown) {
  if (run_) simulation_.clock = clock().UtcNow() + TimeSpan::Seconds(secondsLater);
  run_.reset();
  if (whileDown) whileDown();
  auto run = std::make_unique<Run>(options, simulation_);
  // Looks up `altersReplies` at each reply, so it can be set or changed after the launch.
  run->services.http.alters = [this](HttpResult& result) {
    if (altersReplies) altersReplies(result);
  };
  run->runtime = Launch(run->services, run->platform, simulation_.seed, options.scene, builder_);
  run_ = std::move(run);
}

Runtime& HeadlessGame::runtime() { return *run_->runtime; }
Services& HeadlessGame::services() { return run_->services; }
SdlGraphics& HeadlessGame::graphics() { return run_->graphics; }
SimulatedClock& HeadlessGame::clock() { return run_->clock; }
SilentAudio& HeadlessGame::audio() { return run_->audio; }
RecordedLinks& HeadlessGame::links() { return run_->links; }

// Rounds up to whole frames, but forgives a tiny excess from floating point: 30.0000001 gives 30
// frames, 30.2 gives 31.
int FramesIn(double seconds) {
  constexpr double kRoundingSlack = 1e-6;
  return static_cast<int>(std::ceil(seconds * SimulatedClock::kFramesPerSecond - kRoundingSlack));
}

}  // namespace tovalin
