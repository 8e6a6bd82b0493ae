#include "game/online/prompts/ZUVUpdateManager.h"

#include <memory>

#include "engine/Clock.h"
#include "engine/Runtime.h"
#include "game/foundation/save/GameSaveLoad.h"
#include "game/online/prompts/ZUVAlertWin.h"
#include "platform/Links.h"
#include "platform/Platform.h"
#include "platform/Preferences.h"
#include "platform/Settings.h"
#include "platform/StoreUpdates.h"
#include "platform/SystemClock.h"

namespace tovalin {
namespace {

constexpr int kHighestPriority = 4;  // Forced only once it has been out for a week.
constexpr int kDaysOfGrace = 7;
// A store that has not answered by then counts as one that could not be asked, so that a silent
// one does not hold the start for the whole of a request's time-out.
constexpr double kPatienceSeconds = 5;

// The answer of a store check, which may come after the boot scene has gone.
struct Answer {
  bool arrived = false;
  std::optional<UpdateInfo> info;
};

}  // namespace

bool ZUVUpdateManager::IsForced(int priority, std::optional<int> stalenessDays) {
  if (priority < 1 || priority > kHighestPriority) return true;
  return priority == kHighestPriority && stalenessDays && *stalenessDays >= kDaysOfGrace;
}

void ZUVUpdateManager::CheckUpdate() {
  appUpdateManager = &platform().storeUpdates;
  const std::optional<std::string> stamp = platform().preferences.GetText(kStampKey);
  const std::optional<DateTime> checked =
      stamp ? GameSaveLoad::StringToDateTime(*stamp) : std::nullopt;
  // A stamp in the future counts as a recent one.
  if (checked && platform().clock.UtcNow() - *checked < TimeSpan::Days(1)) {
    isChecked = -1;
    return;
  }
  StartRoutine(CheckRoutine());
}

Routine ZUVUpdateManager::CheckRoutine() {
  isChecked = 0;
  auto answer = std::make_shared<Answer>();
  appUpdateManager->Check([answer](std::optional<UpdateInfo> info) {
    answer->info = info;
    answer->arrived = true;
  });
  const double giveUp = clock().realTime() + kPatienceSeconds;
  const Wait answered =
      Until([answer, giveUp] { return answer->arrived || clock().realTime() >= giveUp; });
  co_await answered;

  const std::optional<UpdateInfo>& info = answer->info;
  if (info && !info->available) {
    Preferences& preferences = platform().preferences;
    preferences.SetText(kStampKey, GameSaveLoad::DateTimeToString(platform().clock.UtcNow()));
    preferences.Flush();
    isChecked = -1;
  } else if (info && IsForced(info->priority, info->stalenessDays)) {
    ShowUpdateAlert();
    isChecked = 1;
  } else {
    isChecked = -1;  // No answer, or no need to update.
  }
}

// The window stays up after the store has been opened: this run goes no further.
void ZUVUpdateManager::ShowUpdateAlert() {
  alertWin->SetUpdateAlertWin(
      [] { platform().links.OpenUrl(platform().settings.Text("links.store")); },
      [] { runtime().RequestQuit(); });
}

}  // namespace tovalin
