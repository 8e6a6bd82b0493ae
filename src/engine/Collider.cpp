/*
 * Measures and tests a collider's area in the world, and keeps it on the scene's list while it
 * runs.
 */
#include "engine/Collider.h"

#include "engine/Scene.h"

namespace tovalin {

Rect Collider::Bounds() const { return object().WorldTransform().Bounds(area); }

bool Collider::Contains(Vec2 point) const {
  const Affine transform = object().WorldTransform();
  // A flat transform has no inverse, so no point counts as inside it.
  return !transform.IsFlat() && area.Contains(transform.Inverse() * point);
}

void Collider::OnEnable() { scene().colliders_.push_back(this); }
void Collider::OnDisable() { std::erase(scene().colliders_, this); }

}  // namespace tovalin
