#pragma once

#include <string>

#include "engine/Scene.h"
#include "scenes/kit/TabBar.h"
#include "scenes/kit/Widget.h"

namespace tovalin {

struct WindowShape {
  Layer layer = Layer::Windows;
  Length width = 940;
  Length height = kFit;  // At most 1720. Give one with tabs a number, or it jumps between pages.
  bool closable = true;  // Without it `close` stays hidden.
};

// A panel with cat ears over a dim backdrop. `backdrop` and `win` begin hidden, and the game shows
// them; the window then pops in, on top of its layer.
struct Window {
  // Adds the component that is shown and hidden with the window. One that must run while the window
  // is closed goes on `root`, or is a manager of the scene.
  template <class T>
  T& Add() const {
    return win.Add<T>();
  }

  // Adds it and hands it the window's panel, backdrop and close button, as `win`, `bg` and `x`.
  template <class T>
  T& AddView() const {
    T& view = Add<T>();
    view.win = win;
    view.bg = backdrop;
    view.x = close;
    return view;
  }

  Panel root;  // Always active. It carries the name: "mission" has "mission/close".
  Widget<Image> backdrop;
  Panel win;
  Widget<Label> title;
  Widget<Button> close;
  Panel body;  // A column under the title, 860 wide in a window and 740 in a popup.
};

// Where a builder of interface begins; Widget.h has what goes inside. It keeps nothing itself, so
// make one wherever there is a scene.
//
//   Window frame = ui.Window("mission");
//   auto& view = frame.AddView<MissionWindow>();
//   view.questText = frame.body.Paragraph();
//   view.clearBtn = frame.body.Button("clear", Tone::Confirm);
//   missions.texts = {frame.title, view.clearBtn->caption};
//
// The common icons are "ui/" and: ad arrow-down arrow-left arrow-right arrow-up capture cat
// cat-happy cat-kind cat-sleeping check clock close coin collection copy cross energy eye
// eye-closed gem gift globe hammer heart info lock mail missions music notice picture plus point
// refresh settings share shop sound star star-empty stickers ticket upgrade village; and in white,
// for tinting, disc paw rays spark.
class Kit {
 public:
  explicit Kit(Scene& scene);

  Scene& scene() const { return scene_; }

  tovalin::Window Window(std::string name, WindowShape shape = {}) const;
  // A smaller window that opens over others.
  tovalin::Window Popup(std::string name, Layer layer = Layer::Popups) const;

  // A stack as large as the canvas, which shows nothing and lets the pointer through.
  Panel Screen(Layer layer, std::string name = {}) const;

  // A stack in the world, centred on `position` under `parent`, as large as its content and drawn
  // as one thing at `order`. Inside it sizes are pixels, as on the canvas. It keeps a scale of its
  // own, so scale or animate its children or its parent.
  Panel InWorld(Object& parent, std::string name = {}, Vec2 position = {},
                int order = kWorldInterfaceOrder) const;

  static constexpr int kWorldInterfaceOrder = 20000;

 private:
  Scene& scene_;
};

}  // namespace tovalin
