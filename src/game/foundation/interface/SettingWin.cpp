/*
 * Runs the settings window: `OnCreate` ties each button to its action, and opening brings the
 * texts, the selected language and both sound switches into line with the player record before the
 * player uses them. Languages pass through a table that turns button numbers into language numbers
 * and back, while `_langBtnNum_Now` remembers the selected button so that repeated choices cost
 * nothing. The support button gathers device and account details into a mail address link, which
 * it escapes and hands to the platform.
 */
#include "game/foundation/interface/SettingWin.h"

#include <algorithm>

#include "base/Format.h"
#include "engine/motion/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/foundation/save/GameSaveLoad.h"
#include "game/foundation/sound/SoundClick.h"
#include "game/foundation/text/StringManager.h"
#include "game/online/account/User.h"
#include "platform/Device.h"
#include "platform/GamesSignIn.h"
#include "platform/Links.h"
#include "platform/Platform.h"
#include "platform/Preferences.h"
#include "platform/Settings.h"

namespace tovalin {
namespace {

// The position in this table is the button number and the value is the language number. English
// has to stay first, because position 0 is what both lookups fall back on.
constexpr std::array<int, Language::kCount> kButtonLanguages{
    Language::language_English,   Language::language_Korea,   Language::language_Japan,
    Language::language_ChinaS,    Language::language_ChinaT,  Language::language_Spain,
    Language::language_Italy,     Language::language_France,  Language::language_Germany,
    Language::language_Indonesia, Language::language_Vietnam, Language::language_Portugal,
    Language::language_Russia,
};

constexpr std::array kTextKeys{"SettingTitle", "BGSound",    "EffectSound", "Support",  "Language",
                               "Coupon",       "CouponDesc", "CouponHint",  "CouponUse"};

constexpr std::string_view kMailSubject = "[Ver-2023.4.3] Support request - Tovalin";
constexpr std::string_view kMailBody =
    "________Important Notice: This information is required to help solve your problem!\n"
    "Device model : {0}\n\n"
    "Device OS : {1}\n\n"
    "Version : {2}\n\n"
    "User code (NEEDED):{3}#_#{4}\n\n"
    "({5}#_#{6})\n\n"
    "#_#{7}\n\n"
    "________\n"
    "Subject examples: Bug Report, Purchase-related Issue, Account Recovery, Account Deletion, "
    "Game Progress Inquiry, Others.\n"
    "1. Subject (NEEDED): \n\n"
    "2. Context (NEEDED): \n";

void OpenLink(std::string_view settingsKey) {
  const Platform& platform = Component::platform();
  platform.links.OpenUrl(platform.settings.Text(settingsKey));
}

// Gives one of three texts: a fixed one without a user, the bare uid when the platform's games
// service has a signed-in player, and otherwise the uid behind "Guest-".
std::string UserIdLine() {
  const auto& user = User::Instance().mainUser;
  if (!user) return "Not logged in";
  return Component::platform().gamesSignIn.Player() ? user->uid : "Guest-" + user->uid;
}

}  // namespace

void SettingWin::OnCreate() {
  settingBtn->onClick.Add([this] { Open(); });
  x->onClick.Add([this] { Close(); });
  serBtn->onClick.Add([this] { OpenPolicy(); });
  creditsBtn->onClick.Add([] { OpenLink("links.credits"); });
  emailBtn->onClick.Add([this] { OnClickEvent(); });
  // The assignment yields the flipped value, so the record, the muting and the animation change
  // together: with music on, the record turns to off and `SetBg(false)` follows.
  bgBtn->onClick.Add([this] { SetBg(gsl->data.bgVolume = !gsl->data.bgVolume); });
  seBtn->onClick.Add([this] { SetSe(gsl->data.seVolume = !gsl->data.seVolume); });
}

void SettingWin::Open() {
  SettingLangWhenOpen(GetLangBtnNumByLangNum(gsl->data.language));
  bg->SetActive(true);
  win->SetActive(true);
  SetBg();
  SetSe();
  sc->ClickSound(AudioClipType::Click_Open_Window);
}

void SettingWin::Close() {
  sc->ClickSound(AudioClipType::Click_Close_Window);
  bg->SetActive(false);
  win->SetActive(false);
}

int SettingWin::GetLangNumByLangBtnNum(int btnNum) {
  return kButtonLanguages[btnNum >= 0 && btnNum < Language::kCount ? btnNum : 0];
}

int SettingWin::GetLangBtnNumByLangNum(int langNum) {
  if (!Language::IsValid(langNum)) return 0;
  // Each valid language has to be in the table. One that is missing would give `kCount`, which
  // matches no button, so none would show as selected.
  return static_cast<int>(std::ranges::find(kButtonLanguages, langNum) - kButtonLanguages.begin());
}

// The id line is written at every opening, since the sign-in may have finished after the last.
void SettingWin::SettingLangWhenOpen(int btnNum) {
  authIDText->SetText(UserIdLine());
  // `_langBtnNum_Now` starts at -1, so the first opening gets past this check and fills the
  // labels. Later openings with the same language stop here.
  if (btnNum == _langBtnNum_Now) return;
  ChangeUiTextLang();
  Select(btnNum);
}

void SettingWin::ChangeLang(int btnNum) {
  if (btnNum == _langBtnNum_Now) return;
  Select(btnNum);
  // The string manager has to switch before `ChangeUiTextLang` runs, or the labels would be filled
  // in the old language again.
  gsl->stringManager->ChangeLang(GetLangNumByLangBtnNum(btnNum));
  ChangeUiTextLang();
}

void SettingWin::Select(int btnNum) {
  _langBtnNum_Now = btnNum;
  // The selected language's button is the one that cannot be pressed.
  for (int i = 0; i < Language::kCount; ++i) langBtns[i]->interactable = i != btnNum;
}

void SettingWin::ChangeUiTextLang() {
  StringManager& sm = *gsl->stringManager;
  creditsBtnText->SetText(sm.GetLang("Credits"));
  policyBtnText->SetText(sm.GetLang("Policy"));
  for (std::size_t i = 0; i < uiText.size(); ++i) uiText[i]->SetText(sm.GetLang(kTextKeys[i]));
}

void SettingWin::GameStartVolSetByUserSetting() {
  // Read from the preferences, not from `gsl->data` as in the overloads without a parameter. A
  // switch that was never stored counts as on.
  SetBg(platform().preferences.GetBool("bgVolume").value_or(true));
  SetSe(platform().preferences.GetBool("seVolume").value_or(true));
}

void SettingWin::SetBg(bool on) {
  sc->MuteBgm(!on);
  bgBtnAnim->Play(on ? "On" : "Off");
}

void SettingWin::SetSe(bool on) {
  sc->MuteSfx(!on);
  seBtnAnim->Play(on ? "On" : "Off");
}

void SettingWin::SetBg() { SetBg(gsl->data.bgVolume); }

void SettingWin::SetSe() { SetSe(gsl->data.seVolume); }

void SettingWin::OpenPolicy() {
  const bool isKorean = gsl->data.language == Language::language_Korea;
  OpenLink(isKorean ? "links.policyKorea" : "links.policy");
}

void SettingWin::CopyAuthID() {
  sc->ClickSound(AudioClipType::Motion_End);
  platform().links.CopyToClipboard(authIDText->text());
}

void SettingWin::OnClickEvent() {
  // `SendEmail` reads this id back from the preferences, so it has to be stored first. An empty id
  // is not written, which leaves an earlier stored one in place.
  if (!gsl->data.uidAnony.empty()) platform().preferences.SetText("uidAnony", gsl->data.uidAnony);
  SendEmail();
}

void SettingWin::SendEmail() {
  const DeviceInfo& device = platform().device.Info();
  const auto& user = User::Instance().mainUser;
  const auto& player = platform().gamesSignIn.Player();
  const auto stored = [](const char* key) {
    return platform().preferences.GetText(key).value_or("___");
  };
  // The order of the arguments fills {0} to {7} of `kMailBody`, so a change to either needs the
  // other. Missing values become underscores or, for the player's id, an empty text, and the mail
  // is still composed.
  const std::string body = Format(kMailBody, device.model, device.operatingSystem,
                                  device.appVersion, user ? user->uid : "__", stored("authID"),
                                  player ? player->id : "", device.uniqueId, stored("uidAnony"));
  // Subject and body are escaped because a raw "&" or "#" in them would end the field early. The
  // address goes in as the settings have it.
  platform().links.OpenUrl(Format("mailto:{0}?subject={1}&body={2}",
                                  platform().settings.Text("links.supportAddress"),
                                  EscapeURL(kMailSubject), EscapeURL(body)));
}

// Percent-encodes byte by byte, so a character of several UTF-8 bytes becomes several escapes. The
// characters in `kSafe` pass unchanged.
std::string SettingWin::EscapeURL(std::string_view text) {
  constexpr std::string_view kSafe =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~";
  constexpr std::string_view kHex = "0123456789ABCDEF";
  std::string escaped;
  for (const char c : text) {
    // `char` may be signed, and a negative value would give a negative index into `kHex`.
    const auto byte = static_cast<unsigned char>(c);
    if (kSafe.find(c) != kSafe.npos) {
      escaped += c;
    } else {
      // A space is 32, so 32 / 16 = 2 and 32 % 16 = 0 give "%20"; a line feed, 10, gives "%0A".
      escaped += {'%', kHex[byte / 16], kHex[byte % 16]};
    }
  }
  return escaped;
}

}  // namespace tovalin
