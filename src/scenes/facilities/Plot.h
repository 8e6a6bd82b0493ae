#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Object.h"
#include "engine/draw/Picture.h"
#include "game/village/facilities/FacilityIndex.h"
#include "game/village/squares/Route.h"

namespace tovalin {

class Animator;
class CtrlParent;
class Scene;

// One facility's ground, as its builder sees it. Every point given to it is relative to the
// facility's origin, and every drawing is named within assets/art/facilities/<name>/.
//
// A *depth* is the y at which a thing is sorted among the cats: a cat with a lower y is drawn in
// front of it. Things at the same depth are drawn in the order in which they were added.
class Plot {
 public:
  // The depth of what lies flat on the ground, under everything that stands.
  static constexpr float kFlat = 1000;

  Plot(Scene& scene, facility::Index index, std::string name);

  // Adds the facility itself and makes it known to the hub, together with what every facility has:
  // the area that takes taps, the smoke, and the name plate with its upgrade marker.
  template <class Ctrl>
  Ctrl& Open(std::initializer_list<Vec2> seats) {
    Ctrl& ctrl = root_.Add<Ctrl>();
    Furnish(ctrl, seats);
    return ctrl;
  }

  // The facility's object, inactive until it is built, and its child that holds all the drawings.
  Object& root() const { return root_; }
  Object& body() const { return body_; }
  // The name plate: the facility's entry in the hub's `devGUIList`.
  CtrlParent& sign() const { return *sign_; }

  // A drawing whose pivot is the facility's origin.
  Object& Piece(std::string_view art, float depth);
  // A drawing with its pivot at a point, sorted by that point unless a depth is given.
  Object& Prop(std::string_view art, Vec2 at);
  Object& Prop(std::string_view art, Vec2 at, float depth);
  // An empty object whose children are sorted as one thing, and a drawing on such an object.
  Object& Group(std::string name, Vec2 at, float depth);
  Object& Attach(Object& parent, std::string_view art, Vec2 at = {}) const;
  // Wisps that keep rising from a point.
  Object& Steam(Vec2 at, float depth);

  // Hide these until the second and the third star, and until the decoration is made.
  void Stars(Object& second, Object& third);
  void Decoration(Object& deco);

  // In the world: points, the way from the square through the gate, and the way back.
  Vec2 At(Vec2 point) const;
  std::vector<Vec2> Points(std::initializer_list<Vec2> points) const;
  Route RouteIn(std::initializer_list<Vec2> inside) const;
  Route RouteOut(std::initializer_list<Vec2> inside) const;

  Picture Drawing(std::string_view art) const;
  int Order(float depth) const;

 private:
  void Furnish(CtrlParent& ctrl, std::initializer_list<Vec2> seats);
  Animator& AddSmoke();
  CtrlParent& AddSign();

  Scene& scene_;
  facility::Index index_;
  Object& root_;
  Object& body_;
  CtrlParent* ctrl_ = nullptr;
  CtrlParent* sign_ = nullptr;
};

// Keeps an object rocking about its pivot, once in `period` seconds.
void Sway(Object& object, float degrees, float period);

}  // namespace tovalin
