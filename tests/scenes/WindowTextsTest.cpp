#include <gmock/gmock.h>

#include "game/foundation/text/StringManager.h"
#include "game/village/development/DevDataManager.h"
#include "support/Legibility.h"
#include "support/TestGame.h"

namespace tovalin {
namespace {

// What a player sees on the way from the village to its windows, and the way back.
struct Sight {
  const char* name;
  const char* commands;
};

constexpr Sight kSights[] = {
    {"the village", "wait 0.5"},
    {"the facility list", "tap hud/village"},
    {"a facility", "tap facilities/list/1/manage"},
    {"a grade's show", "tap facility/grade\nwait 0.4"},
    {"the build window", "wait 1\ntap hud/build"},
    {"the offers", "tap new-facility/close\ntap hud/cats"},
    {"the rare odds", "tap offers/odds"},
    {"a rare coat", "tap rare-odds/close\ntap kind-0/rare"},
    {"the energy", "tap rare-cat/close\ntap offers/add-energy"},
    {"the cat list", "tap energy/close\ntap tab-mine"},
    {"a cat", "tap cat-0"},
    {"the skills", "tap cat-detail/close\ntap tab-skills"},
    {"the closet", "tap tab-closet"},
};

TEST(WindowTextsSlowTest, EveryWindowOfTheVillageFitsItsTextsInEveryLanguage) {
  TestGame game;
  game.Do("include play/steps/enter-early-village.play");
  for (int language = 0; language < Language::kCount; ++language) {
    game.Get<StringManager>().ChangeLang(language);
    // The sauna is ready for its grade each time round.
    game.Get<DevDataManager>().skillDataList[1].curLevelList = {30, 1, 1};
    for (const auto& [name, commands] : kSights) {
      game.Do(std::string(commands) + "\nwait 0.6");
      EXPECT_THAT(IllegibleLabels(), testing::IsEmpty()) << name << " in " << language;
    }
    game.Do("tap cats/close\nwait 1.5");
  }
}

}  // namespace
}  // namespace tovalin
