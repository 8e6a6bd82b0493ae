/*
 * When the pointer is released, walks the hit map from front to back and writes the key and text
 * of each matching label under it to the output label.
 */
#include "game/devtools/TranslateChecker.h"

#include "engine/Input.h"
#include "engine/Object.h"
#include "engine/ui/Box.h"
#include "engine/ui/HitMap.h"
#include "engine/ui/Label.h"
#include "game/foundation/text/StringManager.h"

namespace tovalin {
namespace {

// The walk up the parents starts at the object itself, so root counts as within root.
bool IsWithin(const Object& object, const Object& root) {
  for (const Object* at = &object; at; at = at->parent()) {
    if (at == &root) return true;
  }
  return false;
}

}  // namespace

void TranslateChecker::OnFrame() {
  if (!input().released()) return;
  const Vec2 pixel = input().pointer();
  const HitMap hits;
  const auto spots = hits.spots();
  // From front to back, as a ray meets them.
  for (auto spot = spots.rbegin(); spot != spots.rend(); ++spot) {
    if (!spot->Contains(pixel)) continue;
    const Object& element = spot->box->object();
    // The output label is skipped, since a tap on it would otherwise feed its own text back into
    // the lookup.
    if (&element == &text->object() || !IsWithin(element, *canvas)) continue;
    const Label* label = element.Get<Label>();
    if (!label) continue;
    const std::string shown = label->text();
    // The loop goes on after a match, so a label further back overwrites this result.
    text->SetText(sm->GetKey(shown).value_or(std::string()) + "/" + shown);
  }
}

}  // namespace tovalin
