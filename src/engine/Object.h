#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/Affine.h"
#include "engine/Component.h"

namespace tovalin {

class Clipper;
class Drawable;
class SortingGroup;

// The world is measured in units and seen through the camera; the canvas is the interface, measured
// in pixels of a screen 1080 wide, from its bottom left.
enum class Space { World, Canvas };

// A node of a scene. It owns its components and its children.
class Object final : public Tracked {
 public:
  explicit Object(std::string name, Space space = Space::World);
  ~Object();

  Object& AddChild(std::string name = {}, Vec2 position = {});

  // What is added while the scene runs gets its creation call later in the frame, so that it can be
  // wired first. `Instantiate` makes a whole object and creates it at once.
  template <class T, class... Args>
  T& Add(Args&&... args) {
    return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
  }

  // The first component of a type, or null: on this object; on it or above; on it or below.
  template <class T>
  T* Get() const {
    for (const auto& component : components_) {
      if (auto* found = dynamic_cast<T*>(component.get())) return found;
    }
    return nullptr;
  }
  template <class T>
  T* GetAbove() const {
    T* found = Get<T>();
    return found || !parent_ ? found : parent_->GetAbove<T>();
  }
  template <class T>
  T* GetBelow() const {
    T* found = Get<T>();
    for (std::size_t i = 0; !found && i < children_.size(); ++i)
      found = children_[i]->GetBelow<T>();
    return found;
  }

  Object* parent() const { return parent_; }
  const std::vector<std::unique_ptr<Object>>& children() const { return children_; }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  // Becomes the last child, which is drawn on top. The local transform is kept.
  void SetParent(Object& parent);
  void SetSiblingIndex(int index);

  // The names from the root down, joined by "/". Objects without a name are left out.
  std::string Path() const;
  Object* Find(std::string_view path) const;

  void SetActive(bool active);
  bool activeSelf() const { return activeSelf_; }
  // Whether it and everything above it is active.
  bool IsActive() const { return active_; }

  Space space() const { return space_; }
  Affine LocalTransform() const { return Affine::Place(layoutOffset + position, rotation, scale); }

  // "World" here is the object's own space: on the canvas, canvas pixels.
  Affine WorldTransform() const;
  Vec2 WorldPosition() const;
  void SetWorldPosition(Vec2 target);

  // Where the object is seen, whichever space it is in.
  Affine ScreenTransform() const;
  Vec2 ScreenPosition() const { return ScreenTransform().origin; }
  Vec2 CanvasPosition() const;

  void SetScale(float factor) { scale = {factor, factor}; }

  // Takes effect at the end of the frame in which the game time has passed.
  void Destroy(double afterSeconds = 0);

  // Leaves the scene to live on beside the next ones. A survivor is not drawn, and must hold
  // handles rather than pointers to a scene's objects.
  void SurviveSceneLoads();

  std::string name;
  std::string tag;

  Vec2 position;      // Relative to the parent.
  Vec2 layoutOffset;  // Written by interface layout and added to `position`.
  Vec2 scale{1, 1};
  float rotation = 0;  // Degrees, counter-clockwise.
  float opacity = 1;   // Of everything below as well.

 private:
  friend class Clipper;
  friend class Drawable;
  friend class LifeCycle;
  friend class Renderer;
  friend class SortingGroup;

  Component& Attach(std::unique_ptr<Component> component);
  void Remove(Component& component);
  std::unique_ptr<Object> Detach();
  void Inherit();
  void RefreshComponents();

  Object* parent_ = nullptr;
  std::vector<std::unique_ptr<Component>> components_;
  std::vector<std::unique_ptr<Object>> children_;
  std::vector<Drawable*> drawables_;
  SortingGroup* sortingGroup_ = nullptr;
  Clipper* clipper_ = nullptr;
  Space space_;
  bool activeSelf_ = true;
  bool active_ = true;
};

}  // namespace tovalin
