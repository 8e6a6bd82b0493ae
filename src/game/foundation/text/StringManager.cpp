/*
 * Looks texts up in one map per language and carries a change of language through the windows. The
 * chosen number lives in `gsl->data.language`, and `Choose` settles it when a lookup needs it.
 * `Init` or `LoadData` must have filled `lang` before a lookup, since `at` throws on an empty
 * table. `ChangeLang` and `LoadData` both end in `SetLang`.
 */
#include "game/foundation/text/StringManager.h"

#include <stdexcept>

#include "base/Log.h"
#include "engine/Object.h"
#include "engine/ui/Glyphs.h"
#include "game/coats/windows/CatClosetWin.h"
#include "game/coats/windows/CatListWinManager.h"
#include "game/coats/windows/CatWindow.h"
#include "game/foundation/interface/QuitAlertManager.h"
#include "game/foundation/money/Money.h"
#include "game/foundation/save/GameSaveLoad.h"
#include "game/foundation/save/TestCheck.h"
#include "game/foundation/text/TextTable.h"
#include "game/online/ads/TicketManager.h"
#include "game/online/mail/ZUVMailManager.h"
#include "game/progression/away/ReturnManager.h"
#include "game/progression/collection/CollectManager.h"
#include "game/progression/letters/LetterManager.h"
#include "game/progression/missions/MissionManager.h"
#include "game/progression/outings/OutingManager.h"
#include "game/progression/shop/ShopStringManager.h"
#include "game/progression/shop/ZUVRefundLimitManager.h"
#include "game/progression/skills/SkillWinManager.h"
#include "game/progression/toys/BoxOpen.h"
#include "game/progression/tutorial/Tutorial.h"
#include "game/progression/wallpaper/WallpaperManager.h"
#include "game/village/development/CtrlWindow.h"
#include "game/village/development/DevWindow.h"
#include "game/village/development/QuickManager.h"
#include "platform/Device.h"
#include "platform/Platform.h"

namespace tovalin {

// The reference points into `lang`, so it must not be kept across a `LoadData` that replaces the
// table.
const std::string& StringManager::GetLang(std::string_view key, int language) {
  static const std::string kNone;
  const auto& texts = lang.at(Choose(language));
  const auto found = texts.find(key);
  return found == texts.end() ? kNone : found->second;
}

// One language is enough to ask, because `ParseTextTable` gives each key to all of them.
bool StringManager::HasKey(std::string_view key) const { return lang.at(0).contains(key); }

// Scans the map in key order, so of several keys with the same text the lowest in sort order is
// returned.
std::optional<std::string> StringManager::GetKey(std::string_view value, int language) {
  for (const auto& [key, text] : lang.at(Choose(language))) {
    if (text == value) return key;
  }
  return std::nullopt;
}

// A negative number means the game's language. Others pass unchecked, so 13 makes the caller's
// `at` throw.
int StringManager::Choose(int language) {
  if (language >= 0) return language;
  SetGameLanguageSetting();
  return gsl->data.language;
}

void StringManager::SetGameLanguageSetting() {
  if (Language::IsValid(gsl->data.language)) return;
  gsl->data.language = Language::GetLanguageNum(platform().device.Info().language);
}

void StringManager::ChangeLang(int language) {
  gsl->data.language = Language::IsValid(language) ? language : Language::language_English;
  SetLang();
}

void StringManager::SetLang() {
  // `Choose` also replaces an invalid stored number, before any window below asks for its texts.
  Glyphs::Shared().font = Language::FontOf(Choose(kGameLanguage));
  if (ssm->shopDetailPercent) ssm->shopDetailPercent->SetActive(false);

  const auto changeTexts = [](auto*... windows) { (windows->ChangeText(), ...); };
  changeTexts(rlm, catClosetWin, catListWinManager, skillWinManager, catWin, devWin, ctrlWin, qm,
              mm, cm, rm, lm, wm, om, ssm, bo, gsl->qam, tm, mmm);
  tuto->TutoStringChange(gsl->data.tutoNum);
  gsl->money->RefreshSecMoney();
  onLanguageApplied.Raise();
}

FileSettings StringManager::Setting() const { return kTextTable.file.Setting(platform().settings); }

void StringManager::Init(bool justForBuildInEditor) {
  // Makes later calls do nothing, which lets `LoadData` use this as its fallback.
  if (!lang.empty()) return;
  // A build in the editor leaves the player's language as it is.
  if (!justForBuildInEditor) SetGameLanguageSetting();
  lang = kTextTable.LoadOrRebuild(platform(), justForBuildInEditor || tc->isTest);
}

void StringManager::LoadData() {
  // `lang` is assigned only after `Load` has returned, so a throw leaves the loaded table whole.
  try {
    // A developer build has just made its table from the source, which may be the newer.
    if (!tc->isTest) lang = kTextTable.Load(platform());
  } catch (const std::runtime_error& error) {
    WriteLog(LogLevel::Warning, error.what());
  }
  // Has an effect only if `lang` is still empty, as when the first load failed.
  Init();
  SetLang();
}

}  // namespace tovalin
