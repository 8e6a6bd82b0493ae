#include "engine/motion/Animator.h"
#include "game/progression/capture/CaptureWindow.h"
#include "game/village/camera/CameraZoomMove.h"
#include "scenes/hud/Hud.h"
#include "scenes/kit/Entrances.h"
#include "scenes/kit/Kit.h"
#include "scenes/windows/Windows.h"

namespace tovalin {
namespace {

constexpr Vec2 kCorner{-36, -44};
constexpr Vec2 kAboveTheEdge{0, 70};

Animator* FocusFrame(const Node& screen) {
  const Panel holder = screen.Stack();
  Object& frame = holder.Icon("village/focus-frame", 420).object();
  auto& animator = holder.Add<Animator>(TimeBase::Real);
  animator.State("Idle");
  animator.State("Focus", 0.35f)
      .Scale(frame, {{0, 1.6f}, {0.35f, 1, Ease::OutBack}})
      .Fade(frame, {{0, 0}, {0.15f, 1}});
  return &animator.OnTrigger("Focus", "Focus");
}

Animator* Flash(const Node& screen) {
  const auto white = screen.Veil(palette::kWhite).Blocking(false);
  auto& animator = white.Add<Animator>(TimeBase::Real);
  animator.State("Idle").Fade(white.object(), {{0, 0}});
  animator.State("capture", 0.45f).Fade(white.object(), {{0.05f, 1}, {0.45f, 0}}).Then("Idle");
  return &animator.OnTrigger("capture", "capture");
}

void ShootingControls(const Node& screen, CaptureWindow& window) {
  const Panel controls = screen.Stack().Cover();
  window.captueUI = controls;
  controls.Stack().At(kTop, {0, -56}).Pad(170, 0).Paragraph(Text::Caption).Says("CaptureHint");

  const Panel bar = controls.Stack().At(kBottom, kAboveTheEdge).Pad(90, 0);
  window.watchBtn = bar.IconButton("watch", "ui/eye").Captioned().Says("CaptureWatch").At(kLeft);
  const auto shutter = bar.PictureButton("shoot", "ui/shutter", 210);
  window.captureBtn = shutter;
  window.captureAlert.push_back(shutter.Dot().Pin(kTopRight, {-32, -32}));
}

// The frozen village is framed like a print, with the buttons on its broad lower margin.
void ShareControls(const Node& screen, CaptureWindow& window) {
  const Panel controls = screen.Stack().Cover().Hidden();
  window.shareUI = controls;
  controls.Surface("ui/print").Cover();

  const Panel bar = controls.Row(28).At(kBottom, {0, 44});
  bar.Add<PopIn>();
  window.endShareBtn =
      bar.Button("retake", Tone::Option).Width(420).WithIcon("ui/refresh").Says("CaptureAgain");
  window.shareBtn = bar.Button("share").Width(420).WithIcon("ui/share").Says("SharePicture");
}

}  // namespace

void BuildCaptureControls(Scene& scene) {
  auto& window = scene.Manager<CaptureWindow>();
  const HudButton way = scene.Manager<Hud>().Take(SideButton::Capture);
  window.openBtn = way.button;
  window.captureAlert = {way.dot};

  const Panel screen = Kit(scene).Screen(Layer::Windows, "camera").Hidden();
  window.camUI = screen;
  window.captureFocus = scene.Manager<CameraZoomMove>().camFocus = FocusFrame(screen);

  const Panel controls = screen.Stack().Cover();
  controls.Add<FadeIn>();
  window.captureAllUI = controls;
  ShootingControls(controls, window);
  ShareControls(controls, window);
  window.exitBtn = controls.PictureButton("close", "ui/close", 108).At(kTopRight, kCorner);

  // On a plain square, so that it shows over any part of the village, and a little see-through.
  const auto back = screen.IconButton("end-watch", "ui/eye-closed").At(kTopRight, kCorner);
  back.object().opacity = 0.85f;
  window.watchEndBtn = back;
  window.captureWhite = Flash(screen);

  scene.Bind(window.uiAnim, "hud");
  scene.Bind(window.worldUI, "world-ui");
  // The letters come by bird into the world's interface, which the window scales away with the
  // rest; showing them again on closing is their own timers' business. The tutorial's guide wires
  // itself.
  window.letterIcon = window.letterEffectIcon = screen.Stack();
}

}  // namespace tovalin
