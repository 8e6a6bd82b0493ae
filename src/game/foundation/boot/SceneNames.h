/*
 * Names the scenes once, for all code that loads them.
 */
#pragma once

namespace tovalin {

inline constexpr char kBootScene[] = "boot";
inline constexpr char kMainScene[] = "Scene/Velmaro_NEW";
inline constexpr char kBannedScene[] = "Scene/BannedUser";

}  // namespace tovalin
