#pragma once

#include <array>
#include <vector>
#include "base/cloud/Bounds.h"
#include "game/foundation/save/SaveFile.h"

namespace tovalin {

// The toys, as they index the lists, named after their bonus.
struct ToyId {
  enum : int {
    AwayMinutes,
    Income1,
    Income2,
    BubblePaysItself,
    BubblePaysDouble,
    VisitMoney,
    AdLetter1,
    AdLetter2,
    Outing1,
    Outing2,
    FreeLetter1,
    FreeLetter2,
  };
};

// The toys on the squares and the decorations on the facilities: the parts collected, the level (0
// until one is made) and whether it is shown. Whoever changes an entry saves it.
class ToyDecoDataManager : public DataManager {
 public:
  static constexpr int toyTotal = 12;
  static constexpr int decoTotal = 15;
  static constexpr int toyLevelMaxList = bounds::kMaxToyLevel;
  static constexpr int decoLevelMaxList = 10;

  // The bonus of each level, from level 1 up.
  using Bonuses = std::array<int, toyLevelMaxList>;
  static constexpr std::array<Bonuses, toyTotal> toyPercent{{
      {15, 30, 60, 120, 150, 200, 250, 320, 420, 550},  // Minutes away.
      {10, 15, 25, 40, 60, 80, 100, 120, 160, 200},     // Income.
      {10, 15, 25, 40, 60, 80, 100, 120, 160, 200},
      {5, 10, 15, 20, 25, 30, 40, 55, 70, 100},     // A bubble pays itself.
      {5, 10, 15, 20, 25, 30, 40, 50, 65, 90},      // A bubble pays double.
      {10, 20, 30, 40, 50, 60, 80, 100, 120, 150},  // Visits.
      {10, 20, 30, 40, 50, 60, 70, 80, 90, 200},    // The ad letter.
      {10, 20, 30, 40, 50, 60, 70, 80, 90, 200},
      {15, 30, 40, 50, 60, 75, 95, 125, 145, 200},  // Outings.
      {15, 30, 40, 50, 60, 75, 95, 125, 145, 200},
      {15, 30, 40, 50, 60, 75, 95, 125, 145, 200},  // The free letter.
      {15, 30, 40, 50, 60, 75, 95, 125, 145, 200},
  }};
  static constexpr Bonuses decoPercent{50, 100, 150, 200, 250, 300, 400, 500, 700, 1000};

  void Init();
  void LoadData();
  void SaveData();

  // Minutes for the away toy, a chance for the two bubble toys, and otherwise a factor.
  float GetToyPercent(int toyNum) const;
  // The factor on the income of the facility that carries the decoration.
  float GetDecoPercent(int decoNum) const;

  // The entry of the bonus tables at a level from 1 up; 0 below that.
  static int ToyBonusAt(int toyNum, int level);
  static int DecoBonusAt(int level);

  static constexpr int PartsForLevelUp(int level) { return level * 10 + 10; }

  std::vector<int> toyPartsList;
  std::vector<bool> toyOnOffList;
  std::vector<int> toyLevelList;
  std::vector<int> decoPartsList;
  std::vector<bool> decoOnOffList;
  std::vector<int> decoLevelList;

  // The three files of the toys, or of the decorations.
  struct Shelf {
    SaveFile<std::vector<int>> parts;
    SaveFile<std::vector<bool>> shown;
    SaveFile<std::vector<int>> levels;
  };
  static const Shelf toyFiles, decoFiles;
};

}  // namespace tovalin
