#pragma once

#include <concepts>
#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "scenes/kit/Theme.h"

namespace tovalin {

class Particles;
class ScrollList;
class Slider;
class TabBar;
class TextField;
class Toggle;
template <class T>
class Widget;

using Panel = Widget<Box>;

// A place in the interface to put things into; pass it by value. Each maker appends a child and
// returns it as a `Widget`, which can be adjusted, filled in turn and assigned to a reference:
//
//   auto card = list.Card();
//   row.icon = card.Portrait("icons/skill-0");
//   auto lines = card.Column();
//   row.name = lines.Label(Text::Heading).Left();
//   row.buyBtn = card.Button("buy", Tone::Confirm).TwoLines();
//   row.dot = card.Dot();
//
// Containers, labels and bars fill the width (in a row: share what is left) and are as high as
// their content. Pictures and buttons have a size of their own. A hidden widget takes no room.
// Only controls have names unless `Named`; sizes are canvas pixels.
class Node {
 public:
  explicit Node(Box& box) : box_(&box) {}

  Box& box() const { return *box_; }
  Object& object() const { return box_->object(); }
  operator Object*() const { return &object(); }

  template <class T, class... Args>
  T& Add(Args&&... args) const {
    return object().Add<T>(std::forward<Args>(args)...);
  }

  // Containers that show nothing. A row is centred; a column starts at its top.
  Panel Row(float gap = 20) const;
  Panel Column(float gap = 20) const;
  Panel Grid(int columns, float gap = 20) const;
  Panel Stack() const;
  // Takes up the room that is left in a row or a column.
  Panel Spacer() const;

  // Padded rows on a surface; `Vertical` makes them columns. A card is flat and lies in a window; a
  // plate is outlined and stands on its own, over the village.
  Widget<tovalin::Image> Card(Color color = palette::kPaper) const;
  Widget<tovalin::Image> Plate() const;

  // A scrolling column or grid that fills the room left, or grows with its window.
  // What is made in it goes into its content; `Size`, `At` and the like apply to its frame.
  Widget<ScrollList> List(std::string name = "list") const;
  Widget<ScrollList> GridList(int columns, std::string name = "list") const;

  // A row of tabs, and under it their pages in the room left. See TabBar.h.
  TabBar Tabs() const;

  // One line that shrinks to fit, and a text that wraps. Both are centred.
  Widget<tovalin::Label> Label(Text style = Text::Body) const;
  Widget<tovalin::Label> Paragraph(Text style = Text::Body) const;
  // A short word on a coloured tag. To hide it, keep it as an `Object*`.
  Widget<tovalin::Label> Pill(Color color = palette::kLilac) const;

  // `art` is a name for `Art`, or empty for a picture that the game sets.
  Widget<tovalin::Image> Icon(std::string_view art = {}, float size = 96) const;
  // The same on a cream disc.
  Widget<tovalin::Image> Portrait(std::string_view art = {}, float size = 168) const;
  // Any nine-slice picture as a stack: "ui/card", "ui/capsule", "ui/field", "ui/plate", ...
  Widget<tovalin::Image> Surface(std::string_view art, Color tint = {}) const;
  // Plain colour over the whole of this widget, which keeps the pointer from what is behind.
  Widget<tovalin::Image> Veil(Color color = palette::kDim) const;
  // A red dot on the top right corner, hidden at first.
  Widget<tovalin::Image> Dot() const;

  // Progress, by `Image::fill` and by `Slider::SetValue`. Neither takes the pointer.
  Widget<tovalin::Image> Bar(Color color = palette::kMint) const;
  Widget<tovalin::Slider> Gauge(Color color = palette::kMint) const;

  // With a `caption`, and grey while not interactable. See `TwoLines` and `WithIcon`.
  Widget<tovalin::Button> Button(std::string name, Tone tone = Tone::Confirm) const;
  // A square with an `icon`. `Captioned` makes it larger and puts a `caption` under the icon.
  Widget<tovalin::Button> IconButton(std::string name, std::string_view art,
                                     Tone tone = Tone::Plain) const;
  // A picture that is a button all by itself, such as "ui/close" or "ui/info".
  Widget<tovalin::Button> PictureButton(std::string name, std::string_view art,
                                        float size = 88) const;
  // A card that is a button as a whole.
  Widget<tovalin::Button> CardButton(std::string name, Color color = palette::kPaper) const;
  // An unseen button over the whole of this widget. What is made after it lies on top of it.
  Widget<tovalin::Button> TapArea(std::string name) const;
  // A button whose object has an `Animator` with the states "On" and "Off".
  Widget<tovalin::Button> Switch(std::string name) const;

  Widget<tovalin::Toggle> Toggle(std::string name) const;
  Widget<tovalin::Slider> Slider(std::string name) const;
  Widget<tovalin::TextField> TextField(std::string name) const;

  // A burst of these pictures among sparkles, from the centre, for the game to play.
  Particles* Burst(std::initializer_list<std::string_view> art = {"ui/star"}) const;

 protected:
  Node(Box& box, Box& inside) : box_(&box), inside_(&inside) {}

  Box& inside() const { return inside_ ? *inside_ : *box_; }

  static void Translate(tovalin::Label& label, std::string key);
  static void AddSubline(tovalin::Button& button);
  static void AddIcon(tovalin::Button& button, std::string_view art);
  static void AddCaption(tovalin::Button& button);

 private:
  template <class T, class... Args>
  T& Child(std::string name, Args&&... args) const {
    return inside().object().AddChild(std::move(name)).Add<T>(std::forward<Args>(args)...);
  }
  Widget<ScrollList> Scrolling(std::string name, Axis axis, Flow flow) const;

  Box* box_;
  Box* inside_ = nullptr;  // Where children go, when that is not the box itself.
};

// A node that stands for a `T`. It converts to `T*` and to `Object*`.
template <class T>
class Widget : public Node {
  static constexpr bool kIsLabel = std::same_as<T, tovalin::Label>;
  static constexpr bool kIsButton = std::same_as<T, tovalin::Button>;

 public:
  Widget(Box& box, T& part) : Node(box), part_(&part) {}
  Widget(Box& box, Box& inside, T& part) : Node(box, inside), part_(&part) {}

  operator T*() const { return part_; }
  T* operator->() const { return part_; }
  T& operator*() const { return *part_; }

  Widget Named(std::string name) const { return Set(object().name, std::move(name)); }
  Widget Hidden() const {
    object().SetActive(false);
    return *this;
  }

  // Pixels, `kFit` or `kFill`.
  Widget Width(Length width) const { return Set(box().width, width); }
  Widget Height(Length height) const { return Set(box().height, height); }
  Widget Size(Length width, Length height) const { return Width(width).Height(height); }

  // Its place in the room that it is given: `kLeft`, `kTopRight`, ...
  Widget At(Vec2 anchor, Vec2 offset = {}) const {
    box().offset = offset;
    return Set(box().anchor, anchor);
  }
  // Out of the flow, with its centre on a point of its parent: a badge, a pointing finger.
  Widget Pin(Vec2 anchor, Vec2 offset = {}) const {
    box().pivot = kCenter;
    return At(anchor, offset).Set(box().pinned, true);
  }
  // Out of the flow, over the whole of its parent: a lock, a "sold out" sheet.
  Widget Cover() const { return Pin(kCenter).Size(kFill, kFill); }
  Widget Blocking(bool blocks = true) const { return Set(box().blocksPointer, blocks); }

  // These arrange what is inside.
  Widget Pad(float all) const { return Pad(all, all); }
  Widget Pad(float sides, float ends) const { return Pad(sides, ends, sides, ends); }
  Widget Pad(float left, float top, float right, float bottom) const {
    return Set(inside().padding, Border{left, top, right, bottom});
  }
  Widget Gap(float gap) const { return Set(inside().gap, gap); }
  Widget Justify(float share) const { return Set(inside().justify, share); }
  Widget Horizontal() const { return Set(inside().flow, Flow::Row); }
  Widget Vertical() const { return Set(inside().flow, Flow::Column); }

  Widget Tint(Color color) const requires std::derived_from<T, Drawable> {
    return Set(part_->color, color);
  }

  // For labels, and for the captions of buttons. `Says` follows the game's language by itself, for
  // a text that no component writes; `Shows` is the same in every language.
  Widget Says(std::string key) const {  // NOLINT(performance-unnecessary-value-param): moved on
    Translate(label(), std::move(key));
    return *this;
  }
  Widget Shows(std::string_view text) const {
    label().SetText(text);
    return *this;
  }
  Widget FontSize(float pixels) const { return Set(label().fontSize, pixels); }
  Widget Left() const { return Set(label().align, kLeft); }
  Widget Right() const { return Set(label().align, kRight); }

  // For buttons: a `subline` under the caption, as for a price; an `icon` before the caption; a
  // `caption` under the icon of an icon button.
  Widget TwoLines() const requires kIsButton {
    AddSubline(*part_);
    return *this;
  }
  Widget WithIcon(std::string_view art) const requires kIsButton {
    AddIcon(*part_, art);
    return *this;
  }
  Widget Captioned() const requires kIsButton {
    AddCaption(*part_);
    return *this;
  }

 private:
  template <class Field>
  Widget Set(Field& field, Field value) const {
    field = std::move(value);
    return *this;
  }

  tovalin::Label& label() const requires(kIsLabel || kIsButton) {
    if constexpr (kIsButton) {
      return *part_->caption;
    } else {
      return *part_;
    }
  }

  T* part_;
};

}  // namespace tovalin
