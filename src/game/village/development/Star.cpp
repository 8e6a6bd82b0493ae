/*
 * Stars past `cnt` get `dim` as their substitute picture; an empty substitute marks a lit one.
 */
#include "game/village/development/Star.h"

#include "engine/ui/Image.h"

namespace tovalin {

void Star::SetStar(int cnt) {
  if (cnt > std::ssize(stars)) return;
  for (int i = 0; i < std::ssize(stars); ++i) stars[i]->substitute = i < cnt ? Picture() : dim;
}

}  // namespace tovalin
