// The wallpaper maker: a sticker, alone or as a pattern, on a colour of the player's choosing.

#include "engine/Scene.h"
#include "engine/motion/Animator.h"
#include "engine/ui/Image.h"
#include "game/progression/stickers/StickerArt.h"
#include "game/progression/wallpaper/CameraCanvasColorPicker.h"
#include "game/progression/wallpaper/WallpaperManager.h"
#include "game/progression/wallpaper/ZUVImageGrid.h"
#include "scenes/kit/Entrances.h"
#include "scenes/kit/Kit.h"
#include "scenes/windows/Windows.h"

namespace tovalin {
namespace {

constexpr Vec2 kCorner{-36, -44};
constexpr Color kFirstColour = Color::Hex(0xfde2e4);
constexpr int kCells = 50;
constexpr float kPanelHeight = 1010;
constexpr float kFoldedHeight = 150;
constexpr float kPickerSide = 300;
constexpr float kToastFromTop = 660;

void StickerCells(const Node& backdrop, WallpaperManager& maker) {
  const Vec2 canvas = Scene::CanvasSize();
  const Panel cells = backdrop.Stack().Pin(kCenter).Size(canvas.x, canvas.y);
  auto& grid = cells.Add<ZUVImageGrid>();
  grid.canvasRect = &cells.box();
  grid.imgParent = cells;
  for (int k = 0; k < kCells; ++k) {
    const auto cell = cells.Icon({}, 100).Pin(kTopLeft);
    cell->picture = StickerPicture(0, 0);
    grid.imgs.push_back({.stickerImg = &*cell, .stickerRect = &cell.box()});
  }
  maker.imgGrid = &grid;
}

Widget<Label> Caption(const Node& row, float width = 300) {
  return row.Label(Text::Body).Width(width).Left();
}

Slider* SliderRow(const Node& column, std::string name, Label*& caption) {
  const Panel row = column.Row(12).Width(kFill);
  caption = Caption(row, 330);
  return row.Slider(std::move(name)).Width(kFill);
}

void ColourPicker(const Node& column, WallpaperManager& maker) {
  const Panel row = column.Row(24).Width(kFill);
  maker.texts[6] = Caption(row, 240);
  auto& picker = row.Add<CameraCanvasColorPicker>();

  const auto square = row.Icon({}, kPickerSide).Named("colour-square").Blocking();
  square->mode = Image::Mode::Stretch;
  picker.satvalGO = square;
  picker.satvalKnob = &square.Icon("ui/knob", 52).Pin(kBottomLeft).box();
  picker.satvalKnob->pivot = kCenter;

  const auto strip = row.Icon({}, kPickerSide).Named("colour-hues").Width(64).Blocking();
  strip->mode = Image::Mode::Stretch;
  picker.hueGO = strip;
  picker.hueKnob = &strip.Icon("ui/knob", 52).Pin(kBottom).box();
  picker.hueKnob->pivot = kCenter;

  picker.result = row.Icon("ui/disc", 110);
  picker.bgImage = maker.bgColor;
  maker.colorPicker = &picker;
}

// The controls lie on a panel at the bottom that folds down to its header.
void ControlPanel(const Node& edit, WallpaperManager& maker) {
  const auto panel = edit.Plate()
                         .Vertical()
                         .Named("maker")
                         .At(kBottom)
                         .Size(1040, kPanelHeight)
                         .Pad(36, 24)
                         .Gap(18);
  maker.makerUI = panel;

  const Panel header = panel.Row(16).Width(kFill);
  maker.foldBtn = header.IconButton("fold", "ui/arrow-down");
  maker.titleText = header.Label(Text::Title).Width(kFill);
  maker.stickerBtn = header.IconButton("sticker", "ui/picture");
  maker.menuBtn = header.IconButton("menu", "ui/stickers");

  const Panel patterns = panel.Row(16).Width(kFill);
  // The short caption leaves the two choices room for longer words.
  maker.texts[0] = Caption(patterns, 190);
  const auto single = patterns.Button("single", Tone::Option).Width(370);
  maker.patternSet[1] = single;
  maker.texts[1] = single->caption;
  const auto repeated = patterns.Button("pattern", Tone::Build).Width(370);
  maker.patternSet[0] = repeated;
  maker.texts[2] = repeated->caption;

  maker.sliderSize = SliderRow(panel, "size", maker.texts[3]);
  maker.sliderGapY = SliderRow(panel, "gap-y", maker.texts[4]);
  maker.sliderGapX = SliderRow(panel, "gap-x", maker.texts[5]);
  ColourPicker(panel, maker);

  const auto share = panel.Button("share").Width(520).WithIcon("ui/share").Says("SharePicture");
  maker.shareBtn = share;

  // Folded, the panel keeps its header in sight, and the arrow turns to point the way back.
  auto& fold = panel.Add<Animator>(TimeBase::Real);
  Object& moved = panel.object();
  Object& arrow = maker.foldBtn->icon->object();
  constexpr Vec2 kFolded{0, kFoldedHeight - kPanelHeight};
  fold.State("Maker", 0.25f)
      .Move(moved, {{0, kFolded}, {0.25f, {0, 0}}})
      .Rotate(arrow, {{0, 180}, {0.25f, 0}});
  fold.State("Fold", 0.25f)
      .Move(moved, {{0, {0, 0}}, {0.25f, kFolded}})
      .Rotate(arrow, {{0, 0}, {0.25f, 180}});
  maker.anim = &fold;
}

}  // namespace

void BuildWallpaperMaker(Scene& scene) {
  auto& maker = scene.Manager<WallpaperManager>();

  const Panel screen = Kit(scene).Screen(Layer::Windows, "wallpaper");
  const auto backdrop = screen.Veil(kFirstColour).Hidden();
  maker.bgColor = backdrop;
  StickerCells(backdrop, maker);

  const Panel edit = backdrop.Stack().Cover();
  edit.Add<FadeIn>();
  maker.editUI = edit;
  ControlPanel(edit, maker);
  maker.x = edit.PictureButton("close", "ui/close", 108).At(kTopRight, kCorner);
  // Over the wallpaper, clear of the unfolded panel.
  maker.toastAt = backdrop.Stack().At(kTop, {0, -kToastFromTop});
}

}  // namespace tovalin
