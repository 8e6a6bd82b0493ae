#pragma once

#include <string>

#include "scenes/kit/Widget.h"

namespace tovalin {

class ToggleGroupColor;

// Builds the tabs of a window. The first one begins selected.
//
//   TabBar tabs = frame.body.Tabs();
//   Tab invite = tabs.Add("invite");
//   view.toggle = tabs.group;
//   view.texts = {invite.button->caption};
//   view.inviteDot = invite.button.Dot();
//   BuildOffers(invite.page);
struct Tab {
  Widget<Button> button;  // Named "tab-<name>".
  Panel page;             // A column named "<name>".
};

class TabBar {
 public:
  explicit TabBar(const Node& parent);

  Tab Add(const std::string& name);

  Widget<Image> bar;
  Panel pages;
  ToggleGroupColor* group;
};

}  // namespace tovalin
