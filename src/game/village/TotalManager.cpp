/*
 * Runs the village: it restores the built facilities at start, builds new ones, brings in cats and
 * sends them to facilities. The record's `devCnt` is the index of the last facility built, and the
 * loading, the limit on cats and the draw of a facility all follow from it. New cats join
 * `catIsWaiting` after a delay, and the endless CatAct routine offers the cat at the head of that
 * line to random facilities until one takes it.
 */
#include "game/village/TotalManager.h"

#include <algorithm>
#include <string>

#include "base/Random.h"
#include "engine/Object.h"
#include "engine/motion/Animator.h"
#include "game/coats/windows/CatWindow.h"
#include "game/foundation/money/MoneyCalVal.h"
#include "game/foundation/money/MoneyPopManager.h"
#include "game/foundation/save/GameSaveLoad.h"
#include "game/foundation/sound/SoundClick.h"
#include "game/foundation/text/StringManager.h"
#include "game/online/mail/ZUVMailManager.h"
#include "game/online/prompts/ZUVReviewManager.h"
#include "game/progression/collection/CollectManager.h"
#include "game/progression/collection/CollectRow.h"
#include "game/progression/missions/MissionCode.h"
#include "game/progression/missions/MissionManager.h"
#include "game/progression/toys/ToyWin.h"
#include "game/progression/tutorial/Tutorial.h"
#include "game/village/camera/CameraZoomMove.h"
#include "game/village/cats/CatCtrl.h"
#include "game/village/cats/CatDataManager.h"
#include "game/village/cats/SpawnCat.h"
#include "game/village/development/CtrlWindow.h"
#include "game/village/development/DevDataManager.h"
#include "game/village/development/LevelUpEffect.h"
#include "game/village/development/UpgradeDevEffect.h"
#include "game/village/facilities/CtrlParent.h"
#include "game/village/squares/SquareCtrl.h"

namespace tovalin {
namespace {

constexpr float kOfferPause = 0.5f;
constexpr float kNewcomerDelay = 3;

constexpr int kWindowZoom = 12;
constexpr int kUpgradeZoom = 18;
constexpr int kBuildZoom = 22;

// Later facilities have a build show of their own, which ends by putting up their name plates.
constexpr int kLastPlainBuild = facility::kBakery;

constexpr bool IsFacility(int num) { return num >= 0 && num < facility::kCount; }

}  // namespace

void TotalManager::OnStart() {
  DevSet();
  StartRoutine(CatAct());
  MaxChange();
}

int TotalManager::LastBuilt() const { return gsl->data.devCnt; }

TutorialStep TotalManager::Step() const { return gsl->data.tutoNum; }

void TotalManager::SetCusInOutAlert(int /*devNum*/, bool isIn, Vec2 catPos) {
  if (!isIn) moneyPopManager->MakeMoneyPop(catPos);
}

// Cats with a negative number are spawned and join the line like others, but count neither for the
// collection nor in the cat data.
void TotalManager::AddCat(int num) {
  sound->ClickSound(AudioClipType::Motion_Make);
  const bool isOrdinary = num >= 0;
  if (isOrdinary) cm->CheckReward(CollectRow::CatsInvited);
  CatCtrl* cat = sc->Spawn(num);
  catList.push_back(cat);
  if (isOrdinary) catWin->ChangeCatCnt(++cdm->catData[num].catCnt, num);
  // The cat is held by a plain pointer, so it must still exist when the delay is over.
  StartRoutine(DoAfterTime(kNewcomerDelay, [this, cat] { JoinLine(cat); }));
}

bool TotalManager::MaxCheck() const { return gsl->data.catCnt < max; }

// `devCnt` is an index, so one is added: a value of 2 means three facilities' worth of cats.
void TotalManager::MaxChange() { max = kCatsPerFacility * (LastBuilt() + 1); }

void TotalManager::DevSet() {
  for (int num = 0; num <= LastBuilt(); ++num) {
    LoadDev(num);
    ctrlW->SetWorldUISkillUpAvailable(num);
  }
}

void TotalManager::LoadDev(int num) {
  if (!IsFacility(num) || num > LastBuilt()) return;
  CtrlParent& dev = *devCtrlList[num];
  dev.SetActive(true);
  dev.smoke->Play("Idle");
  const int stars = devDataManager->GetSkillCurLevel(num, DevTrack::Stars);
  // The first star has no decoration: three stars show entries 0 and 1.
  for (int star = 2; star <= stars; ++star) dev.levelDecoList[star - 2]->SetActive(true);
  ShowPlate(num);
  ClearPlot(num);
}

// Serves both upgrades and new facilities: a number up to the last built refreshes the window and
// plays the effect, a higher one is built.
void TotalManager::AddDev(int num) {
  if (num <= LastBuilt()) {
    ctrlW->SkillSlotSetting();
    if (IsFacility(num)) levelUpEffect->EffectShow(devCtrlList[num]->WorldPosition());
  } else if (IsFacility(num)) {
    Build(num);
  }
}

// Raises `devCnt` by one instead of setting it to `num`, so `num` must be the facility right after
// the last built.
void TotalManager::Build(int num) {
  cm->CheckReward(CollectRow::FacilitiesBuilt);
  sound->ClickSound(AudioClipType::Motion_Make_Dev);
  max += kCatsPerFacility;
  catWin->MaxCheck();
  devCtrlList[num]->SetActive(true);
  // Must come before the event and the review prompt below, which both read the new index through
  // LastBuilt.
  ++gsl->data.devCnt;
  moneyCalVal->SetJwe();
  missionManager->MissionClearCheck(MissionCode::BuildFacility, 0, 1);
  // Comes before ShowPlate, which looks at the step that this call may change.
  if (Step() == TutorialStep::BuildSecond) tuto->TutoCheck(TutorialStep::OpenForGrade);
  if (num <= kLastPlainBuild) ShowPlate(num);
  ClearPlot(num);
  toyWin->SetAlert();
  PlayBuildShow(num);
  onDevMake.Raise(LastBuilt());
  PromptReview();
  gsl->SaveGameData();
}

void TotalManager::ShowPlate(int num) {
  if (Step() > TutorialStep::BuildSecond) devGUIList[num]->SetActive(true);
}

// Runs when a facility is built and again at each load, so it just sets states and can be
// repeated.
void TotalManager::ClearPlot(int num) {
  if (num == facility::kPool) poolCat->SetActive(true);
  if (num == facility::kRestaurant) squareCtrl[kUpperSquare]->SetActive(true);
  for (std::size_t i = 0; i < kWoodedPlots.size(); ++i) {
    // The two lists are matched by index: `treeList[i]` belongs to the plot in `kWoodedPlots[i]`.
    if (kWoodedPlots[i] == num) treeList[i]->SetActive(false);
  }
}

void TotalManager::PlayBuildShow(int num) {
  CtrlParent& dev = *devCtrlList[num];
  if (num > kLastPlainBuild) return dev.BuildAnimation(cam);
  cam->FocusOn(dev.WorldPosition(), kBuildZoom);
  cam->FocusCancle(0);
  dev.smoke->Restart("Smoke");
}

void TotalManager::PromptReview() {
  const int built = LastBuilt();
  if (built < facility::kCabinet || built > facility::kRestaurant) return;
  // A player who has reviewed is passed over unless the mail manager asks for the window; for
  // others it is not consulted.
  if (gsl->data.reviewed && !mail->ShouldShowReviewWindow()) return;
  if (built == facility::kCabinet) {
    rm->AskReview();
  } else {
    rm->ShowReviewBtn();
  }
}

void TotalManager::SkillUpDev(int num, int skillNum, bool twoStar) {
  const bool isStar = skillNum == DevTrack::Stars;
  // Anything but a grade or a star of a facility that is already built is ignored.
  if ((!isStar && skillNum != DevTrack::Grade) || !IsFacility(num) || num > LastBuilt()) return;
  CtrlParent& dev = *devCtrlList[num];
  if (isStar) dev.smoke->Restart("Smoke");
  ude->UpgradeEffect(sm->GetLang("DevName" + std::to_string(num)),
                     sm->GetLang(isStar ? "CtrlDevLevel2" : "LevelUpDev1"), skillNum, twoStar);
  cam->FocusOn(dev.WorldPosition(), kUpgradeZoom, /*uiOff=*/true);
  cam->FocusCancle(1);
}

void TotalManager::SkillNum1LevelUpCheck() { ctrlW->SkillSlotSetting(); }

void TotalManager::CtrlDev(int num) {
  if (!IsFacility(num)) return;
  cam->FocusOn(devCtrlList[num]->WorldPosition() + ctrlOffset, kWindowZoom);
  cam->isCtrling = true;
}

void TotalManager::CtrlClose() { cam->isCtrling = false; }

Routine TotalManager::CatAct() {
  for (;;) {
    co_await Pause(repeatCatActTime);
    if (!BeginPass()) continue;
    // `lastBuilt` does not change inside the loop, so it just skips the pass when nothing is
    // built. Otherwise the loop ends by the break, once the line is empty.
    for (const int lastBuilt = LastBuilt(); lastBuilt >= 0;) {
      co_await Pause(kOfferPause);
      const int drawn = random().Range(0, LastBuilt() + 1);
      // Checked after the pause, since cats may have left the line meanwhile, and before
      // OfferHead, which needs a head.
      if (catIsWaiting.empty()) break;
      OfferHead(drawn);
    }
    // Counts finished passes; those that BeginPass turns down are left out.
    ++respawnCatAct;
  }
}

// The first passes have no pause, as many as the record has cats, so that a full village settles
// quickly after loading. With 12 cats the pauses begin once 12 passes are done.
Wait TotalManager::Pause(float seconds) const {
  return RealTime(respawnCatAct < gsl->data.catCnt ? 0 : seconds);
}

bool TotalManager::BeginPass() {
  if (!catIsWaiting.empty()) {
    const CatCtrl& head = *catIsWaiting.front();
    if (!head.isWaiting || head.isUsing || head.isPlaying) {
      // A head that is not free goes to the back so that it does not hold up the line: A, B, C
      // becomes B, C, A.
      std::rotate(catIsWaiting.begin(), catIsWaiting.begin() + 1, catIsWaiting.end());
      return true;
    }
  }
  if (Step() >= TutorialStep::AwaitOuting && Step() <= TutorialStep::CollectOuting) {
    // During these tutorial steps no cat is sent out, and the quick start counts as used up, so
    // the normal pauses apply afterwards.
    respawnCatAct = gsl->data.catCnt;
    return false;
  }
  return !catIsWaiting.empty();
}

void TotalManager::OfferHead(int facilityIndex) {
  CatCtrl* head = catIsWaiting.front();
  if (isTest && isTestForToy) {
    // The toy number runs on across the squares: the quotient is the square and the remainder the
    // slot in it.
    squareCtrl[testToyNum / SquareCtrl::kToySlots]->SetToyPlayable(
        head, testToyNum % SquareCtrl::kToySlots, isTest);
  } else if (devCtrlList[isTest ? testDevNum : facilityIndex]->InAct(head, sr)) {
    // A cat that is not taken stays at the head and is offered the next facility drawn.
    LeaveLine(head);
  }
}

void TotalManager::JoinLine(CatCtrl* cat) {
  // A cat stands in the line once at most, so joining again is harmless.
  if (std::ranges::find(catIsWaiting, cat) == catIsWaiting.end()) catIsWaiting.push_back(cat);
}

void TotalManager::LeaveLine(const CatCtrl* cat) { std::erase(catIsWaiting, cat); }

// The task is taken by value, so the routine keeps its own copy through the wait, after the caller
// has returned.
Routine TotalManager::DoAfterTime(float time, std::function<void()> task) {
  co_await RealTime(time);
  task();
}

Routine TotalManager::Test() {
  for (;;) co_await RealTime(1);
}

}  // namespace tovalin
