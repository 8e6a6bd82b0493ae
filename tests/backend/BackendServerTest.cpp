#include <gmock/gmock.h>
#include <httplib.h>

#include <sys/stat.h>

#include <atomic>
#include <filesystem>
#include <functional>
#include <thread>

#include "backend/BackendServer.h"
#include "backend/Database.h"
#include "backend/Store.h"
#include "base/Format.h"
#include "base/Json.h"
#include "support/Certificates.h"
#include "support/FullDisk.h"
#include "support/SlowClients.h"
#include "support/TempFolder.h"

namespace tovalin {
namespace {

using testing::HasSubstr;
using testing::Not;

constexpr std::string_view kMain = "/api1/main/";
constexpr const char* kForm = "application/x-www-form-urlencoded";
constexpr const char* kJson = "application/json";
constexpr std::size_t kMaxValues = 1 << 14;  // Of a JSON body.

struct Account {
  std::string uid;
  std::string token;
};

// A backend on a free port over a database in a folder of its own, and a client of it.
class BackendServerTest : public testing::Test {
 protected:
  BackendServerTest() { server.Start(); }

  std::string Database() const { return folder.File("backend.sqlite"); }

  httplib::Client Client() {
    httplib::Client client("127.0.0.1", server.port());
    client.set_connection_timeout(2);
    client.set_read_timeout(5);
    return client;
  }

  static httplib::Headers Bearer(const std::string& token) {
    return {{"Authorization", "Bearer " + token}};
  }

  httplib::Result Post(std::string_view path, const std::string& form, const std::string& token) {
    return Client().Post(std::string(path), Bearer(token), form, kForm);
  }
  httplib::Result PostMain(std::string_view path, const std::string& form, const Account& as) {
    return Post(std::string(kMain) + std::string(path), form, as.token);
  }
  httplib::Result PutRecord(const std::string& json, const Account& as) {
    return Client().Put(std::string(kMain) + "saveGameData", Bearer(as.token), json, kJson);
  }
  httplib::Result Load(const Account& as) { return PostMain("loadGameData", "uid=" + as.uid, as); }

  static Json Parse(const httplib::Result& result) {
    EXPECT_TRUE(result);
    return result ? Json::Parse(result->body).value_or(Json()) : Json();
  }
  static std::string TextOf(const Json& json, std::string_view key) {
    const Json* member = json.Find(key);
    return member && member->As<std::string>() ? *member->As<std::string>() : "";
  }

  Account SignIn(const std::string& path = "/auth1/anonymous", const std::string& form = "") {
    const httplib::Result result = Client().Post(path, form, kForm);
    EXPECT_EQ(result ? result->status : 0, 200);
    const Json reply = Parse(result);
    return {TextOf(reply, "uid"), TextOf(reply, "token")};
  }

  TempFolder folder;
  BackendServer server{{.database = Database()}};
};

int StatusOf(const httplib::Result& result) { return result ? result->status : 0; }

TEST_F(BackendServerTest, ACloudRecordComesBackToItsAccountAfterARestart) {
  const Account player = SignIn();
  EXPECT_EQ(player.uid.size(), 28u);
  EXPECT_EQ(StatusOf(Load(player)), 404);

  const std::string record = R"({"uid":")" + player.uid + R"(","email":"Anony","money":329.125,)" +
                             R"("tutoNum":999,"mailRewardStateList":[{"rewardId":0}]})";
  const httplib::Result saved = PutRecord(record, player);
  EXPECT_EQ(StatusOf(saved), 200);
  EXPECT_EQ(saved->body, "true");

  server.Stop();
  EXPECT_EQ(server.port(), 0);
  server.Start();
  const httplib::Result loaded = Load(player);
  ASSERT_EQ(StatusOf(loaded), 200);
  EXPECT_EQ(loaded->body, record);
  EXPECT_EQ(loaded->get_header_value("Content-Type"), kJson);
}

TEST_F(BackendServerTest, UserRecordsAreRegisteredChangedAndReset) {
  const Account player = SignIn();
  const std::string user = R"({"nickname":"","loginType":3,"uid":")" + player.uid +
                           R"(","email":"g123","pw":"hunter2","deviceModel":"Desk",)" +
                           R"("deviceName":"cat","deviceType":3,"deviceOS":"Linux",)" +
                           R"("createDate":1798541676375})";
  EXPECT_EQ(
      Client().Post(std::string(kMain) + "newUserCreate", Bearer(player.token), user, kJson)->body,
      "true");
  const std::string goods = R"({"uid":")" + player.uid + R"(","coin":0,"item":null})";
  EXPECT_EQ(Client()
                .Post(std::string(kMain) + "newUserInvenCreate", Bearer(player.token), goods, kJson)
                ->body,
            "true");

  const auto readBack = [&] {
    return Client().Get(std::string(kMain) + "userDataReturn?uid=" + player.uid,
                        Bearer(player.token));
  };
  const Json stored = Parse(readBack());
  EXPECT_EQ(TextOf(stored, "email"), "g123");
  EXPECT_EQ(TextOf(stored, "deviceOS"), "Linux");
  EXPECT_EQ(TextOf(stored, "pw"), "") << "a password is never kept";
  EXPECT_EQ(stored.Find("createDate")->Number(), 1798541676375.0);

  const std::string change = "&uid=" + player.uid;
  EXPECT_EQ(PostMain("userChange", "email=g999&email2=g456" + change, player)->body, "false");
  EXPECT_EQ(PostMain("userChange", "email=g123&email2=g456" + change, player)->body, "true");
  EXPECT_EQ(TextOf(Parse(readBack()), "email"), "g456");

  EXPECT_EQ(StatusOf(PutRecord(R"({"uid":")" + player.uid + "\"}", player)), 200);
  EXPECT_EQ(PostMain("testinit", "uid=" + player.uid, player)->body, "true");
  EXPECT_EQ(StatusOf(readBack()), 404);
  EXPECT_EQ(StatusOf(Load(player)), 404);
}

TEST_F(BackendServerTest, TheEchoesAnswerASignedInPlayer) {
  const Account player = SignIn();
  EXPECT_EQ(Client().Get(std::string(kMain) + "chat?test=asd", Bearer(player.token))->body, "asd");
  EXPECT_EQ(PostMain("chatpost", "test=myPostTest", player)->body, "myPostTest");
}

// Every path that acts on an account, as a request from `as` that names the account `uid`.
std::vector<
    std::pair<std::string, std::function<httplib::Result(httplib::Client&, const httplib::Headers&,
                                                         const std::string& uid)>>>
AccountRequests() {
  const auto form = [](const std::string& path, const std::string& extra) {
    return [path = std::string(kMain) + path, extra](
               httplib::Client& client, const httplib::Headers& headers, const std::string& uid) {
      return client.Post(path, headers, "uid=" + uid + extra, kForm);
    };
  };
  const auto json = [](const std::string& path, const std::string& rest, bool put) {
    return [path = std::string(kMain) + path, rest, put](
               httplib::Client& client, const httplib::Headers& headers, const std::string& uid) {
      const std::string body = R"({"uid":")" + uid + "\"" + rest + "}";
      return put ? client.Put(path, headers, body, kJson) : client.Post(path, headers, body, kJson);
    };
  };
  return {
      {"loadGameData", form("loadGameData", "")},
      {"saveGameData", json("saveGameData", R"(,"tutoNum":999)", true)},
      {"useCoupon", form("useCoupon", "&tid=CATS00000001")},
      {"bannedUser", form("bannedUser", "")},
      {"userChange", form("userChange", "&email=a&email2=b")},
      {"newUserCreate", json("newUserCreate", R"(,"email":"g1")", false)},
      {"newUserInvenCreate", json("newUserInvenCreate", R"(,"coin":5)", false)},
      {"testinit", form("testinit", "")},
      {"userDataReturn",
       [](httplib::Client& client, const httplib::Headers& headers, const std::string& uid) {
         return client.Get(std::string(kMain) + "userDataReturn?uid=" + uid, headers);
       }},
  };
}

TEST_F(BackendServerTest, OnlyTheTokenOfTheAccountNamedGetsThrough) {
  const Account owner = SignIn();
  const Account other = SignIn();
  Store(Database()).AddCoupon("CATS00000001", {.gem = 100});
  httplib::Client client = Client();
  const httplib::Headers kNoAccount[] = {{},
                                         Bearer("0000"),
                                         {{"Authorization", owner.token}},
                                         {{"Authorization", "Basic " + owner.token}}};

  for (const auto& [name, send] : AccountRequests()) {
    SCOPED_TRACE(name);
    for (const httplib::Headers& headers : kNoAccount) {
      const httplib::Result result = send(client, headers, owner.uid);
      EXPECT_EQ(StatusOf(result), 401);
      EXPECT_EQ(result->get_header_value("WWW-Authenticate"), "Bearer");
    }
    EXPECT_EQ(StatusOf(send(client, Bearer(other.token), owner.uid)), 403);
  }
  // None of it reached the owner's account: its record, user and coupon are as they were.
  EXPECT_EQ(StatusOf(Load(owner)), 404);
  EXPECT_EQ(StatusOf(client.Get(std::string(kMain) + "userDataReturn?uid=" + owner.uid,
                                Bearer(owner.token))),
            404);
  EXPECT_EQ(TextOf(Parse(PostMain("useCoupon", "tid=CATS00000001&uid=" + owner.uid, owner)), "tid"),
            "CATS00000001");

  for (const char* path : {"/config1/values", "/auth1/account"}) {
    EXPECT_EQ(StatusOf(client.Get(path)), 401) << path;
  }
  for (const char* path : {"/auth1/link", "/auth1/signOut", "/auth1/delete"}) {
    EXPECT_EQ(StatusOf(client.Post(path, "", kForm)), 401) << path;
  }
}

TEST_F(BackendServerTest, ACouponPaysOncePerAccountAndNeverToABannedOne) {
  Store admin(Database());
  const CouponGift gift{.box0 = 2, .cash1 = 1, .gem = 100, .money = 5, .a = 2};
  ASSERT_TRUE(admin.AddCoupon("CATS2026GIFT", gift));
  EXPECT_FALSE(admin.AddCoupon("CATS2026GIFT", {.gem = 9000})) << "a code is added once";

  const auto redeem = [&](const Account& as, const std::string& code) {
    return Parse(PostMain("useCoupon", "uid=" + as.uid + "&tid=" + code, as));
  };
  const Account first = SignIn();
  const Json granted = redeem(first, "CATS2026GIFT");
  EXPECT_EQ(granted.Dump(), R"({"uid":")" + first.uid +
                                R"(","tid":"CATS2026GIFT","box0":2,"box1":0,"cash0":0,"cash1":1,)" +
                                R"("gem":100,"money":5,"a":2,"givecheck":1})");
  EXPECT_EQ(TextOf(redeem(first, "CATS2026GIFT"), "tid"), "");
  EXPECT_EQ(redeem(first, "CATS2026GIFT").Find("gem")->Number(), 0);
  EXPECT_EQ(TextOf(redeem(first, "cats2026gift"), "tid"), "") << "codes are exact";
  EXPECT_EQ(TextOf(redeem(first, "NOSUCHCOUPON"), "tid"), "");

  const Account second = SignIn();
  const Account banned = SignIn();
  ASSERT_TRUE(admin.SetBanned(banned.uid, true));
  EXPECT_EQ(TextOf(redeem(second, "CATS2026GIFT"), "tid"), "CATS2026GIFT");
  EXPECT_EQ(TextOf(redeem(banned, "CATS2026GIFT"), "tid"), "");
  ASSERT_TRUE(admin.SetBanned(banned.uid, false));
  EXPECT_EQ(TextOf(redeem(banned, "CATS2026GIFT"), "tid"), "CATS2026GIFT");
}

TEST_F(BackendServerTest, RedemptionsThatRaceEachOtherPayOnce) {
  ASSERT_TRUE(Store(Database()).AddCoupon("RACE00000001", {.gem = 1}));
  const Account player = SignIn();
  std::atomic<int> paid = 0;
  std::vector<std::thread> racers;
  racers.reserve(8);
  for (int i = 0; i < 8; ++i) {
    racers.emplace_back([&] {
      const httplib::Result result =
          PostMain("useCoupon", "uid=" + player.uid + "&tid=RACE00000001", player);
      if (result && result->body.find("\"givecheck\":1") != std::string::npos) ++paid;
    });
  }
  for (std::thread& racer : racers) racer.join();
  EXPECT_EQ(paid, 1);
}

TEST_F(BackendServerTest, ABanIsReportedUntilItIsLifted) {
  Store admin(Database());
  const Account player = SignIn();
  const auto banned = [&] { return PostMain("bannedUser", "uid=" + player.uid, player)->body; };
  EXPECT_EQ(banned(), "false");
  ASSERT_TRUE(admin.SetBanned(player.uid, true));
  EXPECT_EQ(banned(), "true");
  ASSERT_TRUE(admin.SetBanned(player.uid, false));
  EXPECT_EQ(banned(), "false");
  EXPECT_FALSE(admin.SetBanned("nobody", true));
}

TEST_F(BackendServerTest, APlayerSignsInToOneAccountWithItsSecretAndCanLinkAnAnonymousOne) {
  const std::string kSecret = "5f0c1e2d3c4b5a69788796a5b4c3d2e1f00112233445566778899aabbccddeeff";
  const Account first = SignIn("/auth1/player", "player=gAlice&secret=" + kSecret);
  const Account again = SignIn("/auth1/player", "player=gAlice&secret=" + kSecret);
  EXPECT_EQ(again.uid, first.uid);
  EXPECT_NE(again.token, first.token);
  EXPECT_EQ(StatusOf(Client().Post("/auth1/player", "player=gAlice&secret=guess", kForm)), 401);

  // An anonymous account takes a new player in, but not one that has an account of its own.
  const Account anonymous = SignIn();
  EXPECT_EQ(StatusOf(Post("/auth1/link", "player=gAlice&secret=" + kSecret, anonymous.token)), 409);
  const Json linked = Parse(Post("/auth1/link", "player=gBob&secret=bobs", anonymous.token));
  EXPECT_EQ(TextOf(linked, "uid"), anonymous.uid);
  EXPECT_EQ(TextOf(linked, "player"), "gBob");
  EXPECT_EQ(StatusOf(Post("/auth1/link", "player=gCarol&secret=c", anonymous.token)), 409);
  EXPECT_EQ(SignIn("/auth1/player", "player=gBob&secret=bobs").uid, anonymous.uid);
  EXPECT_EQ(TextOf(Parse(Client().Get("/auth1/account", Bearer(anonymous.token))), "player"),
            "gBob");

  // Neither a token nor a secret is kept as it was sent.
  std::string kept;
  for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
    kept += folder.Read(entry.path().filename().string());
  }
  EXPECT_THAT(kept, HasSubstr(first.uid));
  for (const std::string& secret : {first.token, again.token, anonymous.token, kSecret}) {
    EXPECT_THAT(kept, Not(HasSubstr(secret)));
  }
}

TEST_F(BackendServerTest, SigningOutEndsATokenAndDeletingEndsTheAccount) {
  const Account player = SignIn("/auth1/player", "player=gDan&secret=dans");
  EXPECT_EQ(StatusOf(PutRecord(R"({"uid":")" + player.uid + "\"}", player)), 200);
  const Account elsewhere = SignIn("/auth1/player", "player=gDan&secret=dans");
  EXPECT_EQ(Post("/auth1/signOut", "", player.token)->body, "true");
  EXPECT_EQ(StatusOf(Load(player)), 401);
  EXPECT_EQ(StatusOf(Load(elsewhere)), 200) << "only the token signed out ends";

  EXPECT_EQ(Post("/auth1/delete", "", elsewhere.token)->body, "true");
  EXPECT_EQ(StatusOf(Load(elsewhere)), 401);
  const Account reborn = SignIn("/auth1/player", "player=gDan&secret=another");
  EXPECT_NE(reborn.uid, player.uid);
  EXPECT_EQ(StatusOf(Load(reborn)), 404);
}

TEST_F(BackendServerTest, MalformedRequestsAreRefusedAndStoreNothing) {
  ASSERT_TRUE(Store(Database()).AddCoupon("CATS00000002", {.gem = 5}));
  const Account player = SignIn();
  const std::string uid = "uid=" + player.uid;
  const std::string head = R"({"uid":")" + player.uid + "\"";
  const std::string longText(300, 'x');
  httplib::Client client = Client();
  const httplib::Headers bearer = Bearer(player.token);
  const auto post = [&](const char* path, const std::string& body, const char* type = kForm) {
    return client.Post(std::string(kMain) + path, bearer, body, type);
  };
  const auto put = [&](const std::string& body, const char* type = kJson) {
    return client.Put(std::string(kMain) + "saveGameData", bearer, body, type);
  };

  const std::pair<const char*, std::function<httplib::Result()>> kCases[] = {
      {"not JSON", [&] { return put("{\"uid\":"); }},
      {"an array", [&] { return put("[" + head.substr(1) + "}]"); }},
      {"no uid", [&] { return put(R"({"tutoNum":999})"); }},
      {"a number for uid", [&] { return put(R"({"uid":7})"); }},
      {"a form for JSON", [&] { return put(head + "}", kForm); }},
      {"too big", [&] { return put(head + ",\"pad\":\"" + std::string(2 << 20, 'x') + "\"}"); }},
      {"too deep",
       [&] {
         return put(head + ",\"deep\":" + std::string(64, '[') + std::string(64, ']') + "}");
       }},
      {"coins of text", [&] { return put(head + R"(,"money":"80"})"); }},
      {"a step past int", [&] { return put(head + R"(,"tutoNum":4294967296})"); }},
      {"a negative unit", [&] { return put(head + R"(,"a":-1})"); }},
      {"a date of no date", [&] { return put(head + R"(,"cashTime":"yesterday"})"); }},
      {"cats of text", [&] { return put(head + R"(,"catData":"many"})"); }},
      {"a coat of a number", [&] { return put(head + R"(,"catData":[{"catSkinSetted":3}]})"); }},
      {"a mail row of text", [&] { return put(head + R"(,"mailRewardStateList":["x"]})"); }},
      {"a key given twice", [&] { return put(head + R"(,"money":1,"money":2})"); }},
      {"a text with U+0000", [&] { return put(head + R"(,"version":"1\u0000"})"); }},
      {"a U+0000 byte after the record", [&] { return put(head + "}" + std::string(1, '\0')); }},
      {"a byte-order mark", [&] { return put("\xef\xbb\xbf" + head + "}"); }},
      {"a control character in a key", [&] { return put(head + R"(,"ver\u0001":"1"})"); }},
      {"a control character in a text", [&] { return put(head + R"(,"pad":"\u007f"})"); }},
      {"more values than a record could have",
       [&] {
         std::string zeros = "0";
         for (std::size_t i = 0; i < kMaxValues; ++i) zeros += ",0";
         return put(head + ",\"pad\":[" + zeros + "]}");
       }},
      {"a version with a line break", [&] { return put(head + R"(,"version":"1\n2"})"); }},
      {"an email with an escape", [&] { return put(head + R"(,"email":"a\u001b[2J"})"); }},
      {"no uid to load", [&] { return post("loadGameData", ""); }},
      {"two uids", [&] { return post("loadGameData", uid + "&uid=" + player.uid); }},
      {"no code", [&] { return post("useCoupon", uid); }},
      {"an empty code", [&] { return post("useCoupon", uid + "&tid="); }},
      {"a code with a line break", [&] { return post("useCoupon", uid + "&tid=CATS00000002%0A"); }},
      {"a code of bad UTF-8", [&] { return post("useCoupon", uid + "&tid=CATS%FF"); }},
      {"an overlong slash", [&] { return post("chatpost", "test=%C0%AF"); }},
      {"a lone surrogate", [&] { return post("chatpost", "test=%ED%A0%80"); }},
      {"a character past U+10FFFF", [&] { return post("chatpost", "test=%F4%90%80%80"); }},
      {"an overlong slash in a query",
       [&] { return client.Get(std::string(kMain) + "chat?test=%E0%80%AF", bearer); }},
      {"a long code", [&] { return post("useCoupon", uid + "&tid=" + longText); }},
      {"a login type of text",
       [&] { return post("newUserCreate", head + R"(,"loginType":"google"})", kJson); }},
      {"an unknown login type",
       [&] { return post("newUserCreate", head + R"(,"loginType":9})", kJson); }},
      {"a long nickname",
       [&] { return post("newUserCreate", head + ",\"nickname\":\"" + longText + "\"}", kJson); }},
      {"coins of text",
       [&] { return post("newUserInvenCreate", head + R"(,"coin":"many"})", kJson); }},
      {"an empty second email", [&] { return post("userChange", uid + "&email=a&email2="); }},
      {"no uid to look up",
       [&] { return client.Get(std::string(kMain) + "userDataReturn", bearer); }},
  };
  for (const auto& [name, send] : kCases) {
    SCOPED_TRACE(name);
    const int status = StatusOf(send());
    EXPECT_GE(status, 400);
    EXPECT_LT(status, 500);
  }
  EXPECT_EQ(StatusOf(Load(player)), 404);
  EXPECT_EQ(StatusOf(client.Get(std::string(kMain) + "userDataReturn?" + uid, bearer)), 404);
  EXPECT_EQ(TextOf(Parse(post("useCoupon", uid + "&tid=CATS00000002")), "tid"), "CATS00000002");
}

// The account's token was good when the request came, and the account is deleted before the
// store is asked: each call says so, and keeps nothing.
TEST_F(BackendServerTest, ACallForADeletedAccountSaysSoAndKeepsNothing) {
  Store store(Database());
  const std::string uid = store.SignInAnonymously().uid;
  store.PutCloudRecord(uid, R"({"star":1})");
  EXPECT_EQ(store.CloudRecord(uid), R"({"star":1})");
  store.DeleteAccount(uid);
  const std::pair<const char*, std::function<void()>> kCalls[] = {
      {"a save", [&] { store.PutCloudRecord(uid, R"({"star":3})"); }},
      {"a load", [&] { store.CloudRecord(uid); }},
      {"a user", [&] { store.PutUser({.uid = uid}); }},
      {"goods", [&] { store.PutGoods({.uid = uid}); }},
      {"a link", [&] { store.LinkPlayer(uid, "gLate", "secret"); }},
      {"a coupon", [&] { store.Redeem(uid, "CATS00000001"); }},
      {"a ban check", [&] { store.IsBanned(uid); }},
  };
  for (const auto& [name, call] : kCalls) {
    SCOPED_TRACE(name);
    EXPECT_THROW(call(), Store::NoAccount);
  }
  EXPECT_NE(store.SignInAsPlayer("gLate", "secret")->uid, uid) << "the link kept nothing";
}

// Readers of an account race its deletion: each is answered as before it or as after it.
TEST_F(BackendServerTest, ARequestThatRacesItsAccountsDeletionIsSignedInOrRefused) {
  constexpr int kRounds = 40;
  constexpr int kReaders = 5;
  std::atomic<int> failed = 0;
  for (int round = 0; round < kRounds; ++round) {
    const Account player = SignIn();
    std::vector<std::thread> readers;
    readers.reserve(kReaders);
    for (int i = 0; i < kReaders; ++i) {
      readers.emplace_back([&, i] {
        httplib::Client client = Client();
        const httplib::Result result =
            i % 2 == 0 ? client.Get("/auth1/account", Bearer(player.token))
                       : client.Post("/auth1/link", Bearer(player.token),
                                     Format("player=gRace{0}x{1}&secret=s", round, i), kForm);
        const int status = StatusOf(result);
        if (status != 200 && status != 401 && status != 409) ++failed;
      });
    }
    EXPECT_EQ(Post("/auth1/delete", "", player.token)->body, "true");
    for (std::thread& reader : readers) reader.join();
  }
  EXPECT_EQ(failed, 0);
}

// A save, a sign-in or a coupon that finds the disk full says so, and what was kept before stays.
TEST(BackendDiskTest, AFullDiskIsToldAndCostsNothingStoredBefore) {
  const TempFolder folder;
  FullDisk disk;
  BackendServer server({.database = folder.File("backend.sqlite")});
  server.Start();
  httplib::Client client("127.0.0.1", server.port());
  const Json signedIn = Json::Parse(client.Post("/auth1/anonymous", "", kForm)->body).value();
  const std::string uid = *signedIn.Find("uid")->As<std::string>();
  const httplib::Headers bearer = {
      {"Authorization", "Bearer " + *signedIn.Find("token")->As<std::string>()}};
  const std::string kept = R"({"uid":")" + uid + R"(","star":1})";
  ASSERT_EQ(StatusOf(client.Put("/api1/main/saveGameData", bearer, kept, kJson)), 200);

  disk.Fill(true);
  testing::internal::CaptureStderr();
  const httplib::Result save =
      client.Put("/api1/main/saveGameData", bearer, R"({"uid":")" + uid + R"(","star":2})", kJson);
  EXPECT_EQ(StatusOf(save), 507);
  EXPECT_EQ(save ? save->body : "", "the backend's disk is full\n");
  EXPECT_EQ(StatusOf(client.Post("/auth1/anonymous", "", kForm)), 507);
  EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr("full"));
  disk.Fill(false);

  EXPECT_EQ(client.Post("/api1/main/loadGameData", bearer, "uid=" + uid, kForm)->body, kept);
}

// How a statement ends: "done", "disk full" or "failed".
std::string Outcome(Database& database, const char* sql) {
  try {
    database.Execute(sql);
    return "done";
  } catch (const DiskFull&) {
    return "disk full";
  } catch (const std::runtime_error&) {
    return "failed";
  }
}

// A journal that finds no room is told as a full disk; once there is room again, a failure of
// another kind is told as itself, not as the full disk of before.
TEST(BackendDiskTest, OnlyAFullDiskIsToldAsOne) {
  const TempFolder folder;
  FullDisk disk;
  Database database(folder.File("disk.sqlite"));
  database.Execute("CREATE TABLE numbers (number INTEGER UNIQUE)");
  disk.Fill(true, FullDisk::Failing::NewFiles);
  EXPECT_EQ(Outcome(database, "INSERT INTO numbers VALUES (1)"), "disk full");
  disk.Fill(false);
  EXPECT_EQ(Outcome(database, "INSERT INTO numbers VALUES (2)"), "done");
  EXPECT_EQ(Outcome(database, "INSERT INTO numbers VALUES (2)"), "failed");
}

TEST(BackendFileTest, TheDatabaseAndItsJournalAreForTheirOwnerOnly) {
  const TempFolder folder;
  const mode_t umask = ::umask(022);
  Store store(folder.File("backend.sqlite"));
  ::umask(umask);
  store.SignInAnonymously();
  for (const char* name : {"backend.sqlite", "backend.sqlite-wal"}) {
    SCOPED_TRACE(name);
    const auto permissions = std::filesystem::status(folder.File(name)).permissions();
    EXPECT_EQ(permissions,
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
  }
}

// A path is logged as it was asked for, so its encoded characters must not break the line; and
// nothing but the method, the path and the status is, whatever was refused.
TEST(BackendLogTest, ALogLineHoldsTheMethodPathAndStatusAlone) {
  const TempFolder folder;
  testing::internal::CaptureStderr();
  {
    BackendServer server({.database = folder.File("backend.sqlite"), .logRequests = true});
    server.Start();
    httplib::Client client("127.0.0.1", server.port());
    EXPECT_EQ(StatusOf(client.Get("/none%0D%0APOST%20/auth1/delete%20200%1B[1A")), 404);
    RawConnection absolute(server.port());
    absolute.Send(
        "GET http://user:secretPassword@127.0.0.1/absolute HTTP/1.1\r\nHost: 127.0.0.1\r\n"
        "Connection: close\r\n\r\n");
    absolute.Receive(2);
    const std::string kRefused[] = {
        "POST /api1/main/chatpost?test=secretQuery HTTP/1.1\r\nContent-Length: 2000000\r\n\r\n"
        "uid=secretBody",
        "POST /api1/main/chatpost HTTP/1.1\r\nTransfer-Encoding: gzip\r\n\r\nuid=secretBody",
        "GET /probe HTTP/1.1\r\nX-Token: secretHeader" + std::string(17 << 10, 'a'),
    };
    for (const std::string& refused : kRefused) {
      RawConnection connection(server.port());
      connection.Send(refused + "\r\n\r\nGET /probe HTTP/1.1\r\n\r\n");
      connection.Receive(2);
    }
  }
  const std::string log = testing::internal::GetCapturedStderr();
  EXPECT_THAT(log, HasSubstr("GET /none\\x0d\\x0aPOST /auth1/delete 200\\x1b[1A 404\n"));
  EXPECT_THAT(log, Not(HasSubstr("\nPOST /auth1")));
  EXPECT_THAT(log, HasSubstr("POST /api1/main/chatpost 413\n"));
  EXPECT_THAT(log, HasSubstr("POST /api1/main/chatpost 400\n"));
  EXPECT_THAT(log, HasSubstr("GET /probe 431\n"));
  EXPECT_THAT(log, HasSubstr("GET /absolute 404\n"));
  EXPECT_THAT(log, Not(HasSubstr("secret")));
  EXPECT_THAT(log, Not(HasSubstr("GET /probe 200")));
}

// A generous wait for an answer that should come at once: a slow machine still meets it, a
// backend whose every worker waits for slow clients does not.
constexpr int kAnswerSeconds = 10;

// A thousand clients, each holding a connection without finishing its request.
TEST_F(BackendServerTest, ARequestIsAnsweredWhileAThousandClientsHoldConnections) {
  using Kind = SlowClients::Kind;
  const SlowClients idle(server.port(), {Kind::Idle}, 1000);
  const SlowClients slow(server.port(), {Kind::Headers, Kind::Body}, 16);
  httplib::Client client("127.0.0.1", server.port());
  client.set_read_timeout(kAnswerSeconds);
  const httplib::Result probe = client.Get("/probe");
  EXPECT_EQ(StatusOf(probe), 200);
  const Account player = SignIn();
  const httplib::Result echoed = PostMain("chatpost", "test=myPostTest", player);
  EXPECT_EQ(echoed ? echoed->body : "", "myPostTest");
}

using BackendServerSlowTest = BackendServerTest;

// Each slow client is cut off within a few seconds however it keeps the line busy, so that no
// number of them can hold the backend for long.
TEST_F(BackendServerSlowTest, SlowRequestsAreCutOffAtTheirDeadline) {
  using Kind = SlowClients::Kind;
  SlowClients slow(server.port(), {Kind::Idle, Kind::Headers, Kind::Body}, 2);
  EXPECT_EQ(slow.ClosedWithin(30), 6);
}

TEST_F(BackendServerTest, ABodyLengthThatCannotBeIsRefusedWithoutWaitingForTheBody) {
  const std::pair<std::string, int> kCases[] = {
      {"Content-Length: -1", 400},
      {"Content-Length: +5", 400},
      {"Content-Length: many", 400},
      {"Content-Length: 99999999999999999999999", 400},
      {"Content-Length: 5\r\nContent-Length: 6", 400},
      {"Content-Length: 18446744073709551615", 413},
      {"Content-Length: 2000000", 413},
  };
  for (const auto& [header, status] : kCases) {
    SCOPED_TRACE(header);
    RawConnection connection(server.port());
    connection.Send("POST /api1/main/chatpost HTTP/1.1\r\nHost: 127.0.0.1\r\n" + header +
                    "\r\n\r\n");
    const std::string answer = connection.Receive(2);
    EXPECT_THAT(answer, testing::StartsWith("HTTP/1.1 " + std::to_string(status)));
    EXPECT_TRUE(connection.closed());
  }
}

// A range is not served: the record comes whole, once, however many ranges are asked for.
TEST_F(BackendServerTest, ARecordLoadedWithRangesComesWhole) {
  const Account player = SignIn();
  const std::string record = R"({"uid":")" + player.uid + R"(","tutoNum":999})";
  ASSERT_EQ(StatusOf(PutRecord(record, player)), 200);
  std::string ranges = "0-";
  for (int i = 0; i < 2700; ++i) ranges += ",0-";
  const std::string form = "uid=" + player.uid;
  RawConnection connection(server.port());
  connection.Send(
      "POST /api1/main/loadGameData HTTP/1.1\r\nHost: 127.0.0.1\r\nAuthorization: Bearer " +
      player.token + "\r\nContent-Type: " + kForm + "\r\nRange: bytes=" + ranges +
      "\r\nContent-Length: " + std::to_string(form.size()) + "\r\nConnection: close\r\n\r\n" +
      form);
  const std::string said = connection.Receive(5);
  EXPECT_THAT(said, testing::StartsWith("HTTP/1.1 200 "));
  EXPECT_THAT(said, testing::EndsWith("\r\n\r\n" + record));
}

TEST_F(BackendServerTest, TheProbeIsOpenAndTheRemoteValuesCanBeChanged) {
  const httplib::Result probe = Client().Get("/probe");
  EXPECT_EQ(StatusOf(probe), 200);
  const Account player = SignIn();
  const auto values = [&] { return Client().Get("/config1/values", Bearer(player.token))->body; };
  EXPECT_EQ(values(), R"({"reviewGems":1000,"tutorialGems":500})");
  Store admin(Database());
  EXPECT_TRUE(admin.SetRemoteValue("reviewGems", 1200));
  EXPECT_FALSE(admin.SetRemoteValue("catGems", 1));
  EXPECT_EQ(values(), R"({"reviewGems":1200,"tutorialGems":500})");
}

TEST_F(BackendServerTest, AStartThatCannotWorkSaysWhy) {
  BackendServer taken({.database = folder.File("other.sqlite")});
  EXPECT_THAT([&] { taken.Start(server.port()); },
              testing::ThrowsMessage<std::runtime_error>(HasSubstr("cannot listen")));
  BackendServer nowhere({.database = folder.File("missing/backend.sqlite")});
  EXPECT_THAT([&] { nowhere.Start(); },
              testing::ThrowsMessage<std::runtime_error>(HasSubstr("cannot open the database")));
  folder.Write("junk.sqlite", std::string(4096, 'j'));
  BackendServer junk({.database = folder.File("junk.sqlite")});
  EXPECT_THAT([&] { junk.Start(); }, testing::Throws<std::runtime_error>());
  BackendServer uncertified({.database = folder.File("tls.sqlite"),
                             .tls = TlsFiles{folder.File("no.pem"), folder.File("no.key")}});
  EXPECT_THAT([&] { uncertified.Start(); },
              testing::ThrowsMessage<std::runtime_error>(HasSubstr("certificate")));
  EXPECT_EQ(uncertified.port(), 0);
}

// A backend with a certificate of its own, and a client that trusts it.
class BackendServerTlsTest : public testing::Test {
 protected:
  BackendServerTlsTest() {
    WriteCertificate(certificate, key);
    server.Start();
  }

  void Trust(httplib::SSLClient& client) const {
    client.set_ca_cert_path(certificate);
    client.enable_server_certificate_verification(true);
  }

  const TempFolder folder;
  const std::string certificate = folder.File("backend.pem");
  const std::string key = folder.File("backend.key");
  BackendServer server{
      {.database = folder.File("backend.sqlite"), .tls = TlsFiles{certificate, key}}};
};

TEST_F(BackendServerTlsTest, WithACertificateItSpeaksOnlyHttps) {
  httplib::SSLClient client("127.0.0.1", server.port());
  Trust(client);
  const httplib::Result signedIn = client.Post("/auth1/anonymous", "", kForm);
  ASSERT_EQ(StatusOf(signedIn), 200);
  const Json account = Json::Parse(signedIn->body).value_or(Json());
  const std::string uid = *account.Find("uid")->As<std::string>();
  const std::string token = *account.Find("token")->As<std::string>();
  EXPECT_EQ(StatusOf(client.Post(std::string(kMain) + "bannedUser",
                                 {{"Authorization", "Bearer " + token}}, "uid=" + uid, kForm)),
            200);

  httplib::SSLClient stranger("127.0.0.1", server.port());
  stranger.enable_server_certificate_verification(true);
  EXPECT_FALSE(stranger.Get("/probe")) << "a certificate that nobody vouches for is refused";
  httplib::Client plain("127.0.0.1", server.port());
  plain.set_read_timeout(2);
  EXPECT_FALSE(plain.Get("/probe"));
}

using BackendServerTlsSlowTest = BackendServerTlsTest;

// One that says nothing, and one that begins its handshake and stops.
TEST_F(BackendServerTlsSlowTest, AHandshakeThatIsNotFinishedIsCutOff) {
  RawConnection silent(server.port());
  RawConnection halfway(server.port());
  halfway.Send(std::string("\x16\x03\x01\x02\x00\x01\x00\x01\xfc\x03\x03", 11));
  const auto start = std::chrono::steady_clock::now();
  silent.Receive(10);
  halfway.Receive(1);
  EXPECT_TRUE(silent.closed() && halfway.closed());
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(7));
}

// Beside them, more clients than may be in a handshake at once have sent part of a hello and
// stopped: a hello that has not come whole holds no place.
TEST_F(BackendServerTlsTest, AnHttpsRequestIsAnsweredWhileOthersSayNothingOrHalfAHello) {
  const SlowClients idle(server.port(), {SlowClients::Kind::Idle}, 48);
  std::vector<std::unique_ptr<RawConnection>> halfway;
  for (int i = 0; i < 400; ++i) {
    halfway.push_back(std::make_unique<RawConnection>(server.port()));
    halfway.back()->Send(std::string("\x16\x03\x01\x02\x00\x01\x00\x01\xfc\x03\x03", 11));
  }
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  httplib::SSLClient client("127.0.0.1", server.port());
  Trust(client);
  client.set_read_timeout(kAnswerSeconds);
  client.set_connection_timeout(kAnswerSeconds);
  EXPECT_EQ(StatusOf(client.Get("/probe")), 200);
}

}  // namespace
}  // namespace tovalin
