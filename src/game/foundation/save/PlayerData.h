#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include "base/DateTime.h"
#include "base/Fields.h"
#include "base/cloud/Bounds.h"
#include "base/cloud/TutorialStep.h"
#include "engine/Component.h"

namespace tovalin {

// The player record: the progress that is kept in the preference store. Its stamps are UTC.
struct PlayerData {
  using Stamp = std::optional<DateTime>;

  static constexpr int kMaxCats = bounds::kMaxCats;

  int adCntSaved = 0;  // Rewarded ads ever paid.
  bool reviewed = false;
  std::string version;  // Of the tables that the progress was last fitted to.
  std::string email;    // The games-service id, or "Anony".
  std::string email2;
  std::string password;  // Lives in protected storage, and is not one of the record's `FIELDS`.

  // The balance and the income per second as of the last save; `Money` has the live values.
  std::string moneyNum = "80";
  std::uint32_t moneyA = 0;
  std::string moneySecNum = "0";
  std::uint32_t moneySecA = 0;

  TutorialStep tutoNum = TutorialStep::Welcome;
  int point = 0;  // Unspent skill points.
  int cash = 0;   // Gems from before the wallet existed; they seed it.
  int star = 0;
  int outingFinishCat = 0;  // Finished outings that are not yet paid.
  int incomeMinMax = 40;
  int gameEndMinMax = 120;

  Stamp gameEndLetter;         // The free letter.
  Stamp gameEndLetterEffect;   // The ad letter.
  Stamp gameEndLetterEffect2;  // The package letter.
  Stamp gameEndTime;           // When the player left, until the away reward is paid.
  Stamp gameEndTimeOm;         // The same, until the outings are settled.
  Stamp energyTime;            // The start of the running energy refill.
  Stamp outingTime;            // The last outing ad.
  Stamp cashTime;              // The last gem ad.
  Stamp toyBoxTime;            // The last free toy box.
  Stamp energyADTime;

  int energyADCnt = 0;
  int energyADMax = 2;
  int adCnt = 0;  // Ads counted towards the thanks gift.
  int adMax = 5;
  int incomeCnt = 0;
  int incomeMax = 50;
  int energy = 3;
  int catCnt = 0;
  int devCnt = -1;       // The last built facility.
  int quickNumDev = -1;  // The facility on the quick level-up button.
  int boxFreeCnt = 0;
  int boxCashCnt = 0;
  bool changeIDfinised = true;
  bool bgVolume = true;
  bool seVolume = true;
  std::string uidAnony;
  int language = -1;  // Until it is settled from the system's.

  FIELDS(adCntSaved, reviewed, version, email, email2, moneyNum, moneyA, moneySecNum, moneySecA,
         tutoNum, point, cash, star, outingFinishCat, incomeMinMax, gameEndMinMax, gameEndLetter,
         gameEndLetterEffect, gameEndLetterEffect2, gameEndTime, gameEndTimeOm, energyTime,
         outingTime, cashTime, toyBoxTime, energyADTime, energyADCnt, energyADMax, adCnt, adMax,
         incomeCnt, incomeMax, energy, catCnt, devCnt, quickNumDev, boxFreeCnt, boxCashCnt,
         changeIDfinised, bgVolume, seVolume, uidAnony, language)
};

// The player's coupons for free income.
struct CashCouponData {
  int cashCouponCnt1 = 0;  // One hour each.
  int cashCouponCnt2 = 0;  // Twelve hours each.

  FIELDS(cashCouponCnt1, cashCouponCnt2)
};

// Marks the scene object that stands for the player's data.
class PlayerStoredData : public Component {};

}  // namespace tovalin
