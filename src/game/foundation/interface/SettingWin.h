#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/Component.h"
#include "game/foundation/text/Language.h"

namespace tovalin {

class Animator;
class Button;
class GameSaveLoad;
class Label;
class SoundClick;

// The settings: language, music and effects, support, and the player's id. It runs while the window
// is closed too, and applies the stored sound switches when the scene starts.
class SettingWin : public Component {
 public:
  // The buttons stand in another order than the language numbers. Both fall back on English.
  static int GetLangNumByLangBtnNum(int btnNum);
  static int GetLangBtnNumByLangNum(int langNum);

  void ChangeLang(int btnNum);
  void SettingLangWhenOpen(int btnNum);
  void ChangeUiTextLang();

  void GameStartVolSetByUserSetting();
  void SetBg(bool on);
  void SetSe(bool on);
  // As the player record has them.
  void SetBg();
  void SetSe();

  void CopyAuthID();

  // The support button: composes a mail with what the support team needs to know.
  void OnClickEvent();
  static void SendEmail();
  static std::string EscapeURL(std::string_view text);

  Object* bg = nullptr;
  Object* win = nullptr;
  Button* settingBtn = nullptr;
  Button* x = nullptr;
  Button* serBtn = nullptr;
  Label* policyBtnText = nullptr;
  Button* creditsBtn = nullptr;
  Label* creditsBtnText = nullptr;
  Button* emailBtn = nullptr;
  Button* bgBtn = nullptr;
  Button* seBtn = nullptr;
  Animator* bgBtnAnim = nullptr;
  Animator* seBtnAnim = nullptr;
  std::array<Button*, Language::kCount> langBtns{};
  // Title, music, effects, support, language, and the coupon's title, description, hint and button.
  std::array<Label*, 9> uiText{};
  Label* authIDText = nullptr;
  GameSaveLoad* gsl = nullptr;
  SoundClick* sc = nullptr;

 private:
  REFERENCES(bg, win, settingBtn, x, serBtn, policyBtnText, creditsBtn, creditsBtnText, emailBtn,
             bgBtn, seBtn, bgBtnAnim, seBtnAnim, langBtns, uiText, authIDText, gsl, sc);

  void OnCreate() override;
  void OnStart() override { GameStartVolSetByUserSetting(); }

  void Open();
  void Close();
  void Select(int btnNum);
  void OpenPolicy();

  int _langBtnNum_Now = -1;
};

}  // namespace tovalin
