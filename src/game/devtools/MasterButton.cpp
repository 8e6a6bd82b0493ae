/*
 * Gives one control its behaviour from `btnNum` when it starts. Numbers that stand for a flag bind
 * the toggle to it, numbers that stand for an action bind the button to `Act`, and other numbers
 * bind nothing. `Act` then works directly on the live balance, save data and managers, so its
 * effects are those of real play. A new action needs its number both in the list of `OnStart` and
 * in `Act`.
 */
#include "game/devtools/MasterButton.h"

#include <cstdio>
#include "base/Decimal.h"
#include "base/Utf8.h"
#include "engine/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Toggle.h"
#include "game/foundation/money/JweChecker.h"
#include "game/foundation/money/Money.h"
#include "game/foundation/money/MoneyCalVal.h"
#include "game/foundation/save/GameSaveLoad.h"
#include "game/foundation/save/TestCheck.h"
#include "game/progression/letters/LetterClick.h"
#include "game/progression/letters/LetterManager.h"
#include "game/progression/missions/MissionCode.h"
#include "game/progression/missions/MissionManager.h"
#include "game/progression/skills/SkillDataManager.h"
#include "game/progression/toys/ToyDecoDataManager.h"
#include "game/village/development/DevDataManager.h"
#include "platform/Links.h"
#include "platform/Platform.h"
#include "platform/Settings.h"

namespace tovalin {
namespace {

constexpr float kAdLetterSeconds = 300;

// "[3] 12.345B ": the row's own index, its income with three decimals and the character whose code
// is 65 plus its unit: A for unit 0, and on beyond Z for the larger units.
std::string IncomeLine(int row, LimitVal income) {
  // The size limit cuts an overlong number short instead of writing past the buffer.
  char mantissa[32];
  std::snprintf(mantissa, sizeof mantissa, "%.3f", income.num);
  std::string line = "[" + std::to_string(row) + "] " + mantissa;
  AppendCharacter(line, U'A' + income.a);
  return line + " \n";
}

}  // namespace

void MasterButton::OnStart() {
  // The toggle takes the flag's value before the listener is added, so only later changes are
  // written back. The listener keeps a pointer into `tc`, which must therefore live as long as the
  // toggle can change.
  if (bool* flag = Flag()) {
    if (!toggle) return scene().Report("MasterButton::toggle is not wired");
    toggle->SetOn(*flag);
    toggle->onValueChanged.Add([flag](bool on) { *flag = on; });
    return;
  }
  // Numbers outside this list, such as the default -1, leave the button without a listener.
  switch (DevAction{btnNum}) {
    case DevAction::Resources:
    case DevAction::DoubleCoins:
    case DevAction::Parts:
    case DevAction::UnitJump:
    case DevAction::Boxes:
    case DevAction::IncomeList:
    case DevAction::RefreshFacilities:
    case DevAction::EmptyCoins:
    case DevAction::StorePage:
    case DevAction::AdLetterWithoutAd:
    case DevAction::AdLetter:
    case DevAction::FreeLetter:
      break;
    default:
      return;
  }
  // The button, toggle and label are not among the `REFERENCES`, since a control needs only some
  // of them; the ones this number uses are checked here.
  if (!btn) return scene().Report("MasterButton::btn is not wired");
  if (DevAction{btnNum} == DevAction::IncomeList && !devMakeNowtext) {
    return scene().Report("MasterButton::devMakeNowtext is not wired");
  }
  btn->onClick.Add([this] { Act(); });
}

// Null means that the number is not a switch, which is how `OnStart` tells the two kinds apart.
bool* MasterButton::Flag() const {
  switch (DevAction{btnNum}) {
    case DevAction::SignInSwitch:
      return &tc->loginCheck;
    case DevAction::TutorialSwitch:
      return &tc->tutoTest;
    case DevAction::LoadTestSwitch:
      return &tc->loadTest;
    case DevAction::SaveFunctionSwitch:
      return &tc->saveFunctionOn;
    case DevAction::BanCheckSwitch:
      return &tc->banCheck;
    default:
      return nullptr;
  }
}

void MasterButton::Act() {
  Money& money = *mcv->money;
  // Read before anything changes: doubling adds exactly this amount and emptying takes exactly
  // this amount away.
  const LimitVal balance = money.GetMoney();
  switch (DevAction{btnNum}) {
    case DevAction::Resources:
      gsl->data.star += kStars;
      gsl->jc->jweCheckList[static_cast<int>(GemEarn::ThanksGift)] += kThanksGifts;
      gsl->jc->AddEarn(GemEarn::ThanksGift);
      mcv->SetPoint(kSkillPoints);
      break;
    case DevAction::DoubleCoins:
      money.MoneyUpFunc(Decimal(balance.num), /*add=*/true, balance.a);
      break;
    case DevAction::Parts:
      // Taken by reference, so the stored counts themselves rise.
      for (int& parts : gsl->tddm->toyPartsList) parts += kParts;
      for (int& parts : gsl->tddm->decoPartsList) parts += kParts;
      break;
    case DevAction::UnitJump:
      // Adds 1 in a unit 25 above the present one: a balance in unit 2 receives 1 of unit 27.
      money.MoneyUpFunc(Decimal(1), /*add=*/true, balance.a + kUnitJump);
      break;
    case DevAction::Boxes:
      ++gsl->data.boxCashCnt;
      ++gsl->data.boxFreeCnt;
      break;
    case DevAction::IncomeList:
      ShowIncomeList();
      break;
    case DevAction::RefreshFacilities:
      ddm->UpdateData(false);
      break;
    case DevAction::EmptyCoins:
      money.MoneyUpFunc(Decimal(balance.num), /*add=*/false, balance.a);
      break;
    case DevAction::StorePage:
      platform().links.OpenUrl(platform().settings.Text("links.store"));
      break;
    case DevAction::AdLetterWithoutAd:
      PayAdLetterWithoutAd();
      break;
    case DevAction::AdLetter:
      // Counted by hand, as in `PayAdLetterWithoutAd`, because no ad is shown here to lead to the
      // payment.
      ++gsl->data.adCnt;
      // Without its window open, the letter would pay what it was last worked out to be.
      lm->WorkOutMoney(LetterPanel::Ad);
      lm->GetMoneyEffectFromLetter();
      lm->mm->MissionClearCheck(MissionCode::CollectAdLetter, 0, 1);
      break;
    case DevAction::FreeLetter:
      // Worked out first here too, so that the payment follows the present income.
      lm->WorkOutMoney(LetterPanel::Free);
      lm->GetMoneyFromLetter();
      break;
    default:
      break;
  }
}

// Lists every development row, built or not.
void MasterButton::ShowIncomeList() {
  // The label's own visibility is the state: a tap hides a shown list, and the next one builds it
  // anew. An open list does not follow later changes in income.
  Object& label = devMakeNowtext->object();
  if (label.activeSelf()) {
    label.SetActive(false);
    return;
  }
  label.SetActive(true);
  std::string list;
  for (int row = 0; row < ddm->GetSkillDataListCount(); ++row) {
    list += IncomeLine(row, ddm->skillDataList[row].devMakeMoneyNow);
  }
  devMakeNowtext->SetText(list);
}

// Works out the letter itself instead of going through the letter manager's payment, then reports
// the mission and counts the ad as the other ad letter does.
void MasterButton::PayAdLetterWithoutAd() {
  const LimitVal income = mcv->GetMoneySec();
  const ToyDecoDataManager& toys = *gsl->tddm;
  // With an income of 2, a skill value of 1.5 and toy factors of 1 and 1.2, this is 2 * 300 * 1.5
  // * 1 * 1.2 = 1080. The unit stays out of the product and is handed over beside it.
  const Decimal amount = Decimal(income.num) * Decimal(kAdLetterSeconds) *
                         Decimal(gsl->sdm->GetValueBySkill(SkillId::LetterMoney)) *
                         Decimal(toys.GetToyPercent(ToyId::AdLetter1)) *
                         Decimal(toys.GetToyPercent(ToyId::AdLetter2));
  mcv->money->MoneyUpFunc(amount, /*add=*/true, income.a);
  lm->mm->MissionClearCheck(MissionCode::CollectAdLetter, 0, 1);
  ++gsl->data.adCnt;
}

}  // namespace tovalin
