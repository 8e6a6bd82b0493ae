#pragma once

namespace tovalin {

inline constexpr char kBootScene[] = "boot";
inline constexpr char kMainScene[] = "Scene/Velmaro_NEW";

}  // namespace tovalin
