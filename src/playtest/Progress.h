#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/Json.h"

namespace tovalin {

class HeadlessGame;

// What a player would miss if a start of the game lost it: coins, gems, the facilities built with
// the level, grade and stars of each, cats, in all and of each kind, energy, the parts and levels
// of the toys and of the decorations, and the boxes and coin packets held. Coins are kept as their
// decimal logarithm, so any amount compares.
struct Progress {
  double coins = 0;  // log10 of the balance; minus infinity for none.
  std::int64_t gems = 0;
  std::int64_t facilitiesBuilt = -1;
  std::int64_t cats = 0;
  std::int64_t energy = 0;
  std::int64_t freeBoxes = 0, paidBoxes = 0;
  std::int64_t hourPackets = 0, halfDayPackets = 0;  // Coin packets of one and of twelve hours.
  // An entry for each facility, toy, decoration or kind of cat.
  std::vector<std::int64_t> levels, grades, stars;
  std::vector<std::int64_t> toyParts, toyLevels, decoParts, decoLevels;
  std::vector<std::int64_t> catsOfKind;

  // From the fields of `state`. None when the scene holds no progress.
  static std::optional<Progress> Of(const Json& state);
  static std::optional<Progress> Of(HeadlessGame& game);

  // What a start of the game would find in its data folder as the folder is now: the player record
  // as the preferences hold it, and each encrypted file's value as the game's own load takes it,
  // from the first sound copy. The folder is left as it is.
  static Progress Stored(HeadlessGame& game);

  Json::Object ToJson() const;
};

// What `now` has less of than `kept`, in words and then both in full, or none when it has all of
// it.
std::optional<std::string> Shortfall(const Progress& kept, const Progress& now);

// The files that hold the progress, by their path in the data folder, with their bytes: the
// preferences and every encrypted file of `kProgressFiles`, each with all of its copies. A change
// to any of them is a save.
std::map<std::string, std::string> SavedFiles(const std::string& folder);

}  // namespace tovalin
