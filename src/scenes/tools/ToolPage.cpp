/*
 * Lays out the centred card that tool pages share and makes their buttons, moving the given names
 * and actions into the widgets.
 */
#include "scenes/tools/ToolPage.h"

#include "engine/Camera.h"
#include "engine/Scene.h"
#include "scenes/kit/Kit.h"

namespace tovalin {

Panel ToolPage(Scene& scene, std::string name, std::string_view title) {
  scene.camera().background = palette::kCream;
  const Panel screen = Kit(scene).Screen(Layer::Windows, std::move(name));
  const auto card = screen.Plate().Vertical().Pad(40).Gap(24).Width(980).At(kCenter);
  card.Label(Text::Title).Shows(title);
  // Callers get this inner column, not the card, so what they add falls below the title.
  return card.Column(24);
}

Widget<Button> ToolButton(const Node& row, std::string name, std::string_view caption,
                          std::function<void()> action, Tone tone) {
  const auto button = row.Button(std::move(name), tone).Width(300).Shows(caption);
  button->onClick.Add(std::move(action));
  return button;
}

}  // namespace tovalin
