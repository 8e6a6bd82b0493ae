#pragma once

#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "backend/Database.h"
#include "backend/Records.h"

namespace tovalin {

// The backend's lasting state in one SQLite file: accounts and their sign-ins, cloud records, user
// records, coupons, bans and the remote values. Tokens and player secrets are kept only as hashes.
// Every call is whole, and calls from several threads take turns.
class Store {
 public:
  // Thrown by a call for an account that is not there, or no longer: one deleted after its
  // token was taken, say. Nothing is changed then.
  struct NoAccount {};

  // Opens the file, and lays out the tables when it is new. Throws when it cannot.
  explicit Store(const std::string& file);

  // Signing in. Each sign-in makes a token of its own.
  SignInReply SignInAnonymously();
  // Signs the games-service player in to its account, made on its first sign-in. None when the
  // secret is not the one that the player first signed in with.
  std::optional<SignInReply> SignInAsPlayer(std::string_view player, std::string_view secret);
  enum class Link { Linked, PlayerHasAccount, AccountHasPlayer };
  // Lets the player sign in to the account `uid` from now on, and answers the account as it then
  // is.
  std::pair<Link, AccountReply> LinkPlayer(std::string_view uid, std::string_view player,
                                           std::string_view secret);
  // The account that a token signs in, or none.
  std::optional<std::string> AccountOf(std::string_view token);
  std::optional<AccountReply> FindAccount(std::string_view uid);
  void SignOut(std::string_view token);
  // Removes the account with everything kept for it.
  void DeleteAccount(std::string_view uid);

  // The account's own records. Each of these, and the coupons' and bans' below, throws NoAccount
  // when there is no account `uid`, in the same step as its work.
  void PutCloudRecord(std::string_view uid, std::string_view json);
  std::optional<std::string> CloudRecord(std::string_view uid);
  void PutUser(const UserRecord& user);
  std::optional<UserRecord> User(std::string_view uid);
  // Moves the user record from one games-service id to another: false, changing nothing, when
  // there is no record or it holds another id.
  bool ChangeUserEmail(std::string_view uid, std::string_view from, std::string_view to);
  void PutGoods(const GoodsRecord& goods);
  // Forgets the account's cloud, user and goods records. Its coupons stay redeemed.
  void ResetRecords(std::string_view uid);
  bool IsBanned(std::string_view uid);
  // Redeems the coupon for the account: none when there is no such coupon, the account has
  // redeemed it before, or the account is banned.
  std::optional<CouponGift> Redeem(std::string_view uid, std::string_view code);

  // The remote values, by name: "tutorialGems" and "reviewGems".
  std::map<std::string, int> RemoteValues();

  // Administration. Each answers false, changing nothing, for a code that is already there, an
  // account or a value that is not.
  bool AddCoupon(std::string_view code, const CouponGift& gift);
  bool SetBanned(std::string_view uid, bool banned);
  bool SetRemoteValue(std::string_view name, int value);

 private:
  SignInReply NewSignIn(std::string_view uid);
  std::optional<AccountReply> FindAccountLocked(std::string_view uid);
  void RequireAccountLocked(std::string_view uid);

  std::mutex mutex_;
  Database database_;
};

}  // namespace tovalin
