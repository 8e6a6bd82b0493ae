#pragma once

#include <optional>
#include <vector>
#include "engine/Component.h"
#include "game/foundation/money/Gems.h"
#include "game/foundation/money/LimitVal.h"

namespace tovalin {

class CatAddBtn;
class CatMoneyDataManager;
class CatWindow;
class CollectManager;
class DevDataManager;
class DevWindow;
class GameSaveLoad;
class JweChecker;
class Money;
class QuickManager;
class SkillDataManager;
class ToyDecoDataManager;

// Works out what follows from the state of the village: the income per second, what a visit and an
// outing pay, and the price of the next cat. Whoever changes that state tells it.
class MoneyCalVal : public Component {
 public:
  void InitStart();
  void Init();

  // The income per second. Brings the visit money and the outing money up to date as well.
  LimitVal GetMoneySec(bool withEffect = true);

  // Both start from the given income per second, or else from the facilities'.
  LimitVal EarnMoneyCat(std::optional<LimitVal> income = {});
  LimitVal EarnMoneyCatByOuting(std::optional<LimitVal> income = {});

  void ChangeValueByToy(int num);
  void ChangeValueByDeco(int num);
  void ChangeValueBySkill(int skillID);
  // After the new cat has been counted in the player record.
  void ChangeValueByAddingCat();
  // Applies every cat's factor again to facility rows that were rebuilt.
  void UpdateDdmByAddingCat();

  bool GetCatClickable() const;

  // Each rewrites the status line.
  void SetPoint(int point);
  void SetCatCnt(int catCnt);
  void SetJwe();

  // With `jwe` above 0, credits that many gems; otherwise `btnNum` is the `GemEarn` to count or the
  // `GemSpend` to pay for. False when refused.
  bool SetJewerly(bool add, int btnNum, int jwe);
  void SetJewerly(GemEarn kind) { SetJewerly(true, static_cast<int>(kind), 0); }
  [[nodiscard]] bool SetJewerly(GemSpend kind) {
    return SetJewerly(false, static_cast<int>(kind), 0);
  }

  float earnMoneyCatTimes = 1.75f;  // Every cat multiplies all incomes by this.

  LimitVal catMoney;  // What a money bubble pays.
  LimitVal catMoneyX2;
  LimitVal catOutingMoney;
  LimitVal needToMakeCat;            // The next cat's price in the table,
  LimitVal needToMakeCatWithEffect;  // and after the skill's discount: the one that is paid.

  std::vector<CatAddBtn*> catBtnList;  // The invitation window's builder adds its buttons.

  GameSaveLoad* gsl = nullptr;
  Money* money = nullptr;
  JweChecker* jc = nullptr;
  DevDataManager* ddm = nullptr;
  ToyDecoDataManager* tddm = nullptr;
  SkillDataManager* sdm = nullptr;
  CatMoneyDataManager* cmdm = nullptr;
  CollectManager* cm = nullptr;
  QuickManager* qm = nullptr;
  CatWindow* catWin = nullptr;
  DevWindow* dev = nullptr;

 private:
  REFERENCES(gsl, money, jc, ddm, tddm, sdm, cmdm, cm, qm, catWin, dev);

  LimitVal FacilityIncome() const;
  void PriceNextCat();
};

}  // namespace tovalin
