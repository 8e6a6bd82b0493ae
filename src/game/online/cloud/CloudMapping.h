#pragma once

#include "game/online/cloud/GameData.h"

namespace tovalin {

class GameSaveLoad;

// The progress that `gsl` and its data managers hold, field by field to and from the cloud record.

void FillRecord(GameData& record, const GameSaveLoad& gsl);

// Whether the game could run with every value of the record.
bool IsPlayable(const GameData& record, const GameSaveLoad& gsl);

// Takes a playable record. It neither refreshes what follows from the values nor saves them.
void ApplyRecord(const GameData& received, GameSaveLoad& gsl);

}  // namespace tovalin
