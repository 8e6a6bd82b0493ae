#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "base/Handle.h"
#include "engine/Component.h"
#include "platform/HttpClient.h"

namespace tovalin {

class CouponManager;
class GameDataManager;
class GameSaveLoad;
class Object;
struct GameData;

// The client of the game's backend. Each operation is one request, sent at once and awaited by a
// routine of the instance that sent it; nothing waits for it and nothing repeats it. Every request
// carries the sign-in's token. The instance of a scene that has gone finishes what it began but
// touches nothing of that scene.
class Server : public Component {
 public:
  // The newest instance; none while the game shuts down. Made on an object that survives scene
  // loads when no scene has brought one.
  static Server* Instance();

  // The token that proves the sign-in to the backend, or empty while signed out. Kept for the
  // whole run; never logged.
  static void SetToken(std::string token);
  static const std::string& token();

  // "Loaded" once a cloud record has been read in this run, else empty.
  static const std::string& loaded();

  // Only while the games service knows the player. From then on the account's record is due
  // (`LoadDue`), until a load of it has been applied or has found that the backend keeps none.
  void LoadGameData(const std::string& uid);
  // The record's own `uid` decides; it is encoded at once, so the caller may refill it. Uploads go
  // one at a time, in one attempt each: one made while another is under way waits, and when that
  // one ends only the newest waiting record is sent, so an older record never lands after a newer
  // one. Nothing is sent for an account whose record is due, for it would replace the one to load.
  void SaveGameData(const std::string& uid, const GameData& data);
  // Whether this device must still load the cloud record of `uid`: every sign-in to it loads
  // again, and no upload of it leaves meanwhile. Kept in the preferences, so that a load that
  // failed, or a crash before its answer, is made good at the next start.
  static bool LoadDue(const std::string& uid);
  // Sends nothing unless all three are set.
  void UserChange(const std::string& email, const std::string& email2, const std::string& uid);
  void NewUserJsonDBSave(const std::string& json, std::function<void()> callback);
  void NewUserInventoryJsonDBSave(const std::string& json, std::function<void()> callback);
  // Replaces `User::mainUser` with the backend's record of `uid`, and then calls back.
  void GetUserDataDB(const std::string& uid, std::function<void()> callback);
  // Redeems the coupon `tid` for the account `uid` under the loading overlay, and hands the gift to
  // the scene's coupon panel, or shows it the refusal. A connection error shows nothing.
  void UseCoupon(const std::string& uid, const std::string& tid);
  // Asks whether the signed-in account is banned, when the build checks for bans, and shows the
  // ban scene if it is. Otherwise, failures included, loads the cloud record when one is due.
  void GetBannedUserCheck();
  void TestInit(const std::string& uid);
  void Get();
  void Post();
  // Reads the game-data record of `uid` from `path` under the backend's address, as
  // `User::mainGameData`; a reply that does not parse is ignored. Nothing in the game asks.
  void getGameData(const std::string& path, const std::string& uid);

  // "true" or "false" in any case with white space around it, else none.
  static std::optional<bool> ReadBoolean(std::string_view text);

  bool haveToLoad = false;  // Whether the next completed sign-in loads the cloud record.

  // The scene's parts that replies act on; each turns null when its scene goes.
  Handle<GameDataManager> gdm;
  Handle<GameSaveLoad> gsl;
  Handle<CouponManager> cm;
  Handle<Object> loading;  // The overlay shown while a cloud record is read; else that of `gdm`.

 private:
  using Reply = std::function<void(Server&, const HttpResult&)>;

  void OnCreate() override;
  void OnDestroy() override;
  void OnQuit() override;

  // Sends at once and hands the result, whatever it is, to `reply` on a later frame.
  std::shared_ptr<const HttpCall> Send(HttpRequest::Method method, std::string path,
                                       std::string body, std::string contentType, Reply reply);
  void SendForm(std::string path, const std::vector<std::pair<std::string, std::string>>& form,
                Reply reply);

  void ShowLoading(bool shown);
  // Sends the newest waiting upload, unless another is under way.
  void SendWaitingUpload();
  void GetBannedUserCheckToServer(const std::string& uid);
};

}  // namespace tovalin
