/*
 * Runs a pool of bubbles in which `isOn` tells the waiting ones from the free ones. `MakeMoneyPop`
 * takes a free bubble or builds one, and from there either a tap or the countdown in `AutoRemove`
 * switches it off. Both ways can end in `Pay`, which shows the amount and adds it to the balance.
 */
#include "game/foundation/money/MoneyPopManager.h"

#include <algorithm>

#include "engine/Runtime.h"
#include "engine/Scenes.h"
#include "engine/draw/Particles.h"
#include "game/foundation/money/Money.h"
#include "game/foundation/money/MoneyCalVal.h"
#include "game/foundation/money/MoneyPop.h"
#include "game/foundation/money/TextUpManager.h"
#include "game/progression/missions/MissionCode.h"
#include "game/progression/missions/MissionManager.h"
#include "game/progression/toys/ToyDecoDataManager.h"

namespace tovalin {

void MoneyPopManager::OnCreate() { StartRoutine(AutoRemove()); }

void MoneyPopManager::MakeMoneyPop(Vec2 catPos) {
  MoneyPop& pop = FreePop();
  pop.isOn = true;
  pop.secForAutoRemoved = delayForAutoRemoved;
  pop.object().SetWorldPosition(catPos);
  pop.bubble->SetActive(true);
}

MoneyPop& MoneyPopManager::FreePop() {
  const auto free = std::ranges::find(popList, false, &MoneyPop::isOn);
  if (free != popList.end()) return **free;
  MoneyPop& pop =
      *Instantiate(runtime().scenes().FindTemplate(kTemplate), object()).Get<MoneyPop>();
  // The id is taken before the bubble joins the list, so it equals its index there.
  pop.id = static_cast<int>(popList.size());
  popList.push_back(&pop);
  return pop;
}

void MoneyPopManager::ClickMoneyPop(Vec2 transPosition, MoneyPop* pop) {
  // `Remove` clears `isOn` before the payment, so a second tap on the same bubble ends here and
  // pays nothing.
  if (!pop->isOn) return;
  Remove(*pop);
  pop->popEffect->Restart();
  Pay(transPosition);
}

Routine MoneyPopManager::AutoRemove() {
  for (;;) {
    for (MoneyPop* pop : popList) {
      if (pop->isOn && --pop->secForAutoRemoved <= 0) Expire(*pop);
    }
    co_await RealTime(1);
  }
}

void MoneyPopManager::Expire(MoneyPop& pop) {
  Remove(pop);
  // With this toy at level 0 the bubble just vanishes. Otherwise the effect plays even when the
  // draw below pays nothing.
  if (mcv->tddm->toyLevelList[ToyId::Income2] == 0) return;
  pop.popEffect->Restart();
  if (!Lucky(ToyId::BubblePaysItself)) return;
  Pay(pop.WorldPosition());
  missionManager->MissionClearCheck(MissionCode::CollectBubble, 0, 1);
}

void MoneyPopManager::Remove(MoneyPop& pop) {
  pop.isOn = false;
  pop.bubble->SetActive(false);
}

void MoneyPopManager::Pay(Vec2 where) {
  // Drawn once and used twice, so the floating text and the payment agree.
  const bool isX2 = Lucky(ToyId::BubblePaysDouble);
  textUpManager->ShowTextUpEffect(where, isX2);
  money->MoneyUpFunc(isX2 ? mcv->catMoneyX2 : mcv->catMoney, /*add=*/true);
}

bool MoneyPopManager::Lucky(int toy) const {
  return random().Value() <= mcv->tddm->GetToyPercent(toy);
}

}  // namespace tovalin
