#pragma once

#include <array>
#include <vector>

#include "engine/Component.h"

namespace tovalin {

class Button;
class ClickEffect;
class CollectDataList;
class GameSaveLoad;
class Image;
class Label;
class MissionDataManager;
class MissionManager;
class MoneyCalVal;
class SoundClick;
class StickerBuyDataManager;
class StringManager;
enum class CollectRow;

// One row of a list of rewards: a quest row of the collection window.
struct RewardBlank {
  Label* rewardTitle = nullptr;
  Label* level = nullptr;
  Label* rewardDes = nullptr;
  Label* rewardBtnTextTitle = nullptr;
  Button* rewardBtn = nullptr;
  Image* bar = nullptr;  // Filled by the share of the current level that is done.
};

// The collection window, as the scene holds it.
class CollectWindow : public Component {
 public:
  Object* win = nullptr;
  Button* x = nullptr;
  Object* bg = nullptr;
  Label* starPoint = nullptr;
  std::vector<RewardBlank> rewardBlanks;  // Row view i shows quest row i.

 private:
  REFERENCES(win, x, bg, starPoint);
};

// Counts the collection quests and runs their window. Each reward pays a star, which buys
// stickers, and gems.
class CollectManager : public Component {
 public:
  static constexpr int kRewardGems = 10;

  // Counts one event on a row. Counts past the goal wait for the player to claim them.
  void CheckReward(CollectRow questId);
  void CheckReward(int questId);
  // Pays one level of a row; its button is enabled only while the counter has reached the goal.
  void GetReward(int questId);
  void Setting();
  // Whether a sticker pack not yet owned costs no more stars than the player has. Lights the mark
  // on the way into the sticker shop to match.
  bool CheckCanBuySticker();
  // The sticker row counts the packs owned, and its level follows from that.
  void CheckStickerReward();
  void Open();
  void Close();
  void ChangeText();

  Object* stickerEditorAlert = nullptr;
  StickerBuyDataManager* sbdm = nullptr;
  ClickEffect* ce = nullptr;
  MissionManager* mm = nullptr;
  MissionDataManager* mdm = nullptr;
  GameSaveLoad* gsl = nullptr;
  MoneyCalVal* moneyCalVal = nullptr;
  CollectDataList* cd = nullptr;
  CollectWindow* collectWin = nullptr;
  Button* collectBtn = nullptr;
  SoundClick* sc = nullptr;
  StringManager* sm = nullptr;
  Object* collectAlert = nullptr;
  std::array<Label*, 2> texts{};  // The title, and the caption of the way into the sticker shop.

 private:
  REFERENCES(stickerEditorAlert, sbdm, ce, mm, mdm, gsl, moneyCalVal, cd, collectWin, collectBtn,
             sc, sm, collectAlert, texts);

  void OnCreate() override;
  void OnStart() override;
};

}  // namespace tovalin
