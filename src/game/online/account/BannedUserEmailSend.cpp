/*
 * Fills in the ban notice and opens a ready-addressed mail to support. When the component starts,
 * the saved or system language picks a row of the built-in table, and that row goes into the two
 * labels. A press of the button gathers device and account details into a body, escapes it and
 * hands a mailto link to the platform. Nothing is kept between the two steps, so the mail carries
 * the values of the moment of the press.
 */
#include "game/online/account/BannedUserEmailSend.h"

#include "base/Format.h"
#include "engine/ui/Label.h"
#include "game/foundation/interface/SettingWin.h"
#include "game/foundation/text/Language.h"
#include "game/online/account/User.h"
#include "platform/Device.h"
#include "platform/GamesSignIn.h"
#include "platform/Links.h"
#include "platform/Platform.h"
#include "platform/Preferences.h"
#include "platform/Settings.h"

namespace tovalin {
namespace {

// Kept here rather than in the text table, so that the notice shows whatever else is amiss.
constexpr BannedUserEmailSend::Warning kWarnings[Language::kCount] = {
    {"경고",
     "불법적 사용이 발견되었습니다. 문의사항이 있을 경우 아래의 버튼으로 문의해주시기 "
     "바랍니다."},
    {"警告",
     "不法な使用が感知されました。お問い合わせをなさる場合は下のボタンを押してお問い合わせ下さい"},
    {"警告", "发现了非法使用。如有疑问请通过以下按钮咨询。"},
    {"警告", "發現了非法使用。如有疑問請通過以下按鈕諮詢。"},
    {"Warning", "Illegal Access Detected. Please tap the button below to contact us."},
    {"Внимание",
     "Обнаружена попытка нелегального доступа. Нажмите на кнопку ниже, чтобы связаться с нами."},
    {"Avertissement",
     "Accès Illégal Détecté. Veuillez toucher le bouton ci - dessous pour nous contacter."},
    {"Attenzione", "Rilevato accesso non consentito. Tocca il pulsante qui sotto per contattarci."},
    {"Warnung",
     "Illegaler Zugriff entdeckt. Bitte tippe auf die Schaltleiste unten, um uns zu kontaktieren."},
    {"Cảnh báo",
     "Phát hiện truy cập trái phép. Vui lòng nhấn vào nút bên dưới để liên hệ với chúng tôi."},
    {"Peringatan", "Akses Ilegal Terdeteksi. Ketuk tombol di bawah ini untuk menghubungi kami."},
    {"Aviso", "Acesso ilegal detectado.Toque no botão abaixo para entrar em contato."},
    {"Advertencia", "Acceso ilegal detectado.Toca el botón de abajo para contactar con nosotros."},
};

}  // namespace

// A number outside the table gets the English row, so the lookup stays within the array.
const BannedUserEmailSend::Warning& BannedUserEmailSend::WarningFor(int language) {
  return kWarnings[Language::IsValid(language) ? language : Language::language_English];
}

int BannedUserEmailSend::ShownLanguage() {
  const std::optional<std::int64_t> saved = platform().preferences.GetInt("Language");
  // The range is checked at 64 bits, before the cast: a saved 4294967296 would otherwise narrow to
  // 0 and pass for the first language.
  if (saved && *saved >= 0 && *saved < Language::kCount) return static_cast<int>(*saved);
  return Language::GetLanguageNum(platform().device.Info().language);
}

void BannedUserEmailSend::OnStart() {
  const Warning& warning = WarningFor(ShownLanguage());
  if (texts[0]) texts[0]->SetText(warning.title);
  if (texts[1]) texts[1]->SetText(warning.message);
}

// Each missing value has its own filler: "__" without a user, "___" without a saved "authID", and
// nothing without a games-service player.
std::string BannedUserEmailSend::MailBody() {
  const DeviceInfo& device = platform().device.Info();
  const auto& user = User::Instance().mainUser;
  const auto& player = platform().gamesSignIn.Player();
  return Format(
      "________Device model : {0}\n\nDevice OS : {1}\n\nVersion : {2}\n\nUser code "
      "(Needed!!):{3}#_#{4}\n\n({5}#_#Anony)\n\n________",
      device.model, device.operatingSystem, device.appVersion, user ? user->uid : "__",
      platform().preferences.GetText("authID").value_or("___"), player ? player->id : "");
}

void BannedUserEmailSend::OnClickEvent() {
  // Subject and body are escaped apart from the link's own marks. The body holds line breaks and
  // "#", and a bare "#" would end the query there and cut off the rest of the mail.
  platform().links.OpenUrl(Format("mailto:{0}?subject={1}&body={2}",
                                  platform().settings.Text("links.supportAddress"),
                                  EscapeURL("Report/ Banned User"), EscapeURL(MailBody())));
}

std::string BannedUserEmailSend::EscapeURL(std::string_view url) {
  return SettingWin::EscapeURL(url);
}

}  // namespace tovalin
