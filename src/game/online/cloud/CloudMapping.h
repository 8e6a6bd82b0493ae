#pragma once

#include "base/cloud/GameData.h"
#include "base/cloud/RecordCheck.h"

namespace tovalin {

class GameSaveLoad;

// The progress that `gsl` and its data managers hold, field by field to and from the cloud record.

void FillRecord(GameData& record, const GameSaveLoad& gsl);

// What the loaded tables bound in a record: the missions there are and the facilities' highest
// levels.
TableLimits TableLimitsOf(const GameSaveLoad& gsl);

// Whether the game could run with every value of the record: the check that the backend also
// makes before it keeps one, with the limits of the tables that `gsl` has loaded.
bool IsPlayable(const GameData& record, const GameSaveLoad& gsl);

// Takes a playable record. It neither refreshes what follows from the values nor saves them.
void ApplyRecord(const GameData& received, GameSaveLoad& gsl);

}  // namespace tovalin
