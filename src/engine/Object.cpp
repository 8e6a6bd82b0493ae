/*
 * Keeps a tree in which each parent owns its children, and hands two things down it: the space,
 * and whether a branch is active. Both are cached in every object, so moving or switching a branch
 * first rewrites the caches, then has the life cycle refresh the components. Positions are worked
 * out on demand by climbing the parents, and destruction is queued.
 */
#include "engine/Object.h"

#include <algorithm>

#include "engine/Camera.h"
#include "engine/LifeCycle.h"
#include "engine/Runtime.h"
#include "engine/Scene.h"
#include "engine/Scenes.h"
#include "engine/Scheduler.h"

namespace tovalin {
namespace {

// Matches by address. What is sought must be in the list, since callers use the result without
// checking for the end.
template <class T>
auto FindOwner(std::vector<std::unique_ptr<T>>& owners, const T& owned) {
  return std::ranges::find(owners, &owned, &std::unique_ptr<T>::get);
}

}  // namespace

Object::Object(std::string name, Space space) : name(std::move(name)), space_(space) {}

Object::~Object() {
  // The components go while the object is whole, since some take themselves off its lists.
  children_.clear();
  components_.clear();
}

Object& Object::AddChild(std::string name, Vec2 position) {
  Object& child = *children_.emplace_back(std::make_unique<Object>(std::move(name), space_));
  child.parent_ = this;
  // A new child is switched on itself, so it is active exactly when its parent is.
  child.active_ = active_;
  child.position = position;
  return child;
}

Component& Object::Attach(std::unique_ptr<Component> component) {
  Component& attached = *components_.emplace_back(std::move(component));
  // Set before `OnAttach`, which may need the object.
  attached.object_ = this;
  Runtime::Current().lifeCycle().Enrol(attached);
  attached.OnAttach();
  return attached;
}

void Object::Remove(Component& component) { components_.erase(FindOwner(components_, component)); }

std::unique_ptr<Object> Object::Detach() {
  const auto place = FindOwner(parent_->children_, *this);
  std::unique_ptr<Object> self = std::move(*place);
  // The slot is null by now, so erasing it frees nothing.
  std::exchange(parent_, nullptr)->children_.erase(place);
  return self;
}

void Object::SetParent(Object& parent) {
  parent.children_.push_back(Detach());
  parent_ = &parent;
  Inherit();
  RefreshComponents();
}

// The index counts the siblings without this object: of A, B, C, moving A to 1 gives B, A, C. The
// parent stays the same, so nothing has to be inherited or refreshed.
void Object::SetSiblingIndex(int index) {
  Object& parent = *parent_;
  std::unique_ptr<Object> self = Detach();
  index = std::clamp(index, 0, static_cast<int>(parent.children_.size()));
  parent.children_.insert(parent.children_.begin() + index, std::move(self));
  parent_ = &parent;
}

std::string Object::Path() const {
  std::string path = parent_ ? parent_->Path() : std::string();
  if (!path.empty() && !name.empty()) path += '/';
  return path + name;
}

// Unnamed children are looked through without using up any of the path, and a branch that fails
// gives way to the next sibling. "menu/ok" enters "menu" and seeks "ok" there, while a child named
// "men" is passed over because no "/" follows.
Object* Object::Find(std::string_view path) const {
  for (const auto& child : children_) {
    const std::string& step = child->name;
    Object* found = nullptr;
    if (step.empty()) {
      found = child->Find(path);
    } else if (path == step) {
      found = child.get();
    } else if (path.starts_with(step) && path[step.size()] == '/') {
      found = child->Find(path.substr(step.size() + 1));
    }
    if (found) return found;
  }
  return nullptr;
}

void Object::SetActive(bool active) {
  if (std::exchange(activeSelf_, active) == active) return;
  // Below an inactive parent only the switch is noted; `Inherit` takes it into account once the
  // parent becomes active.
  if (parent_ && !parent_->active_) return;
  // The whole branch changes before any of its components hears of it.
  Inherit();
  RefreshComponents();
}

void Object::Inherit() {
  active_ = activeSelf_ && (!parent_ || parent_->active_);
  if (parent_) space_ = parent_->space_;
  for (const auto& child : children_) child->Inherit();
}

void Object::RefreshComponents() {
  LifeCycle& lifeCycle = Runtime::Current().lifeCycle();
  // NOLINTNEXTLINE(modernize-loop-convert): by index, for the list may grow meanwhile.
  for (std::size_t i = 0; i < components_.size(); ++i) lifeCycle.Refresh(*components_[i]);
  // NOLINTNEXTLINE(modernize-loop-convert): by index, for the list may grow meanwhile.
  for (std::size_t i = 0; i < children_.size(); ++i) {
    // A child switched off itself was inactive before and still is, so its branch has nothing to
    // hear.
    if (children_[i]->activeSelf_) children_[i]->RefreshComponents();
  }
}

Affine Object::WorldTransform() const {
  return parent_ ? parent_->WorldTransform() * LocalTransform() : LocalTransform();
}

Vec2 Object::WorldPosition() const {
  Vec2 point = layoutOffset + position;
  // With a parent at (10, 0) scaled by 2, a child at (3, 0) ends up at (16, 0).
  for (const Object* above = parent_; above; above = above->parent_) {
    point = above->LocalTransform() * point;
  }
  return point;
}

void Object::SetWorldPosition(Vec2 target) {
  position = (parent_ ? parent_->WorldTransform().Inverse() * target : target) - layoutOffset;
}

Affine Object::ScreenTransform() const {
  const Affine view = space_ == Space::World ? Runtime::Current().scene().camera().View()
                                             : Affine::Scaling(Scene::PixelsPerCanvasUnit());
  return view * WorldTransform();
}

Vec2 Object::CanvasPosition() const {
  return space_ == Space::Canvas ? WorldPosition()
                                 : ScreenPosition() / Scene::PixelsPerCanvasUnit();
}

void Object::Destroy(double afterSeconds) {
  Runtime& runtime = Runtime::Current();
  if (afterSeconds > 0) {
    // When the time is up, the call without a delay puts the object in the queue that `RunFrame`
    // empties after drawing.
    runtime.scheduler().Delay(*this, afterSeconds, [this] { Destroy(); });
  } else {
    runtime.lifeCycle().DestroyLater(*this);
  }
}

void Object::SurviveSceneLoads() { SetParent(Runtime::Current().scenes().survivors()); }

}  // namespace tovalin
