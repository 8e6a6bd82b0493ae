/*
 * Holds what belongs to one scene: its world and canvas trees, its managers by type, and the
 * problems met while wiring it. Steps that need the finished trees are put off until
 * `FinishBuilding`.
 */
#include "engine/Scene.h"

#include "base/Log.h"
#include "engine/Camera.h"
#include "engine/Collider.h"
#include "engine/Runtime.h"
#include "platform/Graphics.h"
#include "platform/Platform.h"

namespace tovalin {
namespace {

Vec2 ScreenSize() { return Runtime::Current().platform().graphics.ScreenSize().AsVec2(); }

}  // namespace

Scene::Scene(std::string name)
    : name_(std::move(name)),
      managers_(&world_.AddChild("managers")),
      camera_(&Provide(world_.AddChild("camera").Add<Camera>())) {}

Scene::~Scene() = default;

Vec2 Scene::CanvasSize() { return ScreenSize() / PixelsPerCanvasUnit(); }
// Width alone sets the scale: with a canvas 1080 wide, a screen of 1620 by 2400 gives 1.5, and so
// a canvas 1600 high.
float Scene::PixelsPerCanvasUnit() { return ScreenSize().x / kCanvasWidth; }

Object* Scene::Find(std::string_view path) const {
  // The canvas wins when both trees have the path.
  Object* found = canvas_.Find(path);
  return found ? found : world_.Find(path);
}

void* Scene::Provided(TypeKey type) const {
  const auto found = provided_.find(type);
  return found == provided_.end() ? nullptr : found->second;
}

void Scene::Register(TypeKey type, void* pointer, const Component& component) {
  void*& known = provided_[type];
  // Registering the same pointer again is fine; a different one is reported and takes the earlier
  // one's place.
  if (known && known != pointer) Report("there is more than one " + component.ClassName());
  known = pointer;
}

void Scene::BindWith(std::string path, std::function<bool(Object&)> bind) {
  AfterBuilding([this, path = std::move(path), bind = std::move(bind)] {
    Object* found = Find(path);
    if (!found || !bind(*found)) Report("nothing fitting is at \"" + path + "\"");
  });
}

void Scene::AfterBuilding(std::function<void()> step) { lastSteps_.push_back(std::move(step)); }

void Scene::FinishBuilding() {
  while (!lastSteps_.empty()) {
    // A step may add further steps. They go into the emptied list, leaving this loop undisturbed,
    // and run in the next round.
    for (const auto& step : std::exchange(lastSteps_, {})) step();
  }
}

void Scene::LeaveUnwired(std::initializer_list<std::string_view> references) {
  for (const std::string_view reference : references) leftUnwired_.emplace(reference);
}

void Scene::Report(std::string problem) {
  WriteLog(LogLevel::Error, name_ + ": " + problem);
  problems_.push_back(std::move(problem));
}

void Scene::CollidersAt(Vec2 point, std::vector<Collider*>& hits, unsigned layers) const {
  // Poses are put off until needed, and colliders must be tested where the animators place them.
  Runtime::Current().Pose();
  hits.clear();
  for (Collider* collider : colliders_) {
    // The layers are bits: a mask of 5 lets through layer 4 but not layer 2.
    if ((collider->layer & layers) != 0 && collider->Contains(point)) hits.push_back(collider);
  }
}

}  // namespace tovalin
