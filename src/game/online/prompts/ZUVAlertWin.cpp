/*
 * Fills and shows a window with a message and two buttons, whose texts and actions come from the
 * caller. The update question is one use of it: it picks the texts by the device's language and
 * passes them on to SetAlertWin, which does the work for both.
 */
#include "game/online/prompts/ZUVAlertWin.h"

#include <array>
#include <utility>

#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "platform/Device.h"
#include "platform/Platform.h"

namespace tovalin {
namespace {

// Ties a language code to its three texts. They are views of string literals, so they stay valid
// for the whole run.
struct Row {
  std::string_view language;
  ZUVAlertWin::UpdateTexts texts;
};

constexpr ZUVAlertWin::UpdateTexts kEnglish{
    "To play the game,\nyou need to update to the latest version.", "Update", "Exit Game"};

// The codes must be spelled as the device reports them. Chinese has three rows because a plain
// "zh" and the two script codes are matched separately.
constexpr std::array kUpdateTexts{
    Row{"zh", {"为了畅玩游戏，\n需要更新到最新版本。", "更新", "游戏结束"}},
    Row{"zh-Hans", {"为了畅玩游戏，\n需要更新到最新版本。", "更新", "游戏结束"}},
    Row{"zh-Hant", {"為了暢玩遊戲，\n需要更新到最新版本。", "更新", "遊戲結束"}},
    Row{"fr",
        {"Pour jouer au jeu,\nvous devez mettre à jour vers la dernière version.", "Mise à jour",
         "Quitter le jeu"}},
    Row{"de",
        {"Um das Spiel zu spielen,\nmüssen Sie auf die neueste Version aktualisieren.",
         "Aktualisieren", "Spiel beenden"}},
    Row{"id",
        {"Untuk bermain game,\nAnda perlu memperbarui ke versi terbaru.", "Perbarui",
         "Keluar Game"}},
    Row{"it",
        {"Per giocare al gioco,\nè necessario aggiornare all'ultima versione.", "Aggiornamento",
         "Esci"}},
    Row{"ja",
        {"ゲームをプレイするためには\n最新のバージョンにアップデートする必要があります。",
         "アップデート", "ゲーム終了"}},
    Row{"ko",
        {"게임 플레이를 즐기기 위해서는\n최신 버전으로 업데이트가 필요합니다.", "업데이트",
         "게임 종료"}},
    Row{"pt",
        {"Para jogar o jogo,\né necessário atualizar para a versão mais recente.", "Atualizar",
         "Sair do jogo"}},
    Row{"ru",
        {"Для игры необходимо\nобновиться до последней версии.", "Обновить", "Выйти из игры"}},
    Row{"es",
        {"Para jugar al juego,\nnecesitas actualizar a la última versión.", "Actualizar",
         "Salir del juego"}},
    Row{"vi",
        {"Để chơi game,\nbạn cần phải cập nhật đến phiên bản mới nhất.", "Cập nhật",
         "Thoát trò chơi"}},
};

}  // namespace

// Compares whole codes, with no fallback to a shorter one: "fr" finds the French row, while
// "fr-CA" would get English. The returned reference is to a constant table, so it may be kept.
const ZUVAlertWin::UpdateTexts& ZUVAlertWin::UpdateTextsFor(std::string_view language) {
  for (const Row& row : kUpdateTexts) {
    if (row.language == language) return row.texts;
  }
  return kEnglish;
}

void ZUVAlertWin::SetUpdateAlertWin(std::function<void()> okAct, std::function<void()> cancelAct) {
  const UpdateTexts& texts = UpdateTextsFor(platform().device.Info().language);
  SetAlertWin(texts.message, texts.ok, texts.cancel, std::move(okAct), std::move(cancelAct));
}

// Can be called again with other texts and actions; the last call wins.
void ZUVAlertWin::SetAlertWin(std::string_view alertDesc, std::string_view ok,
                              std::string_view cancel, std::function<void()> okAct,
                              std::function<void()> cancelAct) {
  alertDescText->SetText(alertDesc);
  okBtnText->SetText(ok);
  cancelBtnText->SetText(cancel);
  // Without clearing, the actions of an earlier call would run along with the new ones on the same
  // click.
  okBtn->onClick.Clear();
  cancelBtn->onClick.Clear();
  okBtn->onClick.Add(std::move(okAct));
  cancelBtn->onClick.Add(std::move(cancelAct));
  // Shown last, once the texts and actions are in place. Nothing here hides the window on a click,
  // so an action that should close it must call SetAlertWinOnOff(false) itself.
  SetAlertWinOnOff(true);
}

void ZUVAlertWin::SetAlertWinOnOff(bool onOff) {
  bgImg->SetActive(onOff);
  winImg->SetActive(onOff);
}

}  // namespace tovalin
