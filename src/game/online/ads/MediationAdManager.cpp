/*
 * Carries requests from the ad controller to the platform's rewarded ads and carries their events
 * back. The controller speaks in slot numbers and the service in unit ids; the position in
 * `maxAdUnitIds_` converts between them. InitAdPlugin registers the listener, picks the units and
 * starts the service, and OnInitAdSdk then loads every slot. Loads and shows before that do
 * nothing. In test mode, initialisation and load results go to the test viewer instead of the
 * controller.
 */
#include "game/online/ads/MediationAdManager.h"

#include <algorithm>

#include "base/Log.h"
#include "engine/ui/Button.h"
#include "game/devtools/AdTestViewer.h"
#include "game/foundation/save/GameSaveLoad.h"
#include "game/foundation/text/Language.h"
#include "game/foundation/text/StringManager.h"
#include "game/online/account/User.h"
#include "game/online/ads/ZUVAdManager.h"
#include "platform/Analytics.h"
#include "platform/Device.h"
#include "platform/GamesSignIn.h"
#include "platform/Platform.h"
#include "platform/Settings.h"

namespace tovalin {
namespace {

constexpr int kRussian = 5;  // The game's language number.
// A device must have more than this for the high-memory units: 4000 gets the low set, 4001 the
// high one.
constexpr int kLargeMemoryMegabytes = 4000;

}  // namespace

void MediationAdManager::OnCreate() {
  sdkAPI = platform().settings.Text("ads.key");
  isSystemLangIsRu_ = platform().device.Info().language == "ru";
  if (!isTest && (!adm || !gsl)) {
    WriteLog(LogLevel::Error, "The ad adapter has no ad controller or player record");
  }
  if (adm) adm->SetAdManager(this);
}

// The service holds this object as its listener from RegisterAdEventHandlers on, so it must let go
// before the object is gone.
void MediationAdManager::OnDestroy() { platform().ads.Forget(*this); }

// Counts only if it comes before InitAdPlugin reads it, since the unit set is chosen there.
void MediationAdManager::OnIapInitialized(const std::string& isoCurrencyCode) {
  isIsoCurrencyIsRu_ = isoCurrencyCode == "RUB";
}

const std::vector<std::string>& MediationAdManager::SetAdUnit(bool isRussia) {
  // A full list is kept, so slots do not change units later, even if `isRussia` differs.
  // `maxAdCnt` must be set before this call.
  if (std::ssize(maxAdUnitIds_) == maxAdCnt) return maxAdUnitIds_;
  const char* set = isRussia ? "ads.units.russia"
                    : platform().device.Info().memoryMegabytes > kLargeMemoryMegabytes
                        ? "ads.units.highMemory"
                        : "ads.units.lowMemory";
  maxAdUnitIds_ = platform().settings.Texts(set);
  return maxAdUnitIds_;
}

// An empty string stands for a slot without a unit, and callers test for it before they turn to
// the service.
std::string MediationAdManager::GetAdUnitId(int adNum) const {
  return adNum >= 0 && adNum < std::ssize(maxAdUnitIds_) ? maxAdUnitIds_[adNum] : std::string();
}

// The reverse of GetAdUnitId; a unit that is not in the list gives -1, which the event handlers
// pass on as it is.
int MediationAdManager::GetAdUnitNum(const std::string& adUnitId) const {
  const auto found = std::ranges::find(maxAdUnitIds_, adUnitId);
  return found == maxAdUnitIds_.end() ? -1 : static_cast<int>(found - maxAdUnitIds_.begin());
}

void MediationAdManager::InitAdPlugin(ZUVAdManager* manager, int adsCount) {
  // `starting_` covers the time between the request and its result, when `isInit` is still false
  // and a second call would start the service twice.
  if (isInit || isStopped || starting_) return;
  starting_ = true;
  if (manager) adm = manager;
  maxAdCnt = adsCount;
  // Registered before Initialise, so that the result finds its listener.
  RegisterAdEventHandlers();
  RewardedAds& ads = platform().ads;
  const User& user = User::Instance();
  const auto& player = platform().gamesSignIn.Player();
  // The account id is preferred, then the games-service id, and an empty one when there is
  // neither.
  ads.SetUserId(user.IsSignedIn() ? user.mainUser->uid : player ? player->id : std::string());
  ads.SetPrivacy({.doNotSell = false, .ageRestrictedUser = false, .hasUserConsent = true});
  ads.network().SetDataProcessingOptions({});
  // Any one of the three signs is enough: the shop's currency, the system language or the language
  // chosen in the game.
  const bool isRussia =
      isIsoCurrencyIsRu_ || isSystemLangIsRu_ || (gsl && gsl->data.language == kRussian);
  ads.Initialise(sdkAPI, SetAdUnit(isRussia));
}

void MediationAdManager::RegisterAdEventHandlers() { platform().ads.Listen(*this); }

bool MediationAdManager::IsAdReadyToShow(int adNum) const {
  if (!isInit || isStopped) return false;
  const std::string unit = GetAdUnitId(adNum);
  return !unit.empty() && platform().ads.IsReady(unit);
}

void MediationAdManager::LoadAdManaged(int adNum) {
  const std::string unit = GetAdUnitId(adNum);
  if (!isInit || isStopped || unit.empty() || IsAdReadyToShow(adNum)) return;
  if (adm) {
    // A slot that is loading or waiting for its retry is left alone, so repeated calls do not pile
    // up requests.
    if (adm->GetAdLoading(adNum) || adm->isAdRetryDelay(adNum)) return;
    // Marked only after every check has passed; a mark without a load behind it would make the
    // check above turn away later calls.
    adm->SetAdLoading(adNum, true);
  }
  platform().ads.Load(unit);
}

void MediationAdManager::ShowAdManaged(int adNum) {
  if (isStopped || !IsAdReadyToShow(adNum)) return;
  if (adm) adm->SetAdLoading(adNum, false);
  // Taken at each show, so that a change of language reaches the next ad.
  if (gsl && gsl->stringManager) {
    StringManager& texts = *gsl->stringManager;
    // The saved number may be out of range, so it is checked before a font is looked up, and the
    // Japanese font is used instead.
    const int language = gsl->data.language;
    platform().ads.SetWords(
        {.title = texts.GetLang("AdCardTitle"),
         .untilReward = texts.GetLang("AdCardUntilReward"),
         .closeEarly = texts.GetLang("AdCardCloseEarly"),
         .font = Language::IsValid(language) ? Language::FontOf(language) : Font::Japanese});
  }
  platform().ads.Show(GetAdUnitId(adNum));
}

void MediationAdManager::OnInitAdSdk(RewardedAds::Initialisation result) {
  starting_ = false;
  // Without a configuration the adapter stays stopped for good. Any other failure leaves all three
  // flags false, so InitAdPlugin may be called again.
  isStopped = result == RewardedAds::Initialisation::NoConfiguration;
  isInit = result == RewardedAds::Initialisation::Succeeded;
  if (isTest) {
    if (testViewer && testViewer->initImg) testViewer->initImg->interactable = isInit;
    if (isInit) platform().ads.ShowDebugger();
    return;
  }
  if (!isInit) return;
  // LoadAdManaged requires `isInit`, so the first loads can start only from here.
  for (int num = 0; num < maxAdCnt; ++num) LoadAdManaged(num);
}

void MediationAdManager::OnLoaded(const std::string& unit, const RewardedAds::AdInfo& info) {
  if (isTest) {
    if (testViewer) testViewer->OnAdLoadedMediation(unit, info);
    return;
  }
  if (adm) adm->OnAdLoaded(GetAdUnitNum(unit));
}

void MediationAdManager::OnLoadFailed(const std::string& unit, const RewardedAds::AdError& error) {
  if (isTest) {
    if (testViewer) testViewer->OnAdLoadedFailMediation(unit, error);
    return;
  }
  if (!adm) return;
  const int slot = GetAdUnitNum(unit);
  // A missing network goes to the controller and is not logged as an event; other errors are
  // logged. Both then reach OnAdFailedToLoad.
  if (error.code == RewardedAds::kNoNetwork) {
    adm->ReportNetworkError(slot);
  } else {
    platform().analytics.LogEvent("ad-load-fail", {{"code", error.message}});
  }
  adm->OnAdFailedToLoad(slot);
}

void MediationAdManager::OnDisplayed(const std::string& unit) {
  if (!isTest && adm) adm->OnAdOpening(GetAdUnitNum(unit));
}

void MediationAdManager::OnDisplayFailed(const std::string& unit) {
  if (!isTest && adm) adm->OnAdFailedToShow(GetAdUnitNum(unit));
}

void MediationAdManager::OnClicked(const std::string& unit) {
  platform().analytics.LogEvent("ad_click", {{"adNum", std::int64_t{GetAdUnitNum(unit)}}});
}

void MediationAdManager::OnHidden(const std::string& unit) {
  if (!isTest && adm) adm->OnAdClosed(GetAdUnitNum(unit));
}

void MediationAdManager::OnRewarded(const std::string& unit) {
  // Logged in test mode too; only the reward itself is held back there.
  platform().analytics.LogEvent("ad_reward", {{"adNum", std::int64_t{GetAdUnitNum(unit)}}});
  if (!isTest && adm) adm->OnUserGetReward(GetAdUnitNum(unit));
}

void MediationAdManager::OnRevenuePaid(const std::string& unit,
                                       const RewardedAds::Revenue& revenue) {
  // The event carries the games-service id, not the account id given to the ad service, and
  // "Anony" when there is no player.
  const auto& player = platform().gamesSignIn.Player();
  platform().analytics.LogEvent("ad_paid", {{"adNum", std::int64_t{GetAdUnitNum(unit)}},
                                            {"net", revenue.network},
                                            {"uid", player ? player->id : std::string("Anony")},
                                            {"rev", revenue.amount},
                                            {"prec", revenue.precision}});
}

}  // namespace tovalin
