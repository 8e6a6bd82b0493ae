/*
 * Sends cats on timed outings and pays for those that have finished. A cat in the box counts in
 * catCnt; when its wait ends it moves over to outingFinishCat in the player record, which time
 * spent away from the game can raise too. Open turns that number into fixed amounts, and GetIncome
 * pays those amounts and takes off the outings they covered, so Open has to come first.
 */
#include "game/progression/outings/OutingManager.h"

#include <algorithm>

#include "base/Format.h"
#include "base/Random.h"
#include "engine/Clock.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/foundation/interface/ClickEffect.h"
#include "game/foundation/money/Money.h"
#include "game/foundation/money/MoneyCalVal.h"
#include "game/foundation/money/MoneyTextUtil.h"
#include "game/foundation/save/GameSaveLoad.h"
#include "game/foundation/sound/SoundClick.h"
#include "game/foundation/text/StringManager.h"
#include "game/online/ads/ADButton.h"
#include "game/progression/outings/OutingWindow.h"
#include "game/progression/outings/SpawnBoxClick.h"
#include "game/progression/tutorial/Tutorial.h"
#include "game/progression/tutorial/TutorialStep.h"
#include "game/village/TotalManager.h"
#include "game/village/cats/CatCtrl.h"

namespace tovalin {
namespace {

constexpr float kTutorialOutingSeconds = 10;
constexpr int kMinutesAwayPerOuting = 10;

// What a cat away may be doing, with the words for it.
struct Pastime {
  const char* motion;
  const char* textKey;
};
constexpr Pastime kPastimes[] = {
    {"Walk_Act", "OutingCatTalk0"},
    {"Sleep_Act", "OutingCatTalk1"},
    {"LayDown_Act", "OutingCatTalk2"},
};

// In the order of texts[0] to texts[8]. ChangeText fills 9 and 10 by hand, so a key added here
// would collide with them.
constexpr std::array kTextKeys = {"OutingPresent", "OutingDesc",    "Outing",
                                  "OutingCatTalk", "OutingPresent", "SavedCoin",
                                  "OutingMaxCoin", "10xCoin",       "GetReward"};

}  // namespace

void OutingManager::OnCreate() {
  ow->x->onClick.Add([this] {
    // Close makes no sound of its own because GetIncome and the end of an outing call it too.
    Close();
    sc->ClickSound(AudioClipType::Click_Close_Window);
  });
  ow->getIncome->onClick.Add([this] { GetIncome(/*isX2=*/false); });
  ow->infoBtn->onClick.Add([this] { InfoShow(); });
}

// The cat is only marked as leaving here; it enters catCnt in OutingInTheBox.
void OutingManager::OutingStart(CatCtrl* cat) {
  cat->movement = inPos;
  cat->isOuting = true;
  cat->isOutingEnd = false;
}

void OutingManager::OutingInTheBox(CatCtrl* cat) {
  RefreshBox();
  cat->movement = outingPoint;
  cat->IntoTheOutingBox();
  // Raised before the routine starts, which looks for a catCnt of 1 to recognise the tutorial's
  // outing.
  ++catCnt;
  StartRoutine(OutingOutOfTheBox(cat));
}

Routine OutingManager::OutingOutOfTheBox(CatCtrl* cat) {
  const bool isTaught = gsl->data.tutoNum == TutorialStep::CollectOuting && catCnt == 1;
  co_await RealTime(isTaught ? kTutorialOutingSeconds : outingTime);
  // Both counts change before Open below, which reads them to work the amounts out again if the
  // window is showing.
  --catCnt;
  ++gsl->data.outingFinishCat;
  RefreshBox();
  BringBack(cat);
  if (ow->IsActive()) {
    Open();
  } else {
    Close();
  }
}

// Brings a cat back after one frame without counting a finished outing.
Routine OutingManager::OutingOutOfTheBoxReturn(CatCtrl* cat) {
  co_await NextFrame();
  BringBack(cat);
}

void OutingManager::Open() {
  ow->bg->SetActive(true);
  sc->ClickSound(AudioClipType::Click_Open_Window);
  const int finished = gsl->data.outingFinishCat;
  ow->OpenWithMoney(finished > 0, catCnt > 0);
  ow->SetActive(true);
  if (finished <= 0) return ShowWhatTheCatsDo();

  const LimitVal each = moneyCalVal->catOutingMoney;
  incomeMax = each.Times(Decimal(gsl->data.devCnt + 1));
  // The payout is capped at devCnt + 1 outings. With a devCnt of 4 and 8 finished, income is 5
  // times the single amount, yet finishCatTmp is 8, so collecting uses up all eight.
  income = std::min(each.Times(Decimal(finished)), incomeMax,
                    [](LimitVal a, LimitVal b) { return Money::CompareLimitVal(a, b) < 0; });
  incomeX4 = income.Times(Decimal(kAdTimes));
  finishCatTmp = finished;
  MoneyTextUtil::SetMoneyNonAlloc(ow->giftx2Text, incomeX4, "incomeX4", /*withSprite=*/true);
  MoneyTextUtil::SetMoneyNonAlloc(ow->giftMaxText, incomeMax, "incomeMax", /*withSprite=*/true);
  MoneyTextUtil::SetMoneyNonAlloc(ow->giftText, income, "income", /*withSprite=*/true);
  adBtn->SetAdButtonAvailableSetting();
}

void OutingManager::ShowWhatTheCatsDo() {
  // Here catCnt is the number of cats in the box, not the player record's catCnt, and it may be
  // zero.
  ow->outingCatCnt->SetText(std::to_string(catCnt));
  ow->cat->object().SetActive(true);
  const Pastime& pastime = kPastimes[random().Range(0, static_cast<int>(std::size(kPastimes)))];
  ow->doingText->SetText(gsl->stringManager->GetLang(pastime.textKey));
  ow->cat->Play(Track::Body, pastime.motion, Loop::Yes);
}

void OutingManager::Close() {
  // Hidden here so that the description is not still unfolded at the next Open.
  ow->infoDesc->SetActive(false);
  ow->bg->SetActive(false);
  ow->SetActive(false);
}

void OutingManager::GetIncome(bool isX2) {
  if (isX2) {
    gsl->money->MoneyUpFunc(incomeX4, /*add=*/true);
    ce->ClickEffectShow(ClickEffect::kCoins, ow->getIncomeX2->CanvasPosition());
  } else {
    ce->ClickEffectShow(ClickEffect::kCoins, ow->getIncome->object().CanvasPosition());
    gsl->money->MoneyUpFunc(income, /*add=*/true);
  }
  if (gsl->data.tutoNum == TutorialStep::CollectOuting) {
    tm->tuto->TutoCheck(TutorialStep::OutingCollected);
  }
  // With no leaving time stored, ReturnGetOuting credits nothing until one is set again.
  gsl->data.gameEndTimeOm.reset();
  sc->ClickSound(AudioClipType::Item_Money);
  Close();
  // Subtracting instead of zeroing keeps outings added since Open, for example by ReturnGetOuting:
  // 3 shown and 5 now finished leaves 2.
  gsl->data.outingFinishCat -= finishCatTmp;
  finishCatTmp = 0;
  RefreshBox();
}

bool OutingManager::CheckOutingIncome() const { return gsl->data.outingFinishCat > 0; }

void OutingManager::InfoShow() { ow->infoDesc->SetActive(!ow->infoDesc->IsActive()); }

void OutingManager::ReturnGetOuting() {
  PlayerData& data = gsl->data;
  if (!IsFreePlay(data.tutoNum) || !data.gameEndTimeOm || data.catCnt <= 0) return;
  const DateTime now = clock().UtcNow();
  // If the clock was set back, the leaving time lies in the future; taking the earlier of the two
  // makes the span zero, not negative.
  const DateTime left = std::min(*data.gameEndTimeOm, now);
  data.gameEndTimeOm.reset();
  // Only whole spans count: 25 minutes add 2 outings and 9 add none. The number of cats does not
  // matter beyond having one, and the cap is left to Open.
  data.outingFinishCat += static_cast<int>((now - left).TotalMinutes()) / kMinutesAwayPerOuting;
  RefreshBox();
}

void OutingManager::RefreshBox() { spawnUI->ExistGetOutingMoney(CheckOutingIncome()); }

void OutingManager::BringBack(CatCtrl* cat) const {
  cat->SetActive(true);
  cat->PlaceAt(outingPoint);
  cat->ComeBackFromOuting(inPos);
}

void OutingManager::ChangeText() {
  StringManager& strings = *gsl->stringManager;
  for (std::size_t i = 0; i < kTextKeys.size(); ++i) {
    texts[i]->SetText(strings.GetLang(kTextKeys[i]));
  }
  texts[9]->SetText(Format("{0}\n{1}", strings.GetLang("WatchAD"),
                           Format(strings.GetLang("RewardXNum"), kAdTimes)));
  texts[10]->SetText(strings.GetLang("OfflineDesc"));
}

}  // namespace tovalin
