#pragma once

#include <functional>
#include <memory>

#include "desktop/LaunchOptions.h"
#include "engine/Runtime.h"
#include "platform/HttpClient.h"
#include "platform/InputEvent.h"
#include "playtest/Peripherals.h"
#include "playtest/Simulation.h"

namespace tovalin {

class SdlGraphics;
struct Services;

// The real game, with its real stores and renderer, but with no window and on a simulated clock.
class HeadlessGame {
 public:
  using Builder = std::function<void(Scene&)>;

  // The first scene is on stage afterwards, created but not yet started. With a builder, that is
  // what builds it. Throws when the game cannot start.
  HeadlessGame(LaunchOptions options, Simulation simulation, Builder builder = {});
  ~HeadlessGame();

  // These three do nothing once the game has quit, as it does by itself when it asks to.
  void RunFrame(Draw draw = Draw::No);
  void Wait(double seconds);
  // Leaving while an ad is up is not played: it throws a `CommandFailure`.
  void Away(double seconds);
  // Draws what the screen shows: the scene as it stands, or an ad that covers it.
  void DrawNow();
  // Closes an ad before it has paid, as its close button would.
  void CloseAd();
  // While an ad is up, input is the ad's, and a release on its cross closes it. Answers whether
  // the ad took the input.
  bool OfferToAd(const InputEvent& event);

  void Quit();
  bool HasQuit() const;

  // Starts the game again on the same folder, `secondsLater` by the wall clock. A game that has not
  // quit is dropped with nothing saved, as in a crash. Every reference into the old run dangles.
  // `whileDown` runs when the old run is gone and the new one not yet begun.
  void Relaunch(double secondsLater = 0, const std::function<void()>& whileDown = {});

  Runtime& runtime();
  Platform& platform() { return runtime().platform(); }
  Scene& scene() { return runtime().scene(); }
  Services& services();
  SdlGraphics& graphics();
  SimulatedClock& clock();
  SilentAudio& audio();
  RecordedLinks& links();

  // What the next `Relaunch` starts with.
  LaunchOptions options;

  // Called after every frame of every run, for a harness that watches the game as it plays.
  std::function<void()> afterFrame;
  // Given every backend reply of every run before the game sees it, when set.
  std::function<void(HttpResult&)> altersReplies;

 private:
  struct Run;

  void PlayFrame(Draw draw);

  Simulation simulation_;
  Builder builder_;
  std::unique_ptr<Run> run_;
};

// How many frames it takes for that long to pass.
int FramesIn(double seconds);

}  // namespace tovalin
