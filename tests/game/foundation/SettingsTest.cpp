/*
 * Opens the settings window as a player would and checks language, sound and links. The fixture
 * passes the title and opens the window, so each test begins with its buttons in reach. Results
 * are read from the save data, the audio sources and the list of opened links.
 */
#include <gmock/gmock.h>

#include "engine/AudioSource.h"
#include "game/foundation/interface/SettingWin.h"
#include "game/foundation/save/GameSaveLoad.h"
#include "game/foundation/sound/SoundClick.h"
#include "support/Legibility.h"
#include "support/TestGame.h"

namespace tovalin {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

class SettingsTest : public testing::Test {
 protected:
  SettingsTest() { game.Do("include play/steps/pass-title.play\ntap hud/settings"); }

  // Built before the constructor's body runs, so the script there already has a game to act on.
  TestGame game{{.settingsJson = R"({"switches": {"tutoTest": false}})"}};
};

TEST_F(SettingsTest, EachButtonSelectsTheLanguageThatItNamesAndEveryLabelFits) {
  for (int language = 0; language < Language::kCount; ++language) {
    const std::string code(Language::Code(language));
    game.Do("tap settings/language-" + code);
    EXPECT_EQ(game.Get<GameSaveLoad>().data.language, language);
    EXPECT_THAT(IllegibleLabels(), IsEmpty()) << code;
  }
  game.Do("see Ajustes");
}

TEST_F(SettingsTest, MusicThatIsSwitchedOffStaysOffAfterARestart) {
  // Looks the source up on each call, so that it also holds after the restart has rebuilt the
  // game.
  const auto isMuted = [this](AudioSourceType type) {
    return game.Get<SoundClick>().Source(type)->mute;
  };
  EXPECT_FALSE(isMuted(AudioSourceType::BGM));
  game.Do("tap settings/music");
  EXPECT_TRUE(isMuted(AudioSourceType::BGM));
  game.Restart();
  EXPECT_TRUE(isMuted(AudioSourceType::BGM));
  // The click sound keeps its own setting, untouched by the music switch.
  EXPECT_FALSE(isMuted(AudioSourceType::SFX_Click));
}

TEST_F(SettingsTest, LinksLeadToThePolicyOfTheLanguageAndToAFilledInMail) {
  // The policy is opened once before and once after the change of language, which gives two
  // different addresses.
  game.Do("tap settings/policy\ntap language-ko\ntap settings/policy\ntap settings/support");
  EXPECT_THAT(game.links().opened,
              ElementsAre("https://tovalin.example/policy", "https://tovalin.example/ko/policy",
                          AllOf(StartsWith("mailto:support@tovalin.example?subject=%5BVer-"),
                                HasSubstr("&body=________Important%20Notice"))));
  // A space becomes %20 and not a plus, a real plus becomes %2B, and é is written as its two UTF-8
  // bytes, C3 and A9.
  EXPECT_EQ(SettingWin::EscapeURL("a b+c&é\n"), "a%20b%2Bc%26%C3%A9%0A");
}

}  // namespace
}  // namespace tovalin
