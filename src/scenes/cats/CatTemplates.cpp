/*
 * Defines one template for each kind, from the special cats below zero to the ordinary ones. Each
 * builds a tagged object with a tap area, a figure and a controller that points at the figure.
 */
#include "engine/Collider.h"
#include "engine/Scenes.h"
#include "game/coats/CatKind.h"
#include "game/village/camera/Tags.h"
#include "game/village/cats/CatCtrl.h"
#include "scenes/cats/Cats.h"

namespace tovalin {
namespace {

constexpr Rect kTapArea{{-1.6f, -0.2f}, {1.4f, 2.7f}};

}  // namespace

void DefineCatTemplates(Scenes& scenes) {
  for (int kind = -kSpecialCatCount; kind < kCatKindCount; ++kind) {
    // `kind` is captured by value, since the loop variable is gone when a template is built later.
    scenes.DefineTemplate(std::string(CatTemplatePath(kind)), [kind](Object& root) {
      root.name = "cat";
      root.tag = tag::kCat;
      root.Add<Collider>(kTapArea);
      Skeleton& figure = AddCat(root, {kind});
      root.Add<CatCtrl>().anim = &figure;
    });
  }
}

}  // namespace tovalin
