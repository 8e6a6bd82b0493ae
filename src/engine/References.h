#pragma once

#include <algorithm>
#include <string_view>

#include "base/TypeKey.h"

// Lists, inside a component's class, the references that it cannot work without: pointers, or lists
// of pointers. When the scene loads, an empty pointer to one of the scene's managers is filled in,
// and whatever is still empty then is reported by name.
#define REFERENCES(...) \
  ::tovalin::References references_ { *this, #__VA_ARGS__, __VA_ARGS__ }

namespace tovalin {

class Component;

// The scene's one component of a type, or null.
void* FindManager(TypeKey type);

// One field named by `REFERENCES`.
struct Reference {
  std::string_view name;
  void* field;
  bool (*settle)(void* field);  // Fills it in if it can, and tells whether it is wired.
};

class References {
 public:
  template <class... Fields>
  References(Component& owner, std::string_view names, Fields&... fields) {
    (Enlist(owner, names, &fields, [](void* f) { return Settle(*static_cast<Fields*>(f)); }), ...);
  }

 private:
  // Takes the first of the comma-separated `names` for the field.
  static void Enlist(Component& owner, std::string_view& names, void* field, bool (*settle)(void*));

  template <class T>
  static bool Settle(T*& pointer) {
    if (!pointer) pointer = static_cast<T*>(FindManager(KeyOf<T>()));
    return pointer != nullptr;
  }

  template <class List>
  static bool Settle(List& list) {
    return !list.empty() && std::find(list.begin(), list.end(), nullptr) == list.end();
  }
};

}  // namespace tovalin
