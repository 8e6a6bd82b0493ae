/*
 * Lays out the cabinet with its four seats, and a pantry door that opens and shuts by itself. The
 * pantry runs on a looping clip of its own and shares nothing with the controller.
 */
#include "engine/draw/Sprite.h"
#include "engine/motion/Animator.h"
#include "game/village/facilities/CabinetCtrl.h"
#include "game/village/facilities/CabinetDoor.h"
#include "scenes/facilities/Facilities.h"
#include "scenes/facilities/Plot.h"

namespace tovalin {
namespace {

constexpr float kBack = 2.5f;

// Now and then the little door swings open, and the mouse that minds the tins looks out.
void AddPantry(Plot& plot) {
  constexpr float kOpens = 6;
  constexpr float kShuts = 9;
  constexpr float kSwing = 0.5f;
  // The negative width turns the door over, so it passes edge-on through zero on its way.
  constexpr Vec2 kAjar{-0.35f, 1};
  Object& pantry = plot.Group("pantry", {-0.96f, 3.04f}, kBack);
  auto& sorter = pantry.Add<CabinetDoor>();
  sorter.inside = plot.Attach(pantry, "inside").Get<Sprite>();
  Object& door = plot.Attach(pantry, "door");
  sorter.door = door.Get<Sprite>();
  sorter.IsOpen(false);
  // Each round lasts 9.5 seconds: shut until 6, open from 6.5 to 9. IsOpen turns true once the
  // door has swung out, and false just before it swings back.
  pantry.Add<Animator>()
      .State("Peek", kShuts + kSwing)
      .Loop()
      .Stretch(
          door,
          {{kOpens, {1, 1}}, {kOpens + kSwing, kAjar}, {kShuts, kAjar}, {kShuts + kSwing, {1, 1}}})
      .At(kOpens + kSwing, [&sorter] { sorter.IsOpen(true); })
      .At(kShuts, [&sorter] { sorter.IsOpen(false); });
}

}  // namespace

void BuildCabinet(Scene& scene) {
  constexpr Vec2 kTakeOff{-1.2f, -2.4f};
  constexpr Vec2 kRug{0, -3.2f};
  constexpr Vec2 kDrawer{3.1f, -1.6f};
  Plot plot(scene, facility::kCabinet, "cabinet");
  auto& cabinet = plot.Open<CabinetCtrl>({{-3.1f, 1.8f}, {3.1f, 1.8f}, {-3.1f, -1.4f}, kDrawer});
  cabinet.route = plot.RouteIn({kTakeOff});
  cabinet.outRoute = plot.RouteOut({kRug});
  cabinet.outPos = plot.At(kRug);

  plot.Piece("cabinet", kBack);
  // At -1.8 the drawer covers the cat that sits in it at -1.6.
  plot.Piece("drawer", kDrawer.y - 0.2f);
  AddPantry(plot);

  plot.Stars(plot.Prop("star1", {4.2f, 5.24f}, kBack), plot.Prop("star2", {-5.7f, -2.8f}));
  plot.Decoration(plot.Prop("deco", {5.2f, -4.4f}));
}

}  // namespace tovalin
