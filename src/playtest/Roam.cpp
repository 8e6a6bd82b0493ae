/*
 * Plays the game at random through driver commands and checks its progress across restarts. `Run`
 * waits for a scene with progress, then makes weighted moves until enough frames have passed,
 * trying the way out about every 90 game seconds. Time is counted in `Watch`, which the game calls
 * after each frame, and saves are noticed there and after each command. Moves go through `Do`,
 * which logs them for `Fail` and restarts a game that has quit; `Restart` has the progress before
 * and after compared, then hooks the new run's disk.
 */
#include "playtest/Roam.h"

#include <algorithm>
#include <deque>
#include <map>
#include <random>

#include "base/Format.h"
#include "desktop/Services.h"
#include "desktop/sdl/SdlGraphics.h"
#include "desktop/storage/Disk.h"
#include "playtest/Arguments.h"
#include "playtest/Driver.h"
#include "playtest/HeadlessGame.h"
#include "playtest/JsonPath.h"
#include "playtest/Progress.h"
#include "playtest/Soundness.h"
#include "playtest/State.h"

namespace tovalin {
namespace {

constexpr int kMovesShown = 25;            // The last moves a failure quotes.
constexpr double kProbeEverySeconds = 90;  // Of game time, between tries of the back key.
constexpr double kDay = 24 * 3600;

class Roamer {
 public:
  Roamer(Driver& driver, std::uint64_t seed)
      : driver_(driver), game_(driver.game), seed_(seed), random_(seed) {}

  Json::Object Run(double seconds) {
    game_.afterFrame = [this] { Watch(); };
    WatchDisk();
    try {
      AwaitProgress();
      // Counted from here, so the frames spent on reaching the progress are not taken from the
      // time asked for. A move under way at the end still runs out.
      const std::int64_t lastFrame = frames_ + FramesIn(seconds);
      double nextProbe = kProbeEverySeconds;
      while (frames_ < lastFrame) {
        Move();
        if (Played() >= nextProbe) {
          ProbeEscape();
          // Counted from the end of the probe, since its own key presses may take game time.
          nextProbe = Played() + kProbeEverySeconds;
        }
      }
    } catch (...) {
      StopWatching();
      throw;
    }
    StopWatching();
    return {{"seconds", {Played()}},         {"moves", {moves_}},       {"taps", {taps_}},
            {"crashes", {crashes_}},         {"restarts", {restarts_}}, {"saves", {saves_}},
            {"awaySeconds", {awaySeconds_}}, {"probes", {probes_}}};
  }

 private:
  double Played() const { return static_cast<double>(frames_) / SimulatedClock::kFramesPerSecond; }

  // From 0 to `bound` - 1. The bound must be at least 1, so callers with a list of targets check
  // first that it is not empty.
  int Below(int bound) { return std::uniform_int_distribution<int>(0, bound - 1)(random_); }
  double Between(double low, double high) {
    return std::uniform_real_distribution<double>(low, high)(random_);
  }
  bool Chance(double share) { return Between(0, 1) < share; }

  void Watch() {
    ++frames_;
    NoticeSave();
  }

  // Every file that the game writes in whole ends in a rename, which the disk of each run tells.
  void WatchDisk() {
    game_.services().disk.allows = [this](Disk::Step step) {
      if (step == Disk::Step::Rename) replaced_ = true;
      return true;
    };
    replaced_ = false;
    files_ = SavedFiles(game_.services().folder.path());
  }

  // Both hooks hold `this`, and the game outlives the roamer, so they must come off on every way
  // out of `Run`.
  void StopWatching() {
    game_.afterFrame = {};
    game_.services().disk.allows = nullptr;
  }

  // A save is any change to the files of the progress, after a frame or after leaving without
  // one, for time away.
  void NoticeSave() {
    // The flag spares reading the files after each frame. A rename may concern another file or put
    // back the same bytes, so the contents decide whether it was a save.
    if (!replaced_) return;
    replaced_ = false;
    std::map<std::string, std::string> files = SavedFiles(game_.services().folder.path());
    if (files == files_) return;
    files_ = std::move(files);
    ++saves_;
  }

  // A failure that already says where it happened.
  struct Fault : CommandFailure {
    using CommandFailure::CommandFailure;
  };

  [[noreturn]] void Fail(const std::string& what) {
    std::string text = Format("roam seed {0}, at game second {1}: {2}; the last moves:", seed_,
                              static_cast<std::int64_t>(Played()), what);
    for (const std::string& line : recent_) text += "\n  " + line;
    throw Fault(text);
  }

  void Do(const std::string& line) {
    // Logged before it is played, so that a failure quotes the failing move last.
    recent_.push_back(line);
    if (std::ssize(recent_) > kMovesShown) recent_.pop_front();
    ++moves_;
    const std::optional<Driver::Answer> answer = driver_.Execute(line);
    if (answer && answer->error) Fail(line + " failed: " + *answer->error);
    NoticeSave();
    // A move may make the game quit, and the next one needs a running game.
    if (game_.HasQuit()) Restart(Leaving::ByItself);
  }

  std::string AnyPoint() {
    const Size window = game_.graphics().windowSize();
    return Format("{0} {1}", Below(window.width), Below(window.height));
  }

  // Aims between 20% and 80% of the target's width and height, which keeps off its edges.
  std::string OnTarget(const std::string& command, const Target& target) {
    return TapOn(game_, command, target, static_cast<float>(Between(0.2, 0.8)),
                 static_cast<float>(Between(0.2, 0.8)));
  }

  void Move() {
    // Each bound is the running total in thousandths: 450 for a tap on a target, then 130 for a
    // tap anywhere, up to 25 for a crash and 15 for an orderly restart.
    const int roll = Below(1000);
    if (roll < 450) {
      const std::vector<Target> targets = EnabledTargets(game_);
      if (targets.empty()) return Do("wait 0.5");
      ++taps_;
      return Do(OnTarget("tap", targets[Below(static_cast<int>(targets.size()))]));
    }
    if (roll < 580) {
      ++taps_;
      return Do("tap " + AnyPoint());
    }
    if (roll < 640) {
      const std::vector<Target> targets = EnabledTargets(game_);
      const std::string where =
          targets.empty() ? "hold " + AnyPoint()
                          : OnTarget("hold", targets[Below(static_cast<int>(targets.size()))]);
      // Rounded to a tenth, 1.234 to 1.2, so the logged line is short and says just what was
      // played.
      return Do(Format("{0} {1}", where, std::lround(Between(0.3, 3) * 10) / 10.0));
    }
    if (roll < 720) return Do("drag " + AnyPoint() + " " + AnyPoint());
    if (roll < 740) return Do(Format("wheel {0}", Below(9) - 4));
    if (roll < 755) return Do(Format("pinch {0}", Below(401) - 200));
    if (roll < 800) {
      // "back" fills three of the ten places, so it is 30% of the key moves.
      static constexpr std::string_view kKeys[] = {"back",  "back",      "back", "menu", "home",
                                                   "enter", "backspace", "B",    "L",    "V"};
      return Do(Format("key {0}", kKeys[Below(std::ssize(kKeys))]));
    }
    if (roll < 810) {
      static constexpr std::string_view kTexts[] = {
          "A", "hello", "12345", "%{0}\\n\"", "고양이", "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123"};
      return Do(Format("type {0}", kTexts[Below(std::ssize(kTexts))]));
    }
    if (roll < 900) return Do(Format("wait {0}", std::lround(Between(0.2, 20) * 10) / 10.0));
    if (roll < 960) return Away();
    if (roll < 985) return Restart(Leaving::Crash);
    return Restart(Leaving::InOrder);
  }

  // Mostly short pauses; sometimes a night or weeks away, or the wall clock turned back. Under an
  // ad, where leaving is not played, the player waits a moment instead.
  void Away() {
    // A later draw replaces an earlier one, so about 5% of the spans are negative, 5% last days,
    // 27% last 10 minutes to 12 hours, and the remaining 63% stay within two minutes.
    double seconds = Between(1, 120);
    if (Chance(0.3)) seconds = Between(600, 12 * 3600);
    if (Chance(0.05)) seconds = Between(kDay, 30 * kDay);
    if (Chance(0.05)) seconds = -Between(60, 2 * kDay);
    seconds = std::round(seconds);
    if (game_.services().ads.IsShowing()) return Do("wait 1");
    // A clock turned back counts by its size: -600 adds 600.
    awaySeconds_ += static_cast<std::int64_t>(std::abs(seconds));
    Do(Format("away {0}", seconds));
  }

  // How much later by the wall clock a restart comes; now and then the clock was turned back.
  double LaterBy() {
    // In all 60% come at once, 4% with the clock turned back, about 25% within five minutes and
    // 11% after ten minutes to a day.
    if (Chance(0.6)) return 0;
    if (Chance(0.1)) return -std::round(Between(60, 2 * kDay));
    return std::round(Chance(0.7) ? Between(1, 300) : Between(600, kDay));
  }

  // `ByItself` is handled as `InOrder` is: both send "restart" to the driver and compare the
  // progress.
  enum class Leaving { Crash, InOrder, ByItself };

  // After a crash the game must hold what its files held; after leaving in order, all that it
  // held, since leaving saves it.
  void Restart(Leaving how) {
    const long later = std::lround(LaterBy());
    const std::string line = Format(how == Leaving::Crash ? "crash {0}" : "restart {0}", later);
    // Logged here because a restart does not pass through `Do`; it is not counted in `moves_`
    // either.
    recent_.push_back(line);
    if (std::ssize(recent_) > kMovesShown) recent_.pop_front();
    if (how == Leaving::Crash) {
      ++crashes_;
      try {
        CrashAndCheck(game_, static_cast<double>(later));
      } catch (const CommandFailure& failure) {
        Fail(Format("after \"{0}\" {1}", line, failure.what()));
      }
    } else {
      ++restarts_;
      // Taken before the command, which replaces the run. When the scene held no progress there is
      // nothing to compare.
      const std::optional<Progress> kept = Progress::Of(game_);
      const std::optional<Driver::Answer> answer = driver_.Execute(line);
      if (answer && answer->error) Fail(line + " failed: " + *answer->error);
      AwaitProgress();
      const Progress now = *Progress::Of(game_);
      if (const auto lost = kept ? Shortfall(*kept, now) : std::nullopt) {
        Fail(Format("after \"{0}\" the game lost what it held: {1}", line, *lost));
      }
    }
    // The new run has a disk of its own, without the hook. The files as they are now become the
    // ones that later saves are measured against.
    WatchDisk();
  }

  void AwaitProgress() {
    try {
      AwaitSoundStart(game_);
    } catch (const Fault&) {
      throw;
    } catch (const CommandFailure& failure) {
      Fail(failure.what());
    }
  }

  void ProbeEscape() {
    ++probes_;
    try {
      ProbeWayOut(game_, [this](const std::string& line) { Do(line); });
    } catch (const Fault&) {
      // `Do` has already reported this one. Caught as a plain `CommandFailure`, it would be
      // wrapped again and quote the moves twice.
      throw;
    } catch (const CommandFailure& failure) {
      Fail(failure.what());
    }
  }

  Driver& driver_;
  HeadlessGame& game_;
  std::uint64_t seed_;
  std::mt19937_64 random_;
  std::int64_t frames_ = 0;
  bool replaced_ = false;
  std::map<std::string, std::string> files_;  // As the last save left them.
  std::deque<std::string> recent_;
  std::int64_t moves_ = 0, taps_ = 0, crashes_ = 0, restarts_ = 0, saves_ = 0, probes_ = 0;
  std::int64_t awaySeconds_ = 0;
};

}  // namespace

Json::Object Roam(Driver& driver, double seconds, std::uint64_t seed) {
  return Roamer(driver, seed).Run(seconds);
}

}  // namespace tovalin
