/*
 * Runs the energy count, its refill by the clock and the panel for getting more. Changes of the
 * count end in Setting, which redraws the labels, sets or clears the refill stamp and restarts the
 * countdown; when that runs out, TimeToEnergy credits the points and calls Setting again. The
 * panel has a loop of its own: EnergyBuyWinSetting refreshes it and, while the window is active,
 * starts RefillADPerDay, which calls it back after a wait. The handles co_ and coDay_ hold these
 * two routines, and each is stopped before it is replaced.
 */
#include "game/coats/AddCatEnergy.h"

#include "base/Format.h"
#include "engine/Clock.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/coats/windows/CatWindow.h"
#include "game/coats/windows/CatWindowPreview.h"
#include "game/foundation/interface/ClickEffect.h"
#include "game/foundation/money/JweChecker.h"
#include "game/foundation/save/GameSaveLoad.h"
#include "game/foundation/sound/SoundClick.h"
#include "game/foundation/text/StringManager.h"
#include "game/online/ads/ADButton.h"
#include "game/progression/missions/MissionCode.h"
#include "game/progression/missions/MissionManager.h"

namespace tovalin {
namespace {

constexpr int kAdWindowHours = 24;
constexpr double kCountdownTick = 1.02;
constexpr float kPanelTick = 1;

// A stamp in the future means that the clock was set back; it is then taken to be a day old.
TimeSpan Since(DateTime& stamp) {
  const DateTime now = Component::clock().UtcNow();
  // The stamp is a reference into the player record, so the correction stays there and later calls
  // count from it.
  if (stamp > now) stamp = now - TimeSpan::Days(1);
  return now - stamp;
}

}  // namespace

void AddCatEnergy::OnStart() {
  catRenew->onClick.Add([this] { EnergyUse(); });
  for (Button* button : energyAdd) button->onClick.Add([this] { OpenPanel(); });
  x->onClick.Add([this] { ClosePanel(); });
  adBtn->btn->onClick.Add([this] { EnergyAD(); });
  buyEnergy->onClick.Add([this] { EnergyBuy(); });
}

void AddCatEnergy::Setting() {
  PlayerData& data = gsl->data;
  const bool refilling = data.energy < kRefillCap;
  for (Label* label : energyText)
    label->SetText(Format("<sprite=9>  {0} / {1}", data.energy, kRefillCap));
  for (Label* label : energyTimeText) label->SetActive(refilling);
  catRenew->interactable = data.energy >= kRerollCost;

  co_.Stop();
  // At the cap no time is being counted. Clearing the stamp makes the next spending below the cap
  // start a full period, rather than one that began long ago.
  if (!refilling) return data.energyTime.reset();
  if (!data.energyTime) data.energyTime = clock().UtcNow();
  if (catWindowUI->IsActive() || catListWindowUI->IsActive()) co_ = StartRoutine(TimeCounter(min));
}

void AddCatEnergy::TimeToEnergy() {
  PlayerData& data = gsl->data;
  if (data.energyTime && data.energy < kRefillCap) {
    const double periods = Since(*data.energyTime).TotalMinutes() / min;
    // Limited to the room left before the cast, so a long absence neither passes the cap nor
    // overflows the int.
    const int earned = static_cast<int>(std::min<double>(periods, kRefillCap - data.energy));
    data.energy += earned;
    // The stamp moves on only by the periods paid out. From 0 energy, 25 minutes at 10 a point
    // earn 2 points and move it by 20, so 5 minutes already count towards the third.
    data.energyTime = *data.energyTime + TimeSpan::Minutes(earned * min);
  }
  Setting();
}

Routine AddCatEnergy::TimeCounter(int minutes) {
  // A reference to the record's stamp, not a copy: it can be cleared or moved during the wait, so
  // it is tested again after each one.
  PlayerData::Stamp& start = gsl->data.energyTime;
  const TimeSpan period = TimeSpan::Minutes(minutes);
  if (!start) co_return;
  do {
    ShowCountdown(period - Since(*start));
    co_await RealTime(kCountdownTick);
  } while (start && Since(*start) < period);
  // This leads to Setting, which stops this very routine and may start the next, so nothing should
  // follow it.
  TimeToEnergy();
}

// The second that has begun is not counted, so ten minutes read 09 : 59.
void AddCatEnergy::ShowCountdown(TimeSpan left) {
  const auto seconds = std::max<std::int64_t>(left.TotalMilliseconds() - 1, 0) / 1000;
  for (Label* label : energyTimeText)
    label->SetText(Format("{0:00} : {1:00}", seconds / 60, seconds % 60));
}

void AddCatEnergy::EnergyAdd(int add) {
  gsl->data.energy += add;
  Setting();
}

void AddCatEnergy::EnergyUse() {
  // The overload tests the cost too, but only after the alert was hidden and the mission counted.
  if (gsl->data.energy < kRerollCost) return;
  catWin->catChangeAlert->SetActive(false);
  missions->MissionClearCheck(MissionCode::RerollCoat, 0, 1);
  EnergyUse(kRerollCost);
}

void AddCatEnergy::EnergyUse(int use) {
  if (gsl->data.energy < use) return;
  sc->ClickSound(AudioClipType::Motion_Use);
  catWin->cwp->SetRandomCatPreview();
  EnergyAdd(-use);
}

void AddCatEnergy::OpenPanel() {
  Setting();
  // The window must be active before the refresh below, which starts the repeating routine only
  // then.
  energyAddWin->SetActive(true);
  EnergyBuyWinSetting();
  sc->ClickSound(AudioClipType::Click_Open_Window);
}

void AddCatEnergy::ClosePanel() {
  sc->ClickSound(AudioClipType::Click_Close_Window);
  energyAddWin->SetActive(false);
  coDay_.Stop();
}

bool AddCatEnergy::CanBuy() const {
  return jc->JweNow() >= JweChecker::GetUseCashByNum(GemSpend::Energy);
}

void AddCatEnergy::EnergyBuy() {
  if (jc->UseJwe(GemSpend::Energy)) {
    sc->ClickSound(AudioClipType::Effect_Possitive);
    gsl->data.energy += kBoughtAtOnce;
    buyEnergy->interactable = CanBuy();
    ce->ClickEffectShow(ClickEffect::kEnergyBought, buyEnergy->object().CanvasPosition());
  }
  // Needed after a purchase to redraw the count and, as 2 + 10 is above the cap, to end the
  // refill.
  Setting();
}

void AddCatEnergy::EnergyBuyWinSetting() {
  buyEnergy->interactable = CanBuy();
  // Must come before the ads are counted, as it sets the count back to 0 once the day is over.
  RefreshAdWindow();
  const int adsLeft = gsl->data.energyADMax - gsl->data.energyADCnt;
  adBtn->isOn = adBtn->btn->interactable = adsLeft > 0;
  adBtn->SetTextAdCnt(adsLeft);

  coDay_.Stop();
  if (energyAddWin->IsActive()) coDay_ = StartRoutine(RefillADPerDay(kPanelTick));
}

void AddCatEnergy::RefreshAdWindow() {
  PlayerData& data = gsl->data;
  // Whole hours passed are taken off, so half an hour in still reads 24 and the last hour reads 1;
  // at 24 hours it reaches 0 and the day ends.
  const int hoursLeft =
      data.energyADTime ? kAdWindowHours - static_cast<int>(Since(*data.energyADTime).TotalHours())
                        : 0;
  const bool running = hoursLeft > 0;
  energyRefillTimeBlank->SetActive(running);
  energyAdCntBlank->SetActive(!running);
  if (running) {
    energyRefillTime->SetText(Format(sm->GetLang("LeftAdTime"), hoursLeft));
  } else {
    data.energyADCnt = 0;
    data.energyADTime.reset();
  }
}

Routine AddCatEnergy::RefillADPerDay(float time) {
  co_await RealTime(time);
  EnergyBuyWinSetting();
}

}  // namespace tovalin
