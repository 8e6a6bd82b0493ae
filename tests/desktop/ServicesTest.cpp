#include "desktop/Services.h"

#include <gmock/gmock.h>

#include "desktop/sdl/SdlGraphics.h"
#include "engine/Camera.h"
#include "playtest/Peripherals.h"
#include "support/TestGame.h"

namespace tovalin {
namespace {

std::optional<std::string> PlayerId(const TempFolder& folder, const std::string& secret = {}) {
  SimulatedClock clock({});
  Services services({.dataDir = folder.path(), .player = secret}, clock);
  services.gamesSignIn.AuthenticateNow();
  const std::optional<LocalPlayer>& player = services.gamesSignIn.Player();
  return player ? std::optional(player->id) : std::nullopt;
}

TEST(GamesSignInTest, APlayerBelongsToAFolderUnlessASecretNamesOne) {
  const TempFolder mine;
  const TempFolder yours;
  EXPECT_EQ(PlayerId(mine).value(), PlayerId(mine));
  EXPECT_NE(PlayerId(mine), PlayerId(yours));
  EXPECT_EQ(PlayerId(mine, "whiskers").value(), PlayerId(yours, "whiskers"));
  EXPECT_THAT(*PlayerId(mine, "whiskers"), testing::Not(testing::HasSubstr("whiskers")));
  EXPECT_EQ(PlayerId(mine, "none"), std::nullopt);
}

TEST(DesktopDeviceTest, ALocaleNamesItsLanguage) {
  const std::pair<const char*, const char*> kCases[] = {
      {"ko_KR.UTF-8", "ko"}, {"pt_BR:en", "pt"},   {"de@euro", "de"}, {"C.UTF-8", "en"},
      {"zh_CN", "zh-Hans"},  {"zh_HK", "zh-Hant"}, {"zh", "zh"},
  };
  for (const auto& [locale, language] : kCases) EXPECT_EQ(LanguageOfLocale(locale), language);
}

TEST(SdlFontsTest, GlyphsStandOnTheBaselineAndOutlinesSurroundThem) {
  SdlFonts fonts;
  for (const char32_t letter : {U'H', U'Ж', U'Ẩ'}) {
    const Glyph plain = fonts.Rasterise(letter, Font::Korean, 100, 0);
    const Glyph grown = fonts.Rasterise(letter, Font::Korean, 100, 6);
    EXPECT_NEAR(plain.pixels.size.height, plain.top, 3);
    EXPECT_EQ(grown.top, plain.top + 6);
    EXPECT_EQ(grown.left, plain.left - 6);
    EXPECT_GT(std::ranges::count(grown.pixels.pixels, 255, &Pixel::a),
              std::ranges::count(plain.pixels.pixels, 255, &Pixel::a) * 3 / 2);
  }
  EXPECT_NEAR(fonts.Advance(U'猫', Font::Japanese).value(), 1, 0.01);
  EXPECT_EQ(fonts.Advance(U'\U0010FFF0', Font::Japanese), std::nullopt);
}

TEST(SdlGraphicsTest, AWideWindowShowsAPortraitScreenBetweenMargins) {
  const Color green = Color::Hex(0x00ff00);
  TestGame game([green](Scene& scene) { scene.camera().background = green; }, {},
                {.size = {400, 160}});
  SdlGraphics& graphics = game.graphics();
  game.runtime().DrawNow();
  EXPECT_THAT(graphics.ReadScreen().pixels,
              testing::AllOf(testing::SizeIs(90 * 160), testing::Each(Pixel::From(green))));
  EXPECT_NE(graphics.ReadWindow().At(154, 80), Pixel::From(green));
  EXPECT_EQ(graphics.ToScreen({155, 160}), Vec2(0, 0));
}

}  // namespace

}  // namespace tovalin
