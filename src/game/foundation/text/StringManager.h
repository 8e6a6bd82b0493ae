#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Event.h"
#include "engine/Component.h"
#include "game/foundation/text/Language.h"

namespace tovalin {

class BoxOpen;
class CatClosetWin;
class CatListWinManager;
class CatWindow;
class CollectManager;
class CtrlWindow;
class DevWindow;
class GameSaveLoad;
class LetterManager;
class MissionManager;
class OutingManager;
class QuickManager;
class ReturnManager;
class ShopStringManager;
class SkillWinManager;
class TestCheck;
class TicketManager;
class Tutorial;
class WallpaperManager;
class ZUVMailManager;
class ZUVRefundLimitManager;
struct FileSettings;

// Every text of the game, by key, in thirteen languages.
class StringManager : public Component {
 public:
  static constexpr int kGameLanguage = -1;

  // Empty for a key that the table lacks: there is no falling back on another language.
  const std::string& GetLang(std::string_view key, int language = kGameLanguage);
  bool HasKey(std::string_view key) const;

  // The first key that has this very text.
  std::optional<std::string> GetKey(std::string_view value, int language = kGameLanguage);

  // Anything but a language number selects English.
  void ChangeLang(int language);

  // Has the windows read their fixed texts again.
  void SetLang();

  // On a first run, takes the device's language.
  void SetGameLanguageSetting();

  // How the packed table is opened.
  FileSettings Setting() const;

  // Loads the table, once. Developer builds, and the editor, rebuild it from its source.
  void Init(bool justForBuildInEditor = false);

  // Reads the packed table again, keeping the loaded one if that fails, and applies the language.
  void LoadData();

  std::vector<std::map<std::string, std::string, std::less<>>> lang;

  // Raised last by `SetLang`, for the labels that no component writes.
  Event<> onLanguageApplied;

  TestCheck* tc = nullptr;
  GameSaveLoad* gsl = nullptr;
  ZUVRefundLimitManager* rlm = nullptr;
  CatClosetWin* catClosetWin = nullptr;
  CatListWinManager* catListWinManager = nullptr;
  SkillWinManager* skillWinManager = nullptr;
  CatWindow* catWin = nullptr;
  DevWindow* devWin = nullptr;
  CtrlWindow* ctrlWin = nullptr;
  QuickManager* qm = nullptr;
  MissionManager* mm = nullptr;
  CollectManager* cm = nullptr;
  ReturnManager* rm = nullptr;
  LetterManager* lm = nullptr;
  WallpaperManager* wm = nullptr;
  OutingManager* om = nullptr;
  ShopStringManager* ssm = nullptr;
  BoxOpen* bo = nullptr;
  Tutorial* tuto = nullptr;
  TicketManager* tm = nullptr;
  ZUVMailManager* mmm = nullptr;

 private:
  REFERENCES(tc, gsl, rlm, catClosetWin, catListWinManager, skillWinManager, catWin, devWin,
             ctrlWin, qm, mm, cm, rm, lm, wm, om, ssm, bo, tuto, tm, mmm);

  int Choose(int language);
};

}  // namespace tovalin
