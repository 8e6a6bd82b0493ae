/*
 * Builds the three quick buttons of the bottom bar and wires them to their managers. "level-up"
 * and "build" share a skeleton from `AddQuickButton`: a slot with a view, an animator and a
 * `QuickAnim` relay, through which animation states and pointer events report to the manager.
 * Their states come in pairs, a short turn that leads into a resting face. "grade" is simpler and
 * talks to its manager directly.
 */
#include "scenes/hud/QuickButtons.h"

#include "engine/Scene.h"
#include "engine/motion/Animator.h"
#include "game/village/development/NextToDo.h"
#include "game/village/development/QuickAnim.h"
#include "game/village/development/QuickManager.h"
#include "game/village/development/QuickSkillManager.h"
#include "game/village/development/ServiceQuickManager.h"
#include "scenes/windows/FacilityViews.h"

namespace tovalin {
namespace {

constexpr Vec2 kButtonSize{324, 160};
constexpr float kTurnSeconds = 0.25f;
constexpr float kClickSeconds = 0.16f;

// Hands the parts of one button from `AddQuickButton` to the functions that add faces and states.
// `view` and `relay` refer to components on the slot, so they outlast this struct.
struct QuickButton {
  Panel slot;  // Carries the view and the manager.
  Widget<Button> button;
  Panel words;
  NextToDo& view;
  QuickAnim& relay;
};

// A wide button with a facility peeking over its edge.
QuickButton AddQuickButton(const Node& row, std::string name, Tone tone) {
  Panel slot = row.Stack().Width(kFit).At(kBottom);
  auto button = slot.Button(std::move(name), tone).Size(kButtonSize.x, kButtonSize.y);
  // The button's own caption is switched off because the lines of a `Face` in `words` take its
  // place.
  button->caption->SetActive(false);

  auto& view = slot.Add<NextToDo>();
  view.quickBtn = button;
  view.anim = &slot.Add<Animator>(TimeBase::Real);
  // The facility's icon is a child of the medallion, and `AddClickState` depends on that: it moves
  // the icon's parent so that both hop together.
  auto medallion = button.Icon("ui/tab", 108).Tint(palette::kCream).Pin(kTopLeft, {58, 24});
  view.icon = medallion.Icon({}, 88);
  view.iconList = FacilityIcons();
  return {slot, button, button.Stack().Cover().Pad(22, 34, 22, 18), view, slot.Add<QuickAnim>()};
}

struct Face {
  Panel lines;
  Label* caption;
  Label* name;
};

Face AddFace(const Node& words, Text caption) {
  Panel lines = words.Column(2);
  return {lines, lines.Label(caption).FontSize(38), lines.Label(Text::Small).Height(38)};
}

// Defines a face's resting state and the bounce that leads to it. `dress` puts the face on.
void AddFaceStates(const QuickButton& quick, const char* rest, const char* turn, float bounce,
                   const std::function<void()>& dress) {
  // Callbacks run long after this function has returned, so they capture the relay component
  // itself and not `quick`, which belongs to the caller.
  QuickAnim& relay = quick.relay;
  // The resting state dresses the button too, so the face is right even when the state is entered
  // without its turn. Entering it also sends the `AnimEnd` that answers the turn's `AnimStart`.
  quick.view.anim->State(rest).At(0, dress).At(0, [&relay] { relay.AnimEnd(); });
  // The scale peaks after a third of the 0.25 seconds, about 0.083, and is back at 1 by the end. A
  // bounce of 1.07 swells the button, one of 0.96 shrinks it.
  quick.view.anim->State(turn, kTurnSeconds)
      .At(0, dress)
      .At(0, [&relay] { relay.AnimStart(); })
      .Scale(quick.slot.object(), {{0, 1}, {kTurnSeconds / 3, bounce}, {kTurnSeconds, 1}})
      .Then(rest);
}

void AddClickState(const QuickButton& quick, const char* rest) {
  // The medallion rises 20 and returns within 0.16 seconds. This state puts on no face itself; the
  // button ends up in that of `rest`, whichever it wore before.
  quick.view.anim->State("Click", kClickSeconds)
      .At(0, [&relay = quick.relay] { relay.AnimStart(); })
      .Move(*quick.view.icon->object().parent(),
            {{0, {}}, {kClickSeconds / 2, {0, 20}}, {kClickSeconds, {}}})
      .Then(rest);
}

void AddHoldHint(const Node& button, QuickManager& manager) {
  auto bubble = button.Plate().Size(540, 96).Pad(28, 8).Pin(kTop, {-70, 142}).Hidden();
  bubble.Icon("development/tail").Size(52, 32).Pin(kBottom, {110, -7});
  manager.holdDownBtnText = bubble.Label();
  manager.holdDownHint = bubble;
  // The bubble has an animator of its own, so popping it does not interrupt the states of the
  // button.
  bubble.Add<Animator>(TimeBase::Real)
      .State("Pop", 0.25f)
      .Scale(bubble.object(), {{0, 0.5f}, {0.25f, 1, Ease::OutBack}});
}

void BuildLevelButton(Scene& scene, const Node& row) {
  const QuickButton quick = AddQuickButton(row, "level-up", Tone::Confirm);
  auto& manager = scene.Provide(quick.slot.Add<QuickManager>());
  manager.quickWin = &quick.view;
  quick.relay.qm = &manager;

  // Both faces lie in the same place in `words`, and `dress` keeps exactly one of them active. The
  // view gets the labels of both, as each has its own texts.
  const Face able = AddFace(quick.words, Text::Caption);
  const Face unable = AddFace(quick.words, Text::Body);
  quick.view.todoDesc = able.caption;
  quick.view.todoName = able.name;
  quick.view.todoDescUnable = unable.caption;
  quick.view.todoNameUnable = unable.name;

  Panel badges = quick.button.Row(6).Width(kFit).Pin(kTopRight, {-12, 4});
  // With the pivot on the right edge, the badges grow leftwards as their texts get longer, and
  // stay at the button's corner.
  badges.box().pivot = kRight;
  quick.view.levelText = AddTag(badges, palette::kCream);
  const auto count = AddTag(badges, palette::kHoney);
  quick.view.cntText = count;
  AddHoldHint(quick.slot, manager);

  // Captured by value, since the animator calls it after these locals are gone. The count badge is
  // shown only with the payable face.
  const auto dress = [able, unable, count](bool payable) {
    able.lines.object().SetActive(payable);
    count.object().SetActive(payable);
    unable.lines.object().SetActive(!payable);
  };
  // Its first state is neither face, so that the manager writes whichever it puts on.
  quick.view.anim->State("Blank").At(0, [&relay = quick.relay] { relay.AnimEnd(); });
  AddFaceStates(quick, "UnableIdle", "Unable", 0.96f, [dress] { dress(false); });
  AddFaceStates(quick, "AbleIdle", "Able", 1.07f, [dress] { dress(true); });
  AddClickState(quick, "AbleIdle");

  // The relay gets the press and release as well as the click, which lets the manager tell a held
  // button from a tapped one.
  quick.button->onPress.Add([&relay = quick.relay] { relay.DragStart(); });
  quick.button->onRelease.Add([&relay = quick.relay] { relay.DragEnd(); });
  quick.button->onClick.Add([&relay = quick.relay] { relay.Click(); });
}

// It greys when the facility cannot be paid, but still opens the build window.
void BuildBuildButton(Scene& scene, const Node& row) {
  const QuickButton quick = AddQuickButton(row, "build", Tone::Build);
  auto& manager = scene.Provide(quick.slot.Add<ServiceQuickManager>());
  manager.quickWin = &quick.view;
  quick.relay.sqm = &manager;

  // One face is enough here: being unable to pay changes the button's picture and not its lines.
  const Face face = AddFace(quick.words, Text::Caption);
  quick.view.todoDesc = face.caption;
  quick.view.todoName = face.name;

  // Returns a callback with the picture already stored in it. The normal picture is thus read
  // while the button is being built, before any state can have replaced it with the grey one.
  const auto wear = [image = quick.button->image](Picture picture) {
    return [image, picture] { image->picture = picture; };
  };
  AddFaceStates(quick, "UnableIdle", "Unable", 0.96f, wear(quick.button->disabledPicture));
  AddFaceStates(quick, "Idle", "Able", 1.07f, wear(quick.button->image->picture));
  AddClickState(quick, "Idle");
}

void BuildGradeButton(Scene& scene, const Node& bar) {
  // The slot is moved left by half a button's width and 36 more, 198 in all.
  Panel slot = bar.Stack().Width(kFit).Pin(kTopRight, {-kButtonSize.x / 2 - 36, 130});
  auto button = slot.Button("grade", Tone::Gem).Size(340, 112).WithIcon("development/grade");
  auto& manager = scene.Manager<QuickSkillManager>();
  manager.text = button->caption;
  button->onClick.Add([&manager] { manager.SetQuick(/*click=*/true); });

  manager.anim = &slot.Add<Animator>(TimeBase::Real);
  // Hides the button and not the slot, because the animator sits on the slot and has to stay
  // active to reach "Able" later.
  manager.anim->State("Unable").Hide(button.object());
  manager.anim->State("Able", 1.4f)
      .Show(button.object())
      .Move(slot.object(), {{0, {}}, {0.7f, {0, 12}}, {1.4f, {}}})
      .Loop();
}

}  // namespace

void BuildQuickButtons(Scene& scene, const Node& bar) {
  // Centred, so that the level widget keeps the middle once the build widget has gone.
  Panel row = bar.Row(12).At(kBottom).Justify(0.5f);
  // The order of these calls is the order in the row. "grade" goes on the bar instead, so it has
  // no share in the row's centring.
  BuildLevelButton(scene, row);
  BuildBuildButton(scene, row);
  BuildGradeButton(scene, bar);
}

}  // namespace tovalin
