/*
 * Every frame, change or tap goes through Check, which updates the grade button, finds the
 * cheapest payable level and shows it. A tap first buys the level on the face, kept in `num`, and
 * then looks for the next offer; holding repeats that same tap through `hold_`. The face turns
 * only while `animEnd` is set, which QuickAnim relays from the animation, and `isOnPrev_` tells a
 * switch between faces from a return to rest.
 */
#include "game/village/development/QuickManager.h"

#include "base/Format.h"
#include "engine/motion/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/foundation/money/Money.h"
#include "game/foundation/money/MoneyTextUtil.h"
#include "game/foundation/save/GameSaveLoad.h"
#include "game/foundation/text/StringManager.h"
#include "game/village/development/CtrlWindow.h"
#include "game/village/development/DevDataManager.h"
#include "game/village/development/FacilityName.h"
#include "game/village/development/NextToDo.h"
#include "game/village/development/QuickSkillManager.h"
#include "game/village/development/ServiceQuickManager.h"

namespace tovalin {
namespace {

// With HoldRepeat's start delay of 0.5 seconds, the first repeat comes 1 second after the press,
// the next two at 1.5 and 2, three more at 0.1 second steps, and the rest every 0.02 seconds.
constexpr HoldRepeat::Pace kHoldPaces[] = {{0, 0.5, 0.5f}, {3, 0.1, 0.5f}, {6, 0.02, 0.15f}};

// So many taps within so many seconds bring up the hint.
constexpr int kHintTaps = 6;
constexpr double kTapMemorySeconds = 5;
constexpr double kHintSeconds = 1.5;

}  // namespace

QuickManager::QuickManager() : hold_(kHoldPaces) {}

// The routines that would have tidied up end here.
void QuickManager::OnDisable() {
  hold_.Stop();
  holdDownHint->SetActive(false);
  // CountTap starts the forgetting timer only when the count reaches 1, so a count left over from
  // before would have no timer.
  clickCnt_ = 0;
}

void QuickManager::Setting() {
  if (IsActive()) Check(Cause::Frame);
}

void QuickManager::SettingByChanged() {
  if (IsActive()) Check(Cause::Change);
}

void QuickManager::Check(Cause cause) {
  qsm->SetQuick(/*click=*/false);
  const bool anyBuilt = gsl->data.devCnt >= 0;
  quickWin->quickBtn->SetActive(anyBuilt);
  if (!anyBuilt || (cause == Cause::Tap && !RaiseShown())) return;

  const Offer offer = Cheapest();
  if (animEnd) TurnFace(offer, cause);
  // Fast repeats arrive while the click animation still runs and TurnFace is skipped. The text
  // must follow even so, because SettingText also moves `num`, the facility that the next tap
  // raises.
  if (cause == Cause::Change || (cause == Cause::Tap && !animEnd)) {
    SettingText(offer.facility, offer.Exists());
  }
  isOnPrev_ = offer.Exists();
}

bool QuickManager::RaiseShown() {
  PlayerData& data = gsl->data;
  const bool built = num >= 0 && num <= data.devCnt;
  data.quickNumDev = built ? num : data.devCnt;
  // The balance may have changed since the face was drawn, so the level is checked again before it
  // is bought.
  if (!built || !ddm->GetSkillClickable(num, DevTrack::Level)) return false;
  ctrlWin->SkillLevelUp(num, DevTrack::Level);
  quickWin->anim->Play("Click");
  return true;
}

QuickManager::Offer QuickManager::Cheapest() const {
  const auto cost = [this](int n) { return ddm->skillDataList[n].SkillNeedMoneyNow; };
  Offer offer;
  for (int n = 0; n <= gsl->data.devCnt; ++n) {
    if (!ddm->GetSkillClickable(n, DevTrack::Level)) continue;
    // On a tie the earlier facility stays: payable costs of 300, 120 and 120 offer facility 1,
    // with 3 choices.
    if (!offer.Exists() || Money::CompareLimitVal(cost(n), cost(offer.facility)) < 0) {
      offer.facility = n;
    }
    ++offer.choices;
  }
  return offer;
}

void QuickManager::TurnFace(const Offer& offer, Cause cause) {
  const bool able = offer.Exists();
  quickWin->quickBtn->interactable = able;

  const std::string_view rest = able ? "AbleIdle" : "UnableIdle";
  if (able != isOnPrev_) {
    quickWin->anim->Play(able ? "Able" : "Unable");
  } else if (quickWin->anim->IsIn(rest) || (!able && cause == Cause::Tap)) {
    return;
  } else {
    quickWin->anim->Play(rest);
  }
  if (able) quickWin->cntText->SetText(ToText(offer.choices));
  SettingText(offer.facility, able);
}

void QuickManager::SettingText(int facility, bool able) {
  // Without an offer the facility is -1, which is no index, so the face falls back to facility 0
  // and what it costs.
  num = std::max(facility, 0);
  quickWin->icon->picture = quickWin->iconList[num];
  quickWin->levelText->SetText(Format("Lv. {0}", ddm->GetSkillCurLevel(num, DevTrack::Level)));
  Label* name = able ? quickWin->todoName : quickWin->todoNameUnable;
  name->SetText(sm->GetLang(FacilityNameKey(num)));
  if (!able) {
    MoneyTextUtil::SetMoneyNonAlloc(quickWin->todoDescUnable, ddm->GetDevNeedMoney(num), "quick",
                                    /*withSprite=*/true);
  }
}

void QuickManager::ClickQuickBtn() {
  // Repeats of a hold come through here too, and they must not count towards the hint about
  // holding.
  if (!hold_.IsHeld()) CountTap();
  Check(Cause::Tap);
}

void QuickManager::DragStart() {
  hold_.Start(*this, *sc, [this] { ClickQuickBtn(); });
}

void QuickManager::CountTap() {
  if (!quickWin->quickBtn->interactable) return;
  ++clickCnt_;
  if (clickCnt_ == 1) StartRoutine(ForgetTaps());
  if (clickCnt_ == kHintTaps) StartRoutine(ShowHint());
}

Routine QuickManager::ForgetTaps() {
  co_await RealTime(kTapMemorySeconds);
  // A count that has reached the hint is left for ShowHint to clear; four taps, say, are forgotten
  // here.
  if (clickCnt_ < kHintTaps) clickCnt_ = 0;
}

Routine QuickManager::ShowHint() {
  holdDownHint->SetActive(true);
  co_await RealTime(kHintSeconds);
  holdDownHint->SetActive(false);
  clickCnt_ = 0;
}

void QuickManager::ChangeText() {
  sqm->RefreshSetting();
  sqm->quickWin->todoDesc->SetText(sm->GetLang("Build"));
  qsm->text->SetText(sm->GetLang("LevelUpDev1"));
  quickWin->todoDesc->SetText(sm->GetLang("LevelUp"));
  holdDownBtnText->SetText(sm->GetLang("HoldDown"));
  // Setting leaves a resting face alone, so only this call puts the new language on it.
  SettingByChanged();
}

}  // namespace tovalin
