/*
 * Notes a component's required references by name, and looks up the managers that can fill them.
 */
#include "engine/References.h"

#include "engine/Scene.h"

namespace tovalin {

void* FindManager(TypeKey type) { return Component::scene().Provided(type); }

void References::Enlist(Component& owner, std::string_view& names, void* field,
                        bool (*settle)(void*)) {
  // From "a, b" this takes "a" and leaves ", b" for the next field.
  names.remove_prefix(names.find_first_not_of(", "));
  const std::string_view name = names.substr(0, names.find(','));
  names.remove_prefix(name.size());
  owner.unsettled_.push_back({name, field, settle});
}

}  // namespace tovalin
