/*
 * Builds a row of tabs and the stack of pages under it. `Add` gives both halves to the shared
 * `ToggleGroupColor`, which lives on the object of `pages`.
 */
#include "scenes/kit/TabBar.h"

#include "game/foundation/interface/ToggleGroupColor.h"

namespace tovalin {

TabBar::TabBar(const Node& parent)
    : bar(parent.Surface("ui/capsule", palette::kPaper).Height(88).Horizontal()),
      pages(parent.Stack().Height(kFill)),
      group(&pages.Add<ToggleGroupColor>()) {
  group->colorHighlight = palette::kHoney;
  group->colorNone = palette::kClear;
}

Tab TabBar::Add(const std::string& name) {
  // Read before the `push_back` below: the list is empty just for the first tab, which gets the
  // highlight and the active page.
  const bool isFirst = group->toggles.empty();
  const auto face = bar.Surface("ui/tab", isFirst ? group->colorHighlight : group->colorNone);
  face.Named("tab-" + name).Height(kFill).Pad(12, 8);
  auto& button = face.Add<Button>();
  button.image = face;
  button.caption = face.Label();

  const Panel page = pages.Column().Named(name).Height(kFill);
  page.object().SetActive(isFirst);
  // Pushed in pairs, so one index finds a tab and its page.
  group->toggles.push_back(face);
  group->windows.push_back(page);
  return {{*face, button}, page};
}

}  // namespace tovalin
