#include "scenes/tools/BalanceSimulator.h"

#include "engine/Camera.h"
#include "engine/Scene.h"
#include "game/devtools/BalanceTest.h"
#include "game/foundation/money/CatMoneyDataManager.h"
#include "game/foundation/money/Money.h"
#include "game/foundation/save/TestCheck.h"
#include "game/progression/shop/PackageManager.h"
#include "game/progression/skills/SkillDataManager.h"
#include "game/progression/toys/ToyDecoDataManager.h"
#include "game/village/development/DevDataManager.h"
#include "scenes/kit/Kit.h"

namespace tovalin {

void BuildBalanceTestScene(Scene& scene) {
  scene.camera().background = palette::kCream;
  scene.Manager<TestCheck>();
  scene.Manager<Money>();
  scene.Manager<DevDataManager>();
  scene.Manager<SkillDataManager>();
  scene.Manager<ToyDecoDataManager>();
  scene.Manager<PackageManager>();
  scene.Manager<CatMoneyDataManagerTest>();
  auto& simulator = scene.Manager<BalanceTest>();
  // Without the player record, the balance shows nowhere and pays no income of its own, and the
  // development and skill files are never refitted: the simulator starts them afresh.
  scene.LeaveUnwired({"Money::money", "Money::secMoney", "Money::pointText", "Money::gsl",
                      "Money::moneyCalVal", "Money::cat", "Money::dev", "Money::cw", "Money::sqm",
                      "Money::qm", "DevDataManager::mcv", "DevDataManager::gsl",
                      "SkillDataManager::gsl"});

  const Panel screen = Kit(scene).Screen(Layer::Windows, "balance");
  const auto card = screen.Plate().Vertical().Pad(48).Gap(28).Width(860).At(kCenter);
  card.Label(Text::Title).Shows("Balance simulator");
  simulator.status = card.Paragraph().Named("status");
}

}  // namespace tovalin
