/*
 * Lists what can be tapped and read at this moment. Take builds one HitMap and walks its spots
 * twice, canvas first and then world, handing each spot to AddTarget and AddLabel; the scene's
 * colliders come last. A target is kept only if FindPoint finds a pixel where a tap would really
 * arrive, so the same map that gives the spots also decides what covers them.
 */
#include "engine/ui/Survey.h"

#include <algorithm>
#include <optional>

#include "engine/Camera.h"
#include "engine/Collider.h"
#include "engine/Scene.h"
#include "engine/ui/Control.h"
#include "engine/ui/HitMap.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollList.h"

namespace tovalin {
namespace {

// The centre if a tap there will do, or else a point around it that will.
std::optional<Vec2> FindPoint(const Rect& rect, const auto& reaches) {
  // Nine points are tried, row by row, starting with the middle row and its centre. A target that
  // shows only between these points is not found.
  if (rect.IsEmpty()) return std::nullopt;
  for (const float y : {0.5f, 0.25f, 0.75f}) {
    for (const float x : {0.5f, 0.25f, 0.75f}) {
      if (reaches(rect.At({x, y}))) return rect.At({x, y});
    }
  }
  return std::nullopt;
}

void AddTarget(Survey& survey, const HitMap& map, const HitMap::Spot& spot) {
  Object& object = spot.box->object();
  const Control* control = object.Get<Control>();
  const ScrollList* list = object.name.empty() ? nullptr : object.Get<ScrollList>();
  if (!spot.takesPointer || (!control && !list)) return;

  // The topmost object at the pixel must be this one. For a list, an object inside it will do as
  // well, since the items usually lie over the list itself, but GetAbove must lead from that
  // object to this very list.
  const auto point = FindPoint(spot.rect, [&](Vec2 pixel) {
    const Object* top = map.At(pixel);
    return top == &object || (top && list && top->GetAbove<ScrollList>() == list);
  });
  if (!point) return;
  // A list counts as enabled even when a control on the same object is not interactable.
  survey.targets.push_back(
      {&object, object.Path(), spot.rect, *point, list || control->interactable, false});
}

// Only a surface hides a text; an unseen button over it does not.
void AddLabel(Survey& survey, const HitMap::Spot& spot, std::span<const HitMap::Spot> inFront) {
  auto* label = dynamic_cast<Label*>(spot.box);
  if (!label || label->text().empty() || label->color.a <= 0) return;
  // Only the centre of the text is tested: a surface over one end leaves the text listed, and one
  // over the middle drops it whole.
  const auto hides = [&spot](const HitMap::Spot& other) {
    return other.takesPointer && other.Contains(spot.rect.Center()) &&
           dynamic_cast<const Image*>(other.box) && other.box->color.a > 0;
  };
  if (std::ranges::any_of(inFront, hides)) return;
  survey.labels.push_back({label->text(), spot.rect, label->Overflows(), label->MissingGlyphs()});
}

void AddCollider(Survey& survey, const HitMap& map, const Collider& collider) {
  if (!(collider.layer & Collider::kTappable)) return;
  const Camera& camera = Component::scene().camera();
  const Rect rect = camera.View().Bounds(collider.Bounds()).Intersection(HitMap::Screen());
  const auto point = FindPoint(rect, [&](Vec2 pixel) {
    // Interface at the pixel comes before the collider. The collider is then asked itself, as its
    // bounding rectangle may include pixels outside its shape.
    return !map.At(pixel) && collider.Contains(camera.ScreenToWorld(pixel));
  });
  if (!point) return;
  Object& object = collider.object();
  survey.targets.push_back({&object, object.Path(), rect, *point, true, true});
}

}  // namespace

Survey Survey::Take() {
  Survey survey;
  const HitMap map;
  const std::span spots = map.spots();
  for (const Space space : {Space::Canvas, Space::World}) {
    for (std::size_t i = 0; i < spots.size(); ++i) {
      if (spots[i].box->object().space() != space) continue;
      AddTarget(survey, map, spots[i]);
      // The spots after this one count as lying in front of it, whichever space they belong to, so
      // the order of the map's spots matters here.
      AddLabel(survey, spots[i], spots.subspan(i + 1));
    }
  }
  for (const Collider* collider : Component::scene().colliders()) {
    AddCollider(survey, map, *collider);
  }
  return survey;
}

}  // namespace tovalin
