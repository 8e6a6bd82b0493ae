/*
 * Keeps the parts, levels and shown flags of the toys and decorations, and turns a level into the
 * number that its bonus applies. Init sizes the lists, LoadData fills them from two sets of three
 * files, and SaveData writes both sets back. The two getters read just the level lists and look
 * the level up in the constant tables, so they give an answer even for an index without an entry.
 */
#include "game/progression/toys/ToyDecoDataManager.h"

#include <algorithm>
#include <array>
#include "base/Decimal.h"
#include "game/foundation/save/SaveFile.h"

namespace tovalin {
namespace {

using Bonuses = ToyDecoDataManager::Bonuses;

// A list that is lost starts again, and the others stay as they are.
void Load(const ToyDecoDataManager::Shelf& files, std::size_t size, std::vector<int>& parts,
          std::vector<bool>& shown, std::vector<int>& levels, const DataManager& owner) {
  const auto load = [&](const auto& file, auto& list, std::size_t length, auto blank) {
    const bool found = file.Read(list, owner);
    // Pads and never cuts: ten stored levels beside twelve parts gain two zeros, while a list
    // longer than needed keeps its extra entries.
    if (list.size() < length) list.resize(length, blank);
    if (!found) file.Write(list, owner);
  };
  load(files.parts, parts, size, 0);
  load(files.levels, levels, parts.size(), 0);
  load(files.shown, shown, parts.size(), true);
}

// Levels go first, so that a crash in between cannot take the parts and the level they made.
void Save(const ToyDecoDataManager::Shelf& files, const std::vector<int>& parts,
          const std::vector<bool>& shown, const std::vector<int>& levels,
          const DataManager& owner) {
  files.levels.WriteUnlessEmpty(levels, owner);
  files.shown.WriteUnlessEmpty(shown, owner);
  files.parts.WriteUnlessEmpty(parts, owner);
}

int BonusAt(const Bonuses& bonuses, int level) {
  // Level 1 reads index 0, and levels 10 and 13 both read index 9. Testing for less than 1 first
  // keeps a negative level from turning into a huge unsigned number and earning the top bonus.
  return level < 1 ? 0 : bonuses[std::min<std::size_t>(level, bonuses.size()) - 1];
}

float Share(int percent) { return Decimal(percent).Shifted(-2).ToFloat(); }

// A level the list does not hold yet is no level.
int LevelIn(const std::vector<int>& levels, int index) {
  return index >= 0 && index < std::ssize(levels) ? levels[index] : 0;
}

}  // namespace

const ToyDecoDataManager::Shelf ToyDecoDataManager::toyFiles{
    {"/tdd/tpl.bytes", IsSoundToyParts}, {"/tdd/tool.bytes"}, {"/tdd/tll.bytes", IsSoundToyLevels}};
const ToyDecoDataManager::Shelf ToyDecoDataManager::decoFiles{
    {"/tdd/dpl.bytes", IsSoundToyParts}, {"/tdd/dool.bytes"}, {"/tdd/dll.bytes", IsSoundToyLevels}};

void ToyDecoDataManager::Init() {
  toyPartsList = toyLevelList = std::vector(toyTotal, 0);
  decoPartsList = decoLevelList = std::vector(decoTotal, 0);
  toyOnOffList.assign(toyTotal, true);
  decoOnOffList.assign(decoTotal, true);
}

void ToyDecoDataManager::LoadData() {
  Load(toyFiles, toyTotal, toyPartsList, toyOnOffList, toyLevelList, *this);
  Load(decoFiles, decoTotal, decoPartsList, decoOnOffList, decoLevelList, *this);
}

void ToyDecoDataManager::SaveData() {
  Save(toyFiles, toyPartsList, toyOnOffList, toyLevelList, *this);
  Save(decoFiles, decoPartsList, decoOnOffList, decoLevelList, *this);
}

// Does not check toyNum, which must lie within 0 to 11.
int ToyDecoDataManager::ToyBonusAt(int toyNum, int level) {
  return BonusAt(toyPercent[toyNum], level);
}
int ToyDecoDataManager::DecoBonusAt(int level) { return BonusAt(decoPercent, level); }

// At level 3, toy 0 gives 60, toy 3 gives 0.15 and toy 1 gives 1.25; at level 0 they give 0, 0 and
// 1.
float ToyDecoDataManager::GetToyPercent(int toyNum) const {
  if (toyNum < 0 || toyNum >= toyTotal) return 1;
  const int bonus = ToyBonusAt(toyNum, LevelIn(toyLevelList, toyNum));
  if (toyNum == ToyId::AwayMinutes) return static_cast<float>(bonus);
  if (toyNum == ToyId::BubblePaysItself || toyNum == ToyId::BubblePaysDouble) return Share(bonus);
  return 1 + Share(bonus);
}

// An index outside the list counts as level 0 and gives 1; level 4 gives 1 + 2 = 3.
float ToyDecoDataManager::GetDecoPercent(int decoNum) const {
  return 1 + Share(DecoBonusAt(LevelIn(decoLevelList, decoNum)));
}

}  // namespace tovalin
