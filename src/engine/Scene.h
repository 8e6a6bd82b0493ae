#pragma once

#include <functional>
#include <initializer_list>
#include <set>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "engine/Object.h"

namespace tovalin {

class Camera;
class Collider;

// The objects that are on stage together: a world seen through a camera, and a canvas over it.
class Scene {
 public:
  static constexpr float kCanvasWidth = 1080;

  explicit Scene(std::string name);
  ~Scene();

  const std::string& name() const { return name_; }
  Object& world() { return world_; }
  Object& canvas() { return canvas_; }
  Camera& camera() { return *camera_; }

  // The canvas is as high as the screen's shape makes it.
  static Vec2 CanvasSize();
  static float PixelsPerCanvasUnit();

  // The object at a path on the canvas or in the world, or null.
  Object* Find(std::string_view path) const;

  // The scene's one `T`, made on first asking on an object of its own that is always active.
  template <class T>
  T& Manager() {
    if (T* known = Provided<T>()) return *known;
    return Provide(managers_->AddChild().Add<T>());
  }

  // Makes a component that sits on some other object the scene's one `T`. `REFERENCES` to the type
  // are filled in with it. Ask for it through `Manager` only after this.
  template <class T>
  T& Provide(T& component) {
    Register(KeyOf<T>(), &component, component);
    return component;
  }

  template <class T>
  T* Provided() const {
    return static_cast<T*>(Provided(KeyOf<T>()));
  }
  void* Provided(TypeKey type) const;

  // Points `reference` at the object at `path`, or at its `T`, once every builder has run.
  template <class T>
  void Bind(T*& reference, std::string path) {  // NOLINT(performance-unnecessary-value-param)
    BindWith(std::move(path), [&reference](Object& found) {
      if constexpr (std::is_same_v<T, Object>) {
        reference = &found;
      } else {
        reference = found.Get<T>();
      }
      return reference != nullptr;
    });
  }

  // Runs a last step of wiring once every builder has run.
  void AfterBuilding(std::function<void()> step);

  // What was found unwired or wired twice, a line each. It has been logged as well.
  const std::vector<std::string>& problems() const { return problems_; }
  void Report(std::string problem);

  // A scene that holds only a part of the game names the references, such as "Money::gsl", that it
  // leaves empty on purpose, so that they are not reported.
  void LeaveUnwired(std::initializer_list<std::string_view> references);
  bool IsLeftUnwired(std::string_view reference) const { return leftUnwired_.contains(reference); }

  // Fills `hits` with every running collider on one of `layers` that holds the world point.
  void CollidersAt(Vec2 point, std::vector<Collider*>& hits, unsigned layers = ~0u) const;
  const std::vector<Collider*>& colliders() const { return colliders_; }

  // The scene hears one resume after its start calls, as if the player had just come back.
  bool resumesOnStart = false;

 private:
  friend class Camera;
  friend class Collider;
  friend class Renderer;
  friend class Scenes;

  void Register(TypeKey type, void* pointer, const Component& component);
  void BindWith(std::string path, std::function<bool(Object&)> bind);
  void FinishBuilding();

  std::string name_;
  std::unordered_map<TypeKey, void*> provided_;
  std::vector<std::function<void()>> lastSteps_;
  std::vector<std::string> problems_;
  std::set<std::string, std::less<>> leftUnwired_;
  std::vector<Collider*> colliders_;
  std::vector<Camera*> cameras_;
  Object world_{{}, Space::World};
  Object canvas_{{}, Space::Canvas};
  Object* managers_;
  Camera* camera_;
};

}  // namespace tovalin
