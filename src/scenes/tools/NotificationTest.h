#pragma once

namespace tovalin {

class Scene;

inline constexpr char kNotificationTestScene[] = "Scene/NotificationTest";

// Buttons that schedule each of the test notifications.
void BuildNotificationTestScene(Scene& scene);

}  // namespace tovalin
