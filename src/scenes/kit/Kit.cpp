/*
 * Provides the frames that interface builders start from: full-size screens on a layer, windows,
 * popups and panels that stand in the world. `Popup` is a narrower `Window`, and `Window` is built
 * on `Screen`, which asks the scene's `Layers` for the right parent. A `Kit` holds just the scene,
 * so what is shared lives in `Layers` and in the shared `Glyphs`.
 */
#include "scenes/kit/Kit.h"

#include <array>
#include <utility>

#include "engine/ui/Glyphs.h"
#include "scenes/kit/Entrances.h"

namespace tovalin {
namespace {

constexpr std::pair<int, std::string_view> kInlineIcons[] = {
    {0, "ui/cat"},   {1, "ui/cat-kind"}, {2, "ui/coin"},   {3, "ui/gem"},
    {5, "ui/point"}, {7, "ui/star"},     {9, "ui/energy"},
};

constexpr float kPopupWidth = 820;

// The parents of everything on the canvas, one for each `Layer`.
class Layers : public Component {
 public:
  Layers() {
    // Roots are made in the order of the enum, which makes it the order of the layers among the
    // canvas's children.
    for (Box*& root : roots_) {
      root = &scene().canvas().AddChild().Add<Box>();
      root->width = root->height = kFill;
    }
  }

  Node operator[](Layer layer) const { return Node(*roots_[static_cast<int>(layer)]); }

 private:
  // The size is taken from `Overlays`, so that must stay the last layer; one added after it would
  // be indexed past the end.
  std::array<Box*, static_cast<int>(Layer::Overlays) + 1> roots_;
};

void AddEars(const Node& win) {
  win.Icon("ui/ear").Size(140, 92).Pin(kTopLeft, {136, 42});
  win.Icon("ui/ear").Size(140, 92).Pin(kTopRight, {-136, 42}).object().scale.x = -1;
}

}  // namespace

Kit::Kit(Scene& scene) : scene_(scene) {
  // Each new `Kit` writes the same entries again, which changes nothing.
  for (const auto& [number, art] : kInlineIcons) Glyphs::Shared().icons[number] = Art(art);
}

Panel Kit::Screen(Layer layer, std::string name) const {
  return scene_.Manager<Layers>()[layer].Stack().Size(kFill, kFill).Named(std::move(name));
}

Window Kit::Window(std::string name, WindowShape shape) const {
  const Panel root = Screen(shape.layer, std::move(name)).Pad(0, 120, 0, 80);
  const auto backdrop = root.Veil().Hidden();
  backdrop.Add<FadeIn>();

  const Panel win = root.Stack().Size(shape.width, shape.height).Hidden();
  win.Add<PopIn>();
  // Acts on the parent of its object, so it has to sit on `win`, a direct child of `root`: showing
  // `win` then lifts the whole window above its layer.
  win.Add<ComeForward>();
  // Added before the sheet, which therefore covers the lower part of the ears.
  AddEars(win);

  const auto sheet = win.Surface("ui/window").Height(kFill).Blocking();
  // The side padding of 40 turns a width of 940 into a body of 860, and a popup's 820 into 740.
  sheet.Vertical().Pad(40, 40, 40, 54).Gap(24);
  const auto title = sheet.Stack().Height(84).Pad(56, 0).Label(Text::Title);
  const Panel body = sheet.Column().Height(kFill);

  const auto close = win.PictureButton("close", "ui/close", 108).Pin(kTopRight, {-32, -20});
  close.object().SetActive(shape.closable);
  return {root, backdrop, win, title, close, body};
}

Window Kit::Popup(std::string name, Layer layer) const {
  return Window(std::move(name), {.layer = layer, .width = kPopupWidth});
}

Panel Kit::InWorld(Object& parent, std::string name, Vec2 position, int order) const {
  Object& object = parent.AddChild(std::move(name), position);
  object.SetScale(1 / kPixelsPerUnit);
  object.Add<SortingGroup>(order);
  Box& box = object.Add<Box>();
  return {box, box};
}

}  // namespace tovalin
