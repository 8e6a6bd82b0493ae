#pragma once

// What a tap in the village takes a collider's object for.
namespace tovalin::tag {

inline constexpr char kCat[] = "Customer";
inline constexpr char kBubble[] = "Money";
inline constexpr char kWorldUi[] = "WorldUI";  // The outing box and the letters.
inline constexpr char kFacility[] = "Service";

}  // namespace tovalin::tag
