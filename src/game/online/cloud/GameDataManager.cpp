/*
 * Builds the cloud record from the live game for uploads and puts a received one back in its
 * place. An upload joins the account, the mail reward states and the fields that FillRecord
 * copies, and goes to Server. A restore runs in a fixed order: check the record, start loading the
 * main scene without letting it begin, apply and refresh the values, save them all, and then let
 * the scene start.
 */
#include "game/online/cloud/GameDataManager.h"

#include "engine/Object.h"
#include "engine/Runtime.h"
#include "engine/Scenes.h"
#include "game/foundation/boot/SceneNames.h"
#include "game/foundation/money/JweChecker.h"
#include "game/foundation/save/GameSaveLoad.h"
#include "game/online/account/User.h"
#include "game/online/backend/Server.h"
#include "game/online/cloud/CloudMapping.h"
#include "game/online/mail/ZUVMailRewardDataManager.h"
#include "game/progression/collection/CollectDataList.h"
#include "game/progression/missions/MissionDataManager.h"
#include "game/progression/shop/BuyManager.h"
#include "game/progression/shop/PackageManager.h"
#include "game/progression/skills/SkillDataManager.h"
#include "game/progression/stickers/StickerBuyDataManager.h"
#include "game/progression/toys/ToyDecoDataManager.h"
#include "game/village/cats/CatDataManager.h"
#include "game/village/development/DevDataManager.h"

namespace tovalin {

void GameDataManager::SaveDataToServer() {
  if (!User::Instance().IsSignedIn()) return;
  Server* server = Server::Instance();
  if (!server) return;  // The game is shutting down.
  const GameData data = GetDataForSave();
  server->SaveGameData(data.uid, data);
}

// The account part comes from User and is blank when there is no user, while the progress is
// filled in either way. Both gsl and mmrdm are used unchecked and must be set.
GameData GameDataManager::GetDataForSave() {
  const auto& user = User::Instance().mainUser;
  GameData data = user ? GameData(user->uid, user->email) : GameData();
  data.mailRewardStateList = mmrdm->RewardStatList();
  FillRecord(data, *gsl);
  return data;
}

bool GameDataManager::SettingDataLoaded(const std::optional<GameData>& data) {
  // Every reason to refuse is tested before the first change, so the live progress is still whole
  // when this returns false.
  if (!data || data->uid.empty() || !IsPlayable(*data, *gsl)) {
    if (loading) loading->SetActive(false);
    return false;
  }
  // Loading begins here, but the scene is held back until AllowActivation, so it cannot start on
  // progress that is half applied or not yet saved.
  runtime().scenes().LoadHeld(kMainScene);
  mmrdm->LoadData();
  mmrdm->SetRewardStatList(data->mailRewardStateList);
  ApplyRecord(*data, *gsl);
  // The flag is only believed beside a date, which another device does not have.
  if (data->reviewed) gsl->SaveReviewData();
  // ApplyRecord writes bare values, so what the managers derive from them has to be brought up to
  // date before the save.
  gsl->ddm->UpdateData(true);
  gsl->mdm->UpdateData(true);
  gsl->sdm->UpdateData(true);
  SaveEverything();
  runtime().scenes().AllowActivation();
  return true;
}

// The player record goes last: it names the account, so a restore that is cut short is not taken
// for a finished one.
void GameDataManager::SaveEverything() {
  gsl->cdl->SaveData();
  gsl->sdm->SaveData();
  gsl->mdm->SaveDataAll();
  gsl->tddm->SaveData();
  gsl->ddm->SaveData();
  gsl->cdm->SaveData();
  gsl->sbdm->SaveData();
  gsl->bm->SaveData();
  gsl->pm->SaveData();
  gsl->jc->SaveData();
  mmrdm->SaveData();
  gsl->SaveGameData();
}

void GameDataManager::ChangeSceneForBannedUser() { runtime().scenes().Load(kBannedScene); }

}  // namespace tovalin
