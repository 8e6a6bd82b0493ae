#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/Fields.h"

// The records that travel between the game and its backend, as JSON keyed by field name. The
// cloud record is the game's own `GameData` ("base/cloud/GameData.h").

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

}  // namespace tovalin
