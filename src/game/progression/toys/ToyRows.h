#pragma once

#include <string>
#include <string_view>

#include "base/Format.h"
#include "base/Vec2.h"
#include "engine/ui/Label.h"
#include "game/foundation/text/StringManager.h"
#include "game/progression/toys/ToyDecoDataManager.h"

namespace tovalin {

class Component;
class DevWindow;
class Object;
class Picture;
class SoundClick;
class TotalManager;
class ToyBlank;

// What the toy and the decoration tabs share.

inline void SetIfChanged(Label& label, std::string_view text) {
  if (label.text() != text) label.SetText(text);
}

// Whether there is a next level and the parts cover it.
inline bool PartsCoverNextLevel(int level, int parts, int maxLevel) {
  return parts >= ToyDecoDataManager::PartsForLevelUp(level) && level < maxLevel;
}

// Spends the parts of the next level and raises the level; false, changing nothing, when they fall
// short. A level past the top would make the saved levels unreadable, and so lose them all.
inline bool SpendForNextLevel(int& level, int& parts, int maxLevel) {
  if (!PartsCoverNextLevel(level, parts, maxLevel)) return false;
  parts -= ToyDecoDataManager::PartsForLevelUp(level);
  ++level;
  return true;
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

// Sets a row's eye to show the item or not.
void SetShownPicture(ToyBlank& row, bool on, const Picture& show, const Picture& unshown);

// Lights the dots when on; off, it puts out the tab's and leaves the list's alone, for the list's
// dot follows the list's own refresh.
void SetTabDots(bool on, Object& devAlert, Object& directoryAlert);

// Opens the window of an item's bonuses at every level.
void OpenLevelInfo(StringManager& sm, DevWindow& devWin, std::string_view nameKey,
                   const std::string& text);

// When an item is first made: a sound, the camera on it, the list closed and the effect where it
// stands, put out later by the tab.
void CelebrateMade(Component& tab, TotalManager& tm, DevWindow& devWin, SoundClick& sc, Vec2 where);

}  // namespace tovalin
