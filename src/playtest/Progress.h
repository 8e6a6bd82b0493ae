#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/Json.h"

namespace tovalin {

class HeadlessGame;

// What a player would miss if a start of the game lost it: coins, gems, built facilities and their
// levels, and cats. Coins are kept as their decimal logarithm, so any amount compares.
struct Progress {
  double coins = 0;  // log10 of the balance; minus infinity for none.
  std::int64_t gems = 0;
  std::int64_t facilitiesBuilt = -1;
  std::int64_t cats = 0;
  std::vector<std::int64_t> levels;

  // From the fields of `state`. None when the scene holds no progress.
  static std::optional<Progress> Of(const Json& state);
  static std::optional<Progress> Of(HeadlessGame& game);

  // Takes the coins, the facilities built and the cats from the player record as the preferences
  // file holds it, where they were last saved. Unchanged when the file cannot be read.
  void TakeStoredRecord(const std::string& preferencesFile);

  Json::Object ToJson() const;
};

// What `now` has less of than `kept`, in words, or none when it has all of it.
std::optional<std::string> Shortfall(const Progress& kept, const Progress& now);

}  // namespace tovalin
