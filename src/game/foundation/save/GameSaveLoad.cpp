/*
 * Brings the progress into memory and writes it back in an order that survives a crash. `OnCreate`
 * reads the record first, then lets the managers load on top of it, and only then marks it as
 * fitted to the current tables. Saving goes the other way: live money is copied into `data`,
 * `RecordToStore` makes a stamped copy of it, and that copy goes to the preferences between the
 * facility levels and the gems. Pausing, quitting and the autosave routine all end in
 * `SaveGameData`, which does nothing until a record has been loaded.
 */
#include "game/foundation/save/GameSaveLoad.h"

#include "base/DateText.h"
#include "base/Format.h"
#include "engine/Clock.h"
#include "engine/Input.h"
#include "game/coats/AddCatEnergy.h"
#include "game/foundation/interface/QuitAlertManager.h"
#include "game/foundation/money/CatMoneyDataManager.h"
#include "game/foundation/money/JweChecker.h"
#include "game/foundation/money/Money.h"
#include "game/foundation/money/MoneyCalVal.h"
#include "game/foundation/save/PlayerPreferences.h"
#include "game/foundation/save/TestCheck.h"
#include "game/foundation/text/StringManager.h"
#include "game/online/account/Login.h"
#include "game/online/ads/ZUVAdManager.h"
#include "game/online/cloud/GameDataManager.h"
#include "game/progression/away/ReturnManager.h"
#include "game/progression/collection/CollectDataList.h"
#include "game/progression/missions/MissionDataManager.h"
#include "game/progression/outings/OutingManager.h"
#include "game/progression/shop/BuyManager.h"
#include "game/progression/shop/PackageManager.h"
#include "game/progression/skills/SkillDataManager.h"
#include "game/progression/stickers/StickerBuyDataManager.h"
#include "game/progression/toys/ToyDecoDataManager.h"
#include "game/progression/tutorial/Tutorial.h"
#include "game/progression/tutorial/TutorialStep.h"
#include "game/village/cats/CatDataManager.h"
#include "game/village/development/DevDataManager.h"
#include "platform/GamesSignIn.h"
#include "platform/Platform.h"
#include "platform/Preferences.h"
#include "platform/ProtectedStorage.h"

namespace tovalin {
namespace {

constexpr int kAutosaveSeconds = 11;
constexpr int kAdsBeforeUpload = 2;
constexpr int kFirstFacilityWorthUploading = 4;
constexpr TimeSpan kLetterHeadStart = TimeSpan::Minutes(20);

constexpr std::string_view kReviewDateKey = "reviewDate";
constexpr std::string_view kPasswordKey = "authPW";
constexpr const char* kChannelId = "channel_id";

// The first moment wins: a stamp that is already set is never moved.
void FillIfUnset(PlayerData::Stamp& stamp, DateTime date) {
  if (!stamp) stamp = date;
}

// A password found among the preferences moves to protected storage.
std::string LoadPassword(Platform& platform) {
  std::string exposed = platform.preferences.GetText(kPasswordKey).value_or("");
  if (exposed.empty()) return platform.protectedStorage.Get(kPasswordKey).value_or("");
  // The readable copy goes only once protected storage has accepted the password. If that fails,
  // it stays and the move is tried again at the next load.
  if (platform.protectedStorage.Set(kPasswordKey, exposed)) {
    platform.preferences.Delete(kPasswordKey);
    platform.preferences.Flush();
  }
  return exposed;
}

void SavePassword(ProtectedStorage& storage, const std::string& password) {
  // An empty password never replaces a stored one, and an unchanged one costs no write.
  if (!password.empty() && storage.Get(kPasswordKey) != password) {
    storage.Set(kPasswordKey, password);
  }
}

}  // namespace

void GameSaveLoad::OnCreate() {
  isCapture = true;
  LoadGameData();
  if (!tc->tutoTest) SkipTutorial();
  LoadManagers();
  isCapture = false;
  // Taken after the managers have loaded, so that `GameSave` sees only what is built from here on.
  devCntTmp_ = data.devCnt;
  // Has to follow `LoadManagers`: until here `IsDataOutdated` compares the version that came from
  // the store, and afterwards the two are equal.
  data.version = tc->latestVersion;
  tuto->TutoStringChange(data.tutoNum);
  InitQuitPush();
}

void GameSaveLoad::Init() {
  // A repeated call must not put the defaults over a record that is in use.
  if (loaded_) return;
  data = {};
  dataCash = {};
  loaded_ = true;
}

void GameSaveLoad::LoadGameData() {
  Init();
  const Preferences& store = platform().preferences;
  ReadPreferences(store, data);
  ReadPreferences(store, dataCash);
  // The flag counts only together with the date that `SaveReviewData` writes. A stored true
  // without that key loads as false.
  data.reviewed = data.reviewed && store.Has(kReviewDateKey);
  data.password = LoadPassword(platform());
  FillIfUnset(data.gameEndLetterEffect2, clock().UtcNow());

  // The first run is autosaved as well: until its first save of another kind, a crash would
  // otherwise take all of it.
  autosave_.Stop();
  // The earlier routine is stopped first, because two of them would both advance `saveTimmer_` and
  // a save would come after about six seconds instead of eleven.
  autosave_ = StartRoutine(Autosave());
}

void GameSaveLoad::SkipTutorial() {
  data.tutoNum = TutorialStep::Finished;
  // On a new record the stamp lies twenty minutes back, so at 12:00 it reads 11:40. A stamp that
  // was loaded stays.
  FillIfUnset(data.gameEndLetter, clock().UtcNow() - kLetterHeadStart);
  FillIfUnset(data.gameEndLetterEffect, clock().UtcNow() - kLetterHeadStart);
}

// The order matters: skills spend the points that the missions count, and facility incomes are
// worked out from nearly everything before them.
void GameSaveLoad::LoadManagers() {
  tddm->LoadData();
  cdm->LoadData();
  cdl->LoadData();
  mdm->LoadData();
  sdm->LoadData();
  sbdm->LoadData();
  bm->LoadData();
  cmdm->LoadData();
  pm->LoadData();
  stringManager->Init();
  jc->LoadData();
  ddm->LoadData();
  ace->EnergyBuyWinSetting();
  money->InitStart();
  mcv->InitStart();
  stringManager->LoadData();
}

bool GameSaveLoad::IsDataOutdated() const { return data.version != tc->latestVersion; }

bool GameSaveLoad::EarnsWhileAway() const {
  return IsFreePlay(data.tutoNum) && money->secMoneyNum > 0;
}

// What was bought is written before what paid for it, so that a crash in between cannot take both:
// levels before the record with its coins, and the record with its goods before the gems.
void GameSaveLoad::SaveGameData() {
  // Without this, a save before loading would write the defaults over the stored progress.
  if (!loaded_) return;
  ddm->SaveIfChanged();
  // Must come before `RecordToStore`, which copies `data` as it stands.
  RefreshMoneyFields();
  Preferences& store = platform().preferences;
  WritePreferences(store, RecordToStore());
  WritePreferences(store, dataCash);
  // `WritePreferences` does not flush, so this call is what puts the record ahead of the gem
  // payments below.
  store.Flush();
  jc->SaveIfChanged();
  SavePassword(platform().protectedStorage, data.password);
  // Any save restarts the count, not just the autosave's own.
  saveTimmer_ = 0;
}

void GameSaveLoad::RefreshMoneyFields() {
  data.moneyNum = ToText(money->GetMoney().num);
  data.moneyA = money->GetMoney().a;
  // With no live income the last known one stays in the record: a loaded "12.5" is not replaced by
  // "0".
  if (money->secMoneyNum != 0) {
    data.moneySecNum = ToText(money->secMoneyNum);
    data.moneySecA = money->secA;
  }
}

// Any save may turn out to be the last of the run, so it stands in for the stamps of leaving. While
// an earlier absence is still unpaid, its stored stamp is left alone.
PlayerData GameSaveLoad::RecordToStore() const {
  const DateTime now = clock().UtcNow();
  const auto nowIf = [now](bool due) { return due ? PlayerData::Stamp(now) : std::nullopt; };

  // All changes below go into a copy, so a save leaves the stamps of the running game as they are.
  PlayerData stored = data;
  if (!KeepsOutings(data.tutoNum)) stored.outingFinishCat = 0;
  if (IsFreePlay(data.tutoNum)) {
    FillIfUnset(stored.gameEndLetter, now);
    FillIfUnset(stored.gameEndLetterEffect, now);
  }
  // An empty stamp leaves its key alone when written. Say the player left at 10:00 and is back at
  // 10:30, unpaid: `data.gameEndTime` is still 10:00, so this gives nothing and the store keeps
  // 10:00. Once `data.gameEndTime` is empty again, each save stores the current time.
  stored.gameEndTime = nowIf(!data.gameEndTime && EarnsWhileAway());
  stored.gameEndTimeOm = nowIf(!data.gameEndTimeOm && HasOutingsWhileAway());
  return stored;
}

Routine GameSaveLoad::Autosave() {
  for (;;) {
    co_await GetDelay("gsl");
    // A save from elsewhere at a count of 7 sets it back to 0, so the next autosave is eleven
    // waits after that save.
    if (++saveTimmer_ >= kAutosaveSeconds) SaveGameData();
  }
}

void GameSaveLoad::GameSave() {
  if (!platform().gamesSignIn.Player() || !login->IsInitialized()) return;
  if (mam->adCnt >= kAdsBeforeUpload) {
    if (adSave_) return;
    // The count starts over and `adSave_` goes up, so ads bring about one upload in a run.
    mam->adCnt = 0;
    adSave_ = true;
    gdm->SaveDataToServer();
  } else if (data.devCnt >= kFirstFacilityWorthUploading && data.devCnt > devCntTmp_) {
    // `devCntTmp_` keeps its loaded value. Loaded at 3 and now at 4, the record is uploaded;
    // loaded at 6 and still at 6, it is not.
    gdm->SaveDataToServer();
  }
}

void GameSaveLoad::SaveReviewData() {
  Preferences& store = platform().preferences;
  // The first date stays, however often this is called.
  if (!store.Has(kReviewDateKey)) store.SetText(kReviewDateKey, ToDateText(clock().UtcNow()));
}

void GameSaveLoad::DelEndTime() { platform().preferences.Delete("gameEndTime"); }

std::string GameSaveLoad::DateTimeToString(DateTime date) { return ToDateText(date); }

std::optional<DateTime> GameSaveLoad::StringToDateTime(std::string_view text) {
  return ParseDateText(text);
}

const Wait& GameSaveLoad::GetDelay(std::string_view key) {
  // The wait is made on the first use of a key. The reference stays good as the pool grows, since
  // a map does not move its entries.
  return randomDelayPool_.try_emplace(std::string(key), RealTime(1)).first->second;
}

void GameSaveLoad::OnFrame() {
  if (input().KeyDown(Key::Back) && !input().KeyDown(Key::Home)) qam->QuitAlertOkCancel();
}

void GameSaveLoad::OnPause() {
  // Saving comes before stamping. With the stamps filled first, `RecordToStore` would take this
  // absence for an earlier unpaid one and would not store its time.
  SaveOnLeaving();
  if (isCapture) return;
  if (EarnsWhileAway()) FillIfUnset(data.gameEndTime, clock().UtcNow());
  if (HasOutingsWhileAway()) FillIfUnset(data.gameEndTimeOm, clock().UtcNow());
}

void GameSaveLoad::OnResume() {
  platform().notifications.CancelAll();
  if (!isCapture && EarnsWhileAway()) {
    // Set by `OnPause`, or loaded from an earlier run whose reward was not paid.
    if (data.gameEndTime) rm->SetShowReturnGetBtn(true);
    if (data.gameEndTimeOm) om->ReturnGetOuting();
  }
  // The flag covers a single trip out of the game, so whoever needs it raises it again for the
  // next.
  isCapture = false;
}

void GameSaveLoad::OnQuit() { SaveOnLeaving(); }

void GameSaveLoad::SaveOnLeaving() {
  SetQuitPush();
  ddm->SaveData();
  SaveGameData();
}

void GameSaveLoad::InitQuitPush() {
  // The channel has to be registered before `SetQuitPush` schedules on it. Title and icons are set
  // once here, while the text and time are worked out at each leaving.
  platform().notifications.RegisterChannel({.id = kChannelId,
                                            .name = "Default Channel",
                                            .importance = NotificationChannel::Importance::Low,
                                            .description = "Generic notifications"});
  notification_.title = stringManager->GetLang("CatWaiting0");
  notification_.smallIcon = "push_icon";
  notification_.largeIcon = "push_icon_large_gift";
}

void GameSaveLoad::PreWarmQuitPush() {
  LimitVal reward;
  int minutes = 0;
  if (!rm->TryGetReturnMoneyForPush(reward, minutes)) return;
  notification_.text = Format(stringManager->GetLang("GetReturnMoney"), reward);
  // Local time, unlike the UTC stamps: with 120 minutes at 14:00 on the player's clock, it fires
  // at 16:00.
  notification_.fireTime = clock().LocalNow() + TimeSpan::Minutes(minutes);
}

void GameSaveLoad::SetQuitPush() {
  PreWarmQuitPush();
  // Cancelling first keeps repeated leaving from piling up reminders.
  platform().notifications.CancelAll();
  // Until the game pays for time away, the reminder would promise coins that never come.
  if (EarnsWhileAway()) platform().notifications.Schedule(notification_, kChannelId);
}

}  // namespace tovalin
