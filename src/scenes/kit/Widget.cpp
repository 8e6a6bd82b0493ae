/*
 * Builds the interface tree out of boxes, pictures, labels and controls. Makers append objects to
 * the node's inner box through `Child`, style them with the chained setters and return a `Widget`
 * that pairs a box, for layout, with a part, the component that callers use. The two may belong to
 * different objects: a `Pill` is laid out by its tag but written to through its label. Larger
 * makers are put together from smaller ones, as `Slider` is from `Bar`. Order matters, because
 * children are appended as they are made and a later setter overwrites an earlier one.
 */
#include "scenes/kit/Widget.h"

#include <utility>

#include "engine/draw/Particles.h"
#include "engine/motion/Animator.h"
#include "engine/ui/ScrollList.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextField.h"
#include "engine/ui/Toggle.h"
#include "game/foundation/text/FixedText.h"
#include "scenes/kit/Entrances.h"
#include "scenes/kit/TabBar.h"

namespace tovalin {
namespace {

using namespace palette;

// `Label` uses the value of a `Text` as an index, so the rows of the table must keep the order of
// that enum: `Text::Caption` is 5 and finds 38 px, white, with an outline of 4.
struct TextLook {
  float size;
  float smallest;
  Color color;
  float outline = 0;
};

// By `Text`.
constexpr TextLook kTextLooks[] = {
    {54, 30, kInk}, {42, 26, kInk},      {34, 24, kInk},         {32, 24, kQuiet},
    {28, 24, kInk}, {38, 24, kWhite, 4}, {44, 26, kHoney, 4.5f},
};

// By `Tone`.
constexpr std::string_view kButtonArt[] = {
    "ui/button-mint",  "ui/button-honey", "ui/button-sky",
    "ui/button-coral", "ui/button-lilac", "ui/button-cream",
};

// The part of a raised button's height that is its edge.
constexpr float kLip = 9;

// For a part that is itself a box: it serves as both the layout and the part of the widget.
template <class T>
Widget<T> Whole(T& box) {
  return {box, box};
}

Widget<Button> MakeButton(Widget<Image> face, std::string name) {
  auto& button = face.Named(std::move(name)).Add<Button>();
  button.image = face;
  return {face.box(), button};
}

// The tone is an index into `kButtonArt`, so the two orders must agree: `Tone::Close` is 3, the
// coral picture.
Widget<Button> RaisedButton(const Node& parent, std::string name, Tone tone) {
  const auto button =
      MakeButton(parent.Surface(kButtonArt[static_cast<int>(tone)]), std::move(name));
  button->disabledPicture = Art("ui/button-grey");
  return button;
}

}  // namespace

Panel Node::Stack() const { return Whole(Child<Box>({})).Width(kFill); }

Panel Node::Row(float gap) const { return Stack().Horizontal().Gap(gap).Justify(0.5f); }

Panel Node::Column(float gap) const { return Stack().Vertical().Gap(gap); }

Panel Node::Grid(int columns, float gap) const {
  const Panel grid = Stack().Gap(gap);
  grid->flow = Flow::Grid;
  grid->columns = columns;
  return grid;
}

Panel Node::Spacer() const { return Stack().Height(kFill); }

Widget<Image> Node::Surface(std::string_view art, Color tint) const {
  return Whole(Child<Image>({}, Art(art), Image::Mode::Stretch)).Width(kFill).Tint(tint);
}

Widget<Image> Node::Card(Color color) const {
  return Surface("ui/card", color).Horizontal().Pad(26, 18).Gap(24);
}

Widget<Image> Node::Plate() const {
  return Surface("ui/plate").Horizontal().Pad(28, 14).Gap(14).Justify(0.5f).Width(kFit);
}

Widget<Image> Node::Veil(Color color) const {
  return Whole(Child<Image>({}, Picture{}, Image::Mode::Solid)).Tint(color).Cover().Blocking();
}

// Nests three boxes: the frame holds the view and the thumb, and the view holds the content. The
// widget returned has the frame as its box and the content as its inside, so `Size` or `Hidden`
// act on the frame, while `Gap`, `Pad` and new children go to the content. `name` is given to the
// view, which carries the `ScrollList`.
Widget<ScrollList> Node::Scrolling(std::string name, Axis axis, Flow flow) const {
  constexpr float kThumbWidth = 10;
  constexpr float kThumbMargin = 20;
  const bool isAcross = axis == Axis::X;

  const Panel frame = Stack().Height(kFill);
  const Panel view = frame.Stack().Height(kFill).Named(std::move(name));
  // The padding keeps red dots and pressed buttons clear of the clipping edge.
  const Panel content = view.Stack().Gap(20).Pad(0, 8);
  content->flow = flow;
  auto& list = view.Add<ScrollList>(*view, *content, axis);

  // A child of the frame and not of the content, so it does not scroll away with the rows. Pinned,
  // it takes no room from the view.
  list.thumb = frame.Surface("ui/capsule", kSand).Size(kThumbWidth, kThumbWidth);
  list.thumb->pinned = true;
  list.thumb->anchor = kBottomRight;
  list.thumb->offset = isAcross ? Vec2{0, -kThumbMargin} : Vec2{kThumbMargin, 0};
  return {*frame, *content, list};
}

Widget<ScrollList> Node::List(std::string name) const {
  return Scrolling(std::move(name), Axis::Y, Flow::Column);
}

Widget<ScrollList> Node::GridList(int columns, std::string name) const {
  const auto list = Scrolling(std::move(name), Axis::Y, Flow::Grid);
  list->content().columns = columns;
  return list;
}

TabBar Node::Tabs() const { return TabBar(*this); }

Widget<Label> Node::Label(Text style) const {
  const TextLook& look = kTextLooks[static_cast<int>(style)];
  // The type needs its namespace here, because inside `Node` the plain name means the maker
  // `Label`.
  auto& label = Child<tovalin::Label>({});
  label.fontSize = look.size;
  label.minFontSize = look.smallest;
  label.outline = look.outline;
  label.outlineColor = kInk;
  return Whole(label).Width(kFill).Tint(look.color);
}

Widget<Label> Node::Paragraph(Text style) const {
  const auto paragraph = Label(style);
  paragraph->wraps = true;
  return paragraph;
}

// The label is a child of the tag, so hiding the label's own object would leave the coloured tag
// standing.
Widget<Label> Node::Pill(Color color) const {
  const auto tag = Surface("ui/pill", color).Size(kFit, 48).Pad(22, 4);
  const auto label = tag.Label(Text::Caption).FontSize(26);
  label->outline = 3;
  return {*tag, *label};
}

Widget<Image> Node::Icon(std::string_view art, float size) const {
  return Whole(Child<Image>({}, art.empty() ? Picture{} : Art(art))).Size(size, size);
}

// The part is the inner picture, so setting a picture or a tint on the result leaves the disc
// alone. At the default size the picture is 168 * 0.74, about 124 pixels.
Widget<Image> Node::Portrait(std::string_view art, float size) const {
  const auto disc = Icon("ui/disc", size).Tint(kCream);
  return {*disc, *disc.Icon(art, size * 0.74f)};
}

// The centre lies 10 pixels in from both edges, so a dot of 40 sticks out by 10.
Widget<Image> Node::Dot() const {
  const auto dot = Icon("ui/dot", 40).Pin(kTopRight, {-10, -10}).Hidden();
  dot.Add<PopIn>(0.2f);
  return dot;
}

// The box is the track and the part is its filling, 36 - 2 * 6 = 24 pixels high.
Widget<Image> Node::Bar(Color color) const {
  const auto track = Surface("ui/pill").Height(36).Pad(6);
  return {*track, *track.Surface("ui/capsule", color).Height(kFill)};
}

Widget<Slider> Node::Gauge(Color color) const {
  const auto bar = Bar(color);
  auto& slider = bar.Add<tovalin::Slider>(*bar, nullptr);
  slider.SetEnabled(false);
  return {bar.box(), slider};
}

Widget<Slider> Node::Slider(std::string name) const {
  // Taller than the bar of 36 pixels, to give the pointer more to hit.
  const Panel reach = Stack().Named(std::move(name)).Height(88).Pad(26, 0);
  const auto bar = reach.Bar(kHoney);
  // `bar` puts children into its track. Wrapping the filling by itself makes the knob a child of
  // the filling instead.
  Box* knob = Whole(*bar).Icon("ui/knob", 64).Pin(kLeft);
  return {*reach, reach.Add<tovalin::Slider>(*bar, knob)};
}

Widget<Button> Node::Button(std::string name, Tone tone) const {
  const auto button = RaisedButton(*this, std::move(name), tone).Size(280, 112);
  // The extra padding below keeps the content centred on the face of the button, above its raised
  // edge.
  button.Horizontal().Pad(20, 8, 20, 8 + kLip).Gap(8);
  // `AddSubline` finds this column as the parent of the caption, so the caption must stay a direct
  // child of it.
  const Panel lines = button.Column(0).Justify(0.5f).Height(kFill);
  button->caption = lines.Label(tone == Tone::Plain ? Text::Body : Text::Caption);
  return button;
}

// Needs a button that already has a caption. A fixed height is raised to at least 136, so 112
// becomes 136 and 160 stays; `kFit` and `kFill` are left alone. A `Size` call after `TwoLines`
// replaces that height.
void Node::AddSubline(tovalin::Button& button) {
  Box& box = button.box();
  if (box.height.kind == Length::Kind::Fixed) box.height = std::max(box.height.pixels, 136.0f);
  const Node lines(*button.caption->object().parent()->Get<Box>());
  button.subline = lines.Label(Text::Small).FontSize(30);
}

void Node::AddIcon(tovalin::Button& button, std::string_view art) {
  button.icon = Node(button.box()).Icon(art, 60);
  // New children go to the end; moving this one to the front puts it before the caption's column.
  button.icon->object().SetSiblingIndex(0);
}

// The icon comes out square: 110 - 32 = 78 wide and 119 - 16 - 25 = 78 high.
Widget<Button> Node::IconButton(std::string name, std::string_view art, Tone tone) const {
  const auto button = RaisedButton(*this, std::move(name), tone).Size(110, 110 + kLip);
  button->icon = button.Vertical().Pad(16, 16, 16, 16 + kLip).Icon(art).Size(kFill, kFill);
  return button;
}

// The icon button is a column and already holds its icon, so the label lands below it. This
// replaces the size and padding, so a `Size` of the caller's own must come after `Captioned`.
void Node::AddCaption(tovalin::Button& button) {
  const Widget widget(button.box(), button);
  button.caption = widget.Size(174, 172).Pad(12, 14, 12, 10 + kLip).Gap(2).Label(Text::Small);
}

Widget<Button> Node::PictureButton(std::string name, std::string_view art, float size) const {
  const auto button = MakeButton(Icon(art, size), std::move(name));
  button->disabledOpacity = 0.35f;
  return button;
}

// Sets no caption. Assign `button->caption` before using `Shows`, `Says` or `FontSize`, which
// write through it.
Widget<Button> Node::CardButton(std::string name, Color color) const {
  return MakeButton(Card(color), std::move(name));
}

Widget<Button> Node::TapArea(std::string name) const {
  const Panel area = Stack().Cover().Named(std::move(name));
  return {*area, area.Add<tovalin::Button>()};
}

Widget<Button> Node::Switch(std::string name) const {
  constexpr float kSlide = 0.12f;
  // At 32 from the centre, a knob of 60 ends 68 - 32 - 30 = 6 pixels short of the track's end, the
  // same gap as above and below it.
  constexpr Vec2 kOn{32, 0};

  const Panel reach = Stack().Size(140, 88).Named(std::move(name));
  const auto track = reach.Surface("ui/tab").Size(136, 72);
  const auto knob = track.Icon("ui/knob", 60);
  auto& animator = reach.Add<Animator>(TimeBase::Real);
  animator.State("On", kSlide)
      .Move(knob.object(), {{0, -kOn}, {kSlide, kOn}})
      .Tint(*track, {{0, kDisabled}, {kSlide, kMint}});
  animator.State("Off", kSlide)
      .Move(knob.object(), {{0, kOn}, {kSlide, -kOn}})
      .Tint(*track, {{0, kMint}, {kSlide, kDisabled}});
  return {*reach, reach.Add<tovalin::Button>()};
}

Widget<Toggle> Node::Toggle(std::string name) const {
  const Panel reach = Stack().Size(88, 88).Named(std::move(name));
  reach.Surface("ui/pill").Size(68, 68);
  return {*reach, reach.Add<tovalin::Toggle>(reach.Icon("ui/check", 64).object())};
}

Widget<TextField> Node::TextField(std::string name) const {
  const auto field = Surface("ui/field").Named(std::move(name)).Height(96).Pad(28, 8);
  const auto placeholder = field.Label(Text::Quiet).Left();
  // The text is as wide as its content and the row packs to the left, so the caret follows the
  // last letter at a gap of 4.
  const Panel line = field.Row(4).Justify(0);
  const auto shown = line.Label().Width(kFit);
  const auto caret = line.Surface("ui/capsule", kInk).Size(4, 44);
  return {*field, field.Add<tovalin::TextField>(*shown, *placeholder, caret.object())};
}

// The list holds one spark and two copies of each given picture: with the default star that is
// three entries, two of them stars. The child is added to the widget's own object, not to its
// inside, so on a list it belongs to the frame and does not scroll.
Particles* Node::Burst(std::initializer_list<std::string_view> art) const {
  ParticleStyle style{.pictures = {Art("ui/spark")},
                      .burst = 26,
                      .lifetime = {0.7f, 1.1f},
                      .size = {44, 84},
                      .endSize = 0.6f,
                      .speed = {500, 1300},
                      .spread = 260,
                      .gravity = {0, -900},
                      .drag = 3,
                      .tilt = {-30, 30},
                      .spin = {-200, 200}};
  // Twice each, so that the sparkles stay a garnish.
  for (const std::string_view name : art) style.pictures.insert(style.pictures.end(), 2, Art(name));
  return &object().AddChild().Add<Particles>(std::move(style));
}

// Adds a new `FixedText` at each call, so use `Says` once per label.
void Node::Translate(tovalin::Label& label, std::string key) {
  label.object().Add<FixedText>(label, std::move(key));
}

}  // namespace tovalin
