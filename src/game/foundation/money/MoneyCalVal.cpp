/*
 * Turns the player record, the facility rows and the skill and toy factors into the income per
 * second, the visit and outing payments and the next cat's price. The results stay in public
 * fields, so they are only as fresh as the last call that worked them out. Each `ChangeValue...`
 * method therefore reruns just the sums that its change touches, and hands a changed income on to
 * `Money::SetSecMoney`. The gem and cat setters end in `SetJwe`, which redraws the status line
 * from the record.
 */
#include "game/foundation/money/MoneyCalVal.h"

#include <algorithm>
#include "game/coats/windows/CatAddBtn.h"
#include "game/coats/windows/CatWindow.h"
#include "game/foundation/money/CatMoneyDataManager.h"
#include "game/foundation/money/JweChecker.h"
#include "game/foundation/money/Money.h"
#include "game/foundation/save/GameSaveLoad.h"
#include "game/progression/collection/CollectManager.h"
#include "game/progression/collection/CollectRow.h"
#include "game/progression/skills/SkillDataManager.h"
#include "game/progression/toys/ToyDecoDataManager.h"
#include "game/village/development/DevDataManager.h"
#include "game/village/development/DevWindow.h"
#include "game/village/development/QuickManager.h"

namespace tovalin {
namespace {

constexpr int kVisitsPerOuting = 50;

// A number outside the list, negative ones included, counts as not made, so callers may pass any.
bool IsMade(const std::vector<int>& levels, int num) {
  return num >= 0 && num < std::ssize(levels) && levels[num] > 0;
}

}  // namespace

void MoneyCalVal::InitStart() {
  Init();
  money->SetSecMoney();
}

void MoneyCalVal::Init() {
  PriceNextCat();
  dev->SetAlert();
  catWin->SettingFirst();
}

LimitVal MoneyCalVal::FacilityIncome() const {
  LimitVal sum;
  // `devCnt` is the highest facility number and not a count: at 0, facility 0 still earns.
  for (int devNum = 0; devNum <= gsl->data.devCnt; ++devNum) {
    sum = Money::LimitValCal(/*add=*/true, sum, ddm->GetDevMakeMoney(devNum));
  }
  return sum;
}

LimitVal MoneyCalVal::GetMoneySec(bool /*withEffect*/) {
  const LimitVal income = FacilityIncome();
  // Passing the sum on saves both methods from adding up all facilities again.
  EarnMoneyCat(income);
  EarnMoneyCatByOuting(income);
  return income;
}

LimitVal MoneyCalVal::EarnMoneyCat(std::optional<LimitVal> income) {
  const LimitVal base = income ? income->Normalized() : FacilityIncome();
  catMoney = base.Times(Decimal(sdm->GetValueBySkill(SkillId::CatMoney)) *
                        Decimal(tddm->GetToyPercent(ToyId::VisitMoney)));
  catMoneyX2 = catMoney.Times(2);
  return catMoney;
}

LimitVal MoneyCalVal::EarnMoneyCatByOuting(std::optional<LimitVal> income) {
  const LimitVal base = income ? income->Normalized() : FacilityIncome();
  // The visit toy has no part here. With every factor at 1, an income of 2 makes an outing worth
  // 100.
  catOutingMoney = base.Times(kVisitsPerOuting * Decimal(sdm->GetValueBySkill(SkillId::CatMoney)) *
                              Decimal(tddm->GetToyPercent(ToyId::Outing1)) *
                              Decimal(tddm->GetToyPercent(ToyId::Outing2)));
  return catOutingMoney;
}

void MoneyCalVal::PriceNextCat() {
  const std::vector<LimitVal>& prices = cmdm->catMoney;
  // Past the end of the table the last price holds: with 10 prices, 12 cats read row 9. An empty
  // table makes `at` throw.
  needToMakeCat = prices.at(std::min<std::size_t>(gsl->data.catCnt, prices.size() - 1));
  needToMakeCatWithEffect = needToMakeCat.Times(Decimal(sdm->GetValueBySkill(SkillId::CatPrice)));
  for (CatAddBtn* button : catBtnList) button->ChangeNeedText(needToMakeCatWithEffect);
}

bool MoneyCalVal::GetCatClickable() const { return money->CanAfford(needToMakeCatWithEffect); }

void MoneyCalVal::ChangeValueByAddingCat() {
  // The factor must be in the facility rows before `SetSecMoney` asks for a new income.
  ddm->ChangeMakeValueByAddingCat(Decimal(earnMoneyCatTimes));
  PriceNextCat();
  money->SetSecMoney();
}

void MoneyCalVal::UpdateDdmByAddingCat() {
  // Factors compound, so two cats give 1.75 * 1.75 = 3.0625. Run on rows that already hold them,
  // this would multiply them in twice.
  for (int cat = 0; cat < gsl->data.catCnt; ++cat) {
    ddm->ChangeMakeValueByAddingCat(Decimal(earnMoneyCatTimes));
  }
}

void MoneyCalVal::ChangeValueByToy(int num) {
  if (!IsMade(tddm->toyLevelList, num)) return;
  if (num == ToyId::Income1 || num == ToyId::Income2) money->SetSecMoney();
  if (num == ToyId::BubblePaysDouble || num == ToyId::VisitMoney) EarnMoneyCat();
  if (num == ToyId::Outing1 || num == ToyId::Outing2) EarnMoneyCatByOuting();
}

void MoneyCalVal::ChangeValueByDeco(int num) {
  if (IsMade(tddm->decoLevelList, num)) money->SetSecMoney();
}

void MoneyCalVal::ChangeValueBySkill(int skillID) {
  if (skillID == SkillId::FacilityIncome) money->SetSecMoney();
  // Called for the two payments it refreshes; the income it returns is not needed.
  if (skillID == SkillId::CatMoney) GetMoneySec();
  if (skillID == SkillId::LevelUpCost) qm->SettingByChanged();
  if (skillID == SkillId::CatPrice) PriceNextCat();
}

void MoneyCalVal::SetPoint(int point) {
  gsl->data.point = point;
  SetJwe();
}

void MoneyCalVal::SetCatCnt(int catCnt) {
  gsl->data.catCnt = catCnt;
  SetJwe();
}

void MoneyCalVal::SetJwe() { money->PointSet(gsl->data.catCnt, gsl->data.point); }

bool MoneyCalVal::SetJewerly(bool add, int btnNum, int jwe) {
  if (jwe > 0) {
    if (!add) return false;
    jc->AddJweByCoupon(jwe);
  } else if (add) {
    jc->AddEarn(GemEarn{btnNum});
  } else {
    // A refused payment leaves before the collection check and the status line, so neither sees a
    // purchase that did not happen.
    if (!jc->UseJwe(GemSpend{btnNum})) return false;
    cm->CheckReward(CollectRow::GemSpendings);
  }
  SetJwe();
  return true;
}

}  // namespace tovalin
