/*
 * Moves the end of a beam towards a target each frame, keeps the dot on it, and pulses the flash
 * independently. `movement` holds that target, not a velocity: once the end reaches it, `Moving`
 * mirrors it or `Following` takes the next route point.
 */
#include "game/village/facilities/Razer.h"

#include "engine/Clock.h"
#include "engine/Object.h"
#include "engine/draw/Shapes.h"
#include "game/village/Depth.h"

namespace tovalin {
namespace {

// A follower's beam is drawn over the cats that stand a little in front of where it lands.
constexpr int kFollowerLead = 120;

bool Reached(Vec2 value, Vec2 target) { return Distance(value, target) < 0.00001f; }

}  // namespace

void Razer::OnStart() {
  if (follower) {
    Following();
  } else {
    movement = BeamEnd();
    if (right) movement.x = -movement.x;
  }
  // The beam starts on its target, so the first frame already picks the next one.
  BeamEnd() = movement;
  originScale = scaleMovement = flash->scale;
}

void Razer::OnFrame() {
  if (follower) {
    SetLineWithRoute();
  } else {
    SetLine();
  }
  Flashing();
}

void Razer::Following() {
  // The beam's end is relative to the object, so the object's position is taken off the route
  // point. The route must not be empty, as its size is the divisor below.
  movement = route[follwerStartNum] - object().position;
  follwerStartNum = (follwerStartNum + 1) % static_cast<int>(route.size());
}

void Razer::Moving() {
  movement.x = -movement.x;
  right = !right;
}

void Razer::SetLine() {
  if (Reached(BeamEnd(), movement)) Moving();
  Sweep();
  Place(DepthAt(WorldPosition().y));
}

void Razer::SetLineWithRoute() {
  if (Reached(BeamEnd(), movement)) Following();
  Sweep();
  // A follower is sorted by where its beam lands, a swinging beam by where its object stands.
  Place(DepthAt(WorldPosition().y + BeamEnd().y) + kFollowerLead);
}

void Razer::Flashing() {
  if (Reached(flash->scale, scaleMovement)) {
    // With `bigScale` false at first, the flash begins by shrinking to nothing. A first scale of 1
    // and a `flashNum` of 0.5 then give peaks of 1.5.
    scaleMovement = bigScale ? originScale + Vec2{flashNum, flashNum} : Vec2{};
    bigScale = !bigScale;
  }
  flash->scale = MoveTowards(flash->scale, scaleMovement, speedFlash * clock().delta());
}

Vec2& Razer::BeamEnd() const { return line->points[1]; }

void Razer::Sweep() { BeamEnd() = MoveTowards(BeamEnd(), movement, speed * clock().delta()); }

void Razer::Place(int order) {
  line->order = dot->order = order;
  dot->object().position = BeamEnd();
}

}  // namespace tovalin
