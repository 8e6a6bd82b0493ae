#include "game/village/development/UpgradeDevEffect.h"

namespace tovalin {

// TODO: only the outline stands.

void UpgradeDevEffect::UpgradeEffect(std::string_view /*name*/, std::string_view /*description*/,
                                     int /*skillNum*/, bool /*twoStar*/) {}

}  // namespace tovalin
