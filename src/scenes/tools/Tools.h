#pragma once

namespace tovalin {

class Scene;

// The developer tools' scenes, each opened by its name with `--scene`.
inline constexpr char kCaptureShareTestScene[] = "Scene/CaptureShareTest";
inline constexpr char kTranslateCheckerScene[] = "Scene/TranslateChecker";
inline constexpr char kTextSubsetScene[] = "Scene/TextSubset";
inline constexpr char kAndroidAarTestScene[] = "Scene/AndroidAarTest";
inline constexpr char kTestToastScene[] = "Scene/TestToast";
inline constexpr char kTestSplitScene[] = "Scene/TestSplit";
inline constexpr char kDateTimeOffsetTestScene[] = "Scene/DateTimeOffsetTest";
inline constexpr char kUIParticleTestScene[] = "Scene/UIParticleTest";
inline constexpr char kReivewTestScene[] = "Scene/ReivewTest";
inline constexpr char kServerTestScene[] = "Scene/ServerTest";
inline constexpr char kChangeUserIDScene[] = "Scene/ChangeUserID";
inline constexpr char kAdTestViewerScene[] = "Scene/AdTestViewer";
inline constexpr char kNetworkAdTestScene[] = "Scene/NetworkAdTest";

void BuildCaptureShareTestScene(Scene& scene);
void BuildTranslateCheckerScene(Scene& scene);
void BuildTextSubsetScene(Scene& scene);
void BuildAndroidAarTestScene(Scene& scene);
void BuildTestToastScene(Scene& scene);
void BuildTestSplitScene(Scene& scene);
void BuildDateTimeOffsetTestScene(Scene& scene);
void BuildUIParticleTestScene(Scene& scene);
void BuildReivewTestScene(Scene& scene);
void BuildServerTestScene(Scene& scene);
void BuildChangeUserIDScene(Scene& scene);
void BuildAdTestViewerScene(Scene& scene);
void BuildNetworkAdTestScene(Scene& scene);

// In the main scene of a developer build: the frame rate in a corner, and the keys for videos.
void BuildVideoTools(Scene& scene);

}  // namespace tovalin
