/*
 * Brings three letters to the village, works out what each is worth and pays it. Each letter has a
 * timer routine that sleeps, compares the age of a stamp in the player data with a schedule, and
 * shows the letter when it is due. `Open` works the amount out and keeps it in a member, and the
 * collecting methods pay that member, so a letter must be opened before it is paid. Collecting
 * also renews the stamp, outside the early tutorial, and starts the timer again. `letterList` goes
 * by `Timer`, while the window's lists go by `LetterPanel`.
 */
#include "game/progression/letters/LetterManager.h"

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
#include "game/online/ads/ZUVAdManager.h"
#include "game/progression/collection/CollectManager.h"
#include "game/progression/collection/CollectRow.h"
#include "game/progression/letters/CatMoneyEffectCtrl.h"
#include "game/progression/letters/LetterWindow.h"
#include "game/progression/missions/MissionCode.h"
#include "game/progression/missions/MissionManager.h"
#include "game/progression/shop/PackageManager.h"
#include "game/progression/skills/SkillDataManager.h"
#include "game/progression/toys/ToyDecoDataManager.h"
#include "game/progression/tutorial/TutorialStep.h"
#include "game/village/development/DevDataManager.h"
#include "game/village/facilities/FacilityIndex.h"

namespace tovalin {
namespace {

// `longAgo` must stay above `dueAfter`, or a stamp put back by it would not make the letter due.
// The rest is at least as long as `dueAfter`, so a letter collected just now is due at the first
// look after it: the free one rests 62 seconds and is due after 60.
struct Schedule {
  PlayerData::Stamp PlayerData::*stamp;
  TimeSpan dueAfter;
  TimeSpan longAgo;  // Where a stamp is put for the letter to be due.
  float restSeconds;
  float restsUpTo;  // The largest `time` that chooses the rest over a poll.
};

// By `LetterManager::Timer`.
constexpr Schedule kSchedules[] = {
    {&PlayerData::gameEndLetterEffect, TimeSpan::Seconds(290), TimeSpan::Minutes(20), 500, 290},
    {&PlayerData::gameEndLetter, TimeSpan::Seconds(60), TimeSpan::Minutes(20), 62, 120},
    {&PlayerData::gameEndLetterEffect2, TimeSpan::Hours(12), TimeSpan::Minutes(750), 43200, 300},
};
constexpr float kPollSeconds = 5;

// The two kinds of `time` that a timer is started with.
constexpr float kPoll = 0;
// Above zero and within each `restsUpTo`, so it picks the rest for every timer, while `kPoll`
// never does.
constexpr float kRest = 5;

constexpr TimeSpan kEarlyAdDueAfter = TimeSpan::Seconds(180);
constexpr TimeSpan kEarlyAdOverdueAfter = TimeSpan::Seconds(190);
// Longer than both waits of the ad letter, 180 and 290 seconds, so a stamp set back by this is due
// at once.
constexpr TimeSpan kTutorialAdHeadStart = TimeSpan::Minutes(10);

constexpr int kFreeIncomeSeconds = 20;
constexpr int kAdIncomeSeconds = 300;
constexpr int kPackageIncomeSeconds = 3600;

// A letter pays for at least so many level-ups in a row.
struct Minimum {
  int fromFacility;
  int freeLevels;
  int adLevels;
};
// The first row that fits is taken, so the rows run from the highest facility down. The last one
// starts at 0 and catches the rest.
constexpr Minimum kMinimums[] = {{13, 1, 4}, {10, 2, 6}, {0, 3, 8}};
constexpr float kCostPerLevel = 1.2f;

// In the order of `texts`; each label there needs a key here.
constexpr std::array kTextKeys = {"LetterTitle0", "LetterTitle1", "LetterTitle2",
                                  "GetReward",    "WatchAD",      "GetReward"};

// Each level costs 1.2 times the one before: a first cost of 100 and 3 levels give 100 + 120 + 144
// = 364.
LimitVal CostOfLevels(LimitVal first, int levels) {
  float sum = 0;
  for (float cost = first.num; levels-- > 0; cost *= kCostPerLevel) sum += cost;
  return LimitVal(sum, first.a).Normalized();
}

bool IsLess(LimitVal a, LimitVal b) { return Money::CompareLimitVal(a, b) < 0; }

}  // namespace

void LetterManager::OnCreate() {
  // Letters stay hidden until a timer or one of the setting methods shows them.
  for (LetterClick* letter : letterList) letter->SetActive(false);
  letterWin->ButtonOf(LetterPanel::Free).onClick.Add([this] { GetMoneyFromLetter(); });
  letterWin->ButtonOf(LetterPanel::Package).onClick.Add([this] { GetMoneyEffectFromLetter2(); });
  letterWin->x->onClick.Add([this] { Close(); });
}

void LetterManager::Open(LetterClick* letter) {
  letterNum = letter->letterNum;
  for (int i = 0; i < kLetterCount; ++i) {
    const bool shown = LetterPanel{i} == letterNum;
    letterWin->letterWinList[i]->SetActive(shown);
    if (!shown) continue;
    // Besides giving the text its number, this stores the amount that the button will pay.
    MoneyTextUtil::SetMoneyNonAlloc(letterWin->letterMoneyText[i], WorkOutMoney(letterNum),
                                    "letterM", /*withSprite=*/true);
  }
  letterWin->bg->SetActive(true);
  letterWin->SetActive(true);
  sc->ClickSound(AudioClipType::Click_Close_Window);
}

void LetterManager::Close() {
  CloseNoSound();
  sc->ClickSound(AudioClipType::Click_Close_Window);
}

void LetterManager::CloseNoSound() {
  letterWin->bg->SetActive(false);
  letterWin->SetActive(false);
}

// Stores the amount in the member of its panel as well as returning it. An income of 1000 a
// second, with every bonus at 1, makes 20000 for the free letter and 300000 for the ad letter,
// before the minimum. The package letter pays a plain hour of income, 3600000, with neither bonus
// nor minimum.
LimitVal LetterManager::WorkOutMoney(LetterPanel panel) {
  const LimitVal income = moneyCalVal->GetMoneySec(/*withEffect=*/true);
  const auto boosted = [&](int seconds, int toy, int otherToy) {
    // The skill and both toys are factors that multiply one another, so a value of 1 changes
    // nothing.
    const Decimal bonus = Decimal(gsl->sdm->GetValueBySkill(SkillId::LetterMoney)) *
                          Decimal(gsl->tddm->GetToyPercent(toy)) *
                          Decimal(gsl->tddm->GetToyPercent(otherToy));
    return LetterMoneyCheck(panel, income.Times(seconds * bonus));
  };
  if (panel == LetterPanel::Free) {
    return moneyWithoutEffect = boosted(kFreeIncomeSeconds, ToyId::FreeLetter1, ToyId::FreeLetter2);
  }
  if (panel == LetterPanel::Ad) {
    return moneyWithEffect = boosted(kAdIncomeSeconds, ToyId::AdLetter1, ToyId::AdLetter2);
  }
  return moneyWithEffect2 = income.Times(kPackageIncomeSeconds);
}

// Keeps a letter worth opening when the levels have outgrown the income.
LimitVal LetterManager::LetterMoneyCheck(LetterPanel panel, LimitVal money) const {
  // An index, not a count: the loop below includes this row, so `skillDataList` must reach that
  // far.
  const int lastBuilt = gsl->data.devCnt;
  if (lastBuilt < 0 || !IsFreePlay(gsl->data.tutoNum)) return money;

  const bool isAd = panel == LetterPanel::Ad;
  const std::vector<SkillDataList>& rows = gsl->ddm->skillDataList;
  LimitVal cheapest = isAd ? money : rows[0].SkillNeedMoneyNow;
  for (int i = 0; i <= lastBuilt; ++i) {
    cheapest = std::min(cheapest, rows[i].SkillNeedMoneyNow, IsLess);
  }
  const Minimum& minimum = *std::ranges::find_if(
      kMinimums, [lastBuilt](const Minimum& row) { return lastBuilt >= row.fromFacility; });
  // With facility 11 as the last one and 100 as the cheapest level, a free letter covers 2 levels,
  // 100 + 120, so a pay of 150 is raised to 220.
  const int levels = isAd ? minimum.adLevels : minimum.freeLevels;
  return std::max(money, CostOfLevels(cheapest, levels), IsLess);
}

void LetterManager::GetMoneyFromLetter() {
  mm->MissionClearCheck(MissionCode::CollectFreeLetter, /*targetNum=*/0, /*actCnt=*/1);
  // The tutorial's first letter leaves no stamp, so that its second one can come at once.
  if (gsl->data.tutoNum > TutorialStep::CollectOuting) StampOf(kFree) = clock().UtcNow();
  PayOut(LetterPanel::Free, moneyWithoutEffect);
  LetterSetting(kFree, false);
  StartTimer(kRest, kFree);
}

void LetterManager::GetMoneyEffectFromLetter() {
  cm->CheckReward(CollectRow::AdLettersCollected);
  // The wait runs from the moment the ad was opened, not from its end, so
  // `GetMoneyEffectTimeSetForOpeningAD` has to be called before the ad is shown.
  StampOf(kAd) = tmpEffectTime_;
  PayOut(LetterPanel::Ad, moneyWithEffect);
  StartMoneyEffect();
  LetterSetting(kAd, false);
  const TimeSpan overdueAfter = IsEarlyGame() ? kEarlyAdOverdueAfter : DueAfter(kAd);
  // If the ad took so long that the next letter is already overdue, that letter comes after a
  // short poll instead of the long rest.
  StartTimer(kRest, kAd, /*immediately=*/AgeOfStamp(kAd) >= overdueAfter);
}

void LetterManager::GetMoneyEffectFromLetter2() {
  letterList[kPackage]->SetAnim(LetterClick::Pose::Collected);
  StampOf(kPackage) = clock().UtcNow();
  PayOut(LetterPanel::Package, moneyWithEffect2);
  // The poll, not the rest, lets the collected pose show for about 5 seconds. The look that
  // follows finds a fresh stamp and puts the letter back to waiting.
  StartTimer(kPoll, kPackage);
}

void LetterManager::PayOut(LetterPanel panel, LimitVal money) {
  sc->ClickSound(AudioClipType::Item_Money);
  ce->ClickEffectShow(ClickEffect::kCoins, letterWin->ButtonOf(panel).object().CanvasPosition());
  CloseNoSound();
  gsl->money->MoneyUpFunc(money, /*add=*/true);
}

void LetterManager::GetMoneyEffectTimeSetForOpeningAD() { tmpEffectTime_ = clock().UtcNow(); }

// Takes the ad letter away without touching its stamp. As the timer is told to be immediate, the
// letter returns after one poll whatever its age, provided an ad is loaded.
void LetterManager::EffectLetterResetByCancling() {
  LetterSetting(kAd, false);
  StartTimer(kPoll, kAd, /*immediately=*/true);
}

void LetterManager::StartMoneyEffect() {
  // At most one parade runs at a time; a new one replaces it.
  letterLoop_.Stop();
  letterLoop_ = StartRoutine(letterEffect->CatMoneyEffectStart());
}

void LetterManager::LetterGameStartSetting() {
  StartTimer(kPoll, kAd);
  StartTimer(kPoll, kFree);
}

void LetterManager::LetterSettingTuTo() {
  if (StampOf(kFree)) return StartTimer(kPoll, kFree);
  letterTime_[kFree].Stop();  // Finding no stamp, it would take the letter away again.
  LetterSetting(kFree, true);
}

void LetterManager::LetterSettingTuTo2() {
  if (!StampOf(kAd)) StampOf(kAd) = clock().UtcNow() - kTutorialAdHeadStart;
  StartTimer(kPoll, kAd);
}

void LetterManager::LetterSettingTutoEnd() {
  for (const Timer num : {kFree, kAd}) {
    // Fills only stamps that are missing, and far enough back for both letters to count as due.
    if (!StampOf(num)) StampOf(num) = clock().UtcNow() - kSchedules[num].longAgo;
  }
  StartTimer(kPoll, kFree);
}

void LetterManager::SetStartLetter2(bool immediately) {
  const bool owned = pm->Owns(PackageId::Letter);
  letterList[kPackage]->SetActive(owned);
  if (!owned) return;
  LetterSetting(kPackage, false);
  // A package letter without a stamp starts its 12 hours now, unless `immediately` brings it at
  // the next look.
  if (!StampOf(kPackage)) StampOf(kPackage) = clock().UtcNow();
  StartTimer(kPoll, kPackage, immediately);
}

// The package letter stays in sight and only changes its pose, while the others come and go.
// Returns `isOn`, so a caller can set the letter and test the result in one step.
bool LetterManager::LetterSetting(Timer num, bool isOn) {
  if (num == kPackage) {
    letterList[num]->SetAnim(isOn ? LetterClick::Pose::Due : LetterClick::Pose::Waiting);
  } else {
    letterList[num]->SetActive(isOn);
  }
  return isOn;
}

void LetterManager::StartTimer(float time, Timer num, bool immediately) {
  // Keeps one routine to a timer, so two never decide over the same letter. `LetterStart` renews
  // itself through here and does nothing more after the call.
  letterTime_[num].Stop();
  letterTime_[num] = StartRoutine(LetterStart(time, num, immediately));
}

Routine LetterManager::LetterStart(float time, Timer num, bool immediately) {
  const Schedule& schedule = kSchedules[num];
  // For the free letter `kRest` gives 0 < 5 <= 120 and so a wait of 62 seconds, while `kPoll`
  // gives 5 seconds. `immediately` always takes the short wait.
  const bool rests = !immediately && time > 0 && time <= schedule.restsUpTo;
  co_await RealTime(rests ? schedule.restSeconds : kPollSeconds);

  // Both the free and the ad letter hold back until an ad is loaded. `immediately` is handed on,
  // so the promise survives any number of tries.
  if (num != kPackage && !am->CheckADLoaded(AdSlot::Letter)) {
    StartTimer(kPoll, num, immediately);
    co_return;
  }
  const TimeSpan age = AgeOfStamp(num);
  // A free or ad letter that is due ends its timer here, and collecting it starts the next one.
  // The package letter goes on to a long rest.
  const bool due = LetterSetting(num, immediately || age >= DueAfter(num));
  if (!due) {
    // A free or ad letter that has never come waits longer between looks; the package letter always
    // looks again soon.
    StartTimer(StampOf(num) || num == kPackage ? kPoll : kRest, num);
  } else if (num == kPackage) {
    StartTimer(kRest, num);
  }
}

// A reference into the player data, so callers set the stamp by assigning to the result, even from
// a const method.
std::optional<DateTime>& LetterManager::StampOf(Timer num) const {
  return gsl->data.*kSchedules[num].stamp;
}

TimeSpan LetterManager::AgeOfStamp(Timer num) const {
  const DateTime now = clock().UtcNow();
  std::optional<DateTime>& stamp = StampOf(num);
  // A stamp ahead of the clock, as after the device's time was set back, would hold the letter up
  // for as long as it lies ahead. It is rewritten in the player data to make the letter due: for
  // the package letter 750 minutes ago, against the 720 needed.
  if (stamp > now) stamp = now - kSchedules[num].longAgo;
  // Without a stamp the age is zero, so such a letter never falls due by age alone.
  return now - stamp.value_or(now);
}

TimeSpan LetterManager::DueAfter(Timer num) const {
  return num == kAd && IsEarlyGame() ? kEarlyAdDueAfter : kSchedules[num].dueAfter;
}

bool LetterManager::IsEarlyGame() const { return gsl->data.devCnt < facility::kFishBowl; }

void LetterManager::ChangeText() {
  for (std::size_t i = 0; i < texts.size(); ++i) {
    texts[i]->SetText(gsl->stringManager->GetLang(kTextKeys[i]));
  }
}

}  // namespace tovalin
