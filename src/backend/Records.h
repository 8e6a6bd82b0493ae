#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/DateTime.h"
#include "base/Fields.h"

// The records that travel between the game and its backend, as JSON keyed by field name.

namespace tovalin {

// A user as the game registers it. The password is never kept, so it reads back empty.
struct UserRecord {
  std::string nickname;
  int loginType = 0;
  std::string uid;
  std::string email;  // The games-service player id, or "Anony".
  std::string pw;
  std::string deviceModel;
  std::string deviceName;
  int deviceType = 0;
  std::string deviceOS;
  std::uint64_t createDate = 0;

  FIELDS(nickname, loginType, uid, email, pw, deviceModel, deviceName, deviceType, deviceOS,
         createDate)
};

struct GoodsRecord {
  std::string uid;
  int coin = 0;
  std::vector<int> item;

  FIELDS(uid, coin, item)
};

// What a coupon gives; `money` coins at unit `a`, that is money × 1000^a.
struct CouponGift {
  int box0 = 0;   // Paid toy boxes.
  int box1 = 0;   // Free toy boxes.
  int cash0 = 0;  // One-hour income coupons.
  int cash1 = 0;  // Twelve-hour income coupons.
  int gem = 0;
  int money = 0;
  int a = 0;
};

// The answer to a redemption. An empty `tid` refuses it, and then nothing is given.
struct CouponReply {
  std::string uid;
  std::string tid;
  int box0 = 0;
  int box1 = 0;
  int cash0 = 0;
  int cash1 = 0;
  int gem = 0;
  int money = 0;
  int a = 0;
  int givecheck = 0;  // 1 when given.

  FIELDS(uid, tid, box0, box1, cash0, cash1, gem, money, a, givecheck)
};

// An account as the authentication service shows it. `createDate` is in milliseconds since 1970,
// and `player` is the games-service player that signs in to it, or empty for an anonymous one.
struct AccountReply {
  std::string uid;
  std::uint64_t createDate = 0;
  std::string player;

  FIELDS(uid, createDate, player)
};

// A completed sign-in. The token goes with every later request, as "Authorization: Bearer ...".
struct SignInReply {
  std::string uid;
  std::uint64_t createDate = 0;
  std::string player;
  std::string token;

  FIELDS(uid, createDate, player, token)
};

// The cloud record's shape, as the game reads it back: each field of the type the game gives it.
// The backend keeps the record as it was sent and reads none of it but `uid`; it only refuses one
// that no game could read, so that such a record never replaces one that the game can restore. A
// field may be left out or null, and one the game does not know is kept.
struct CloudRecord {
  struct Coat {
    int catID = 0;
    std::vector<int> skinNum;
    std::vector<int> decoNum;
    bool rare = false;

    FIELDS(catID, skinNum, decoNum, rare)
  };
  struct CatKind {
    int catID = 0;
    int catCnt = 0;
    int catInPocket = 0;
    Coat catSkinSetted;
    std::vector<Coat> catSkinList;

    FIELDS(catID, catCnt, catInPocket, catSkinSetted, catSkinList)
  };
  struct Facility {
    std::vector<int> curLevelList;
    int catEffectCnt = 0;

    FIELDS(curLevelList, catEffectCnt)
  };
  struct MailRow {
    int rewardId = 0;
    bool isClear = false;
    bool gotReward = false;
    bool isWorking = false;
    int waitId = 0;
    int gemGot = 0;

    FIELDS(rewardId, isClear, gotReward, isWorking, waitId, gemGot)
  };
  using Stamp = std::optional<DateTime>;

  std::string uid;
  std::string email;
  int adCntSaved = 0;
  bool reviewed = false;
  std::string version;
  float money = 0;
  std::uint32_t a = 0;
  float moneySec = 0;
  std::uint32_t aSec = 0;
  int tutoNum = 0;
  int point = 0;
  int cash = 0;
  int star = 0;
  int outingFinishCat = 0;
  int incomeMinMax = 0;
  int gameEndMinMax = 0;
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
  int catOpenNum = 0;
  int devCnt = 0;
  int quickNumDev = 0;
  int boxFreeCnt = 0;
  int boxCashCnt = 0;
  bool changeIDfinised = false;
  std::vector<int> collectLevel;
  std::vector<int> collectGoal;
  std::vector<int> collectCnt;
  std::vector<CatKind> catData;
  std::vector<int> stickerBuy;
  std::vector<Facility> devData;
  std::vector<int> toyPartsList;
  std::vector<bool> toyOnOffList;
  std::vector<int> toyLevelList;
  std::vector<int> decoPartsList;
  std::vector<bool> decoOnOffList;
  std::vector<int> decoLevelList;
  std::vector<int> skillDataList;
  std::vector<int> jweCheckList;
  std::vector<int> jweUsedList;
  std::vector<int> buyList;
  int curMissionID = 0;
  int clickCntCatMoneyMission = 0;
  std::vector<int> canDoItAgainActCntList;
  int missionDevCnt = 0;
  int cashCouponCnt1 = 0;
  int cashCouponCnt2 = 0;
  std::vector<MailRow> mailRewardStateList;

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
