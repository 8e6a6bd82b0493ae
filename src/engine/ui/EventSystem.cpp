/*
 * Follows one pointer from press to release and passes it on to the objects it pressed. Dispatch
 * reads the input and starts, drags or ends the press; the pressed objects are kept in between, so
 * later calls reach them wherever the pointer goes. A drag inside a list may be handed over to
 * that list, which then takes the place of what was pressed.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/Camera.h"
#include "engine/Collider.h"
#include "engine/Input.h"
#include "engine/Scene.h"
#include "engine/ui/Control.h"
#include "engine/ui/HitMap.h"
#include "engine/ui/ScrollList.h"

namespace tovalin {
namespace {

ScrollList* ListAround(const Object* object) {
  return object ? object->GetAbove<ScrollList>() : nullptr;
}

}  // namespace

void EventSystem::Dispatch() {
  const Input& input = Component::input();
  pointer_.position = input.pointer();
  pointer_.delta = input.pointerDelta();

  if (input.pressed()) {
    Press();
  } else if (!pressed_.empty()) {
    // The last movement is handled before the release, since it may still make a drag of the
    // press.
    if (pointer_.delta != Vec2{}) Drag();
    if (!input.held()) Release();
  }

  if (input.wheel() == 0) return;
  if (ScrollList* list = ListAround(InterfaceAt(input.pointer()))) list->Wheel(input.wheel());
}

Object* EventSystem::InterfaceAt(Vec2 pixel) const { return HitMap().At(pixel); }

std::vector<Handle<Object>> EventSystem::ObjectsAt(Vec2 pixel) const {
  // A box that takes the pointer hides the world behind it.
  if (Object* top = InterfaceAt(pixel)) return {top};

  Scene& scene = Component::scene();
  std::vector<Collider*> colliders;
  scene.CollidersAt(scene.camera().ScreenToWorld(pixel), colliders, Collider::kTappable);
  std::vector<Handle<Object>> objects;
  for (const Collider* collider : colliders) {
    Object* object = &collider->object();
    // An object with several colliders is listed once, or it would hear of each call several
    // times.
    if (std::find(objects.begin(), objects.end(), object) == objects.end()) {
      objects.emplace_back(object);
    }
  }
  return objects;
}

void EventSystem::Cancel() {
  Tell(&Component::OnRelease);
  pressed_.clear();
}

void EventSystem::Press() {
  // A press still under way is released first, so its objects are not left held.
  Cancel();
  pointer_ = {.position = pointer_.position, .pressPosition = pointer_.position};
  pressed_ = ObjectsAt(pointer_.position);
  Tell(&Component::OnPress);
}

void EventSystem::Drag() {
  if (!pointer_.isDrag) {
    // The distance is taken from where the press began, so slow movement adds up: at a threshold
    // of 10, a pointer 9 pixels away is no drag yet.
    if (Distance(pointer_.position, pointer_.pressPosition) < static_cast<float>(dragThreshold)) {
      return;
    }
    pointer_.isDrag = true;
    // This comes before the call below, so that the list hears of the very first drag.
    HandOverToList();
  }
  Tell(&Component::OnDrag);
}

void EventSystem::HandOverToList() {
  const Object* object = pressed_.front().get();
  ScrollList* list = ListAround(object);
  // A null object has no list and leaves here, before it is used below.
  if (!list || &list->object() == object) return;
  if (const Control* control = object->Get<Control>(); control && control->KeepsDrag()) return;

  // The old object is released without a click, and the list gets a press of its own before its
  // first drag.
  Cancel();
  pressed_ = {&list->object()};
  Tell(&Component::OnPress);
}

// A pointer that has not been dragged clicks what it pressed, even if that has moved from under
// it.
void EventSystem::Release() {
  Tell(&Component::OnRelease);
  if (pointer_.isDrag) {
    const std::vector<Handle<Object>> under = ObjectsAt(pointer_.position);
    // After a drag, a click goes just to pressed objects that are still under the pointer.
    std::erase_if(pressed_, [&under](const Handle<Object>& object) {
      return std::find(under.begin(), under.end(), object.get()) == under.end();
    });
  }
  Tell(&Component::OnClick);
  pressed_.clear();
}

void EventSystem::Tell(void (Component::*call)(const Pointer&)) {
  for (const Handle<Object>& object : pressed_) {
    // The handle and the count are tested anew before each component, as the previous call may
    // have changed them.
    for (std::size_t i = 0; object && i < object->components().size(); ++i) {
      Component& component = *object->components()[i];
      if (component.IsRunning()) (component.*call)(pointer_);
    }
  }
}

}  // namespace tovalin
