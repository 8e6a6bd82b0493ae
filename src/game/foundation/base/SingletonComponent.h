#pragma once

#include "engine/Runtime.h"
#include "engine/Scene.h"
#include "game/foundation/base/ZUVComponent.h"

namespace tovalin {

// Base of a component `T` that has one live instance: the first to be created, while any further
// one destroys itself. Once the game is quitting there is none.
template <class T>
class SingletonComponent : public ZUVComponent {
 public:
  static T* Instance() { return Slot().appIsClosing ? nullptr : Slot().instance.get(); }

  // Makes the instance when there is none, on an object that survives scene loads.
  static T* InstanceForced() {
    if (!Slot().appIsClosing && !Slot().instance) {
      Object& holder = scene().world().AddChild();
      Slot().instance = &holder.Add<T>();
      holder.name = Slot().instance->ClassName();
      holder.SurviveSceneLoads();
    }
    return Instance();
  }

 protected:
  void OnCreate() override {
    if (!Slot().instance) Slot().instance = static_cast<T*>(this);
    if (Slot().instance.get() != this) Destroy();
  }

  void OnQuit() override {
    Slot() = {.appIsClosing = true};
    Destroy();
  }

 private:
  struct Registration {
    Handle<T> instance;
    bool appIsClosing = false;
  };

  static Registration& Slot() { return runtime().template Shared<Registration>(); }
};

}  // namespace tovalin
