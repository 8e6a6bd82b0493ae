/*
 * Passes a component's requests on to its object and to the current Runtime, whose life cycle and
 * scheduler keep the records and make the calls. A component starts out subscribed to all phases,
 * and the default version of a phase call takes it off that phase's list.
 */
#include "engine/Component.h"

#include <cxxabi.h>

#include <cstdlib>
#include <typeinfo>

#include "engine/LifeCycle.h"
#include "engine/Runtime.h"
#include "engine/Scheduler.h"

namespace tovalin {

void Component::SetActive(bool active) { object_->SetActive(active); }
bool Component::IsActive() const { return object_->IsActive(); }
Vec2 Component::WorldPosition() const { return object_->WorldPosition(); }

void Component::SetEnabled(bool enabled) {
  // Setting the same value again does nothing. Before admission Refresh makes no calls either; the
  // flag is read when the component is admitted.
  if (std::exchange(enabled_, enabled) != enabled) runtime().lifeCycle().Refresh(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
  if (!routine || !IsActive()) return {};
  return runtime().scheduler().Start(*this, std::move(routine));
}

void Component::StopRoutines() { runtime().scheduler().StopAllOf(*this); }

void Component::After(double seconds, std::function<void()> call) {
  runtime().scheduler().Delay(*this, seconds, std::move(call));
}

void Component::CancelDelayedCalls() { runtime().scheduler().CancelDelayedOf(*this); }

void Component::Destroy() { runtime().lifeCycle().DestroyLater(*this); }

std::string Component::ClassName() const {
  const std::unique_ptr<char, decltype(&std::free)> readable(
      abi::__cxa_demangle(typeid(*this).name(), nullptr, nullptr, nullptr), &std::free);
  const std::string_view name = readable ? readable.get() : typeid(*this).name();
  // Cuts off the namespaces: "tovalin::Camera" gives "Camera". Looking back from the first '<'
  // passes over colons in template arguments, and without a colon npos + 1 is 0, which keeps the
  // whole name.
  return std::string(name.substr(name.rfind(':', name.find('<')) + 1));
}

Runtime& Component::runtime() { return Runtime::Current(); }
Scene& Component::scene() { return runtime().scene(); }
Platform& Component::platform() { return runtime().platform(); }
Clock& Component::clock() { return runtime().clock(); }
Input& Component::input() { return runtime().input(); }
Random& Component::random() { return runtime().random(); }

// A call that reaches the base class is not overridden, so it need never be made again.
void Component::OnPhysicsStep() { runtime().lifeCycle().Unsubscribe(*this, Phase::PhysicsStep); }
// An override must not call the base version, since that would end its own calls for good.
void Component::OnFrame() { runtime().lifeCycle().Unsubscribe(*this, Phase::Frame); }
void Component::OnAnimate() { runtime().lifeCycle().Unsubscribe(*this, Phase::Animate); }
void Component::OnLateFrame() { runtime().lifeCycle().Unsubscribe(*this, Phase::LateFrame); }
void Component::OnPose() { runtime().lifeCycle().Unsubscribe(*this, Phase::Pose); }

}  // namespace tovalin
