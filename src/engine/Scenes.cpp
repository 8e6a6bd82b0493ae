/*
 * Looks up scene builders and templates by name and swaps one current scene for the next. `Load`
 * only notes the wanted name; `Switch` later retires the old objects, destroys their scene and
 * runs the new builder inside the life cycle's `Build`. The nameless scene from the constructor
 * lets `current_` be dereferenced before the first switch.
 */
#include "engine/Scenes.h"

#include <stdexcept>

#include "base/Log.h"
#include "engine/LifeCycle.h"
#include "engine/Runtime.h"
#include "engine/Scene.h"

namespace tovalin {

Scenes::Scenes() : current_(std::make_unique<Scene>("")) {}
Scenes::~Scenes() = default;

void Scenes::Define(std::string name, Builder builder) {
  builders_.insert_or_assign(std::move(name), std::move(builder));
}

std::vector<std::string> Scenes::Names() const {
  std::vector<std::string> names;
  for (const auto& [name, builder] : builders_) names.push_back(name);
  return names;
}

void Scenes::Load(std::string_view name) {
  if (!Has(name)) {
    WriteLog(LogLevel::Error, "there is no scene \"" + std::string(name) + "\"");
    return;
  }
  next_ = name;
  held_ = false;
}

void Scenes::LoadHeld(std::string_view name) {
  Load(name);
  // For an unknown name `Load` keeps the earlier request, so that request's hold must stay as it
  // was too.
  held_ = held_ || Has(name);
}

void Scenes::Switch() {
  // `next_` must hold a name here. It is emptied before the builder runs, so that a `Load` made by
  // the builder asks for a further switch.
  const std::string name = *std::exchange(next_, std::nullopt);
  RetireCurrent();
  // From here until the new scene is made `current_` is null, so `current()` must not be used in
  // between.
  current_.reset();
  ++loadCount_;
  Runtime::Current().lifeCycle().Build([&] {
    current_ = std::make_unique<Scene>(name);
    builders_.at(name)(*current_);
    current_->FinishBuilding();
  });
}

void Scenes::RetireCurrent() {
  LifeCycle& lifeCycle = Runtime::Current().lifeCycle();
  lifeCycle.Retire(current_->canvas());
  lifeCycle.Retire(current_->world());
}

void Scenes::Close() {
  RetireCurrent();
  Runtime::Current().lifeCycle().Retire(survivors_);
}

void Scenes::DefineTemplate(std::string path, Template build) {
  templates_.insert_or_assign(std::move(path), std::move(build));
}

const Template& Scenes::FindTemplate(std::string_view path) const {
  const auto found = templates_.find(path);
  if (found == templates_.end()) {
    throw std::runtime_error("there is no template \"" + std::string(path) + "\"");
  }
  return found->second;
}

Object& Instantiate(const Template& build, Object& parent) {
  Object& root = parent.AddChild();
  Runtime::Current().lifeCycle().Build([&] { build(root); });
  return root;
}

}  // namespace tovalin
