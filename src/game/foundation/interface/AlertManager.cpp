/*
 * Fills an alert's view, wires its buttons and shows it over a background that both kinds share.
 * Each button is wired anew for every alert, with the caller's action first and the closing last.
 */
#include "game/foundation/interface/AlertManager.h"

#include <utility>

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

namespace tovalin {

void AlertManager::AlertOk(std::string_view title, std::string_view desc, std::string_view okText,
                           Action listener) {
  if (!alertOk) return;
  Offer(*alertOk, *alertOk->ok, std::move(listener));
  Show(*alertOk, title, desc, okText);
}

void AlertManager::AlertOkCancel(std::string_view title, std::string_view desc,
                                 std::string_view okText, Action okListener,
                                 std::string_view cancelText, Action cancelListener) {
  // Without a view the call does nothing, and neither listener will run.
  if (!alertOkCancel) return;
  alertOkCancelAns = false;
  Offer(*alertOkCancel, *alertOkCancel->ok, std::move(okListener));
  // Added after the caller's action, which therefore still reads false while it runs. Cancelling
  // leaves it false.
  alertOkCancel->ok->onClick.Add([this] { alertOkCancelAns = true; });
  Offer(*alertOkCancel, *alertOkCancel->cancel, std::move(cancelListener));
  alertOkCancel->cancelText->SetText(cancelText);
  Show(*alertOkCancel, title, desc, okText);
}

void AlertManager::ChangeFontsForUpdate(Font font) {
  // Inside this class the bare name means the method, so the type needs its namespace.
  const tovalin::AlertOkCancel& view = *alertOkCancel;
  for (Label* label : {view.title, view.desc, view.okText, view.cancelText}) label->font = font;
}

void AlertManager::Show(tovalin::AlertOk& view, std::string_view title, std::string_view desc,
                        std::string_view okText) {
  view.title->SetText(title);
  view.desc->SetText(desc);
  view.okText->SetText(okText);
  bg->SetActive(true);
  // Off and on again, so that it pops in anew.
  view.SetActive(false);
  view.SetActive(true);
}

// An action that shows this view again removes the closing, which is what keeps its alert open.
void AlertManager::Offer(tovalin::AlertOk& view, Button& button, Action action) {
  // Otherwise the actions of earlier alerts would run again.
  button.onClick.Clear();
  button.onClick.Add(std::move(action));
  button.onClick.Add([this, &view] { Close(view); });
}

void AlertManager::Close(tovalin::AlertOk& view) {
  view.SetActive(false);
  const auto isShowing = [](const Component* other) { return other && other->IsActive(); };
  // The view is already off here, so the background stays only if the other alert is still up.
  bg->SetActive(isShowing(alertOk) || isShowing(alertOkCancel));
}

}  // namespace tovalin
