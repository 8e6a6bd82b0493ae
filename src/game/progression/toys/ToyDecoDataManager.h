#pragma once

#include <vector>
#include "game/foundation/save/DataManager.h"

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
  static constexpr int toyLevelMaxList = 10;
  static constexpr int decoLevelMaxList = 10;

  ToyDecoDataManager() : DataManager("toys") {}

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

  static bool IsSoundParts(const std::vector<int>& parts);
  static bool IsSoundLevels(const std::vector<int>& levels);

  std::vector<int> toyPartsList;
  std::vector<bool> toyOnOffList;
  std::vector<int> toyLevelList;
  std::vector<int> decoPartsList;
  std::vector<bool> decoOnOffList;
  std::vector<int> decoLevelList;
};

}  // namespace tovalin
