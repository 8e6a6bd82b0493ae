/*
 * Holds the checks that playtests run on a headless game, which end in a `CommandFailure` when the
 * game falls short. `AwaitSoundStart` runs frames until the progress is there and then examines
 * the state as JSON; `CrashAndCheck` relies on it after a relaunch and compares the progress with
 * what the files held before. `ProbeWayOut` sends its commands through the caller's `move` and
 * finds the cancel button with `EnabledTargets` and `TapOn`.
 */
#include "playtest/Soundness.h"

#include <algorithm>
#include <cmath>

#include "base/Format.h"
#include "desktop/Services.h"
#include "desktop/sdl/SdlGraphics.h"
#include "playtest/Arguments.h"
#include "playtest/HeadlessGame.h"
#include "playtest/JsonPath.h"
#include "playtest/Progress.h"
#include "playtest/Sight.h"
#include "playtest/State.h"

namespace tovalin {
namespace {

constexpr int kBackPresses = 12;  // Enough to close any stack of windows.
constexpr std::string_view kExitCancel = "/exit/cancel";

// Amounts that no play can make.
std::optional<std::string> Nonsense(const Json& state) {
  for (const std::string_view path : {"balance.num", "income.num", "gems", "player.energy",
                                      "player.star", "player.point", "player.cash"}) {
    const Json* found = FindPath(state, path);
    const std::optional<double> number = found ? found->Number() : std::nullopt;
    // An absent path, a value that is no number, NaN, infinity and anything below zero all count;
    // zero passes. So -3 gems give "gems is -3".
    if (!number || !std::isfinite(*number) || *number < 0) {
      return Format("{0} is {1}", path, found ? found->Dump() : "absent");
    }
  }
  return std::nullopt;
}

}  // namespace

std::vector<Target> EnabledTargets(HeadlessGame& game) {
  const Json sight{DescribeSight(game)};
  std::vector<Target> found;
  const Json* targets = sight.Find("targets");
  if (!targets || !targets->As<Json::Array>()) return found;
  for (const Json& target : *targets->As<Json::Array>()) {
    const Json* enabled = target.Find("enabled");
    if (!enabled || !enabled->As<bool>() || !*enabled->As<bool>()) continue;
    const auto* rect = target.Find("rect") ? target.Find("rect")->As<Json::Array>() : nullptr;
    // The order is x, y, width, height; an entry that is absent or no number becomes 0.
    const auto number = [rect](std::size_t i) {
      return rect && rect->size() > i ? static_cast<float>((*rect)[i].Number().value_or(0)) : 0;
    };
    found.push_back(
        {*target.Find("name")->As<std::string>(), number(0), number(1), number(2), number(3)});
  }
  return found;
}

void AwaitSoundStart(HeadlessGame& game) {
  // With the progress already there no frame runs; otherwise the count reaches 0 only after all
  // the frames of the patience have run.
  for (int left = FramesIn(kPatienceSeconds); !Progress::Of(game); --left) {
    if (left == 0) throw CommandFailure("the game never reached a scene with the progress");
    game.RunFrame();
    if (game.HasQuit()) throw CommandFailure("the game quit while it started");
  }
  const Json state{StateOf(game)};
  const Json* problems = state.Find("problems");
  if (problems && problems->As<Json::Array>() && !problems->As<Json::Array>()->empty()) {
    throw CommandFailure("the scene reports " + problems->Dump());
  }
  if (const auto nonsense = Nonsense(state))
    throw CommandFailure("the game started with " + *nonsense);
}

void CrashAndCheck(HeadlessGame& game, double secondsLater,
                   const std::function<void()>& whileDown) {
  const std::string folder = game.services().folder.path();
  // Read from the files and not from the scene, since a crash saves nothing: play since the last
  // save may go.
  const Progress kept = Progress::Stored(game);
  const std::map<std::string, std::string> files = SavedFiles(folder);
  bool wrote = false;
  game.Relaunch(secondsLater, [&] {
    // Compared before `whileDown` runs, as that may change the files itself.
    wrote = SavedFiles(folder) != files;
    if (whileDown) whileDown();
  });
  if (wrote) throw CommandFailure("the files of the progress were written as the game crashed");
  AwaitSoundStart(game);
  const Progress now = *Progress::Of(game);
  if (const auto lost = Shortfall(kept, now)) {
    throw CommandFailure("the game lost what its files held: " + *lost);
  }
}

void ProbeWayOut(HeadlessGame& game, const std::function<void(const std::string&)>& move) {
  for (int press = 0; press < kBackPresses; ++press) {
    move("key back");
    move("wait 1");
    if (game.HasQuit()) return;
    for (const Target& target : EnabledTargets(game)) {
      // The added slash lets a target named just "exit/cancel" match, while "myexit/cancel" does
      // not.
      if (('/' + target.name).ends_with(kExitCancel))
        return move(TapOn(game, "tap", target, 0.5, 0.5));
    }
  }
  throw CommandFailure(
      Format("{0} presses of the back key never brought up the prompt to leave", kBackPresses));
}

std::string TapOn(HeadlessGame& game, const std::string& command, const Target& target,
                  float across, float down) {
  const Size window = game.graphics().windowSize();
  // Stays inside the window when the target reaches past its edge: in a window 540 wide, x 500,
  // width 100 and share 0.5 give 550, which becomes 539.
  const float x = std::clamp(target.x + target.width * across, 0.f, window.width - 1.f);
  const float y = std::clamp(target.y + target.height * down, 0.f, window.height - 1.f);
  return Format("{0} {1} {2}", command, std::lround(x), std::lround(y));
}

}  // namespace tovalin
