#pragma once

#include <string_view>

#include "engine/skeleton/Skeleton.h"

namespace tovalin {

class Object;
class Scenes;

// Which cat a builder wants to show.
struct CatLook {
  int kind = 0;  // 0 to 13, or -1 to -3 for the special cats.
  int coat = 0;  // Any number: the same one always gives the same coat.
  bool rare = false;
};

// The rig of a kind, with all the parts of its coats. It lasts for the run.
const Rig& CatRig(int kind);

// Puts a cat on an object of the world. It stands with the origin between its feet, faces left (a
// scale of -1 in x turns it) and is about 3 units long and 2.6 high. Its `order` is left at 0.
Skeleton& AddCat(Object& object, CatLook look, std::string_view motion = "Idle_Act");

// The same on an object of the canvas, `height` pixels from its feet to the tips of its ears. It
// takes no part in layout, and moves in real time.
Skeleton& AddWindowCat(Object& object, CatLook look, float height,
                       std::string_view motion = "Idle_Act");

// The "Prefabs/Cat/..." templates: cats of the village, which are given their coats once made.
void DefineCatTemplates(Scenes& scenes);

}  // namespace tovalin
