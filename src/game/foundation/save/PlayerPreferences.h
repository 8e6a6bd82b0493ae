#pragma once

#include "game/foundation/save/PlayerData.h"

namespace tovalin {

class Preferences;

// The player record and the coupons in the preference store, a key for each field.

// A value that is absent, unreadable or out of range leaves its field as it is.
void ReadPreferences(const Preferences& store, PlayerData& data);
void ReadPreferences(const Preferences& store, CashCouponData& coupons);

// Neither flushes the store.
void WritePreferences(Preferences& store, const PlayerData& data);
void WritePreferences(Preferences& store, const CashCouponData& coupons);

}  // namespace tovalin
