/*
 * Shows one facility's income and its three upgrade tracks, and carries out the upgrades. A tap or
 * a held button ends in SkillLevelUp, which checks with DevDataManager, hands over to the Raise
 * method of the track, and then refreshes the marker, the total income and the rows. Levels cost
 * money and leave the window open; grades and stars are free, and MakeWayForShow closes the window
 * for them. The facility to upgrade is passed as an argument, while the drawing methods work on
 * devNum.
 */
#include "game/village/development/CtrlWindow.h"

#include "base/Format.h"
#include "engine/motion/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/foundation/money/Money.h"
#include "game/foundation/money/MoneyTextUtil.h"
#include "game/foundation/save/GameSaveLoad.h"
#include "game/foundation/sound/SoundClick.h"
#include "game/foundation/text/StringManager.h"
#include "game/online/prompts/ZUVReviewManager.h"
#include "game/progression/collection/CollectManager.h"
#include "game/progression/collection/CollectRow.h"
#include "game/progression/missions/MissionCode.h"
#include "game/progression/missions/MissionManager.h"
#include "game/progression/tutorial/Tutorial.h"
#include "game/progression/tutorial/TutorialStep.h"
#include "game/village/TotalManager.h"
#include "game/village/camera/CameraZoomMove.h"
#include "game/village/development/DevDataManager.h"
#include "game/village/development/FacilityName.h"
#include "game/village/development/SkillBlank.h"
#include "game/village/development/Star.h"
#include "game/village/facilities/CtrlParent.h"

namespace tovalin {
namespace {

constexpr HoldRepeat::Pace kHoldPaces[] = {{0, 0.5, 1}, {4, 0.025, 0.15f}};
constexpr double kShowSeconds = 1;
// The share of income that one more level adds. It has to agree with the factor 1.1 by which
// DevDataManager raises income per level: at an income of 200 the row promises 20, and the level
// brings 220.
constexpr Decimal kGainPerLevel = 0.1_dec;
constexpr int kAllStars = 3;

// Matched to `texts` by position, so a label added there needs its key at the same index here.
constexpr std::array kTextKeys = {
    "PrevDev",       "NextDev",       "LevelUp",       "LevelUp",       "LevelUp",
    "CtrlDevLevel0", "CtrlDevLevel1", "CtrlDevLevel2", "CtrlDevLevel0", "CtrlDevLevel1"};

void ShowEffect(SkillBlank& row, bool shown) {
  row.skillDecTitle->SetActive(shown);
  row.skillDecDesc->SetActive(shown);
}

}  // namespace

CtrlWindow::CtrlWindow() : hold_(kHoldPaces) {}

void CtrlWindow::OnCreate() {
  arrowBtn[0]->onClick.Add([this] { Open(devNum - 1, /*sound=*/true); });
  arrowBtn[1]->onClick.Add([this] { Open(devNum + 1, /*sound=*/true); });
  x->onClick.Add([this] { Close(/*sound=*/true); });
  window->SetActive(false);
}

void CtrlWindow::Open(int facility, bool sound) {
  devNum = facility;
  AdvanceTutorial();
  window->SetActive(true);
  tm->CtrlDev(devNum);

  const bool browsing = IsFreePlay(gsl->data.tutoNum);
  // The click handlers open devNum - 1 and devNum + 1 without a range check, so hiding the arrows
  // at both ends is what keeps them among the built facilities. With devCnt 4, facility 4 has no
  // next arrow. During the tutorial both are hidden.
  arrowBtn[0]->SetActive(browsing && devNum != 0);
  arrowBtn[1]->SetActive(browsing && devNum != gsl->data.devCnt);

  if (sound) sc->ClickSound(AudioClipType::Motion_Pop_Up);
  devName->SetText(sm->GetLang(FacilityNameKey(devNum)));
  // Has to follow the activation above, since it returns at once while the window is inactive.
  SkillSlotSetting();
}

void CtrlWindow::AdvanceTutorial() {
  using enum TutorialStep;
  // Read once, so that both tests see the step as it was on entry, even if the first TutoCheck
  // moves the tutorial on.
  const TutorialStep step = gsl->data.tutoNum;
  if (step == OpenForGrade || step == TakeGrade) tuto->TutoCheck(TakeGrade);
  if (step == OpenForStar || step == TakeStar) tuto->TutoCheck(TakeStar);
}

void CtrlWindow::Close(bool sound) {
  tm->CtrlClose();
  cam->FocusCancle(0);
  if (sound) sc->ClickSound(AudioClipType::Click_Open_Window);
  window->SetActive(false);
}

void CtrlWindow::DragStart(int skillNum) {
  // The held button repeats a plain Click, so each repeat passes the full check in SkillLevelUp
  // and applies to the facility shown at that moment.
  hold_.Start(*this, *sc, [this, skillNum] { Click(skillNum); });
}

void CtrlWindow::SkillLevelUp(int facility, int skillNum) {
  // A facility that is not built yet would be built by the follow-ups of a level.
  const bool built = facility >= 0 && facility <= gsl->data.devCnt;
  if (!built || !devDataManager->GetSkillClickable(facility, skillNum)) {
    // The upgrade is not allowed now, so a held button must not go on repeating it.
    hold_.Stop();
    return;
  }
  if (skillNum == DevTrack::Level) RaiseLevel(facility);
  if (skillNum == DevTrack::Grade) RaiseGrade(facility);
  if (skillNum == DevTrack::Stars) RaiseStars(facility);
  // A grade or a star stores the levels bought before it, so their price is stored as well.
  if (skillNum != DevTrack::Level) gsl->SaveGameData();

  SetWorldUISkillUpAvailable(facility);
  money->SetSecMoney();
  SkillSlotSetting();
}

void CtrlWindow::RaiseLevel(int facility) {
  // The balance covers the cost, so it refuses only one that is too small to make a difference.
  money->MoneyUpFunc(devDataManager->GetDevNeedMoney(facility), /*add=*/false);
  // Comes after the payment because it raises the price: a level that costs 100 leaves 120 as the
  // next price, and reading it afterwards would charge that.
  devDataManager->SkillLevelUp(facility, DevTrack::Level);
  sc->ClickSound(AudioClipType::LevelUp_0);
  mm->MissionClearCheck(MissionCode::LevelUpFacility, /*targetNum=*/0, /*actCnt=*/1);
  tm->AddDev(facility);
}

void CtrlWindow::RaiseGrade(int facility) {
  devDataManager->SkillLevelUp(facility, DevTrack::Grade);
  StartRoutine(MakeWayForShow());
  tm->AddDev(facility);
  sc->ClickSound(AudioClipType::LevelUp_1);
  tm->SkillUpDev(facility, DevTrack::Grade, /*twoStar=*/false);
}

void CtrlWindow::RaiseStars(int facility) {
  devDataManager->SkillLevelUp(facility, DevTrack::Stars);
  rm->ShowReviewBtn();
  StartRoutine(MakeWayForShow());
  sc->ClickSound(AudioClipType::LevelUp_2);

  // Read after the raise. Stars count from 1, so the first raise gives 2, with twoStar set and one
  // decoration shown; the second gives 3, which shows both decorations and checks the collection
  // reward.
  const bool complete = devDataManager->GetSkillCurLevel(facility, DevTrack::Stars) >= kAllStars;
  tm->SkillUpDev(facility, DevTrack::Stars, /*twoStar=*/!complete);
  const std::vector<Object*>& decorations = tm->devCtrlList[facility]->levelDecoList;
  decorations[0]->SetActive(true);
  if (complete) {
    decorations[1]->SetActive(true);
    cm->CheckReward(CollectRow::ThreeStarFacilities);
  }
}

Routine CtrlWindow::MakeWayForShow() {
  tm->CtrlClose();
  window->SetActive(false);
  // Scaling to 0 hides the name plates without deactivating them; the scale of 1 after the wait
  // brings them back. The window itself stays closed.
  groundUI->SetScale(0);
  co_await RealTime(kShowSeconds);
  groundUI->SetScale(1);
  money->PointSet(gsl->data.catCnt, gsl->data.point);
}

void CtrlWindow::SkillSlotSetting() {
  if (!window->IsActive()) return;
  // Stored first, because ShowIncome and ShowLevelRow both read this value.
  makeMoneyNow_ = devDataManager->GetDevMakeMoney(devNum);
  ShowIncome();
  stars->SetStar(devDataManager->GetSkillCurLevel(devNum, DevTrack::Stars));
  // Must run before ShowLevelRow, which looks at the button's new state to decide whether a hold
  // goes on.
  ButtonClickableUpdate();

  for (int track = 0; track < DevTrack::kCount; ++track) {
    SkillBlank& row = *skillList[track];
    const bool finished = devDataManager->DevSkillMaxLevelCheck(devNum, track);
    row.levelUpBtn->SetActive(!finished);
    row.finished->SetActive(finished);
    // Shows the effect texts again on an unfinished track. ShowFreeRow runs later and may hide
    // them once more when there is no factor to show.
    ShowEffect(row, !finished);
    if (track != DevTrack::Stars) {
      row.skillLevel->SetText(Format("LV.{0}", devDataManager->GetSkillCurLevel(devNum, track)));
    }
  }
  ShowLevelRow(*skillList[DevTrack::Level]);
  ShowFreeRow(*skillList[DevTrack::Grade], DevTrack::Grade, devDataManager->GetPercent(devNum));
  ShowFreeRow(*skillList[DevTrack::Stars], DevTrack::Stars, devDataManager->GetPercent2(devNum));
}

void CtrlWindow::ShowIncome() {
  MoneyTextUtil::SetMoneyNonAlloc(secMoney, makeMoneyNow_, "CtrlSecMoney", /*withSprite=*/true,
                                  sm->GetLang("Sec"));
}

void CtrlWindow::ShowLevelRow(SkillBlank& row) {
  // Ends a hold as soon as the last purchase has left too little money for the next level, or the
  // track is at its maximum.
  if (!row.levelUpBtn->interactable) hold_.Stop();
  MoneyTextUtil::SetMoneyNonAlloc(row.skillNeedMoney, devDataManager->GetDevNeedMoney(devNum),
                                  "Skill1NeedMoney", /*withSprite=*/true);
  MoneyTextUtil::SetMoneyNonAlloc(row.skillDecDesc, makeMoneyNow_.Times(kGainPerLevel),
                                  "Skill1DescMoney", /*withSprite=*/true);
}

// An earned upgrade shows the title of its price, any other the requirement that is still to be
// met. The factor is the one that the next step applies, so 1.5 reads as 150%.
void CtrlWindow::ShowFreeRow(SkillBlank& row, int skillNum, float factor) {
  const bool earned = devDataManager->GetSkillLimitLevelCheck(devNum, skillNum);
  row.skillNeedMoneyTitle->SetActive(earned);
  row.skillLimitTextTitle->SetActive(!earned);
  row.skillLimitTextDesc->SetActive(!earned);
  row.skillLimitTextDesc->SetText(ToText(devDataManager->GetSkillLimitLevel(devNum, skillNum)));
  row.skillDecDesc->SetText(Format("{0}%", factor * 100));
  if (factor <= 0) ShowEffect(row, false);
}

void CtrlWindow::ButtonClickableUpdate() {
  if (!window->IsActive()) return;
  for (int track = 0; track < DevTrack::kCount; ++track) {
    skillList[track]->levelUpBtn->interactable = devDataManager->GetSkillClickable(devNum, track);
  }
}

void CtrlWindow::SetWorldUISkillUpAvailable(int facility) {
  // Levels are left out: the marker depends on the two free tracks alone, not on the money at
  // hand.
  const bool waiting = devDataManager->GetSkillClickable(facility, DevTrack::Grade) ||
                       devDataManager->GetSkillClickable(facility, DevTrack::Stars);
  tm->devGUIList[facility]->guiForSkillLevelUpAvailable->Play(waiting ? "Able" : "Idle");
}

void CtrlWindow::ChangeText() {
  for (std::size_t i = 0; i < texts.size(); ++i) texts[i]->SetText(sm->GetLang(kTextKeys[i]));
  for (SkillBlank* row : skillList) row->skillDecTitle->SetText(sm->GetLang("DevEarnAdd"));
  devName->SetText(sm->GetLang(FacilityNameKey(devNum)));
  // Uses the income stored by the last SkillSlotSetting and changes just its unit text, so it
  // works with the window closed too.
  ShowIncome();
}

}  // namespace tovalin
