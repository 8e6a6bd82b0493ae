/*
 * Builds the skill page inside a tab it is given: a description, a row for each skill and one
 * shared level-up button. Each row adds its widgets to lists in `SkillWinManager`, which the page
 * also provides to the scene. The lists are matched by position, so the rows have to be built in
 * the order of the skill numbers.
 */
#include "scenes/windows/SkillPage.h"

#include "base/Format.h"
#include "engine/Scene.h"
#include "engine/motion/Animator.h"
#include "game/progression/skills/SkillDataManager.h"
#include "game/progression/skills/SkillViews.h"
#include "game/progression/skills/SkillWinManager.h"
#include "scenes/hud/Hud.h"
#include "scenes/kit/Entrances.h"

namespace tovalin {
namespace {

// The portrait swells to 1.35 by 0.12 seconds and is back at 1 by 0.5, while the card fades from
// honey to paper over the full 0.7. After that the state returns to "Idle" by itself.
Animator& AddLevelUpMotion(Widget<Image> card, Object& portrait) {
  auto& animator = card.Add<Animator>(TimeBase::Real);
  animator.State("Idle");
  animator.State("LevelUp", 0.7f)
      .Scale(portrait, {{0, 1}, {0.12f, 1.35f}, {0.5f, 1, Ease::OutBack}})
      .Tint(*card, {{0, palette::kHoney}, {0.7f, palette::kPaper}})
      .Then("Idle");
  return animator;
}

// Covers the part of the row it is added to and starts hidden. The whole panel is a button, so a
// press anywhere on it counts.
InfoBlank& AddInfoPanel(const Node& over) {
  const auto panel = over.CardButton("description", palette::kCream).Cover().Pad(20, 6).Hidden();
  panel.Add<PopIn>();
  auto& info = panel.Add<InfoBlank>();
  info.btn = panel;
  info.text = panel.Paragraph(Text::Small).Left();
  return info;
}

// Appends exactly once to `infoBlankList`, `skillBlankList` and `iconImg`, so that index `skill`
// means the same skill in all three.
void AddSkillRow(const Node& rows, int skill, SkillWinManager& view) {
  const auto card = rows.Card().Named(Format("skill-{0}", skill)).Height(kFill).Pad(18, 10).Gap(18);
  auto& row = card.Add<SkillWinBlank>();
  const auto portrait = card.Portrait({}, 112);
  row.icon = portrait;
  row.anim = &AddLevelUpMotion(card, portrait.object());

  const Panel middle = card.Row().Height(kFill);
  row.skillName = middle.Label(Text::Heading).FontSize(38).Left();
  row.skillLevel = middle.Label(Text::Quiet).Width(130).Right();
  view.infoBlankList.push_back(&AddInfoPanel(middle));
  row.infoBtn = card.PictureButton("info", "ui/info", 88);
  // A disabled info button turns invisible but is not removed, so the rest of the row does not
  // shift.
  row.infoBtn->disabledOpacity = 0;

  const auto lock = card.Surface("ui/card", palette::kLocked.WithAlpha(0.6f)).Cover().Pad(26, 0);
  lock.Icon("ui/lock", 72).At(kRight);
  row.locked = lock;

  view.skillBlankList.push_back(&row);
  view.iconImg.push_back(Art(Format("icons/skill-{0}", skill)));
}

}  // namespace

void BuildSkillPage(const Tab& tab) {
  Scene& scene = Component::scene();
  auto& view = scene.Provide(tab.page.Add<SkillWinManager>());
  view.catAlert = scene.Manager<Hud>().cats.dot;
  view.directoryAlert = tab.button.Dot();
  view.winCloseInfo = tab.page.Gap(16).TapArea("close-info");

  Label* description = tab.page.Paragraph(Text::Quiet).FontSize(28).Height(72);
  const Panel rows = tab.page.Column(12).Height(kFill);
  for (int skill = 0; skill < SkillId::kCount; ++skill) AddSkillRow(rows, skill, view);

  const auto button = tab.page.Button("level-up", Tone::Build).TwoLines().Width(500);
  // Lies over the button's own caption and starts hidden. `levelupBtnTexts` holds the two
  // together, the normal caption first, so that they can be swapped.
  const auto maxed = button.Label(Text::Caption).Cover().Hidden();
  view.levelUpBtn = button;
  view.levelUpNeedText = button->subline;
  view.levelupBtnTexts = {&button->caption->object(), maxed};
  view.texts = {tab.button->caption, description, button->caption, maxed};
  view.particle = tab.page.Burst({"ui/point"});
}

}  // namespace tovalin
