/*
 * Builds the alerts, the exit prompt, the toast and the click effects, and gives their managers
 * the widgets they drive. An alert takes two steps: AlertFrame makes the window, then FillAlert or
 * FillQuestion adds its text and buttons and records them in a view. BuildAlerts makes the whole
 * set, toast included, while BuildToast makes the toast alone, so a scene needs one or the other.
 */
#include "engine/draw/Particles.h"
#include "game/foundation/interface/AlertManager.h"
#include "game/foundation/interface/ClickEffect.h"
#include "game/foundation/interface/QuitAlertManager.h"
#include "game/foundation/interface/ZUVToastManager.h"
#include "scenes/kit/Entrances.h"
#include "scenes/kit/Kit.h"
#include "scenes/windows/Windows.h"

namespace tovalin {
namespace {

// With `closable` off there is no close button, so the alert is answered through its own row of
// buttons.
Window AlertFrame(Kit& ui, std::string name, Layer layer) {
  return ui.Window(std::move(name), {.layer = layer, .width = 820, .closable = false});
}

// Answers the row of buttons.
Panel FillAlert(const Window& frame, AlertOk& view) {
  view.title = frame.title;
  view.desc = frame.body.Stack().Pad(10, 10, 10, 26).Paragraph();
  const Panel buttons = frame.body.Row(28);
  view.ok = buttons.Button("ok").Width(340);
  view.okText = view.ok->caption;
  return buttons;
}

// The view also passes as an AlertOk, so FillAlert sets the title, text and ok button, and only
// the cancel button is left to add to the row it returns.
AlertOkCancel& FillQuestion(const Window& frame) {
  auto& view = frame.Add<AlertOkCancel>();
  view.cancel = FillAlert(frame, view).Button("cancel", Tone::Close).Width(340);
  // FillAlert has already put the ok button in the row, so cancel is moved to the front: the row
  // reads cancel, ok.
  view.cancel->object().SetSiblingIndex(0);
  view.cancelText = view.cancel->caption;
  return view;
}

void BuildGenericAlerts(Kit& ui) {
  auto& alerts = ui.scene().Manager<AlertManager>();
  // One backdrop serves both, so it lies in a screen of its own, behind either.
  alerts.bg = ui.Screen(Layer::Alerts).Veil().Hidden();
  alerts.bg->Add<FadeIn>();
  alerts.bg->Add<ComeForward>();

  const Window notice = AlertFrame(ui, "alert", Layer::Alerts);
  alerts.alertOk = &notice.Add<AlertOk>();
  FillAlert(notice, *alerts.alertOk);
  alerts.alertOkCancel = &FillQuestion(AlertFrame(ui, "question", Layer::Alerts));
}

void BuildExitPrompt(Kit& ui) {
  auto& prompt = ui.scene().Manager<QuitAlertManager>();
  // The back key works everywhere, so its prompt must not open under an overlay.
  const Window frame = AlertFrame(ui, "exit", Layer::Overlays);
  frame.body.Icon("ui/cat-sleeping").Size(350, 230);
  AlertOkCancel& view = FillQuestion(frame);
  // This prompt uses its own frame's backdrop, unlike the two generic alerts, which share one.
  prompt.bg = frame.backdrop;
  prompt.alertOkCancel = &view;
  prompt.texts = {view.title, view.desc, view.okText, view.cancelText};
}

void BuildToastIn(Kit& ui) {
  const Panel screen = ui.Screen(Layer::Effects, "toast").Pad(60, 0);
  const auto plate = screen.Plate().At(kBottom).Pad(30, 22, 40, 22).Gap(20);
  plate->pivot = kCenter;
  auto& viewer = plate.Add<ZUVToastViewer>();
  viewer.bg = plate;
  viewer.icon = plate.Icon({}, 64);
  viewer.toastText = plate.Paragraph().Width(kFit);

  auto& toast = screen.Add<ZUVToastManager>();
  toast.infoViewer = &viewer;
  toast.mToastAsset = {.textColors = {palette::kQuiet, palette::kInk},
                       .bgColors = {palette::kWhite},
                       .toastIcons = {Art("ui/notice"), Art("ui/done")},
                       .bgSprite = Art("ui/plate"),
                       .animationTime = 4.4f,
                       .animationSpeed = 50};
}

void BuildClickEffects(Kit& ui) {
  const Panel screen = ui.Screen(Layer::Effects);
  ui.scene().Manager<ClickEffect>().effect = {
      screen.Burst({"ui/coin"}),   screen.Burst({"ui/gem"}),
      screen.Burst({"ui/heart"}),  screen.Burst({"ui/point", "ui/star"}),
      screen.Burst({"ui/energy"}), screen.Burst({"ui/energy", "ui/star"}),
  };
}

}  // namespace

void BuildToast(Scene& scene) {
  Kit ui(scene);
  BuildToastIn(ui);
}

void BuildAlerts(Scene& scene) {
  Kit ui(scene);
  BuildGenericAlerts(ui);
  BuildExitPrompt(ui);
  BuildToastIn(ui);
  BuildClickEffects(ui);
}

}  // namespace tovalin
