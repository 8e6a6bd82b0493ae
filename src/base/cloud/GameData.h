#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>
#include "base/DateTime.h"
#include "base/Fields.h"
#include "base/cloud/RewardState.h"
#include "base/cloud/TutorialStep.h"

namespace tovalin {

struct SkinDataForDB {
  int catID = 0;
  std::vector<int> skinNum;
  std::vector<int> decoNum;
  bool rare = false;

  FIELDS(catID, skinNum, decoNum, rare)
};

struct CatDataForDB {
  int catID = 0;
  int catCnt = 0;
  int catInPocket = 0;
  SkinDataForDB catSkinSetted;  // Without part numbers while nothing is on offer.
  std::vector<SkinDataForDB> catSkinList;

  FIELDS(catID, catCnt, catInPocket, catSkinSetted, catSkinList)
};

struct SkillDataListForDB {
  std::vector<int> curLevelList;
  int catEffectCnt = 0;

  FIELDS(curLevelList, catEffectCnt)
};

// The whole progress of a player, as it travels to and from the backend. Most fields mirror the one
// of the same name in the player record or a data manager. It lives below the game so that the
// backend reads a record with this same type, and checks it with the game's own check.
struct GameData {
  using Stamp = std::optional<DateTime>;

  GameData() = default;
  GameData(std::string uid, std::string email) : uid(std::move(uid)), email(std::move(email)) {}

  std::string uid;
  std::string email;
  int adCntSaved = 0;
  bool reviewed = false;
  std::string version;
  float money = 0;  // The balance, at unit `a`.
  std::uint32_t a = 0;
  float moneySec = 0;  // The income per second, at unit `aSec`.
  std::uint32_t aSec = 0;
  TutorialStep tutoNum{};
  int point = 0;
  int cash = 0;
  int star = 0;
  int outingFinishCat = 0;
  int incomeMinMax = 120;
  int gameEndMinMax = 120;
  Stamp gameEndLetter;
  Stamp gameEndLetterEffect;
  Stamp gameEndLetterEffect2;
  Stamp gameEndTime;
  Stamp gameEndTimeOm;
  Stamp energyTime;
  Stamp outingTime;
  Stamp cashTime;
  Stamp toyBoxTime;
  Stamp energyADTime;
  int energyADCnt = 0;
  int adCnt = 0;
  int energy = 0;
  int catCnt = 0;
  int catOpenNum = 0;  // Always 0.
  int devCnt = 0;
  int quickNumDev = 0;
  int boxFreeCnt = 0;
  int boxCashCnt = 0;
  bool changeIDfinised = false;
  std::vector<int> collectLevel;
  std::vector<int> collectGoal;
  std::vector<int> collectCnt;
  std::vector<CatDataForDB> catData;
  std::vector<int> stickerBuy;  // The numbers of the owned packs.
  std::vector<SkillDataListForDB> devData;
  std::vector<int> toyPartsList;
  std::vector<bool> toyOnOffList;
  std::vector<int> toyLevelList;
  std::vector<int> decoPartsList;
  std::vector<bool> decoOnOffList;
  std::vector<int> decoLevelList;
  std::vector<int> skillDataList;  // The skills' levels.
  std::vector<int> jweCheckList;
  std::vector<int> jweUsedList;
  std::vector<int> buyList;  // The granted products.
  int curMissionID = 0;
  int clickCntCatMoneyMission = 0;
  std::vector<int> canDoItAgainActCntList;
  int missionDevCnt = 1;  // The facilities that the first mission asks for.
  int cashCouponCnt1 = 0;
  int cashCouponCnt2 = 0;
  std::vector<RewardState> mailRewardStateList;

  FIELDS(uid, email, adCntSaved, reviewed, version, money, a, moneySec, aSec, tutoNum, point, cash,
         star, outingFinishCat, incomeMinMax, gameEndMinMax, gameEndLetter, gameEndLetterEffect,
         gameEndLetterEffect2, gameEndTime, gameEndTimeOm, energyTime, outingTime, cashTime,
         toyBoxTime, energyADTime, energyADCnt, adCnt, energy, catCnt, catOpenNum, devCnt,
         quickNumDev, boxFreeCnt, boxCashCnt, changeIDfinised, collectLevel, collectGoal,
         collectCnt, catData, stickerBuy, devData, toyPartsList, toyOnOffList, toyLevelList,
         decoPartsList, decoOnOffList, decoLevelList, skillDataList, jweCheckList, jweUsedList,
         buyList, curMissionID, clickCntCatMoneyMission, canDoItAgainActCntList, missionDevCnt,
         cashCouponCnt1, cashCouponCnt2, mailRewardStateList)
};

}  // namespace tovalin
