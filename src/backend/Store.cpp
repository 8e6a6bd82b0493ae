/*
 * Keeps accounts and all that belongs to them in SQLite, over one connection. The public calls
 * lock mutex_ for their whole length, and the private ones expect it to be held already, since a
 * std::mutex cannot be locked twice by one thread. A sign-in finds or makes an account, and
 * NewSignIn gives it a token; AccountOf later turns that token back into the uid, which the
 * record, coupon and ban calls take as their key. Calls that write with several statements wrap
 * them in a Transaction and must reach Commit.
 */
#include "backend/Store.h"

#include <chrono>

#include "backend/Secrets.h"
#include "base/Record.h"

namespace tovalin {
namespace {

constexpr std::size_t kUidLetters = 28;
// Counted in bytes, as is the salt: in hexadecimal a token is 64 digits and a salt 32.
constexpr std::size_t kTokenBytes = 32;
constexpr std::size_t kSaltBytes = 16;

// Runs at every opening, so each statement has to bear being repeated. SQLite holds foreign_keys
// per connection and not in the file, and without it the ON DELETE CASCADE clauses do nothing. The
// indexes on uid let a cascade find an account's tokens and redemptions without scanning the
// tables. IF NOT EXISTS leaves an existing table with the columns it has, so a column added here
// does not reach an older file. INSERT OR IGNORE keeps remote values that have been changed since.
constexpr const char* kSchema = R"(
PRAGMA journal_mode = WAL;
PRAGMA foreign_keys = ON;
CREATE TABLE IF NOT EXISTS accounts (
  uid TEXT PRIMARY KEY,
  created INTEGER NOT NULL,
  banned INTEGER NOT NULL DEFAULT 0
);
CREATE TABLE IF NOT EXISTS tokens (
  hash TEXT PRIMARY KEY,
  uid TEXT NOT NULL REFERENCES accounts ON DELETE CASCADE,
  created INTEGER NOT NULL
);
CREATE INDEX IF NOT EXISTS tokens_by_account ON tokens (uid);
CREATE TABLE IF NOT EXISTS players (
  player TEXT PRIMARY KEY,
  uid TEXT NOT NULL UNIQUE REFERENCES accounts ON DELETE CASCADE,
  salt TEXT NOT NULL,
  secret_hash TEXT NOT NULL
);
CREATE TABLE IF NOT EXISTS cloud_records (
  uid TEXT PRIMARY KEY REFERENCES accounts ON DELETE CASCADE,
  record TEXT NOT NULL,
  saved INTEGER NOT NULL
);
CREATE TABLE IF NOT EXISTS users (
  uid TEXT PRIMARY KEY REFERENCES accounts ON DELETE CASCADE,
  nickname TEXT NOT NULL,
  login_type INTEGER NOT NULL,
  email TEXT NOT NULL,
  device_model TEXT NOT NULL,
  device_name TEXT NOT NULL,
  device_type INTEGER NOT NULL,
  device_os TEXT NOT NULL,
  create_date INTEGER NOT NULL
);
CREATE TABLE IF NOT EXISTS goods (
  uid TEXT PRIMARY KEY REFERENCES accounts ON DELETE CASCADE,
  coin INTEGER NOT NULL,
  items TEXT NOT NULL
);
CREATE TABLE IF NOT EXISTS coupons (
  code TEXT PRIMARY KEY,
  box0 INTEGER NOT NULL,
  box1 INTEGER NOT NULL,
  cash0 INTEGER NOT NULL,
  cash1 INTEGER NOT NULL,
  gem INTEGER NOT NULL,
  money INTEGER NOT NULL,
  unit INTEGER NOT NULL,
  created INTEGER NOT NULL
);
CREATE TABLE IF NOT EXISTS redemptions (
  code TEXT NOT NULL REFERENCES coupons ON DELETE CASCADE,
  uid TEXT NOT NULL REFERENCES accounts ON DELETE CASCADE,
  redeemed INTEGER NOT NULL,
  PRIMARY KEY (code, uid)
);
CREATE INDEX IF NOT EXISTS redemptions_by_account ON redemptions (uid);
CREATE TABLE IF NOT EXISTS remote_values (
  name TEXT PRIMARY KEY,
  value INTEGER NOT NULL
);
INSERT OR IGNORE INTO remote_values VALUES ('tutorialGems', 500), ('reviewGems', 1000);
PRAGMA user_version = 1;
)";

// Milliseconds since 1970 by the system clock, the unit of the created, saved and redeemed columns
// filled here.
std::int64_t Now() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

}  // namespace

Store::Store(const std::string& file) : database_(file) { database_.Execute(kSchema); }

// Needs the lock, an open transaction and an existing account: the token row refers to the
// account, and the result of FindAccountLocked is used without a test.
SignInReply Store::NewSignIn(std::string_view uid) {
  std::string token = RandomHex(kTokenBytes);
  // Only the hash is stored, so the reply is the one place where the token itself can be had.
  Statement(database_, "INSERT INTO tokens (hash, uid, created) VALUES (?, ?, ?)")
      .BindAll(Sha256Hex(token), uid, Now())
      .Run();
  SignInReply reply;
  const std::optional<AccountReply> account = FindAccountLocked(uid);
  reply.uid = account->uid;
  reply.createDate = account->createDate;
  reply.player = account->player;
  reply.token = std::move(token);
  return reply;
}

// Called under the same lock as the work that follows, so no other call on this Store can delete
// the account in between. Without it, a read for a missing account would look like one that has no
// record yet.
void Store::RequireAccountLocked(std::string_view uid) {
  Statement find(database_, "SELECT 1 FROM accounts WHERE uid = ?");
  if (!find.Bind(1, uid).Step()) throw NoAccount();
}

// The LEFT JOIN keeps an account that has no player, with NULL in that column; an inner join would
// make every anonymous account look missing.
std::optional<AccountReply> Store::FindAccountLocked(std::string_view uid) {
  Statement find(database_,
                 "SELECT accounts.created, players.player FROM accounts"
                 " LEFT JOIN players ON players.uid = accounts.uid WHERE accounts.uid = ?");
  if (!find.Bind(1, uid).Step()) return std::nullopt;
  return AccountReply{.uid = std::string(uid),
                      .createDate = static_cast<std::uint64_t>(find.Number(0)),
                      .player = find.Text(1)};
}

SignInReply Store::SignInAnonymously() {
  std::lock_guard lock(mutex_);
  // Holds the account and its first token together, so a failure between the two leaves no account
  // that nobody can sign in to.
  Transaction transaction(database_);
  const std::string uid = RandomId(kUidLetters);
  Statement(database_, "INSERT INTO accounts (uid, created) VALUES (?, ?)")
      .Bind(1, uid)
      .Bind(2, Now())
      .Run();
  SignInReply reply = NewSignIn(uid);
  transaction.Commit();
  return reply;
}

std::optional<SignInReply> Store::SignInAsPlayer(std::string_view player, std::string_view secret) {
  std::lock_guard lock(mutex_);
  Transaction transaction(database_);
  Statement find(database_, "SELECT uid, salt, secret_hash FROM players WHERE player = ?");
  std::string uid;
  if (find.Bind(1, player).Step()) {
    // Hashes the offered secret with the salt stored for this player and compares the hashes. A
    // mismatch leaves before anything is written.
    if (!SameSecret(SaltedHash(find.Text(1), secret), find.Text(2))) return std::nullopt;
    uid = find.Text(0);
  } else {
    // An unknown player gets a new account, and the secret that came along becomes the one later
    // sign-ins must match. The account row goes in first because the player row refers to it.
    uid = RandomId(kUidLetters);
    const std::string salt = RandomHex(kSaltBytes);
    Statement(database_, "INSERT INTO accounts (uid, created) VALUES (?, ?)")
        .Bind(1, uid)
        .Bind(2, Now())
        .Run();
    Statement(database_, "INSERT INTO players (player, uid, salt, secret_hash) VALUES (?, ?, ?, ?)")
        .BindAll(player, uid, salt, SaltedHash(salt, secret))
        .Run();
  }
  SignInReply reply = NewSignIn(uid);
  transaction.Commit();
  return reply;
}

std::pair<Store::Link, AccountReply> Store::LinkPlayer(std::string_view uid,
                                                       std::string_view player,
                                                       std::string_view secret) {
  std::lock_guard lock(mutex_);
  Transaction transaction(database_);
  std::optional<AccountReply> account = FindAccountLocked(uid);
  if (!account) throw NoAccount();
  Statement taken(database_, "SELECT 1 FROM players WHERE player = ?");
  // A player who is already linked, even to this same account, is reported here, and this answer
  // wins when both refusals apply. The two tests match the two unique columns of players, player
  // and uid; without them the insert below would fail on a constraint instead of giving a Link.
  if (taken.Bind(1, player).Step()) return {Link::PlayerHasAccount, std::move(*account)};
  if (!account->player.empty()) return {Link::AccountHasPlayer, std::move(*account)};
  const std::string salt = RandomHex(kSaltBytes);
  Statement(database_, "INSERT INTO players (player, uid, salt, secret_hash) VALUES (?, ?, ?, ?)")
      .BindAll(player, uid, salt, SaltedHash(salt, secret))
      .Run();
  transaction.Commit();
  // The account was read before the insert, so the new player is filled in by hand.
  account->player = player;
  return {Link::Linked, std::move(*account)};
}

std::optional<std::string> Store::AccountOf(std::string_view token) {
  std::lock_guard lock(mutex_);
  Statement find(database_, "SELECT uid FROM tokens WHERE hash = ?");
  // Tokens are stored as unsalted hashes, which is what lets one be found by hashing it again.
  if (!find.Bind(1, Sha256Hex(token)).Step()) return std::nullopt;
  return find.Text(0);
}

std::optional<AccountReply> Store::FindAccount(std::string_view uid) {
  std::lock_guard lock(mutex_);
  return FindAccountLocked(uid);
}

void Store::SignOut(std::string_view token) {
  std::lock_guard lock(mutex_);
  // Ends this one sign-in; the account's other tokens go on working. A token that is not there
  // deletes no row.
  Statement(database_, "DELETE FROM tokens WHERE hash = ?").Bind(1, Sha256Hex(token)).Run();
}

void Store::DeleteAccount(std::string_view uid) {
  std::lock_guard lock(mutex_);
  // This one statement is enough, because the cascades take the tokens, player, records and
  // redemptions along. The coupons themselves do not refer to an account and stay.
  Statement(database_, "DELETE FROM accounts WHERE uid = ?").Bind(1, uid).Run();
}

void Store::PutCloudRecord(std::string_view uid, std::string_view json) {
  std::lock_guard lock(mutex_);
  RequireAccountLocked(uid);
  // There is one record for each account: a later save overwrites the text and the time, with
  // `excluded` naming the row that was offered.
  Statement(database_,
            "INSERT INTO cloud_records (uid, record, saved) VALUES (?, ?, ?)"
            " ON CONFLICT (uid) DO UPDATE SET record = excluded.record, saved = excluded.saved")
      .BindAll(uid, json, Now())
      .Run();
}

std::optional<std::string> Store::CloudRecord(std::string_view uid) {
  std::lock_guard lock(mutex_);
  RequireAccountLocked(uid);
  Statement find(database_, "SELECT record FROM cloud_records WHERE uid = ?");
  // None means that the account exists but has saved nothing; a missing account has already
  // thrown.
  if (!find.Bind(1, uid).Step()) return std::nullopt;
  return find.Text(0);
}

void Store::PutUser(const UserRecord& user) {
  std::lock_guard lock(mutex_);
  RequireAccountLocked(user.uid);
  // REPLACE removes the old row and inserts a new one, so a column left out of this list would
  // lose its value. No table refers to users, so the removal cascades nowhere.
  Statement(database_,
            "INSERT OR REPLACE INTO users (uid, nickname, login_type, email, device_model,"
            " device_name, device_type, device_os, create_date) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)")
      .BindAll(user.uid, user.nickname, user.loginType, user.email, user.deviceModel,
               user.deviceName, user.deviceType, user.deviceOS,
               static_cast<std::int64_t>(user.createDate))
      .Run();
}

std::optional<UserRecord> Store::User(std::string_view uid) {
  std::lock_guard lock(mutex_);
  RequireAccountLocked(uid);
  Statement find(database_,
                 "SELECT nickname, login_type, email, device_model, device_name, device_type,"
                 " device_os, create_date FROM users WHERE uid = ?");
  if (!find.Bind(1, uid).Step()) return std::nullopt;
  return UserRecord{.nickname = find.Text(0),
                    .loginType = static_cast<int>(find.Number(1)),
                    .uid = std::string(uid),
                    .email = find.Text(2),
                    .deviceModel = find.Text(3),
                    .deviceName = find.Text(4),
                    .deviceType = static_cast<int>(find.Number(5)),
                    .deviceOS = find.Text(6),
                    .createDate = static_cast<std::uint64_t>(find.Number(7))};
}

bool Store::ChangeUserEmail(std::string_view uid, std::string_view from, std::string_view to) {
  std::lock_guard lock(mutex_);
  RequireAccountLocked(uid);
  // The old id is tested within the UPDATE itself, so check and change are one step. As uid is the
  // primary key, at most one row can match.
  Statement(database_, "UPDATE users SET email = ? WHERE uid = ? AND email = ?")
      .BindAll(to, uid, from)
      .Run();
  // The count belongs to the connection's latest change, so it has to be read before the lock is
  // let go.
  return database_.Changes() == 1;
}

void Store::PutGoods(const GoodsRecord& goods) {
  std::lock_guard lock(mutex_);
  RequireAccountLocked(goods.uid);
  Statement(database_, "INSERT OR REPLACE INTO goods (uid, coin, items) VALUES (?, ?, ?)")
      .BindAll(goods.uid, goods.coin, ToJson(goods.item))
      .Run();
}

void Store::ResetRecords(std::string_view uid) {
  std::lock_guard lock(mutex_);
  RequireAccountLocked(uid);
  // The three deletions stand or fall together: if the second failed, the first would not be kept.
  Transaction transaction(database_);
  for (const char* sql : {"DELETE FROM cloud_records WHERE uid = ?",
                          "DELETE FROM users WHERE uid = ?", "DELETE FROM goods WHERE uid = ?"}) {
    Statement(database_, sql).Bind(1, uid).Run();
  }
  transaction.Commit();
}

bool Store::IsBanned(std::string_view uid) {
  std::lock_guard lock(mutex_);
  // The one query answers both questions: no row means no account, so RequireAccountLocked is not
  // needed.
  Statement find(database_, "SELECT banned FROM accounts WHERE uid = ?");
  if (!find.Bind(1, uid).Step()) throw NoAccount();
  return find.Number(0) != 0;
}

std::optional<CouponGift> Store::Redeem(std::string_view uid, std::string_view code) {
  std::lock_guard lock(mutex_);
  Transaction transaction(database_);
  Statement banned(database_, "SELECT banned FROM accounts WHERE uid = ?");
  if (!banned.Bind(1, uid).Step()) throw NoAccount();
  if (banned.Number(0) != 0) return std::nullopt;
  Statement find(database_,
                 "SELECT box0, box1, cash0, cash1, gem, money, unit FROM coupons WHERE code = ?");
  // The coupon has to be found before the insert, because OR IGNORE passes over a duplicate key
  // but not over a broken foreign key, which an unknown code would be.
  if (!find.Bind(1, code).Step()) return std::nullopt;
  const auto at = [&find](int column) { return static_cast<int>(find.Number(column)); };
  const CouponGift gift{.box0 = at(0),
                        .box1 = at(1),
                        .cash0 = at(2),
                        .cash1 = at(3),
                        .gem = at(4),
                        .money = at(5),
                        .a = at(6)};
  // The primary key of code and uid allows each account one redemption of a code. A second try is
  // ignored, changes no row and so yields no gift, while another account can still redeem the same
  // code.
  Statement(database_, "INSERT OR IGNORE INTO redemptions (code, uid, redeemed) VALUES (?, ?, ?)")
      .BindAll(code, uid, Now())
      .Run();
  if (database_.Changes() != 1) return std::nullopt;
  transaction.Commit();
  return gift;
}

// Reads the whole table, so a name added to the schema's INSERT turns up here with no change to
// this code.
std::map<std::string, int> Store::RemoteValues() {
  std::lock_guard lock(mutex_);
  std::map<std::string, int> values;
  Statement all(database_, "SELECT name, value FROM remote_values");
  while (all.Step()) values[all.Text(0)] = static_cast<int>(all.Number(1));
  return values;
}

bool Store::AddCoupon(std::string_view code, const CouponGift& gift) {
  std::lock_guard lock(mutex_);
  // A code that exists keeps its first gift, since the new row is ignored. The values are bound by
  // position and must follow the order of the columns.
  Statement(database_,
            "INSERT OR IGNORE INTO coupons (code, box0, box1, cash0, cash1, gem, money, unit,"
            " created) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)")
      .BindAll(code, gift.box0, gift.box1, gift.cash0, gift.cash1, gift.gem, gift.money, gift.a,
               Now())
      .Run();
  return database_.Changes() == 1;
}

// The count is of rows matched, so banning an account that is already banned still answers true.
// Only the flag changes; tokens and records stay.
bool Store::SetBanned(std::string_view uid, bool banned) {
  std::lock_guard lock(mutex_);
  Statement(database_, "UPDATE accounts SET banned = ? WHERE uid = ?")
      .Bind(1, std::int64_t{banned})
      .Bind(2, uid)
      .Run();
  return database_.Changes() == 1;
}

bool Store::SetRemoteValue(std::string_view name, int value) {
  std::lock_guard lock(mutex_);
  // Only updates, so a misspelt name adds no row and answers false; new names come from the
  // schema.
  Statement(database_, "UPDATE remote_values SET value = ? WHERE name = ?")
      .Bind(1, value)
      .Bind(2, name)
      .Run();
  return database_.Changes() == 1;
}

}  // namespace tovalin
