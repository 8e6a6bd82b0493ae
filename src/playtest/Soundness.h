#pragma once

#include <functional>
#include <string>
#include <vector>

namespace tovalin {

class HeadlessGame;

// A target in sight that takes taps, in window pixels.
struct Target {
  std::string name;
  float x = 0, y = 0, width = 0, height = 0;
};
std::vector<Target> EnabledTargets(HeadlessGame& game);

// Runs frames until the scene holds the progress, as after a start, and checks that it reports no
// unwired references and that the amounts it holds are amounts. Throws a `CommandFailure` when that
// takes more than a minute or the game quits.
void AwaitSoundStart(HeadlessGame& game);

// Crashes the game, which saves nothing, and starts it again `secondsLater` by the wall clock;
// `whileDown` runs when the crashed run is gone. Throws a `CommandFailure` when a file of the
// progress changed as the game crashed, when the start is not sound (as for `AwaitSoundStart`), or
// when the game then holds less than its data folder held at the crash.
void CrashAndCheck(HeadlessGame& game, double secondsLater,
                   const std::function<void()>& whileDown = {});

// From wherever the player is, the back key closes what is open and at last offers to leave; the
// offer is cancelled. Each key press, wait and tap is a driver command given to `move`. Throws a
// `CommandFailure` when a dozen presses bring no offer.
void ProbeWayOut(HeadlessGame& game, const std::function<void(const std::string&)>& move);

// A driver command that taps somewhere inside the target, the share of its width and height from
// its top left between 0 and 1.
std::string TapOn(HeadlessGame& game, const std::string& command, const Target& target,
                  float across, float down);

}  // namespace tovalin
