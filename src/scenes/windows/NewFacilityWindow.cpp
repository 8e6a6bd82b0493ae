/*
 * Builds the popup that presents a facility before it is built, with its picture, what it earns,
 * the gift for building it and the price. BuildDescWin receives pointers to the parts that vary,
 * and the labels set through `Says` are not handed to it.
 */
#include "engine/motion/Animator.h"
#include "game/village/development/BuildDescWin.h"
#include "scenes/cats/Cats.h"
#include "scenes/kit/Kit.h"
#include "scenes/windows/FacilityViews.h"
#include "scenes/windows/Windows.h"

namespace tovalin {
namespace {

void AddPreview(const Node& body, BuildDescWin& view) {
  auto lawn = body.Icon("development/lawn").Size(740, 400);
  // Starts without a picture, while `iconImgList` holds one for each facility number.
  view.icon = lawn.Icon({}, 350).Pin(kCenter, {0, 6});
  view.iconImgList = FacilityIcons();
  lawn.Add<Animator>(TimeBase::Real)
      .State("Rise", 0.6f)
      .Scale(view.icon->object(), {{0.1f, 0.4f}, {0.6f, 1, Ease::OutBack}});

  auto income = body.Card().Pad(36, 22);
  income.Label(Text::Quiet).Left().Says("DevEarn");
  view.devSecMoney = income.Label().FontSize(38).Width(kFit);
}

void AddGift(const Node& body, BuildDescWin& view) {
  auto card = body.Card().Vertical().Gap(0).Pad(36, 18);
  Panel heading = card.Row(12);
  heading.Icon("ui/gift", 52);
  heading.Label(Text::Quiet).Width(kFit).Says("BuildGift");

  Panel gift = card.Stack().Height(180);
  auto words = gift.Paragraph().FontSize(42).Width(kFit).Left();
  view.devBuildGift = words;
  view.devBuildGiftRect = &words.box();
  // The first offset moves the words right, clear of the cats at -150. The second leaves them in
  // the middle.
  view.giftPos = {Vec2{140, 0}, Vec2{}};

  Panel cats = gift.Stack().Size(200, 170).At(kCenter, {-150, 0});
  view.catImg = cats;
  for (int kind = 0; kind < kCatKindCount; ++kind) {
    // All kinds stand on the same spot, so they overlap unless one is shown at a time. The offset
    // of -78 is half the cat's height of 156.
    view.catImgList[kind] = &cats.object().AddChild({}, {0, -78});
    AddWindowCat(*view.catImgList[kind], {.kind = kind}, /*height=*/156);
  }
}

}  // namespace

void BuildNewFacilityWindow(Scene& scene) {
  auto& view = scene.Manager<BuildDescWin>();
  Window frame = Kit(scene).Popup("new-facility", Layer::Windows);
  view.win = frame.win;
  view.bg = frame.backdrop;
  view.x = frame.close;
  view.devName = frame.title;

  AddPreview(frame.body, view);
  AddGift(frame.body, view);
  view.buildBtn =
      frame.body.Button("build", Tone::Build).WithIcon("ui/hammer").TwoLines().Width(480);
  view.buildBtnText = view.buildBtn->caption;
  view.devNeedMoney = view.buildBtn->subline;
}

}  // namespace tovalin
