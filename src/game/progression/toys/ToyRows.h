#pragma once

#include <string>
#include <string_view>

#include "base/Format.h"
#include "engine/ui/Label.h"
#include "game/foundation/text/StringManager.h"

namespace tovalin {

// What the toy and the decoration tabs share.

inline void SetIfChanged(Label& label, std::string_view text) {
  if (label.text() != text) label.SetText(text);
}

inline float BarFill(int parts, int cost) {
  return cost > 0 ? static_cast<float>(parts) / static_cast<float>(cost) : 1;
}

// The caption of a row's button: what it does while it can, else the parts against the cost, or
// that the item is at its top.
inline std::string ProgressText(StringManager& sm, bool ready, int level, int parts, int cost,
                                int maxLevel) {
  if (ready) return sm.GetLang(level > 0 ? "LevelUp" : "Create");
  if (level < maxLevel) return Format("{0} / {1}", parts, cost);
  return sm.GetLang("Clear");
}

// "Lv. 1", a line break and the text of level 1, and so on to the top, with no break at the end.
template <class Describe>
std::string LevelBlocks(int maxLevel, Describe describe) {
  std::string text;
  for (int level = 1; level <= maxLevel; ++level) {
    if (level > 1) text += '\n';
    text += Format("Lv. {0}\n", level);
    text += describe(level);
  }
  return text;
}

}  // namespace tovalin
