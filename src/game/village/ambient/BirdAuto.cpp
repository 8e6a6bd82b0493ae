/*
 * Flies the flock in rounds: BirdMoveStart places the birds and their goals, OnFrame moves them
 * until all are near, and a timer starts the next round.
 */
#include "game/village/ambient/BirdAuto.h"

#include "base/Random.h"
#include "engine/Clock.h"
#include "engine/Object.h"

namespace tovalin {
namespace {

constexpr float kNearEnough = 0.5f;
constexpr float kCatchUpSpeed = 0.05f;  // For each place behind the leader.
constexpr float kRestSeconds = 6;

Vec2 GapBefore(std::size_t bird, Random& random) {
  // Odd birds hang 5 back and lower, even ones 2.5 back and higher, each measured from the bird
  // before.
  return bird % 2 == 1 ? Vec2{5, -random.Range(0.5f, 1.0f)} : Vec2{2.5f, random.Range(0.2f, 0.7f)};
}

}  // namespace

void BirdAuto::BirdMoveStart() {
  for (Rect& area : routeList) {
    const float height = random().Range(routeY.min.y, routeY.max.y);
    area = Rect::Around({area.Center().x, height}, area.Extent());
  }
  routeEnd_.resize(birdList.size());
  for (std::size_t i = 0; i < birdList.size(); ++i) {
    birdList[i]->position = i == 0 ? random().PointIn(routeList[0])
                                   : birdList[i - 1]->position + GapBefore(i, random());
    routeEnd_[i] = random().PointIn(routeList[1]);
  }
  moving = true;
}

void BirdAuto::OnFrame() {
  if (!moving) return;
  // Set again by any bird still under way. Once it stays false the check above ends later frames
  // early, so only one timer is booked a round.
  moving = false;
  for (std::size_t i = 0; i < birdList.size(); ++i) {
    Vec2& position = birdList[i]->position;
    if (Distance(position, routeEnd_[i]) < kNearEnough) continue;
    position = MoveTowards(position, routeEnd_[i], (speed + kCatchUpSpeed * i) * clock().delta());
    moving = true;
  }
  if (!moving) After(kRestSeconds, [this] { BirdMoveStart(); });
}

}  // namespace tovalin
