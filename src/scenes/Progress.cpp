/*
 * Asks the scene for its managers of saving, money, cats, missions and shop, in six batches, and
 * sets nothing on them. The batches run from top to bottom, with `TestCheck` and `GameSaveLoad`
 * requested before the managers of money and progress.
 */
#include "scenes/Progress.h"

#include "engine/Scene.h"
#include "game/foundation/money/CatMoneyDataManager.h"
#include "game/foundation/money/JweChecker.h"
#include "game/foundation/money/Money.h"
#include "game/foundation/money/MoneyCalVal.h"
#include "game/foundation/save/GameSaveLoad.h"
#include "game/foundation/save/TestCheck.h"
#include "game/foundation/text/StringManager.h"
#include "game/online/account/User.h"
#include "game/online/cloud/GameDataManager.h"
#include "game/online/mail/ZUVMailRewardDataManager.h"
#include "game/progression/collection/CollectDataList.h"
#include "game/progression/missions/MissionDataManager.h"
#include "game/progression/shop/BuyManager.h"
#include "game/progression/shop/PackageManager.h"
#include "game/progression/skills/SkillDataManager.h"
#include "game/progression/stickers/StickerBuyDataManager.h"
#include "game/progression/toys/ToyDecoDataManager.h"
#include "game/village/cats/CatDataManager.h"
#include "game/village/cats/SpecialCatDataManager.h"
#include "game/village/development/DevDataManager.h"

namespace tovalin {
namespace {

// Folds over the comma operator, which calls `Manager` for the types from left to right: `<Money,
// MoneyCalVal, JweChecker>` requests `Money` first. The order within a list is therefore the order
// of the requests. The returned references are dropped, and an empty list would do nothing.
template <class... Managers>
void AddManagers(Scene& scene) {
  (scene.Manager<Managers>(), ...);
}

}  // namespace

void BuildProgress(Scene& scene) {
  AddManagers<TestCheck, GameSaveLoad, PlayerStoredData, StringManager, User, GameDataManager>(
      scene);
  AddManagers<Money, MoneyCalVal, JweChecker>(scene);
  AddManagers<CatMoneyDataManager, CatMoneyDataManagerTest, CatPercentDataManager>(scene);
  AddManagers<DevDataManager, CatDataManager, SpecialCatDataManager, ToyDecoDataManager>(scene);
  AddManagers<MissionDataManager, SkillDataManager, CollectDataList, StickerBuyDataManager>(scene);
  AddManagers<BuyManager, PackageManager, ZUVMailRewardDataManager>(scene);
}

}  // namespace tovalin
