#include "playtest/Roam.h"

#include <algorithm>
#include <deque>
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
    try {
      AwaitProgress();
      const std::int64_t lastFrame = frames_ + FramesIn(seconds);
      double nextProbe = kProbeEverySeconds;
      while (frames_ < lastFrame) {
        Move();
        if (Played() >= nextProbe) {
          ProbeEscape();
          nextProbe = Played() + kProbeEverySeconds;
        }
      }
    } catch (...) {
      game_.afterFrame = {};
      throw;
    }
    game_.afterFrame = {};
    return {{"seconds", {Played()}},         {"moves", {moves_}},       {"taps", {taps_}},
            {"crashes", {crashes_}},         {"restarts", {restarts_}}, {"saves", {saves_}},
            {"awaySeconds", {awaySeconds_}}, {"probes", {probes_}}};
  }

 private:
  double Played() const { return static_cast<double>(frames_) / SimulatedClock::kFramesPerSecond; }

  int Below(int bound) { return std::uniform_int_distribution<int>(0, bound - 1)(random_); }
  double Between(double low, double high) {
    return std::uniform_real_distribution<double>(low, high)(random_);
  }
  bool Chance(double share) { return Between(0, 1) < share; }

  // Notices each save as the player record on disk changes, and keeps what it held.
  void Watch() {
    ++frames_;
    NoticeSave();
  }

  // Leaving without a frame, for time away, saves too.
  void NoticeSave() {
    const std::string file = game_.services().folder.File("preferences.json");
    std::string stored = Disk::Read(file).value_or("");
    if (stored.empty() || stored == storedRecord_) return;
    std::optional<Progress> progress = Progress::Of(game_);
    if (!progress) return;
    storedRecord_ = std::move(stored);
    progress->TakeStoredRecord(file);
    saved_ = std::move(progress);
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
    recent_.push_back(line);
    if (std::ssize(recent_) > kMovesShown) recent_.pop_front();
    ++moves_;
    const std::optional<Driver::Answer> answer = driver_.Execute(line);
    if (answer && answer->error) Fail(line + " failed: " + *answer->error);
    NoticeSave();
    if (game_.HasQuit()) Restart(Leaving::ByItself);
  }

  std::string AnyPoint() {
    const Size window = game_.graphics().windowSize();
    return Format("{0} {1}", Below(window.width), Below(window.height));
  }

  std::string OnTarget(const std::string& command, const Target& target) {
    return TapOn(game_, command, target, static_cast<float>(Between(0.2, 0.8)),
                 static_cast<float>(Between(0.2, 0.8)));
  }

  void Move() {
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
      return Do(Format("{0} {1}", where, std::lround(Between(0.3, 3) * 10) / 10.0));
    }
    if (roll < 720) return Do("drag " + AnyPoint() + " " + AnyPoint());
    if (roll < 740) return Do(Format("wheel {0}", Below(9) - 4));
    if (roll < 755) return Do(Format("pinch {0}", Below(401) - 200));
    if (roll < 800) {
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
    double seconds = Between(1, 120);
    if (Chance(0.3)) seconds = Between(600, 12 * 3600);
    if (Chance(0.05)) seconds = Between(kDay, 30 * kDay);
    if (Chance(0.05)) seconds = -Between(60, 2 * kDay);
    seconds = std::round(seconds);
    if (game_.services().ads.IsShowing()) return Do("wait 1");
    awaySeconds_ += static_cast<std::int64_t>(std::abs(seconds));
    Do(Format("away {0}", seconds));
  }

  // How much later by the wall clock a restart comes; now and then the clock was turned back.
  double LaterBy() {
    if (Chance(0.6)) return 0;
    if (Chance(0.1)) return -std::round(Between(60, 2 * kDay));
    return std::round(Chance(0.7) ? Between(1, 300) : Between(600, kDay));
  }

  enum class Leaving { Crash, InOrder, ByItself };

  void Restart(Leaving how) {
    std::optional<Progress> kept;
    std::string line;
    const long later = std::lround(LaterBy());
    if (how == Leaving::Crash) {
      kept = saved_;
      line = Format("crash {0}", later);
      ++crashes_;
    } else {
      // Leaving in order saves all that the game holds.
      kept = Progress::Of(game_);
      line = Format("restart {0}", later);
      ++restarts_;
    }
    recent_.push_back(line);
    if (std::ssize(recent_) > kMovesShown) recent_.pop_front();
    if (how == Leaving::Crash) {
      // A crash writes nothing, so the files on disk are those of the last save.
      const std::string file = game_.services().folder.File("preferences.json");
      const std::string before = Disk::Read(file).value_or("");
      bool wrote = false;
      game_.Relaunch(static_cast<double>(later),
                     [&] { wrote = Disk::Read(file).value_or("") != before; });
      if (wrote) Fail("the preferences were written as the game crashed");
    } else {
      const std::optional<Driver::Answer> answer = driver_.Execute(line);
      if (answer && answer->error) Fail(line + " failed: " + *answer->error);
    }
    AwaitProgress();
    const std::optional<Progress> now = Progress::Of(game_);
    if (const auto lost = kept ? Shortfall(*kept, *now) : std::nullopt) {
      Fail(Format("after \"{0}\" the game lost progress: {1}; it had {2}, now {3}", line, *lost,
                  Json{kept->ToJson()}.Dump(), Json{now->ToJson()}.Dump()));
    }
    // What a start loads is what is on disk: the last save, from now on.
    saved_ = now;
    saved_->TakeStoredRecord(game_.services().folder.File("preferences.json"));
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
  std::string storedRecord_;
  std::optional<Progress> saved_;
  std::deque<std::string> recent_;
  std::int64_t moves_ = 0, taps_ = 0, crashes_ = 0, restarts_ = 0, saves_ = 0, probes_ = 0;
  std::int64_t awaySeconds_ = 0;
};

}  // namespace

Json::Object Roam(Driver& driver, double seconds, std::uint64_t seed) {
  return Roamer(driver, seed).Run(seconds);
}

}  // namespace tovalin
