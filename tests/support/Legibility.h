#pragma once

#include <string>
#include <vector>

#include "engine/ui/Survey.h"

namespace tovalin {

// The texts in sight that overflow their label or lack a glyph.
inline std::vector<std::string> IllegibleLabels() {
  std::vector<std::string> texts;
  for (const Survey::Text& label : Survey::Take().labels) {
    if (label.overflow || label.missingGlyphs > 0) texts.push_back(label.text);
  }
  return texts;
}

}  // namespace tovalin
