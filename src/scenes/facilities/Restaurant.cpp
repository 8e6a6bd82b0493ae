/*
 * Builds the restaurant, where three seats each have their own routes, dish and flying cover.
 * `BuildRestaurant` fills in the routes, creates the shared animator and then calls `AddService`
 * once per seat, which adds that seat's states to it. The seat's index ties together `kSeats`,
 * `foodList` and the animator's states.
 */
#include "engine/draw/Sprite.h"
#include "engine/motion/Animator.h"
#include "game/village/facilities/ResCtrl.h"
#include "scenes/facilities/Facilities.h"
#include "scenes/facilities/Plot.h"

namespace tovalin {
namespace {

// The chef's own y of 0.8 falls between these two depths, which puts him in front of the kitchen
// and behind the counter.
constexpr float kKitchen = 2;
constexpr float kCounter = 0;
constexpr float kBench = -1.7f;
constexpr Vec2 kSeats[] = {{-3.2f, kBench}, {0.5f, kBench}, {4.2f, kBench}};

// From a seat. Cats jump up leftwards, and so lie facing their dishes.
constexpr Vec2 kTakeOff{0.6f, -2.2f};
constexpr Vec2 kDish{-1.6f, -0.4f};

// The chef tosses a covered plate to the seat, where it lands as the meal begins.
void AddService(Plot& plot, ResCtrl& restaurant, int seat) {
  constexpr Vec2 kPass{0, 1.4f};
  constexpr float kFlight = 0.75f;
  const Vec2 place = kSeats[seat] + kDish;
  Object& dish = plot.Prop("dish-" + std::to_string(seat), place);
  dish.SetActive(false);
  restaurant.foodList.push_back(dish.Get<Sprite>());

  // Sorted at the landing place from the start, the cover passes in front of the counter and,
  // being added after the dish, hides it on landing.
  Object& cloche = plot.Prop("cloche", kPass, place.y);
  cloche.SetActive(false);
  // Keys of the flight are offsets from the pass. For seat 0 the place is {-4.8, -2.1}, so the
  // cover moves by {-4.8, -3.5}, rising 0.8 on the way.
  const Vec2 way = place - kPass;
  restaurant.catAnim->State("Idle", 0, seat).Hide(cloche);
  restaurant.catAnim->State(ResCtrl::SeatState(seat), kFlight, seat)
      .Show(cloche)
      .Move(cloche,
            {{0, {}}, {0.3f, {way.x / 2, 0.8f}, Ease::OutSine}, {kFlight, way, Ease::InSine}})
      .Then("Idle");
}

}  // namespace

void BuildRestaurant(Scene& scene) {
  Plot plot(scene, facility::kRestaurant, "restaurant");
  auto& restaurant = plot.Open<ResCtrl>({kSeats[0], kSeats[1], kSeats[2]});
  // The numbering is uneven: `route1` leads to seat 0, `route2` to seat 1 and plain `route` to
  // seat 2. The way out follows the same pattern.
  restaurant.route1 = plot.RouteIn({{-0.8f, -4}, kSeats[0] + kTakeOff});
  restaurant.route2 = plot.RouteIn({kSeats[1] + kTakeOff});
  restaurant.route = plot.RouteIn({kSeats[2] + kTakeOff});
  restaurant.outRoute1 = plot.RouteOut({kSeats[0] + kTakeOff, {-0.8f, -4}});
  restaurant.outRoute2 = plot.RouteOut({kSeats[1] + kTakeOff});
  restaurant.outRoute = plot.RouteOut({kSeats[2] + kTakeOff});

  plot.Piece("kitchen", kKitchen);
  Object& chef = plot.Prop("chef", {0, 0.8f});
  Sway(chef, 3, 1.6f);
  plot.Piece("counter", kCounter);
  plot.Steam({2.8f, 2.5f}, kCounter);
  // This must be set before the loop, because `AddService` adds states through `catAnim`.
  restaurant.catAnim = &plot.body().AddChild("service").Add<Animator>();
  for (int seat = 0; seat < std::ssize(kSeats); ++seat) AddService(plot, restaurant, seat);

  plot.Stars(plot.Prop("star1", {0, 5}, kKitchen), plot.Prop("star2", {0, 6.6f}, kKitchen));
  plot.Decoration(plot.Prop("deco", {4.5f, 1.44f}, kCounter));
}

}  // namespace tovalin
