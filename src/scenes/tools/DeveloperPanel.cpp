/*
 * Builds the developer tools of a test build: a button on the HUD, and the window whose parts are
 * handed to `DeveloperPanel`. Two tables describe the controls. Each entry becomes a button or a
 * toggle with a `MasterButton` on it, which knows its action by number. The value viewer is built
 * last, since it needs the "values" button.
 */
#include "scenes/tools/DeveloperPanel.h"

#include "engine/Scene.h"
#include "engine/ui/Toggle.h"
#include "game/devtools/DeveloperPanel.h"
#include "game/devtools/MasterButton.h"
#include "game/foundation/save/TestCheck.h"
#include "scenes/kit/Kit.h"
#include "scenes/tools/ValueViewer.h"

namespace tovalin {
namespace {

// `name` becomes the name of the object and `caption` the text that is seen.
struct PanelControl {
  DevAction action;
  const char* name;
  const char* caption;
};

constexpr PanelControl kButtons[] = {
    {DevAction::Resources, "resources", "Stars, gems, points"},
    {DevAction::DoubleCoins, "double-coins", "Coins x2"},
    {DevAction::EmptyCoins, "empty-coins", "Coins to 0"},
    {DevAction::UnitJump, "unit-jump", "Unit +25"},
    {DevAction::Parts, "parts", "Parts +10"},
    {DevAction::Boxes, "boxes", "Boxes +1"},
    {DevAction::AdLetterWithoutAd, "ad-letter-free", "Ad letter, no ad"},
    {DevAction::AdLetter, "ad-letter", "Ad letter"},
    {DevAction::FreeLetter, "free-letter", "Free letter"},
    {DevAction::RefreshFacilities, "refresh-facilities", "Refit facilities"},
    {DevAction::StorePage, "store-page", "Store page"},
    {DevAction::IncomeList, "income-list", "Incomes"},
};

constexpr PanelControl kSwitches[] = {
    {DevAction::SignInSwitch, "sign-in", "Sign-in"},
    {DevAction::TutorialSwitch, "tutorial", "Tutorial"},
    {DevAction::LoadTestSwitch, "load-test", "Load test"},
    {DevAction::SaveFunctionSwitch, "save-function", "Save function"},
    {DevAction::BanCheckSwitch, "ban-check", "Ban check"},
};

}  // namespace

void BuildDeveloperPanel(Scene& scene) {
  // Read once, as the scene is built: without the flag there is neither button nor window, and
  // setting it later adds nothing.
  if (!scene.Manager<TestCheck>().isTest) return;
  const Kit ui(scene);
  const Panel screen = ui.Screen(Layer::Hud, "devtools");
  const auto opener = screen.IconButton("open", "ui/hammer", Tone::Gem).At(kBottomLeft, {28, 300});

  const Window frame = ui.Window("dev-panel");
  frame.title.Shows("Developer");
  auto& panel = scene.Manager<DeveloperPanel>();
  panel.open = opener;
  panel.x = frame.close;
  panel.bg = frame.backdrop;
  panel.win = frame.win;

  const auto list = frame.body.List();
  const Panel buttons = list.Grid(3, 14);
  // Kept for the loop further down, because the label that these buttons share is not made yet.
  std::vector<MasterButton*> controls;
  for (const PanelControl& control : kButtons) {
    const auto button = buttons.Button(control.name, Tone::Option).Size(kFill, 104).FontSize(28);
    button.Shows(control.caption);
    auto& master = button.Add<MasterButton>();
    // The action travels as a plain number, so `MasterButton` depends on the values of
    // `DevAction`.
    master.btnNum = static_cast<int>(control.action);
    master.btn = button;
    controls.push_back(&master);
  }
  const auto switches = list.Card().Vertical().Pad(22).Gap(10);
  for (const PanelControl& control : kSwitches) {
    const Panel row = switches.Row(16);
    // The label fills what the toggle leaves of the row, so the toggles line up on the right.
    row.Label().Left().Shows(control.caption);
    const auto toggle = row.Toggle(control.name);
    auto& master = toggle.Add<MasterButton>();
    master.btnNum = static_cast<int>(control.action);
    master.toggle = toggle;
  }
  const auto values = list.Button("values", Tone::Build).Size(kFill, 104).FontSize(30);
  values.Shows("Values");
  // Made after the other controls to lie at the end of the list. While hidden it takes no room
  // there.
  Label* incomes = list.Paragraph(Text::Small).Left().Named("incomes").Hidden();
  // The buttons alone get the label; the switches are not in `controls`.
  for (MasterButton* master : controls) master->devMakeNowtext = incomes;

  BuildValueViewer(scene, *values);
}

}  // namespace tovalin
