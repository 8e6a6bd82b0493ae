/*
 * Small behaviours for the scenery, independent of one another. Most do their work once at the
 * start or when called; ScrollImage alone works every frame, and SplineWalkerManager books its own
 * next step until its children are used up.
 */
#include "game/village/ambient/Touches.h"

#include "engine/Clock.h"
#include "engine/Object.h"
#include "engine/draw/Particles.h"
#include "engine/draw/Sprite.h"
#include "engine/skeleton/Skeleton.h"
#include "game/village/Depth.h"

namespace tovalin {
namespace {

constexpr float kFirstSwitchOn = 2;
constexpr float kNextSwitchOn = 0.2f;
constexpr double kScrollsPerSecond = 0.1;

}  // namespace

void PondCat::PlayFeeding() { feedingParticle->Play(); }

void PondCat::StopFeeding() { feedingParticle->Stop(); }

void SplineWalkerManager::OnCreate() {
  After(kFirstSwitchOn, [this] { RepeatWork(); });
}

void SplineWalkerManager::RepeatWork() {
  const auto& children = object().children();
  if (cnt_ < children.size()) children[cnt_++]->SetActive(true);
  // Checked again after the count has moved on, so that no timer is booked after the last child.
  if (cnt_ < children.size()) After(kNextSwitchOn, [this] { RepeatWork(); });
}

void Face::OnStart() { object().Get<Skeleton>()->Play(Track::Face, "Satisfied_Face", Loop::No); }

void ScrollImage::OnFrame() {
  render->textureOffset.x =
      static_cast<float>(std::fmod(kScrollsPerSecond * clock().gameTime(), 1));
}

void SortingOrderGroup::OnStart() {
  order = DepthAt(WorldPosition().y);
  if (auto* own = object().Get<Drawable>()) own->order = order;
  if (auto* own = object().Get<SortingGroup>()) own->order = order;
  // The pairs take odd steps upwards and the groups single steps down: with `order` 100, `mrList`
  // gets 101, 101, 103, 103 and `srList` 99, 98.
  for (int i = 0; i < std::ssize(mrList); ++i) mrList[i]->order = order + i / 2 * 2 + 1;
  for (int i = 0; i < std::ssize(srList); ++i) srList[i]->order = order - 1 - i;
}

}  // namespace tovalin
