#pragma once

#include <string>

namespace tovalin {

// The key of a facility's name in the text table.
inline std::string FacilityNameKey(int devNum) { return "DevName" + std::to_string(devNum); }

}  // namespace tovalin
