#include "engine/draw/Drawable.h"

#include "engine/Object.h"

namespace tovalin {

// A constructor that throws leaves a component that never reached its object.
Drawable::~Drawable() {
  if (IsAttached()) std::erase(object().drawables_, this);
}

void Drawable::OnAttach() { object().drawables_.push_back(this); }

SortingGroup::~SortingGroup() { object().sortingGroup_ = nullptr; }
void SortingGroup::OnAttach() { object().sortingGroup_ = this; }

Clipper::~Clipper() { object().clipper_ = nullptr; }
void Clipper::OnAttach() { object().clipper_ = this; }

}  // namespace tovalin
