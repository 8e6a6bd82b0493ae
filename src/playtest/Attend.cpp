/*
 * Plays the village unattended for a stretch of simulated time and reports what it earned, spent
 * and built. Its moves are command lines run by the driver, while a hook after each frame counts
 * the time, the bubbles shown and the facilities reached. Between short waits it looks over the
 * village, collects what lies there and then makes one kind of purchase; now and then it sees to
 * the missions. The amount of a move is read before the tap and booked only if the game's state
 * shows afterwards that the tap took effect.
 */
#include "playtest/Attend.h"

#include <algorithm>
#include <cmath>

#include "base/Format.h"
#include "desktop/sdl/SdlGraphics.h"
#include "engine/Camera.h"
#include "engine/Object.h"
#include "engine/Scene.h"
#include "game/foundation/money/Money.h"
#include "game/foundation/money/MoneyCalVal.h"
#include "game/foundation/money/MoneyPop.h"
#include "game/foundation/money/MoneyPopManager.h"
#include "game/foundation/save/GameSaveLoad.h"
#include "game/progression/letters/LetterClick.h"
#include "game/progression/letters/LetterManager.h"
#include "game/progression/missions/MissionCode.h"
#include "game/progression/missions/MissionDataManager.h"
#include "game/progression/outings/OutingManager.h"
#include "game/progression/outings/SpawnBoxClick.h"
#include "game/progression/skills/SkillDataManager.h"
#include "game/village/camera/CameraZoomMove.h"
#include "game/village/development/DevDataManager.h"
#include "game/village/development/QuickManager.h"
#include "playtest/Arguments.h"
#include "playtest/Driver.h"
#include "playtest/HeadlessGame.h"
#include "playtest/Soundness.h"

namespace tovalin {
namespace {

// Facilities count from 0, so the run ends early once number 14, the fifteenth, is built.
constexpr int kLastFacility = 14;
constexpr double kGlanceSeconds = 0.25;       // Between two looks at the village.
constexpr double kMissionsEverySeconds = 60;  // Between looks into the missions.
constexpr int kLevelsAtOnce = 20;             // Taps on the quick level-up before a new look.
constexpr float kMargin = 50;                 // Pixels, from the edge of the screen.
constexpr int kDragsAtOnce = 3;               // Of the view, to bring something into the clear.
constexpr int kPatsAtOnce = 5;                // The most that a mission asks for.
constexpr int kScrollsAtOnce = 4;             // Of the cat window's list.

// Where coins come from and go to.
enum Purse { Tick, Bubbles, Letters, Outings, Levels, Builds, Cats, kPurses };
// In the order of `Purse`. The entries before `Levels` are income and those from it on are
// spending; `Run` and `Answer` both split the purses there.
constexpr std::string_view kPurseNames[kPurses] = {"tick",   "bubbles",   "letters", "outings",
                                                   "levels", "buildings", "cats"};

// An amount is a number with a power of a thousand: 2.5 with `a` = 2 is 2,500,000. The result is a
// double, so very large amounts are rounded.
double Coins(LimitVal amount) {
  return amount.num * std::pow(1000.0, static_cast<double>(amount.a));
}

class Attendant {
 public:
  explicit Attendant(Driver& driver) : driver_(driver), game_(driver.game) {}

  // Time is checked only between looks, so a run may go on past `seconds` until the last look, its
  // missions and its wait are done.
  Json::Object Run(double seconds) {
    // Outside the village this throws before the hook is set.
    const double balance = Coins(Save().money->GetMoney());
    game_.afterFrame = [this] { Watch(); };
    try {
      const std::int64_t lastFrame = frames_ + FramesIn(seconds);
      double nextMissions = 0;
      while (frames_ < lastFrame && Built() < kLastFacility) {
        Look();
        if (Played() >= nextMissions) {
          ClearMissions();
          // Counted from the end of the missions, so the time they took does not shorten the gap
          // to the next ones.
          nextMissions = Played() + kMissionsEverySeconds;
        }
        Do(Format("wait {0}", kGlanceSeconds));
      }
    } catch (...) {
      // The hook holds `this`, and the attendant is gone soon after `Run` ends, so it is taken off
      // on a failure too.
      game_.afterFrame = {};
      throw;
    }
    game_.afterFrame = {};
    // What the balance gained beyond the amounts that the moves took in came with the tick.
    purses_[Tick] = Coins(Save().money->GetMoney()) - balance;
    // Income is taken off and spending put back. A balance up by 60, with 50 from bubbles and 30
    // spent on levels, leaves 60 - 50 + 30 = 40 for the tick. A change that no move booked lands
    // here as well.
    for (int purse = Bubbles; purse < kPurses; ++purse)
      purses_[Tick] += purse < Levels ? -purses_[purse] : purses_[purse];
    return Answer();
  }

 private:
  double Played() const { return static_cast<double>(frames_) / SimulatedClock::kFramesPerSecond; }
  // Looked up anew at each call rather than kept, since it belongs to the scene.
  GameSaveLoad& Save() {
    auto* gsl = game_.scene().Provided<GameSaveLoad>();
    if (!gsl) throw CommandFailure("attend plays in the village only");
    return *gsl;
  }
  int Built() { return Save().data.devCnt; }

  void Watch() {
    ++frames_;
    CountBubblesShown();
    NoteProgress();
  }

  // Counts each change from off to on, so a bubble that stays for many frames counts once. Entries
  // that the pool gains start as not shown, and one that is already on is therefore counted.
  void CountBubblesShown() {
    const auto* pops = game_.scene().Provided<MoneyPopManager>();
    if (!pops) return;
    shown_.resize(pops->popList.size());
    for (std::size_t n = 0; n < shown_.size(); ++n) {
      if (pops->popList[n]->isOn && !shown_[n]) ++bubblesShown_;
      shown_[n] = pops->popList[n]->isOn;
    }
  }

  void NoteProgress() {
    // `devCnt` is the number of the newest facility, and one more is how many there are. As
    // `reached_` starts at 0, the first frame records where the run began.
    const int built = Built() + 1;
    if (built <= reached_) return;
    reached_ = built;
    milestones_.push_back({Json::Object{{"facilities", {std::int64_t{built}}},
                                        {"seconds", {std::round(game_.clock().RealSeconds())}},
                                        {"cats", {std::int64_t{Save().data.catCnt}}}}});
  }

  // Every move goes through here, so the first one that fails ends the whole run.
  void Do(const std::string& line) {
    const std::optional<Driver::Answer> answer = driver_.Execute(line);
    if (answer && answer->error) throw CommandFailure(line + " failed: " + *answer->error);
    if (game_.HasQuit()) throw CommandFailure("the game quit while " + line);
  }

  // The slash put before the name lets "/cancel" match a target called just "cancel", but not one
  // called "xcancel". The answer points into `targets`, which must outlive it.
  const Target* Find(const std::vector<Target>& targets, std::string_view ending) {
    for (const Target& target : targets) {
      if (('/' + target.name).ends_with(ending)) return &target;
    }
    return nullptr;
  }

  // Waits for the window's target to stand still, if there is one.
  bool TapIfThere(std::string_view ending) {
    if (!Find(EnabledTargets(game_), ending)) return false;
    // Targets are named without the leading slash that `Find` needs. True means only that the tap
    // was made; callers check for themselves what came of it.
    Do(Format("tap {0}", ending.substr(1)));
    return true;
  }

  // A purchase other than a level-up ends the look, so that the next one judges the changed
  // village afresh. Building comes first, then cats, grades, stars and levels.
  void Look() {
    DismissStrays();
    // The widest view shows the most bubbles; building and upgrades zoom in on a facility.
    const auto* hand = game_.scene().Provided<CameraZoomMove>();
    if (hand && game_.scene().camera().size < hand->zoomOutMax) Do("wheel -10");
    TapBubbles();
    DismissStrays();
    const Object& letter =
        game_.scene().Provided<LetterManager>()->letterList[LetterManager::kFree]->object();
    if (letter.IsActive()) {
      const Vec2 dragged = Reveal(letter);
      const LetterManager& letters = *game_.scene().Provided<LetterManager>();
      TapIfThere("/free-letter");
      // Read once the letter has been tapped but not yet collected; the letter's going inactive
      // confirms the payment.
      const double pay = Coins(letters.moneyWithoutEffect);
      if (TapIfThere("/free-letter/collect") && !letter.IsActive()) {
        purses_[Letters] += pay;
        ++letters_;
      }
      DragBack(dragged);
    }
    if (Save().data.outingFinishCat > 0) {
      const Object& box = Save().om->spawnUI->object();
      const Vec2 dragged = Reveal(box);
      TapIfThere("/outing-box");
      const double pay = Coins(Save().om->income);
      const int waiting = Save().data.outingFinishCat;
      // Fewer finished cats than before prove that the presents were taken.
      if (TapIfThere("/outing/presents/collect") && Save().data.outingFinishCat < waiting) {
        purses_[Outings] += pay;
        ++outings_;
      }
      // A window still open would lie over the village that the next drag is to move.
      DismissStrays();
      DragBack(dragged);
    }
    DevDataManager& ddm = *Save().ddm;
    if (Built() < kLastFacility && ddm.GetDevBuildClickable(Built() + 1)) {
      const int built = Built();
      const double price = Coins(ddm.GetDevBuildMoney(built + 1));
      Do("tap hud/build");
      Do("tap new-facility/build");
      if (Built() > built) purses_[Builds] += price;
      return;
    }
    if (Save().mcv->GetCatClickable()) return InviteCat();
    if (AnyRaisable(ddm, DevTrack::Grade)) return Do("tap grade");
    for (int facility = 0; facility <= Built(); ++facility) {
      if (ddm.GetSkillClickable(facility, DevTrack::Stars)) return RaiseStars(facility);
    }
    for (int tap = 0; tap < kLevelsAtOnce && AnyRaisable(ddm, DevTrack::Level); ++tap) {
      // The quick button raises the facility that it shows.
      const int facility = std::max(Save().mcv->qm->num, 0);
      const int level = ddm.GetSkillCurLevel(facility, DevTrack::Level);
      const double price = Coins(ddm.GetDevNeedMoney(facility));
      Do("tap hud/level-up");
      // The facility, level and price are read again for every tap, because the button may show
      // another facility after each.
      if (ddm.GetSkillCurLevel(facility, DevTrack::Level) > level) purses_[Levels] += price;
    }
  }

  // `Built()` is itself a facility's number, so it is included: with 2, the facilities 0, 1 and 2
  // are asked.
  bool AnyRaisable(const DevDataManager& ddm, int track) {
    for (int facility = 0; facility <= Built(); ++facility) {
      if (ddm.GetSkillClickable(facility, track)) return true;
    }
    return false;
  }

  // Every bubble, also one out of sight or under the interface.
  void TapBubbles() {
    const auto* pops = game_.scene().Provided<MoneyPopManager>();
    if (!pops) return;
    // NOLINTNEXTLINE(modernize-loop-convert): by index, for the pool may grow while a move runs.
    for (std::size_t n = 0; n < pops->popList.size(); ++n) {
      const MoneyPop* pop = pops->popList[n];
      if (!pop->isOn) continue;
      const Vec2 dragged = Reveal(*pop->bubble);
      // Read after the drags, which take time, and just before the tap.
      const double pay = Coins(Save().mcv->catMoney);
      TapAt(OnWindow(*pop->bubble));
      // The bubble's going off is the sign that it paid.
      if (!pop->isOn) {
        purses_[Bubbles] += pay;
        ++bubbles_;
      }
      DragBack(dragged);
    }
  }

  // Drags the view until that thing of the village is in the clear; answers how far.
  Vec2 Reveal(const Object& thing) {
    Vec2 dragged{};
    // The place is worked out again after each drag. After the last one the thing may still be
    // covered, and callers tap it all the same.
    for (int drags = 0; drags < kDragsAtOnce && !IsClear(OnWindow(thing)); ++drags)
      dragged += DragTowards(OnWindow(thing));
    return dragged;
  }

  void DragBack(Vec2 dragged) {
    if (dragged != Vec2{}) DragBy(-dragged);
  }

  void TapAt(Vec2 point) { Do(Format("tap {0} {1}", std::lround(point.x), std::lround(point.y))); }

  // From the village to the game's screen and on to the window, whose pixels the tap and drag
  // commands take.
  Vec2 OnWindow(const Object& thing) {
    return game_.graphics().ToWindow(game_.scene().camera().WorldToScreen(thing.WorldPosition()));
  }

  Vec2 Middle() {
    const Size window = game_.graphics().windowSize();
    return {window.width / 2.f, window.height / 2.f};
  }

  // Brings the point nearer the middle of the screen, as far as one drag within it can.
  Vec2 DragTowards(Vec2 point) {
    // In a window 400 wide the middle is 200 and the reach 160. A point at x = 380 asks for a
    // shift of -180, which is cut to -160.
    const Vec2 reach = Middle() * .8f;
    const Vec2 shift = Middle() - point;
    return DragBy({std::clamp(shift.x, -reach.x, reach.x), std::clamp(shift.y, -reach.y, reach.y)});
  }

  Vec2 DragBy(Vec2 shift) {
    // Half the shift lies on either side of the middle, so a shift of -160 in that window runs
    // from 280 to 120. The answer is the shift asked for, not a measure of how far the view went.
    const Vec2 from = Middle() - shift * .5f, to = Middle() + shift * .5f;
    Do(Format("drag {0} {1} {2} {3}", std::lround(from.x), std::lround(from.y), std::lround(to.x),
              std::lround(to.y)));
    return shift;
  }

  // Well inside the screen, and not under the interface, which lies over the village and its
  // bubbles, cats and signs.
  bool IsClear(Vec2 point) {
    const Size window = game_.graphics().windowSize();
    if (point.x < kMargin || point.y < kMargin || point.x > window.width - kMargin ||
        point.y > window.height - kMargin) {
      return false;
    }
    return std::ranges::none_of(EnabledTargets(game_), [point](const Target& target) {
      // These targets are part of the village. Without the exception a bubble or a cat would count
      // as covered by its own target.
      const bool inVillage = target.name.starts_with("bubbles/") ||
                             target.name.starts_with("world-ui/") ||
                             target.name.find("cats/cat") != std::string::npos;
      return !inVillage && point.x >= target.x && point.x <= target.x + target.width &&
             point.y >= target.y && point.y <= target.y + target.height;
    });
  }

  // The kinds whose coats are all taken stand first; the list is scrolled to one that has room.
  void InviteCat() {
    Do("tap hud/cats");
    Do("tap cats/tab-offers");
    for (int scrolls = 0; scrolls < kScrollsAtOnce; ++scrolls) {
      // Taken anew after each scroll, since the offers have moved.
      const std::vector<Target> targets = EnabledTargets(game_);
      if (const Target* invite = Find(targets, "/invite")) {
        const int cats = Save().data.catCnt;
        const double price = Coins(Save().mcv->needToMakeCatWithEffect);
        Do(TapOn(game_, "tap", *invite, .5, .5));
        // A larger number of cats confirms the purchase.
        if (Save().data.catCnt > cats) purses_[Cats] += price;
        Do("wait 1");
        break;
      }
      const Target* list = Find(targets, "/offers/list");
      if (!list) break;
      // In a list at y = 200 and 500 high this drags from 650 to 250, with both ends inside the
      // list.
      Do(Format("drag {0} {1} {0} {2}", std::lround(list->x + list->width / 2),
                std::lround(list->y + list->height * .9f),
                std::lround(list->y + list->height * .1f)));
    }
    DismissStrays();
  }

  // The star row is only in the facility's own window, reached from the list by its arrows.
  void RaiseStars(int facility) {
    Do("tap hud/village");
    Do("tap facilities/list/0/manage");
    // Starts at the list's first facility and steps on once for each number, so facility 3 takes
    // three taps.
    for (int step = 0; step < facility; ++step) Do("tap facility/next");
    Do("tap facility/stars");
    DismissStrays();
  }

  // Does what the mission asks when a move can, and then spends the points.
  void ClearMissions() {
    // Other missions are left to be met by the ordinary play.
    switch (Save().mdm->GetDescCode()) {
      case MissionCode::TakeScreenshot:
        Do("tap hud/capture");
        Do("tap camera/shoot");
        Do("tap camera/close");
        break;
      case MissionCode::OpenWallpaperMaker:
        Do("tap hud/collection");
        Do("tap collection/sticker-shop");
        break;
      case MissionCode::PetCat:
      case MissionCode::PetStrollingCatText:
        PetCats(/*content=*/false);
        break;
      case MissionCode::PetContentCatText:
        PetCats(/*content=*/true);
        break;
      default:
        break;
    }
    DismissStrays();
    Do("tap hud/missions");
    // `TapIfThere` looks only once, so the window gets time to open first.
    Do("wait 0.5");
    TapIfThere("/mission/clear");
    DismissStrays();
    SkillDataManager& sdm = *Save().sdm;
    // Spares opening the window when not even one level can be paid for. The loop below asks the
    // cost again before each tap.
    if (Save().data.point < sdm.NeedCost()) return;
    Do("tap hud/cats");
    Do("tap cats/tab-skills");
    while (Save().data.point >= sdm.NeedCost()) Do("tap cats/skills/level-up");
    DismissStrays();
  }

  void PetCats(bool content) {
    for (int pats = 0; pats < kPatsAtOnce; ++pats) {
      // Looked up again for each pat, as the cats move about. Without a matching cat the petting
      // just ends.
      const std::vector<Target> targets = EnabledTargets(game_);
      const auto cat = std::ranges::find_if(targets, [content](const Target& target) {
        // Both sides must agree: content cats are passed over when others are wanted, and the
        // other way round.
        return target.name.ends_with("cats/cat") && target.name.starts_with("content/") == content;
      });
      if (cat == targets.end()) return;
      Do(TapOn(game_, "tap", *cat, .5, .5));
    }
  }

  // Whatever stands open over the village: a window left open, a question, a notice.
  void DismissStrays() {
    // The limit keeps something that will not close from holding up the run; what is left then
    // stays open without an error.
    for (int tries = 0; tries < 8; ++tries) {
      const std::vector<Target> targets = EnabledTargets(game_);
      const Target* stray = nullptr;
      // In this order, so that a question offering both is declined rather than agreed to.
      for (std::string_view ending : {"/cancel", "/ok", "/close"}) {
        if ((stray = Find(targets, ending))) break;
      }
      if (!stray) return;
      Do(TapOn(game_, "tap", *stray, .5, .5));
      // Lets the window go before the next look, or it might be found and tapped again.
      Do("wait 0.5");
    }
  }

  Json::Object Answer() const {
    Json::Object earned, spent;
    for (int purse = 0; purse < kPurses; ++purse) {
      (purse < Levels ? earned : spent)
          .push_back({std::string(kPurseNames[purse]), {purses_[purse]}});
    }
    // These seconds are the run's own frames, while those in the milestones come from the game's
    // clock.
    return {{"seconds", {Played()}}, {"facilities", {milestones_}},
            {"earned", {earned}},    {"spent", {spent}},
            {"bubbles", {bubbles_}}, {"bubblesShown", {bubblesShown_}},
            {"letters", {letters_}}, {"outings", {outings_}}};
  }

  Driver& driver_;
  HeadlessGame& game_;
  std::int64_t frames_ = 0;
  double purses_[kPurses] = {};
  // How many facilities the latest milestone reported.
  int reached_ = 0;
  Json::Array milestones_;
  // Whether each bubble of the pool was on in the frame before, by its index in `popList`.
  std::vector<bool> shown_;
  std::int64_t bubblesShown_ = 0;
  std::int64_t bubbles_ = 0, letters_ = 0, outings_ = 0;
};

}  // namespace

Json::Object Attend(Driver& driver, double seconds) { return Attendant(driver).Run(seconds); }

}  // namespace tovalin
