#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "scenes/kit/Widget.h"

namespace tovalin {

class Scene;

// The plain page of a developer tool on a cream screen: its title, then a column for its controls.
// `name` names the page, so that its controls are "NAME/...".
Panel ToolPage(Scene& scene, std::string name, std::string_view title);

// A button that calls `action`, with a caption that is the same in every language.
Widget<Button> ToolButton(const Node& row, std::string name, std::string_view caption,
                          std::function<void()> action, Tone tone = Tone::Option);

}  // namespace tovalin
