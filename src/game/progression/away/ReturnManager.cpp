/*
 * Pays the player for the time the game was closed. SetShowReturnGetBtn decides whether the button
 * shows, GetReturnReward works out the sum and opens the window, and GetRewardByBtn pays it. The
 * steps share the saved end time, which marks an unpaid absence, and startGameTime, which fixes
 * the moment of return so that waiting in the game adds no minutes.
 */
#include "game/progression/away/ReturnManager.h"

#include "base/Format.h"
#include "engine/Clock.h"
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
#include "game/progression/shop/PackageManager.h"
#include "game/progression/skills/SkillDataManager.h"
#include "game/progression/toys/ToyDecoDataManager.h"
#include "game/progression/tutorial/TutorialStep.h"

namespace tovalin {
namespace {

constexpr int kBaseMinutes = 30;
constexpr int kSecondsPerMinute = 60;

constexpr std::array kTextKeys = {"OfflineTitle", "OfflineCatTalk", "OfflineTime", "OfflineMaxTime",
                                  "SavedCoin",    "OfflineDesc",    "GetReward"};

}  // namespace

void ReturnManager::OnCreate() {
  infoBtn->onClick.Add([this] { infoDesc->SetActive(!infoDesc->IsActive()); });
  // The plain button passes 0, which pays the reward once; kDoubled is the value that multiplies
  // it.
  get->onClick.Add([this] { GetRewardByBtn(0); });
  returnBtn->onClick.Add([this] { GetReturnReward(); });
  x->onClick.Add([this] { CloseWin(); });
}

// The longest absence that is paid, in minutes. The skill and toy values are cut to whole minutes
// one by one: 10.6 and 5.6 with no package effect give 10 + 30 + 5 = 45, not 46.
int ReturnManager::GetMaxReturnMinutesTime() const {
  return static_cast<int>(gsl->sdm->GetValueBySkill(SkillId::AwayMinutes)) + kBaseMinutes +
         static_cast<int>(gsl->tddm->GetToyPercent(ToyId::AwayMinutes)) +
         gsl->pm->GetPackageEffectForReturnMoney();
}

// Both times must be set before this is called. Part minutes are dropped, so 59 seconds give 0,
// and an end time later than the start gives 0 or less.
int ReturnManager::MinutesAway() const {
  return static_cast<int>((*startGameTime - *gsl->data.gameEndTime).TotalMinutes());
}

void ReturnManager::SetShowReturnGetBtn(bool secMoney) {
  infoDesc->SetActive(false);
  PlayerData& data = gsl->data;
  // The test for an end time has to come before MinutesAway, which reads it unchecked.
  if (!secMoney || !KeepsOutings(data.tutoNum) || !data.gameEndTime) {
    returnBtn->SetActive(false);
    return;
  }
  startGameTime = clock().UtcNow();
  if (MinutesAway() <= 0) {
    returnBtn->SetActive(false);
    // Less than a full minute, or a clock set back, is not kept for later: the absence is
    // forgotten.
    data.gameEndTime.reset();
    return;
  }
  returnBtn->SetActive(true);
}

void ReturnManager::GetReturnReward() {
  PlayerData& data = gsl->data;
  if (!IsFreePlay(data.tutoNum) || !data.gameEndTime) return NothingToPay();
  // Keeps the moment noted when the button was shown; the clock is read only if there is none.
  if (!startGameTime) startGameTime = clock().UtcNow();
  const int minutes = MinutesAway();
  if (minutes <= 0) return NothingToPay();

  const LimitVal income = moneyCalVal->GetMoneySec(/*withEffect=*/true);
  // Without income the window stays shut, but the end time is kept, so the same absence can still
  // be claimed once there is income.
  if (income.num <= 0 && income.a == 0) {
    get->interactable = false;
    getx2->isOn = false;
    return;
  }
  minMaxToySkill = GetMaxReturnMinutesTime();
  // Pays the shorter of the absence and the limit: 200 minutes away with a limit of 45 count as
  // 45, which is 2700 seconds of income.
  const int counted = std::min(minutes, minMaxToySkill);
  reward = income.Times(Decimal(kSecondsPerMinute * counted));

  rw->SetActive(true);
  bg->SetActive(true);
  StringManager& strings = *gsl->stringManager;
  time->SetText(Format("{0} {1}", counted, strings.GetLang("Min")));
  timeMax->SetText(Format("{0} {1}", minMaxToySkill, strings.GetLang("Min")));
  MoneyTextUtil::SetMoneyNonAlloc(money, reward, "returnM", /*withSprite=*/true);
  get->interactable = true;
  getx2->isOn = true;
  getx2->SetAdButtonAvailableSetting();
  sc->ClickSound(AudioClipType::Click_Open_Window);
}

void ReturnManager::NothingToPay() {
  returnBtn->SetActive(false);
  gsl->data.gameEndTime.reset();
  get->interactable = false;
  getx2->isOn = false;
}

// Pays the sum that GetReturnReward stored, without working it out again, so that method must have
// run first.
void ReturnManager::GetRewardByBtn(int x2) {
  sc->ClickSound(AudioClipType::Item_Money);
  const Button& source = x2 == kDoubled ? *getx2->btn : *get;
  if (x2 == kDoubled) reward = reward.Times(Decimal(kDoubled));
  ce->ClickEffectShow(ClickEffect::kCoins, source.object().CanvasPosition());
  // The end time is dropped both in memory and through the save before the money is added, so this
  // absence cannot be claimed a second time.
  gsl->data.gameEndTime.reset();
  gsl->DelEndTime();
  gsl->money->MoneyUpFunc(reward, /*add=*/true);
  rw->SetActive(false);
  bg->SetActive(false);
  returnBtn->SetActive(false);
  // Cleared so that the next absence is measured from a new moment of return.
  startGameTime.reset();
}

// Closing is not refusing: the end time, the start time and the button stay, so the player can
// open the window again for the same absence.
void ReturnManager::CloseWin() {
  sc->ClickSound(AudioClipType::Click_Close_Window);
  rw->SetActive(false);
  bg->SetActive(false);
}

// Gives what a full absence would earn, not what is owed now: with a limit of 45 minutes, 2700
// seconds of the present income. It does not look at the end time and always returns true.
bool ReturnManager::TryGetReturnMoneyForPush(LimitVal& returnMoney, int& returnMinutesTime) {
  returnMinutesTime = GetMaxReturnMinutesTime();
  returnMoney = moneyCalVal->GetMoneySec(/*withEffect=*/true)
                    .Times(Decimal(kSecondsPerMinute * returnMinutesTime));
  return true;
}

void ReturnManager::ChangeText() {
  StringManager& strings = *gsl->stringManager;
  // The keys stand in the order of the labels, so the two lists must change together. The label at
  // index 7 is built apart, since it joins two texts and a number; texts therefore needs at least
  // eight entries.
  for (std::size_t i = 0; i < kTextKeys.size(); ++i) {
    texts[i]->SetText(strings.GetLang(kTextKeys[i]));
  }
  texts[7]->SetText(Format("{0}\n{1}", strings.GetLang("WatchAD"),
                           Format(strings.GetLang("RewardXNum"), kDoubled)));
}

}  // namespace tovalin
