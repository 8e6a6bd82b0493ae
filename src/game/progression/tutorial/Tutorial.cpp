/*
 * Leads a new player through the first builds, cats, letters and upgrades as a state machine whose
 * current step lives in the game record. TutoStart hides most of the interface and picks the step
 * to resume; from then on TutoCheck saves, stores the step and lets EnterStep clear the helps of
 * the step before and set up its own. A step ends through the OK box (tutoUINum holds where it
 * leads), through a button hooked in tmp, or by a call to TutoCheck. tmpL2 separately holds the
 * close button of the facility window. EndTutorial gives the interface back.
 */
#include "game/progression/tutorial/Tutorial.h"

#include "engine/Object.h"
#include "engine/motion/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/foundation/save/GameSaveLoad.h"
#include "game/foundation/sound/SoundClick.h"
#include "game/foundation/text/StringManager.h"
#include "game/progression/letters/LetterManager.h"
#include "game/progression/letters/LetterWindow.h"
#include "game/progression/tutorial/TutoTextBlank.h"
#include "game/village/TotalManager.h"
#include "game/village/camera/CameraZoomMove.h"
#include "game/village/cats/CatCtrl.h"
#include "game/village/development/DevDataManager.h"
#include "game/village/development/NextToDo.h"
#include "game/village/development/QuickManager.h"
#include "game/village/development/ServiceQuickManager.h"
#include "game/village/development/SkillDataList.h"
#include "game/village/facilities/CtrlParent.h"
#include "game/village/facilities/FacilityIndex.h"

namespace tovalin {
namespace {

using enum TutorialStep;

constexpr float kMoveSeconds = 1;
constexpr float kCloseZoom = 15;
constexpr float kVillageZoom = 20;
constexpr float kAfterGradeSeconds = 1;
constexpr float kAfterStarSeconds = 2.5f;

// The bubbles and the fingers by what they point at.
enum Bubble {
  // These values index tutoBlank, so they must follow the order of the bubbles there.
  kBuildBubble = 0,
  kLevelUpBubble = 1,
  kLetterBubble = 2,
  kCatsBubble = 3,
  kInviteBubble = 4,
  kMoneyBubble = 5,
  kFollowBubble = 6,
  kOutingBubble = 7,
  kFacilityBubble = 8,
  kGradeBubble = 9,
  kStarBubble = 10,
  kSecondBuildBubble = 11,
};
enum Finger {
  // Indexes fingerList, which is numbered apart from the bubbles: the facility has bubble 8 but
  // finger 6.
  kBuildFinger = 0,
  kLevelUpFinger = 1,
  kLetterFinger = 2,
  kCatsFinger = 3,
  kRareFinger = 4,
  kInviteFinger = 5,
  kFacilityFinger = 6,
  kGradeFinger = 7,
  kStarFinger = 8,
};

}  // namespace

bool Tutorial::CheckTutoFinished() const { return gsl->data.tutoNum > Farewell; }

// OK begins to work here, so that a box shown over the title waits for the tutorial.
void Tutorial::TutoStart() {
  tutoUINum = kNoStep;
  tutoUIBtn->onClick.Add([this] {
    // Hidden before the step is entered, or a box opened by that step would be hidden again.
    HideTextUI();
    TutoCheck(tutoUINum);
  });
  for (Object* part :
       {sideUI, &catBtn->object(), &missionBtn->object(), &buildBtn->object(), catDev2CtrlIcon}) {
    SetScaled(part, false);
  }
  // Whatever is hidden here or scaled away above must be given back by a later step,
  // GiveInterfaceBack or EndTutorial, or it stays out of reach after the tutorial.
  for (Object* part :
       {spawnUI, &tm->devGUIList[facility::kPool]->object(), skillToggle, catXBtn, buildDescXBtn}) {
    SetShown(part, false);
  }
  SetQuickWindows(false, false);
  for (Object* toggle : catWinToggles) SetShown(toggle, false);
  for (Object* toggle : devWinToggles) SetShown(toggle, false);

  const TutorialStep step = ResumedStep(gsl->data.tutoNum);
  // The ad letter's timer starts on the way into the grade; a run that resumes beyond that point
  // never passes it again.
  if (step > OpenForGrade) lm->LetterSettingTuTo2();
  if (step == AwaitOuting) {
    // The first cat sets off for the outing box again, which moves the tutorial on at once.
    TutoCheck(AwaitOuting);
    // Must follow TutoCheck: if the cat moved the tutorial on first, storing AwaitOuting
    // afterwards would set it back.
    if (!tm->catList.empty()) tm->catList.front()->UsedDev();
  } else {
    TutoCheck(step);
  }

  // Entering either step hides the facility bubble or finger, as if the facility window were open.
  // After a restart the player has to open it again, so both are put back once TutoCheck is done.
  if (step == TakeGrade) {
    ShowBubble(kFacilityBubble, "Tuto14");
    ShowFinger(kFacilityFinger, true);
  } else if (step == TakeStar) {
    ShowBubble(kFacilityBubble, "Tuto16");
    ShowFinger(kFacilityFinger, true);
    CameraToFirstFacility();
  }
  tutoUIOKText->SetText(Text("OK"));
}

// Where a restarted tutorial goes on. The record is written before each step is stored, so a game
// that ends just after a build, an invitation, a grade or a star resumes at a step whose work is
// done and whose trigger cannot come again: those go on to the step after it.
TutorialStep Tutorial::ResumedStep(TutorialStep step) const {
  const auto poolTrack = [this](int track) {
    return gsl->ddm->GetSkillCurLevel(facility::kPool, track);
  };
  switch (step) {
    case BuildFirst:
      return gsl->data.devCnt >= facility::kPool ? FirstBuilt : step;
    // With a cat in the record the invitation is done. Without one, both steps go back to
    // OpenCatWindow, because TutoStart scales catBtn away and that step brings it back.
    case MeetRareCat:
    case InviteCat:
      return gsl->data.catCnt > 0 ? CatArrived : OpenCatWindow;
    case AwaitOuting:
    case FollowCat:
    case CollectOuting:
      return AwaitOuting;
    case TakeGrade:
      // A track above level 1 shows that the upgrade was taken, so a stored TakeGrade with grade
      // level 2 resumes at OpenForStar.
      return poolTrack(DevTrack::Grade) > 1 ? OpenForStar : step;
    case TakeStar:
      return poolTrack(DevTrack::Stars) > 1 ? Farewell : step;
    default:
      return step;
  }
}

void Tutorial::TutoCheck(TutorialStep tutoNum) {
  // The file thus holds the finished step together with its result, such as InviteCat with one
  // cat, which ResumedStep turns into CatArrived.
  gsl->SaveGameData();
  sc->ClickSound(tutoNum == CatArrived ? AudioClipType::Motion_Make
                                       : AudioClipType::Click_Open_Window);
  gsl->data.tutoNum = tutoNum;
  // These tests look at how far the tutorial is, not at the step just left, so a run resumed late
  // regains what earlier steps had shown. They rely on the step values rising in story order.
  if (tutoNum > AwaitOuting) SetShown(spawnUI, true);
  if (tutoNum > BuildSecond) SetShown(&tm->devGUIList[facility::kPool]->object(), true);
  if (tutoNum > MeetRareCat) SetShown(&qm->quickWin->object(), true);
  EnterStep(tutoNum);
}

// Each case first clears what the step before may have left. Hiding or unhooking something that is
// not there does no harm, which lets a resumed run enter in the middle.
void Tutorial::EnterStep(TutorialStep step) {
  switch (step) {
    case Welcome:
      return ShowBox("Tuto0", BuildFirst);

    case BuildFirst:
      SetScaled(&buildBtn->object(), true);
      // Visible but dead, so that a press on it does not lead away from build1Btn, which this step
      // waits for. FirstBuilt makes it work again.
      buildBtn->interactable = false;
      ListenToGoTo(build1Btn, FirstBuilt);
      SetShown(&sqm->quickWin->object(), true);
      ShowFinger(kBuildFinger, true);
      return ShowBubble(kBuildBubble, "Tuto1");

    case FirstBuilt:
      SetShown(&sqm->quickWin->object(), false);
      ShowFinger(kBuildFinger, false);
      SetScaled(&buildBtn->object(), false);
      buildBtn->interactable = true;
      StopListening(tmp);
      HideBubble(kBuildBubble);
      return ShowBox("Tuto2", QuickLevelUp);

    case QuickLevelUp:
      ListenToGoTo(qm->quickWin->quickBtn, CollectLetter);
      SetShown(&qm->quickWin->object(), true);
      ShowFinger(kLevelUpFinger, true);
      return ShowBubble(kLevelUpBubble, "Tuto3");

    case CollectLetter:
      SetShown(&qm->quickWin->object(), false);
      CameraToBubble(kLetterBubble, kCloseZoom);
      StopListening(tmp);
      lm->LetterSettingTuTo();
      ShowFinger(kLevelUpFinger, false);
      HideBubble(kLevelUpBubble);
      ShowBubble(kLetterBubble, "Tuto4");
      ShowFinger(kLetterFinger, true);
      return ListenToGoTo(&lm->letterWin->ButtonOf(LetterPanel::Free), OpenCatWindow);

    case OpenCatWindow:
      HideBubble(kLetterBubble);
      StopListening(tmp);
      ShowFinger(kLetterFinger, false);
      SetScaled(&catBtn->object(), true);
      ListenToGoTo(catBtn, MeetRareCat);
      ShowBubble(kCatsBubble, "Tuto5");
      return ShowFinger(kCatsFinger, true);

    case MeetRareCat:
      // The invite button stays away until the player presses catRareXBtn; InviteCat brings it
      // back.
      SetScaled(&catInviteBtn->object(), false);
      StopListening(tmp);
      HideBubble(kCatsBubble);
      ShowFinger(kCatsFinger, false);
      ListenToGoTo(catRareXBtn, InviteCat);
      ShowFinger(kRareFinger, true);
      return ShowBubble(kInviteBubble, "Tuto6");

    case InviteCat:
      SetScaled(&catInviteBtn->object(), true);
      ShowFinger(kRareFinger, false);
      StopListening(tmp);
      ListenToGoTo(catInviteBtn, CatArrived);
      ShowFinger(kInviteFinger, true);
      // The same bubble as in MeetRareCat, given a new text, so it needs no hiding in between.
      return ShowBubble(kInviteBubble, "Tuto7");

    case CatArrived:
      SetScaled(&catBtn->object(), false);
      HideBubble(kCatsBubble);
      ShowFinger(kInviteFinger, false);
      StopListening(tmp);
      ShowFinger(kRareFinger, false);
      HideBubble(kInviteBubble);
      ShowBox("Tuto8", TapBubble);
      return StopListening(tmpL2);

    // From here to CollectOuting no button is hooked; each step lasts until TutoCheck is called
    // with another.
    case TapBubble:
      CameraToBubble(kMoneyBubble, kVillageZoom);
      return ShowBubble(kMoneyBubble, "Tuto9");

    case AwaitOuting:
      return HideBubble(kMoneyBubble);

    case FollowCat:
      return ShowBubble(kFollowBubble, "Tuto10");

    case CollectOuting:
      CameraToBubble(kOutingBubble, kVillageZoom);
      // The camera must let go of what it follows, or that could pull it away from the bubble it
      // is moving to.
      cam->follow = nullptr;
      HideBubble(kFollowBubble);
      return ShowBubble(kOutingBubble, "Tuto11");

    case OutingCollected:
      HideBubble(kOutingBubble);
      return ShowBox("Tuto12", BuildSecond);

    case BuildSecond:
      SetScaled(&buildBtn->object(), true);
      buildBtn->interactable = false;
      ListenToGoTo(build1Btn, OpenForGrade);
      SetShown(&sqm->quickWin->object(), true);
      lm->LetterSettingTuTo();
      return ShowBubble(kSecondBuildBubble, "Tuto13");

    case OpenForGrade:
      lm->LetterSettingTuTo2();
      SetScaled(&buildBtn->object(), false);
      buildBtn->interactable = true;
      SetShown(&sqm->quickWin->object(), false);
      StopListening(tmp);
      HideBubble(kSecondBuildBubble);
      CameraToBubble(kFacilityBubble, kVillageZoom);
      ShowBubble(kFacilityBubble, "Tuto14");
      return ShowFinger(kFacilityFinger, true);

    case TakeGrade:
      HideBubble(kFacilityBubble);
      ShowBubble(kGradeBubble, "Tuto15");
      ShowFinger(kFacilityFinger, false);
      ShowFinger(kGradeFinger, true);
      // The step can be entered again while it waits, which renews the bubble and finger but must
      // not hook the button twice.
      if (tmp.IsHeld()) return;
      Listen(tmp, skill1Btn, [this] {
        // Unhooks itself, so that a second press starts no second wait. tmp stays filled on
        // purpose: IsHeld then still blocks hooking again until the wait is over.
        tmp.button->onClick.Remove(tmp.id);
        StartRoutine(DoAfterWait([this] { TutoCheck(OpenForStar); }, kAfterGradeSeconds));
      });
      return ListenToClose("Tuto14");

    case OpenForStar:
      ShowFinger(kFacilityFinger, true);
      ShowFinger(kGradeFinger, false);
      // ListenToClose keeps a handler it already holds, so this one must go before TakeStar can
      // hook its own with the text of the star.
      StopListening(tmpL2);
      // Just emptied, since the grade handler has already taken itself off the button.
      tmp = {};
      HideBubble(kGradeBubble);
      ShowBubble(kFacilityBubble, "Tuto16");
      return CameraToFirstFacility();

    case TakeStar:
      ShowFinger(kFacilityFinger, false);
      ShowFinger(kStarFinger, true);
      HideBubble(kFacilityBubble);
      ShowBubble(kStarBubble, "Tuto17");
      if (!tmp.IsHeld()) {
        Listen(tmp, skill2Btn, [this] {
          // Only the first star moves the tutorial on, however often it is pressed.
          StartRoutine(DoAfterWait(
              [this] {
                // Presses at 0 and 1 seconds fire at 2.5 and 3.5. The first runs through
                // EndTutorial, which stores Finished, so the second finds another step and does
                // nothing.
                if (gsl->data.tutoNum == TakeStar) TutoCheck(Farewell);
              },
              kAfterStarSeconds));
        });
      }
      return ListenToClose("Tuto16");

    case Farewell:
      return EndTutorial();

    default:
      return;
  }
}

void Tutorial::EndTutorial() {
  ShowFinger(kStarFinger, false);
  StopListening(tmp);
  StopListening(tmpL2);
  HideBubble(kStarBubble);
  // OK on this box calls TutoCheck(Finished), which enters no step but saves the record, and by
  // then the record already says Finished. If the game ends earlier with TakeStar on file,
  // ResumedStep leads back to Farewell.
  ShowBox("Tuto18", Finished);
  gsl->data.tutoNum = Finished;
  GiveInterfaceBack();
  lm->LetterSettingTutoEnd();
  SetShown(&tm->devGUIList[facility::kPool]->object(), true);
  // Raised last, so that listeners find the tutorial finished and the interface back.
  onTutorialEnd.Raise();
}

void Tutorial::GiveInterfaceBack() {
  for (Object* part :
       {catDev2CtrlIcon, sideUI, &catBtn->object(), &missionBtn->object(), &buildBtn->object()}) {
    SetScaled(part, true);
  }
  SetShown(spawnUI, true);
  SetShown(&sqm->quickWin->object(), true);
  for (Object* toggle : catWinToggles) SetShown(toggle, true);
  for (Object* toggle : devWinToggles) SetShown(toggle, true);
  for (Object* part : {catXBtn, skillToggle, buildDescXBtn}) SetShown(part, true);
}

// Fetches the texts on screen anew, going by the stored step and not by the argument. The boxes
// use SetShowTextUI instead of ShowBox, which leaves the step behind OK as it was.
void Tutorial::TutoStringChange(TutorialStep /*tutoNum*/) {
  holdDownBtnText->SetText(Text("HoldDown"));
  switch (gsl->data.tutoNum) {
    case Welcome:
      return SetShowTextUI(Text("Tuto0"));
    case FirstBuilt:
      return SetShowTextUI(Text("Tuto2"));
    case CatArrived:
      return SetShowTextUI(Text("Tuto8"));
    case Farewell:
      return SetShowTextUI(Text("Tuto18"));
    case OutingCollected:
      SetShowTextUI(Text("Tuto12"));
      tutoUINum = BuildSecond;
      return;
    case BuildFirst:
      return ShowBubble(kBuildBubble, "Tuto1");
    case QuickLevelUp:
      return ShowBubble(kLevelUpBubble, "Tuto3");
    case CollectLetter:
      return ShowBubble(kLetterBubble, "Tuto4");
    case OpenCatWindow:
      return ShowBubble(kCatsBubble, "Tuto5");
    case MeetRareCat:
      return ShowBubble(kInviteBubble, "Tuto6");
    case InviteCat:
      return ShowBubble(kInviteBubble, "Tuto7");
    case TapBubble:
      return ShowBubble(kMoneyBubble, "Tuto9");
    case FollowCat:
      return ShowBubble(kFollowBubble, "Tuto10");
    case CollectOuting:
      return ShowBubble(kOutingBubble, "Tuto11");
    case BuildSecond:
      return ShowBubble(kSecondBuildBubble, "Tuto13");
    case OpenForGrade:
      return ShowBubble(kFacilityBubble, "Tuto14");
    case TakeGrade:
      ShowBubble(kGradeBubble, "Tuto15");
      return ShowBubble(kFacilityBubble, "Tuto14");
    case OpenForStar:
      return ShowBubble(kFacilityBubble, "Tuto16");
    case TakeStar:
      ShowBubble(kStarBubble, "Tuto17");
      return ShowBubble(kFacilityBubble, "Tuto16");
    default:
      return;
  }
}

void Tutorial::SetShowTextUI(const std::string& text) {
  tutoUIText->SetText(text);
  tutoUI->object().SetActive(true);
  tutoUI->Restart("Show");
}

void Tutorial::HideTextUI() { tutoUI->object().SetActive(false); }

// Takes the action by value, since the coroutine outlives the call that started it and a reference
// could dangle by the time the wait ends.
Routine Tutorial::DoAfterWait(std::function<void()> action, float time) {
  co_await RealTime(time);
  action();
}

// Sets the text and the step behind OK together; a box shown without the second would lead to
// where the last one did.
void Tutorial::ShowBox(std::string_view key, TutorialStep next) {
  SetShowTextUI(Text(key));
  tutoUINum = next;
}

void Tutorial::ShowBubble(int bubble, std::string_view key) {
  tutoBlank[bubble]->text->SetText(Text(key));
  tutoBlank[bubble]->SetActive(true);
}

void Tutorial::HideBubble(int bubble) { tutoBlank[bubble]->SetActive(false); }

void Tutorial::ShowFinger(int finger, bool shown) { fingerList[finger]->SetActive(shown); }

void Tutorial::CameraTo(Vec2 pos, float zoom) {
  cam->MoveTowardTween(pos, zoom, kMoveSeconds, /*lock=*/true, /*uiOff=*/false);
}

void Tutorial::CameraToBubble(int bubble, float zoom) {
  CameraTo(tutoBlank[bubble]->WorldPosition(), zoom);
}

void Tutorial::CameraToFirstFacility() {
  CameraTo(tm->devCtrlList[facility::kPool]->WorldPosition(), kVillageZoom);
}

// Overwrites held without unhooking it. Call StopListening first when it may be in use, or the old
// handler stays on its button with its id lost.
void Tutorial::Listen(Listening& held, Button* button, std::function<void()> action) {
  held = {button, button->onClick.Add(std::move(action))};
}

void Tutorial::StopListening(Listening& held) {
  if (held.IsHeld()) held.button->onClick.Remove(held.id);
  held = {};
}

void Tutorial::ListenToGoTo(Button* button, TutorialStep step) {
  // The step entered may remove this very handler while it runs, so calling TutoCheck is the last
  // thing it does.
  Listen(tmp, button, [this, step] { TutoCheck(step); });
}

// Closing the facility window leads the player back to the facility.
void Tutorial::ListenToClose(std::string_view bubbleKey) {
  // A handler already held stays, with its old text, so entering a step again does not stack
  // handlers.
  if (tmpL2.IsHeld()) return;
  // The key is copied into a string because the view may not outlive this call.
  Listen(tmpL2, ctrlXBtn, [this, key = std::string(bubbleKey)] {
    ShowBubble(kFacilityBubble, key);
    ShowFinger(kFacilityFinger, true);
  });
}

void Tutorial::SetQuickWindows(bool levelShown, bool buildShown) {
  SetShown(&qm->quickWin->object(), levelShown);
  SetShown(&sqm->quickWin->object(), buildShown);
}

void Tutorial::SetShown(Object* part, bool shown) { part->SetActive(shown); }

// Scale 0 makes the part vanish while its object stays active, unlike SetShown.
void Tutorial::SetScaled(Object* part, bool shown) { part->SetScale(shown ? 1 : 0); }

std::string Tutorial::Text(std::string_view key) const { return sm->GetLang(key); }

}  // namespace tovalin
