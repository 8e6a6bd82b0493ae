/*
 * A fixture for tests of cats visiting facilities: a test opens a facility, sends a new cat to one
 * of its seats and runs the game until something has happened. Time is counted in frames run, not
 * by the clock.
 */
#pragma once

#include <gtest/gtest.h>

#include "game/foundation/save/GameSaveLoad.h"
#include "game/village/TotalManager.h"
#include "game/village/cats/CatCtrl.h"
#include "game/village/facilities/CtrlParent.h"
#include "support/TestGame.h"

namespace tovalin {

inline constexpr double kFewFrames = 0.15;

// Nothing counts as built here, so the only visits are those that a test arranges.
class FacilityVisits : public testing::Test {
 protected:
  FacilityVisits() { game.Get<GameSaveLoad>().data.tutoNum = TutorialStep::Finished; }

  template <class Ctrl = CtrlParent>
  Ctrl& Open(facility::Index index) {
    tm.devCtrlList[index]->SetActive(true);
    // Throws std::bad_cast when the facility is not of the type asked for.
    return dynamic_cast<Ctrl&>(*tm.devCtrlList[index]);
  }

  CatCtrl& NewCat() {
    tm.AddCat(0);
    game.Wait(4);
    tm.LeaveLine(tm.catList.back());
    return *tm.catList.back();
  }

  // A new cat on its way to this seat.
  CatCtrl& Admit(CtrlParent& place, int seat) {
    CatCtrl& cat = NewCat();
    // Rewrites the whole list, so an earlier cat's seat in this place is no longer marked as used.
    place.posUseList.assign(place.posList.size(), false);
    place.posUseList[seat] = true;
    EXPECT_TRUE(place.InAct(&cat, tm.sr));
    return cat;
  }

  double SecondsUntil(const std::function<bool()>& done) {
    int frames = 0;
    // The condition is asked before the first frame, so one that already holds takes 0 seconds.
    // Past 90 seconds of frames the wait throws, so that a test cannot hang.
    for (; !done(); ++frames) {
      if (frames > FramesIn(90)) throw std::runtime_error("it never happened");
      game.RunFrame();
    }
    return static_cast<double>(frames) / FramesIn(1);
  }
  void AwaitArrival(const CatCtrl& cat) {
    SecondsUntil([&] { return cat.route.empty(); });
  }
  double SecondsUntilSentOut(const CatCtrl& cat) {
    return SecondsUntil([&] { return cat.toDoNum == CatCtrl::kNoFacility; });
  }

  TestGame game;
  TotalManager& tm = game.Get<TotalManager>();
};

}  // namespace tovalin
