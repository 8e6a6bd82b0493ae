/*
 * Builds the sheet for managing one facility, with its stars, a money figure, arrows to its
 * neighbours and a row for each upgrade track. The look of a row comes from kTracks, and its
 * button reports to CtrlWindow with the track's number. While the sheet is shown, Eclipse shrinks
 * the HUD's side menus to nothing.
 */
#include "game/village/TotalManager.h"
#include "game/village/development/CtrlWindow.h"
#include "game/village/development/SkillBlank.h"
#include "scenes/hud/Hud.h"
#include "scenes/kit/Kit.h"
#include "scenes/windows/FacilityViews.h"
#include "scenes/windows/Windows.h"

namespace tovalin {
namespace {

struct TrackLook {
  const char* name;
  const char* art;
  Tone tone;
};

// Indexed by track number, so the order must match DevTrack. If a track is added there without a
// row here, the code still compiles, but the new entry has null names.
constexpr std::array<TrackLook, DevTrack::kCount> kTracks{{
    {"level", "ui/upgrade", Tone::Confirm},
    {"grade", "development/grade", Tone::Gem},
    {"stars", "ui/star", Tone::Build},
}};

constexpr Vec2 kButtonSize{310, 118};
constexpr Vec2 kClearOfSheet{0, -2};  // In world units.

// Keeps something out of sight and reach for as long as its own object is shown.
class Eclipse : public Component {
 public:
  explicit Eclipse(Object& hidden) : hidden_(hidden) {}

 private:
  // Scaling to zero leaves the object active, so its components are not disabled as they would be
  // by deactivating it.
  void OnEnable() override { hidden_.SetScale(0); }
  // Restores a scale of 1 and not an earlier value, so the hidden object has to be one that
  // normally stands at 1.
  void OnDisable() override { hidden_.SetScale(1); }

  Object& hidden_;
};

void AddTerms(const Button& button, SkillBlank& row, int track) {
  // Climbs from the caption to its parent's box to put the price inside the button, next to the
  // caption. The caption must therefore have a parent with a Box.
  Panel terms = Node(*button.caption->object().parent()->Get<Box>()).Row(8);
  const auto term = [terms] { return terms.Label(Text::Small).Width(kFit); };
  // Only the level track gets a money label. The other tracks get a "DevFree" title and a limit in
  // two labels, so which SkillBlank fields are set depends on the track.
  if (track == DevTrack::Level) {
    row.skillNeedMoney = term();
  } else {
    row.skillNeedMoneyTitle = term().Says("DevFree");
    row.skillLimitTextTitle = term();
    row.skillLimitTextDesc = term();
  }
}

SkillBlank* AddTrackRow(const Node& body, CtrlWindow& window, int track) {
  const TrackLook& look = kTracks[track];
  auto card = body.Card().Height(140).Pad(16, 10);
  auto& row = card.Add<SkillBlank>();
  row.icon = card.Portrait(look.art, 112);

  Panel lines = card.Column(2);
  Panel heading = lines.Row(16).Justify(0);
  row.skillName = heading.Label(Text::Heading).Width(kFit);
  // The stars row has no tag, so its `skillLevel` is not set here.
  if (track != DevTrack::Stars) row.skillLevel = AddTag(heading, palette::kCream);
  Panel effect = lines.Row(12).Justify(0);
  row.skillDecTitle = effect.Label(Text::Quiet).FontSize(28).Width(kFit);
  row.skillDecDesc = effect.Label(Text::Small).Width(kFit);

  auto button = card.Button(look.name, look.tone).Size(kButtonSize.x, kButtonSize.y);
  AddTerms(*button, row, track);
  row.levelUpBtn = button;
  // The track is captured by value because it is a parameter that is gone when the button is used.
  // The release passes no track, so DragEnd relies on what the window knows from DragStart.
  button->onClick.Add([&window, track] { window.Click(track); });
  button->onPress.Add([&window, track] { window.DragStart(track); });
  button->onRelease.Add([&window] { window.DragEnd(); });

  // As wide as the button it stands in for, so the text beside it keeps its room when the two are
  // swapped.
  Panel finished = card.Row(10).Width(kButtonSize.x).Hidden();
  finished.Icon("ui/check", 64);
  finished.Label(Text::Heading).Width(kFit).Says("Max");
  row.finished = finished;
  return &row;
}

// In a slot of its own, so that the middle stays put when one arrow is hidden.
Widget<Button> AddArrow(const Node& row, std::string name) {
  auto button = row.Stack().Width(240).Button(std::move(name), Tone::Option);
  return button.Size(240, 92).FontSize(32);
}

}  // namespace

// A sheet at the foot of the screen with no backdrop: the facility stays in view above it.
void BuildFacilityWindow(Scene& scene) {
  auto& view = scene.Manager<CtrlWindow>();
  Window frame = Kit(scene).Window("facility", {.width = 1036});
  frame.root.Pad(14);
  // Eclipse sits on the same object that becomes `view.window`, so the side menus vanish and
  // return with the sheet. The HUD must have set `sideMenus` by now, as it is dereferenced.
  frame.win.At(kBottom).Add<Eclipse>(*scene.Manager<Hud>().sideMenus);
  view.window = frame.win;
  view.devName = frame.title;
  view.x = frame.close;
  scene.Bind(view.groundUI, "world-ui");
  scene.Manager<TotalManager>().ctrlOffset = kClearOfSheet;

  Panel body = frame.body.Gap(12);
  Panel summary = body.Row(12);
  view.arrowBtn[0] = AddArrow(summary, "previous");
  Panel figures = summary.Column(0);
  view.stars = AddStars(figures, 52);
  view.secMoney = figures.Label();
  view.arrowBtn[1] = AddArrow(summary, "next");

  for (int track = 0; track < DevTrack::kCount; ++track) {
    view.skillList[track] = AddTrackRow(body, view, track);
  }
  // Copies the pointers, so it must follow the loop that fills them. The number of names has to
  // equal the size of `skillList`, or this line does not compile.
  const auto [level, grade, stars] = view.skillList;
  // Known by position only: two arrows, three button captions, three track names, then the limit
  // titles of grade and stars. Level has no limit title to list.
  view.texts = {view.arrowBtn[0]->caption,  view.arrowBtn[1]->caption,  level->levelUpBtn->caption,
                grade->levelUpBtn->caption, stars->levelUpBtn->caption, level->skillName,
                grade->skillName,           stars->skillName,           grade->skillLimitTextTitle,
                stars->skillLimitTextTitle};
}

}  // namespace tovalin
