#include "game/progression/toys/ToyDecoDataManager.h"

#include <algorithm>
#include <array>
#include "base/Decimal.h"
#include "game/foundation/save/SaveFile.h"

namespace tovalin {
namespace {

using Bonuses = ToyDecoDataManager::Bonuses;

// The three files of the toys, or of the decorations.
struct Shelf {
  constexpr Shelf(std::string_view parts, std::string_view shown, std::string_view levels,
                  std::size_t size)
      : partsFile{parts, IsSoundToyParts},
        shownFile{shown},
        levelsFile{levels, IsSoundToyLevels},
        size(size) {}

  // A list that is lost starts again, and the others stay as they are.
  void Load(std::vector<int>& parts, std::vector<bool>& shown, std::vector<int>& levels,
            const FileSettings& settings) const {
    const auto load = [&](const auto& file, auto& list, std::size_t length, auto blank) {
      const bool found = file.Read(list, settings);
      if (list.size() < length) list.resize(length, blank);
      if (!found) file.Write(list, settings);
    };
    load(partsFile, parts, size, 0);
    load(levelsFile, levels, parts.size(), 0);
    load(shownFile, shown, parts.size(), true);
  }

  // Levels go first, so that a crash in between cannot take the parts and the level they made.
  void Save(const std::vector<int>& parts, const std::vector<bool>& shown,
            const std::vector<int>& levels, const FileSettings& settings) const {
    levelsFile.WriteUnlessEmpty(levels, settings);
    shownFile.WriteUnlessEmpty(shown, settings);
    partsFile.WriteUnlessEmpty(parts, settings);
  }

  SaveFile<std::vector<int>> partsFile;
  SaveFile<std::vector<bool>> shownFile;
  SaveFile<std::vector<int>> levelsFile;
  std::size_t size;
};

constexpr Shelf kToys("/tdd/tpl.bytes", "/tdd/tool.bytes", "/tdd/tll.bytes",
                      ToyDecoDataManager::toyTotal);
constexpr Shelf kDecos("/tdd/dpl.bytes", "/tdd/dool.bytes", "/tdd/dll.bytes",
                       ToyDecoDataManager::decoTotal);

int BonusAt(const Bonuses& bonuses, int level) {
  return level < 1 ? 0 : bonuses[std::min<std::size_t>(level, bonuses.size()) - 1];
}

float Share(int percent) { return Decimal(percent).Shifted(-2).ToFloat(); }

// A level the list does not hold yet is no level.
int LevelIn(const std::vector<int>& levels, int index) {
  return index >= 0 && index < std::ssize(levels) ? levels[index] : 0;
}

}  // namespace

void ToyDecoDataManager::Init() {
  toyPartsList = toyLevelList = std::vector(toyTotal, 0);
  decoPartsList = decoLevelList = std::vector(decoTotal, 0);
  toyOnOffList.assign(toyTotal, true);
  decoOnOffList.assign(decoTotal, true);
}

void ToyDecoDataManager::LoadData() {
  kToys.Load(toyPartsList, toyOnOffList, toyLevelList, Setting());
  kDecos.Load(decoPartsList, decoOnOffList, decoLevelList, Setting());
}

void ToyDecoDataManager::SaveData() {
  kToys.Save(toyPartsList, toyOnOffList, toyLevelList, Setting());
  kDecos.Save(decoPartsList, decoOnOffList, decoLevelList, Setting());
}

int ToyDecoDataManager::ToyBonusAt(int toyNum, int level) {
  return BonusAt(toyPercent[toyNum], level);
}
int ToyDecoDataManager::DecoBonusAt(int level) { return BonusAt(decoPercent, level); }

float ToyDecoDataManager::GetToyPercent(int toyNum) const {
  if (toyNum < 0 || toyNum >= toyTotal) return 1;
  const int bonus = ToyBonusAt(toyNum, LevelIn(toyLevelList, toyNum));
  if (toyNum == ToyId::AwayMinutes) return static_cast<float>(bonus);
  if (toyNum == ToyId::BubblePaysItself || toyNum == ToyId::BubblePaysDouble) return Share(bonus);
  return 1 + Share(bonus);
}

float ToyDecoDataManager::GetDecoPercent(int decoNum) const {
  return 1 + Share(DecoBonusAt(LevelIn(decoLevelList, decoNum)));
}

}  // namespace tovalin
