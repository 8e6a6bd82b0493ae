#pragma once

namespace tovalin {

// Tells types apart, those that are only declared too.
using TypeKey = const void*;

template <class T>
TypeKey KeyOf() {
  static char tag;
  return &tag;
}

}  // namespace tovalin
