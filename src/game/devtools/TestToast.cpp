/*
 * Looks up a message in a random language and hands it to the toast manager together with a target
 * object. The text table is initialised at creation, before the test methods need it.
 */
#include "game/devtools/TestToast.h"

#include "base/Format.h"
#include "base/Random.h"
#include "game/foundation/interface/ZUVToastManager.h"
#include "game/foundation/text/StringManager.h"

namespace tovalin {
namespace {

constexpr int kLastLanguage = 11;
constexpr int kRetrySeconds = 15;

}  // namespace

void TestToast::OnCreate() { stringManager->Init(/*justForBuildInEditor=*/true); }

// The upper end of Range is excluded, so the + 1 lets language 11 be drawn as well.
int TestToast::RandomLanguage() { return random().Range(0, kLastLanguage + 1); }

void TestToast::TestUI1() {
  const std::string& text = stringManager->GetLang("ErrorNoInternet", RandomLanguage());
  ZUVToastManager::Toast(Format(text, kRetrySeconds), *ui);
}

void TestToast::TestGUI() {
  const std::string& text = stringManager->GetLang("ErrorNoInternet", RandomLanguage());
  ZUVToastManager::Toast(Format(text, kRetrySeconds), *gui);
}

void TestToast::TestUI2() {
  ZUVToastManager::Toast(stringManager->GetLang("ErrorNoAds", RandomLanguage()), *ui);
}

}  // namespace tovalin
