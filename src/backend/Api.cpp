/*
 * Connects the HTTP paths to handlers that check a request, call the Store and write the reply. A
 * handler refuses by throwing a Refusal, which Guarded turns into a status and a line of text.
 * SignedIn builds on Guarded and first finds the account behind the bearer token, which the
 * handler receives as the caller. Where a request names a uid, it must be the caller's. The
 * handlers hold a reference to the Store, so it must outlive the routes.
 */
#include "backend/Api.h"

#include <limits>

#include "backend/Database.h"
#include "backend/Routes.h"
#include "backend/SheetLimits.h"
#include "backend/Store.h"
#include "backend/StrictJson.h"
#include "base/Format.h"
#include "base/Json.h"
#include "base/Log.h"
#include "base/Record.h"
#include "base/Utf8.h"
#include "base/cloud/GameData.h"
#include "base/cloud/RecordCheck.h"

namespace tovalin {
namespace {

using Request = ServerRequest;
using Response = ServerResponse;

constexpr std::size_t kMaxText = 256;     // Ids, codes, names and device texts.
constexpr std::size_t kMaxSecret = 1024;  // A games-service player's secret.
constexpr std::string_view kBearer = "Bearer ";
constexpr int kLoginTypes = 5;
constexpr const char* kJson = "application/json";
constexpr const char* kPlain = "text/plain; charset=utf-8";

// Ends a request with an error status and a short reason for whoever reads the reply.
struct Refusal {
  int status;
  std::string reason;
};

// Well-formed UTF-8 without control characters.
bool IsCleanText(std::string_view text) {
  constexpr std::string_view kReplacement = "\xef\xbf\xbd";
  while (!text.empty()) {
    const std::string_view before = text;
    // Takes one character off the front of text, which is what moves the loop on; before keeps the
    // view from ahead of that step.
    const char32_t character = TakeCharacter(text);
    if (character < 0x20 || character == 0x7f) return false;
    // U+FFFD is accepted only where the text itself holds its three bytes. Where it stands in for
    // anything else, the input was not well-formed.
    if (character == U'\ufffd' && !before.starts_with(kReplacement)) return false;
  }
  return true;
}

void CheckText(std::string_view name, std::string_view text, std::size_t limit = kMaxText) {
  // The limit counts bytes, not characters, and is tested first so that an overlong text is not
  // scanned.
  if (text.size() > limit) throw Refusal{400, std::string(name) + " is too long"};
  if (!IsCleanText(text)) throw Refusal{400, std::string(name) + " is not clean text"};
}

// A form field or query value that is given once and is not empty.
std::string Field(const Request& request, const char* name, std::size_t limit = kMaxText) {
  // Refuses a repeated name as well as a lacking one, so there is never a question of which value
  // counts.
  if (request.ParamCount(name) != 1) throw Refusal{400, std::string("one ") + name + " is needed"};
  std::string value(request.Param(name));
  if (value.empty()) throw Refusal{400, std::string(name) + " is empty"};
  CheckText(name, value, limit);
  return value;
}

Json BodyObject(const Request& request) {
  // Only the beginning is compared, so "application/json; charset=utf-8" is accepted too.
  if (!request.Header("Content-Type").starts_with(kJson)) {
    throw Refusal{415, "the body must be JSON"};
  }
  // First, for it builds nothing, and so bounds what the parse may build.
  if (!IsStrictJson(request.body)) {
    throw Refusal{400, "the body is not one JSON value, or holds what a request may not"};
  }
  std::optional<Json> json = Json::Parse(request.body);
  // A body such as [1] or "a" is valid JSON and still refused here, so callers can look up members
  // without checking the type again.
  if (!json || !json->As<Json::Object>()) throw Refusal{400, "the body is not a JSON object"};
  return std::move(*json);
}

template <class T>
T BodyRecord(const Request& request) {
  T record;
  // A body that is no JSON object has already been refused by BodyObject, with its own reason;
  // this one means that the members do not fit T.
  if (!Decode(BodyObject(request), record)) throw Refusal{400, "the body is not the record"};
  return record;
}

void CheckOwn(const std::string& caller, std::string_view uid) {
  // An empty uid is a malformed request and gets 400, while a filled one that differs from the
  // caller gets 403.
  if (uid.empty()) throw Refusal{400, "uid is empty"};
  if (uid != caller) throw Refusal{403, "uid is another account than the token's"};
}

void Answer(Response& response, std::string body, const char* type = kPlain) {
  response.Set(200, std::move(body), type);
}

void AnswerRecord(Response& response, const auto& record) {
  Answer(response, ToJson(record), kJson);
}

void AnswerFlag(Response& response, bool flag) { Answer(response, flag ? "true" : "false"); }

std::optional<std::string> BearerToken(const Request& request) {
  // Two Authorization headers count as none, so the request is not signed in by whichever happens
  // to be read first.
  if (request.HeaderCount("Authorization") != 1) return std::nullopt;
  const std::string_view header = request.Header("Authorization");
  if (!header.starts_with(kBearer)) return std::nullopt;
  // "Bearer abc" gives "abc". The scheme is matched exactly, capital and single space included.
  std::string token(header.substr(kBearer.size()));
  if (token.empty() || token.size() > kMaxText) return std::nullopt;
  return token;
}

using Handler = Routes::Handler;
// A request from a signed-in account: the one that its token signs in.
struct Call {
  const Request& request;
  Response& response;
  const std::string& caller;
};
using SignedHandler = std::function<void(const Call&)>;

Handler Guarded(Handler handler) {
  // Only these two kinds of exception are answered here; others pass on to whoever called the
  // handler. The original handler is moved into the closure, which therefore owns it.
  return [handler = std::move(handler)](const Request& request, Response& response) {
    try {
      handler(request, response);
    } catch (const Refusal& refusal) {
      response.Set(refusal.status, refusal.reason + '\n', kPlain);
    } catch (const DiskFull& full) {
      WriteLog(LogLevel::Error,
               Format("{0} {1} failed: {2}", request.method, request.path, full.what()));
      // Drops whatever the handler had put into the reply before the disk ran full, so that none
      // of it goes out with the 507.
      response = Response();
      response.Set(507, "the backend's disk is full\n", kPlain);
    }
  };
}

// Runs the handler for the account that the request's token signs in. An account that is
// deleted while the handler runs signs in no more than one deleted before.
Handler SignedIn(Store& store, SignedHandler handler) {
  return Guarded(
      [&store, handler = std::move(handler)](const Request& request, Response& response) {
        // Puts the challenge header on the response itself, because a Refusal carries only a
        // status and a reason. HTTP asks for this header with a 401.
        const auto signInFirst = [&response] {
          response.headers.emplace_back("WWW-Authenticate", "Bearer");
          return Refusal{401, "sign in first"};
        };
        const std::optional<std::string> token = BearerToken(request);
        const std::optional<std::string> caller = token ? store.AccountOf(*token) : std::nullopt;
        // A lacking token and an unknown one get the same answer, so the reply does not tell which
        // it was.
        if (!caller) throw signInFirst();
        try {
          handler({request, response, *caller});
        } catch (const Store::NoAccount&) {
          // The reply is cleared before signInFirst adds its header; the other way round, the
          // header would be lost.
          response = Response();
          throw signInFirst();
        }
      });
}

void CheckUser(const UserRecord& user) {
  // The names are paired with pointers, so no text is copied, and the refusal can say which field
  // was at fault.
  for (const auto& [name, text] : {std::pair{"nickname", &user.nickname},
                                   {"email", &user.email},
                                   {"deviceModel", &user.deviceModel},
                                   {"deviceName", &user.deviceName},
                                   {"deviceOS", &user.deviceOS}}) {
    CheckText(name, *text);
  }
  // Accepts 0 to 4.
  if (user.loginType < 0 || user.loginType >= kLoginTypes) throw Refusal{400, "bad loginType"};
  // The field is unsigned, but a value of 2^63 or more does not fit a signed 64-bit integer, the
  // widest that SQLite stores.
  if (user.createDate > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
    throw Refusal{400, "bad createDate"};
  }
}

void AddSignInRoutes(Routes& routes, Store& store) {
  // Guarded alone, since a caller who is only now signing in has no token to show.
  routes.Post("/auth1/anonymous", Guarded([&store](const Request&, Response& response) {
                AnswerRecord(response, store.SignInAnonymously());
              }));
  routes.Post("/auth1/player", Guarded([&store](const Request& request, Response& response) {
                const std::string player = Field(request, "player");
                const std::string secret = Field(request, "secret", kMaxSecret);
                const std::optional<SignInReply> reply = store.SignInAsPlayer(player, secret);
                // No WWW-Authenticate header here: it is the player's secret that failed, not a
                // bearer token.
                if (!reply) throw Refusal{401, "the secret is not the player's"};
                AnswerRecord(response, *reply);
              }));
  routes.Post("/auth1/link", SignedIn(store, [&store](const Call& call) {
                const std::string player = Field(call.request, "player");
                const std::string secret = Field(call.request, "secret", kMaxSecret);
                // Both conflicts below answer 409, and only the reason tells the client which side
                // is already linked.
                const auto [link, account] = store.LinkPlayer(call.caller, player, secret);
                switch (link) {
                  case Store::Link::Linked:
                    AnswerRecord(call.response, account);
                    return;
                  case Store::Link::PlayerHasAccount:
                    throw Refusal{409, "the player has an account of its own"};
                  case Store::Link::AccountHasPlayer:
                    throw Refusal{409, "the account has a player already"};
                }
              }));
  routes.Get("/auth1/account", SignedIn(store, [&store](const Call& call) {
               const std::optional<AccountReply> account = store.FindAccount(call.caller);
               // The account can vanish between the token check and this lookup. Throwing
               // NoAccount makes SignedIn answer 401, as it would for a token that was never
               // valid.
               if (!account) throw Store::NoAccount();
               AnswerRecord(call.response, *account);
             }));
  routes.Post("/auth1/signOut", SignedIn(store, [&store](const Call& call) {
                // The token can be dereferenced, because SignedIn has already read one from this
                // same request. Only the token is passed on, not the account.
                store.SignOut(*BearerToken(call.request));
                AnswerFlag(call.response, true);
              }));
  routes.Post("/auth1/delete", SignedIn(store, [&store](const Call& call) {
                store.DeleteAccount(call.caller);
                AnswerFlag(call.response, true);
              }));
}

void AddRecordRoutes(Routes& routes, Store& store, const std::string& at) {
  routes.Post(at + "loadGameData", SignedIn(store, [&store](const Call& call) {
                // The uid is required although the token already names the account; a client that
                // mixes up two accounts gets a 403 and not the wrong record.
                CheckOwn(call.caller, Field(call.request, "uid"));
                const std::optional<std::string> record = store.CloudRecord(call.caller);
                if (!record) throw Refusal{404, "no cloud record"};
                Answer(call.response, *record, kJson);
              }));
  routes.Put(at + "saveGameData", SignedIn(store, [&store](const Call& call) {
               // Parsed as plain JSON first, so that the owner can be checked before the rest of
               // the record is decoded.
               const Json record = BodyObject(call.request);
               const Json* uid = record.Find("uid");
               // Find gives null for a lacking member and As gives null for one of another type,
               // so a uid sent as a number is refused as well.
               if (uid == nullptr || uid->As<std::string>() == nullptr) {
                 throw Refusal{400, "the record has no uid"};
               }
               CheckOwn(call.caller, *uid->As<std::string>());
               // Decoded only to be checked; restored itself is not stored.
               GameData restored;
               if (!Decode(record, restored)) {
                 throw Refusal{400, "the record is not a cloud record"};
               }
               CheckText("email", restored.email);
               CheckText("version", restored.version);
               // A record may decode well and still hold values that the game cannot take back.
               // Refusing it now keeps the record stored earlier, which a later load would need.
               if (!IsRestorable(restored, SheetLimits())) {
                 throw Refusal{400, "the game could not restore the record"};
               }
               // Stores the body exactly as it was sent, so members that GameData does not know
               // survive, and loadGameData returns the same text.
               store.PutCloudRecord(call.caller, call.request.body);
               AnswerFlag(call.response, true);
             }));
  routes.Post(at + "newUserCreate", SignedIn(store, [&store](const Call& call) {
                UserRecord user = BodyRecord<UserRecord>(call.request);
                // The ownership check comes before PutUser, which takes its uid from the record
                // and not from the caller.
                CheckOwn(call.caller, user.uid);
                CheckUser(user);
                // Cleared before storing, so that no password sent by a client reaches the
                // database.
                user.pw.clear();
                store.PutUser(user);
                AnswerFlag(call.response, true);
              }));
  routes.Post(at + "newUserInvenCreate", SignedIn(store, [&store](const Call& call) {
                const GoodsRecord goods = BodyRecord<GoodsRecord>(call.request);
                // As with the user record, PutGoods gets no separate account, so this check is
                // what ties the goods to the caller.
                CheckOwn(call.caller, goods.uid);
                store.PutGoods(goods);
                AnswerFlag(call.response, true);
              }));
  routes.Get(at + "userDataReturn", SignedIn(store, [&store](const Call& call) {
               CheckOwn(call.caller, Field(call.request, "uid"));
               const std::optional<UserRecord> user = store.User(call.caller);
               // An account can exist without a user record, so this is a 404 and not a 401.
               if (!user) throw Refusal{404, "no user record"};
               AnswerRecord(call.response, *user);
             }));
  routes.Post(at + "userChange", SignedIn(store, [&store](const Call& call) {
                const std::string from = Field(call.request, "email");
                const std::string to = Field(call.request, "email2");
                CheckOwn(call.caller, Field(call.request, "uid"));
                // A change that the store does not make is still answered with 200, and the body
                // "false" tells the client.
                AnswerFlag(call.response, store.ChangeUserEmail(call.caller, from, to));
              }));
  routes.Post(at + "testinit", SignedIn(store, [&store](const Call& call) {
                CheckOwn(call.caller, Field(call.request, "uid"));
                store.ResetRecords(call.caller);
                AnswerFlag(call.response, true);
              }));
}

void AddAccountRoutes(Routes& routes, Store& store, const std::string& at) {
  routes.Post(at + "useCoupon", SignedIn(store, [&store](const Call& call) {
                CheckOwn(call.caller, Field(call.request, "uid"));
                const std::string code = Field(call.request, "tid");
                // Stands as the answer when the store gives no gift: status 200 with only the uid
                // filled in, so clients must look at givecheck and not at the status.
                CouponReply reply{.uid = call.caller};
                if (const std::optional<CouponGift> gift = store.Redeem(call.caller, code)) {
                  // Replaces the whole reply, and givecheck is set to 1 only on this path, after
                  // the store has recorded the redemption.
                  reply = CouponReply{.uid = call.caller,
                                      .tid = code,
                                      .box0 = gift->box0,
                                      .box1 = gift->box1,
                                      .cash0 = gift->cash0,
                                      .cash1 = gift->cash1,
                                      .gem = gift->gem,
                                      .money = gift->money,
                                      .a = gift->a,
                                      .givecheck = 1};
                }
                AnswerRecord(call.response, reply);
              }));
  routes.Post(at + "bannedUser", SignedIn(store, [&store](const Call& call) {
                CheckOwn(call.caller, Field(call.request, "uid"));
                // The flag is only reported here; SignedIn itself does not look at bans, so an
                // account that is banned can still make this request.
                AnswerFlag(call.response, store.IsBanned(call.caller));
              }));
  // Echoes, for seeing that a signed-in request gets through.
  routes.Get(at + "chat", SignedIn(store, [](const Call& call) {
               Answer(call.response, Field(call.request, "test"));
             }));
  routes.Post(at + "chatpost", SignedIn(store, [](const Call& call) {
                Answer(call.response, Field(call.request, "test"));
              }));
}

}  // namespace

void AddRoutes(Routes& routes, Store& store) {
  // Needs no token and does not touch the store, so it answers even when the database cannot.
  routes.Get(std::string(kProbePath),
             [](const Request&, Response& response) { Answer(response, "ok\n"); });
  AddSignInRoutes(routes, store);
  routes.Get("/config1/values", SignedIn(store, [&store](const Call& call) {
               Json::Object values;
               for (const auto& [name, value] : store.RemoteValues()) {
                 // The value is widened to 64 bits because the braces of Json take the exact
                 // integer type that it holds.
                 values.push_back({name, Json{std::int64_t{value}}});
               }
               Answer(call.response, Json{std::move(values)}.Dump(), kJson);
             }));
  // The prefix is passed to both groups of routes, so their paths are joined from it and must not
  // begin with a slash of their own.
  const std::string at = "/api1/main/";
  AddRecordRoutes(routes, store, at);
  AddAccountRoutes(routes, store, at);
}

}  // namespace tovalin
