/*
 * Counts events on the quest rows, pays for finished levels and redraws the window and its alert
 * marks. A count comes in through `CheckReward` and a claim through `GetReward`; both change a row
 * of `cd`, call `Setting` to redraw everything from the data, and save. The view holds no state of
 * its own, so whatever changes a row, the stars or the language has to end in `Setting`. The row
 * of owned stickers is the exception to counting: it is worked out afresh from the packs.
 */
#include "game/progression/collection/CollectManager.h"

#include <algorithm>
#include <string>

#include "base/Format.h"
#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/foundation/interface/ClickEffect.h"
#include "game/foundation/money/Gems.h"
#include "game/foundation/money/MoneyCalVal.h"
#include "game/foundation/save/GameSaveLoad.h"
#include "game/foundation/sound/SoundClick.h"
#include "game/foundation/text/StringManager.h"
#include "game/progression/collection/CollectDataList.h"
#include "game/progression/collection/CollectRow.h"
#include "game/progression/missions/MissionCode.h"
#include "game/progression/missions/MissionDataManager.h"
#include "game/progression/stickers/StickerBuyDataManager.h"
#include "platform/Analytics.h"
#include "platform/Platform.h"

namespace tovalin {
namespace {

std::string Stars(int stars) { return "<sprite=7> " + std::to_string(stars); }

}  // namespace

void CollectManager::OnCreate() {
  collectWin->win->SetActive(false);
  collectWin->bg->SetActive(false);
  collectBtn->onClick.Add([this] { Open(); });
  collectWin->x->onClick.Add([this] { Close(); });
  for (int row = 0; row < std::ssize(collectWin->rewardBlanks); ++row) {
    collectWin->rewardBlanks[row].rewardBtn->onClick.Add([this, row] { GetReward(row); });
  }
}

void CollectManager::OnStart() {
  // This rewrites the sticker row, so it has to come before the first drawing.
  CheckStickerReward();
  Setting();
}

void CollectManager::CheckReward(CollectRow questId) { CheckReward(static_cast<int>(questId)); }

void CollectManager::CheckReward(int questId) {
  if (questId < 0 || questId >= std::ssize(cd->dataList)) return;
  ++cd->dataList[questId].now;
  Setting();
  cd->SaveData();
}

void CollectManager::GetReward(int questId) {
  if (questId < 0 || questId >= std::ssize(cd->dataList)) return;
  CollectData& row = cd->dataList[questId];
  // Only an enabled button leads here; a press that slipped through pays nothing.
  if (row.now < row.goal) return;
  sc->ClickSound(AudioClipType::Item_Money);
  ce->ClickEffectShow(ClickEffect::kGems,
                      collectWin->rewardBlanks[questId].rewardBtn->object().CanvasPosition());
  // The counter is never reset; the goal moves on instead and stays `questNum` times `level`. With
  // `questNum` 5 and a count of 12, the first claim moves the goal from 5 to 10, the second from
  // 10 to 15, and the third has to wait.
  ++row.level;
  row.goal += row.questNum;
  ++gsl->data.star;
  moneyCalVal->SetJewerly(GemEarn::CollectionReward);
  platform().analytics.LogEvent("Earn Cash By Collect", {{"questID: ", std::int64_t{questId}}});
  collectWin->starPoint->SetText(Stars(gsl->data.star));
  Setting();
  // The star is kept with the level it paid for, so that a crash loses neither.
  cd->SaveData();
  gsl->SaveGameData();
}

void CollectManager::Setting() {
  collectWin->starPoint->SetText(Stars(gsl->data.star));
  bool rewardWaits = false;
  // Views and rows are matched by index, and whichever list is shorter sets the limit.
  const int shown = std::min<int>(std::ssize(collectWin->rewardBlanks), std::ssize(cd->dataList));
  for (int i = 0; i < shown; ++i) {
    const CollectData& row = cd->dataList[i];
    RewardBlank& view = collectWin->rewardBlanks[i];
    view.rewardBtnTextTitle->SetText(sm->GetLang("GetReward"));
    view.level->SetText("Lv. " + std::to_string(row.level));
    view.rewardTitle->SetText(sm->GetLang(Format("CollectName{0}", i)));
    view.rewardDes->SetText(Format(sm->GetLang(Format("CollectDesc{0}", i)), row.goal));
    // Takes off what earlier levels used up. With `questNum` 5, level 3 and a count of 12 the bar
    // shows (12 - 10) / 5 = 0.4; counts beyond the goal are clamped to a full bar.
    const double done = static_cast<double>(row.now - row.questNum * (row.level - 1)) /
                        static_cast<double>(std::max(row.questNum, 1));
    view.bar->fill = static_cast<float>(std::clamp(done, 0.0, 1.0));
    view.rewardBtn->interactable = row.now >= row.goal;
    rewardWaits = rewardWaits || row.now >= row.goal;
  }

  // Has to run before the mission branch, as it sets the sticker mark for its own reason. The
  // branch then only adds to that mark and leaves it lit when a pack can be bought.
  const bool canBuy = CheckCanBuySticker();
  if (mdm->GetDescCode() == MissionCode::OpenWallpaperMaker) {
    const bool cleared = mdm->ClearCheck(mdm->curMissionID);
    if (!stickerEditorAlert->IsActive()) stickerEditorAlert->SetActive(!cleared);
    collectAlert->SetActive(!cleared);
  } else {
    collectAlert->SetActive(rewardWaits || canBuy);
  }
}

bool CollectManager::CheckCanBuySticker() {
  const bool canBuy = std::ranges::any_of(sbdm->stickerDataList, [this](const StickerData& pack) {
    return !pack.get && pack.star <= gsl->data.star;
  });
  stickerEditorAlert->SetActive(canBuy);
  return canBuy;
}

void CollectManager::CheckStickerReward() {
  auto& rows = cd->dataList;
  const int index = static_cast<int>(CollectRow::StickersOwned);
  if (index >= std::ssize(rows)) return;
  const int owned = static_cast<int>(std::ranges::count_if(
      sbdm->stickerDataList, [](const StickerData& pack) { return pack.get; }));
  CollectData& row = rows[index];
  row.now = owned;
  // With `questNum` 5 and 12 packs owned this gives level 3 and goal 15. The goal always ends up
  // above the count, so the row has nothing to claim right after this.
  row.level = owned / std::max(row.questNum, 1) + 1;
  row.goal = row.level * row.questNum;
  cd->SaveData();
}

void CollectManager::Open() {
  sc->ClickSound(AudioClipType::Click_Open_Window);
  Setting();
  collectWin->bg->SetActive(true);
  collectWin->win->SetActive(true);
}

void CollectManager::Close() {
  sc->ClickSound(AudioClipType::Click_Close_Window);
  // The gems of a reward burst from its row, and go with the window.
  ce->ClickEffectClear(ClickEffect::kGems);
  collectWin->bg->SetActive(false);
  collectWin->win->SetActive(false);
}

void CollectManager::ChangeText() {
  texts[0]->SetText(sm->GetLang("CollectTitle"));
  texts[1]->SetText(sm->GetLang("CollectStickerShop"));
  // The row captions are looked up in there, so they follow the new language too.
  Setting();
}

}  // namespace tovalin
