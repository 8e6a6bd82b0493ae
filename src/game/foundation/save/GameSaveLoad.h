#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include "engine/Component.h"
#include "game/foundation/save/PlayerData.h"
#include "platform/Notifications.h"

namespace tovalin {

class AddCatEnergy;
class BuyManager;
class CatDataManager;
class CatMoneyDataManager;
class CollectDataList;
class DevDataManager;
class GameDataManager;
class JweChecker;
class Login;
class MissionDataManager;
class Money;
class MoneyCalVal;
class OutingManager;
class PackageManager;
class QuitAlertManager;
class ReturnManager;
class SkillDataManager;
class StickerBuyDataManager;
class StringManager;
class TestCheck;
class ToyDecoDataManager;
class Tutorial;
class ZUVAdManager;

// Owns the player record and drives the save cycle. Its creation call, the first in the scene,
// loads all progress. From then on it saves on pause, on quit and eleven seconds after any save,
// stamps the time of leaving and schedules the reminder to come back.
class GameSaveLoad : public Component {
 public:
  using PlayerData = tovalin::PlayerData;
  using CashCouponData = tovalin::CashCouponData;

  static constexpr int kCreateOrder = -100;

  GameSaveLoad() { createOrder = kCreateOrder; }

  // Gives a record that was never loaded its defaults.
  void Init();
  void LoadGameData();
  bool IsLoaded() const { return loaded_; }

  // Writes the record, and with it any facility levels and gem payments that are not yet stored.
  void SaveGameData();

  // After a paid ad: uploads the cloud record if it is time to.
  void GameSave();

  void SaveReviewData();

  // Forgets the stored time of leaving, once the away reward is paid.
  void DelEndTime();

  // Whether the progress was last fitted to other balance tables than this build's.
  bool IsDataOutdated() const;

  // Whether leaving now would earn the away reward, and outings.
  bool EarnsWhileAway() const;
  bool HasOutingsWhileAway() const { return EarnsWhileAway() && data.catCnt > 0; }

  static std::string DateTimeToString(DateTime date);
  static std::optional<DateTime> StringToDateTime(std::string_view text);

  // The one-second real-time wait that routines share under a key.
  const Wait& GetDelay(std::string_view key);

  void InitQuitPush();
  void PreWarmQuitPush();
  void SetQuitPush();

  PlayerData data;
  CashCouponData dataCash;

  // While up, leaving the game (for an ad, or to share a picture) does not count as time away.
  bool isCapture = false;

  TestCheck* tc = nullptr;
  Money* money = nullptr;
  MoneyCalVal* mcv = nullptr;
  JweChecker* jc = nullptr;
  ToyDecoDataManager* tddm = nullptr;
  CatDataManager* cdm = nullptr;
  CollectDataList* cdl = nullptr;
  MissionDataManager* mdm = nullptr;
  SkillDataManager* sdm = nullptr;
  StickerBuyDataManager* sbdm = nullptr;
  BuyManager* bm = nullptr;
  CatMoneyDataManager* cmdm = nullptr;
  PackageManager* pm = nullptr;
  DevDataManager* ddm = nullptr;
  GameDataManager* gdm = nullptr;
  StringManager* stringManager = nullptr;
  AddCatEnergy* ace = nullptr;
  Tutorial* tuto = nullptr;
  ReturnManager* rm = nullptr;
  OutingManager* om = nullptr;
  QuitAlertManager* qam = nullptr;
  ZUVAdManager* mam = nullptr;
  Login* login = nullptr;

 private:
  REFERENCES(tc, money, mcv, jc, tddm, cdm, cdl, mdm, sdm, sbdm, bm, cmdm, pm, ddm, gdm,
             stringManager, ace, tuto, rm, om, qam, mam, login);

  void OnCreate() override;
  void OnFrame() override;
  void OnPause() override;
  void OnResume() override;
  void OnQuit() override;

  void SkipTutorial();
  void LoadManagers();
  void RefreshMoneyFields();
  PlayerData RecordToStore() const;
  void SaveOnLeaving();
  Routine Autosave();

  std::map<std::string, Wait, std::less<>> randomDelayPool_;
  Notification notification_;
  RoutineHandle autosave_;
  int saveTimmer_ = 0;   // Seconds since the last save.
  int devCntTmp_ = -1;   // `devCnt` as it was loaded.
  bool adSave_ = false;  // The ad count has caused its one upload of this run.
  bool loaded_ = false;
};

}  // namespace tovalin
