/*
 * Plays through the game in each language and checks at every stop that the texts on screen can be
 * read. A walk is a list of sights, each reached by driver commands from the one before, so the
 * sights of a walk share one game and depend on their order. The test picks a walk and a language
 * by number, launches the game with them, runs the start commands, and then alternates between
 * moving to a sight and collecting its faults. A new window is covered by adding a sight to a
 * walk.
 */
#include <gmock/gmock.h>

#include "engine/ui/Survey.h"
#include "game/foundation/boot/SceneNames.h"
#include "game/foundation/text/Language.h"
#include "game/foundation/text/TextTable.h"
#include "platform/Platform.h"
#include "support/Legibility.h"
#include "support/TempFolder.h"
#include "support/TestGame.h"

namespace tovalin {
namespace {

// What a player sees at one point of a walk, and the taps that lead there from the last.
struct Sight {
  // Appears after the walk's name in the failure message, so it should tell the reader which
  // screen to look at.
  const char* name;
  // Driver commands, one to a line. They start from whatever the sight before left open, so they
  // usually begin by closing it. Removing or moving a sight therefore means mending the commands
  // of the one that follows.
  const char* commands;
};

// A way through the game that a player may take: how the game is launched, how the walk starts,
// and what is seen on it.
struct Walk {
  // Used only in failure messages. The test itself picks walks by their position.
  const char* name;
  // The language is left out here, because the test overwrites it for each run.
  LaunchOptions options;
  // Run once before the first sight. Nothing is checked at its end, so a screen that matters needs
  // a sight of its own.
  const char* start;
  // Visited in order within a single game, so coins, levels and open windows carry over from one
  // to the next.
  std::vector<Sight> sights;
};

// From a new game to its first missions, through each stage of the tutorial.
Walk NewGame() {
  // The tutorial sets the pace, so where its progress matters the commands wait with until, whose
  // last number is the longest wait in seconds, rather than for a fixed time. Before the grade,
  // four rounds of waiting 25 seconds and holding the level button raise the facility far enough
  // for the grade to be tapped in the next sight. The tutorial's steps come in a fixed order, and
  // a sight put between them must not take a tap that the tutorial is waiting for.
  return {"a new game",
          {},
          "until scene \"Scene/Velmaro_NEW\" 30",
          {
              {"the welcome over the title", "wait 1"},
              {"the first words", "tap tutorial/box/ok\nwait 6.5"},
              {"the first building", "tap tutorial/box/ok\ntap hud/build"},
              {"the first facility", "tap new-facility/build"},
              {"the quick level", "tap tutorial/box/ok"},
              {"the letter's arrival", "tap hud/level-up\nwait 1.5"},
              {"the letter", "tap free-letter"},
              {"the way to the cats", "tap free-letter/collect"},
              {"the rare coats", "tap hud/cats"},
              {"a rare coat", "tap kind-0/rare"},
              {"the invitation", "tap rare-cat/close"},
              {"the first cat", "tap kind-0/invite\nwait 1"},
              {"the bubble", "tap tutorial/box/ok\nwait 1.5"},
              {"the followed cat", "tap bubble\nuntil player.tutoNum 9 60\nwait 2"},
              {"the outing", "until player.tutoNum 10 60\nwait 1.5"},
              {"the presents", "wait 10\ntap outing-box"},
              {"the presents' words", "tap outing/presents/collect"},
              {"the second building", "tap tutorial/box/ok"},
              {"the second facility", "tap hud/build\ntap new-facility/build\nwait 1.5"},
              {"the grade", "tap pool-sign"},
              {"the grade ready",
               "wait 25\nhold facility/level 3\nwait 25\nhold facility/level 3\nwait 25\n"
               "hold facility/level 3\nwait 25\nhold facility/level 3"},
              {"the grade's show", "tap facility/grade\nwait 0.4"},
              {"the stars", "until player.tutoNum 15 5\nwait 1.5\ntap pool-sign"},
              {"the farewell", "tap facility/stars\nuntil player.tutoNum 999 5\nwait 1"},
              {"the mailbox", "tap tutorial/box/ok\nwait 1\ntap hud/mail"},
              {"the first mission", "tap mail/collect\ntap hud/missions"},
              {"a cleared mission", "tap mission/clear"},
          }};
}

// Every window of the village just after the tutorial, with its tabs, lists and prompts.
Walk EarlyVillage() {
  // Each sight closes the window of the one before, then opens its own. The ad is seen 2 seconds
  // in, and the wait of 5 that opens the next sight lets it run out before the shop is closed. The
  // request for a review comes last because it needs the longest lead: nine absences of 2700
  // seconds, each collected before the next, and then a new facility, whose building is followed
  // by the request.
  return {
      "the early village",
      {},
      "include play/steps/enter-early-village.play",
      {
          {"the village", "wait 0.5"},
          {"the free letter", "tap free-letter"},
          {"the golden letter", "tap free-letter/collect\ntap ad-letter"},
          {"the time away", "tap letter/close\naway 2700\ntap hud/away"},
          {"the outing's presents", "tap away/collect\ntap outing-box"},
          {"the facility list", "tap presents/collect\ntap hud/village"},
          {"a facility", "tap facilities/list/1/manage"},
          {"the build window", "tap facility/close\nwait 1\ntap hud/build"},
          {"the offers", "tap new-facility/close\ntap hud/cats"},
          {"the rare odds", "tap offers/odds"},
          {"a rare coat", "tap rare-odds/close\ntap kind-0/rare"},
          {"the energy", "tap rare-cat/close\ntap offers/add-energy"},
          {"the cat list", "tap energy/close\ntap tab-mine"},
          {"a cat", "tap cat-0"},
          {"the skills", "tap cat-detail/close\ntap tab-skills"},
          {"the closet", "tap tab-closet"},
          {"the toys", "tap cats/close\ntap hud/village\ntap tab-toys"},
          {"a toy", "tap toy-0/info"},
          {"how toys are made", "tap item-info/close\ntap toys/help"},
          {"the decor", "tap toy-help/close\ntap tab-decor"},
          {"a decoration", "tap deco-0/info"},
          {"the shop's coins", "tap item-info/close\ntap facility-list/close\ntap hud/shop"},
          {"the shop's boxes", "drag 270 800 270 200\nwait 1"},
          {"a box's odds", "tap box-odds"},
          {"the rest of the odds", "drag 270 800 270 300\nwait 1"},
          {"the gems", "tap box-odds/close\ntap tab-gems"},
          {"a purchase", "tap gems-1"},
          {"a box opening",
           "tap purchase/confirm\ntap tab-coins\ndrag 270 800 270 200\nwait 1\ntap box\nwait 2"},
          {"a box's find", "tap box-open/tap\nwait 1.5"},
          {"the packages",
           "tap box-open/tap\nwait 1.5\ntap box-open/tap\nwait 1.5\ntap box-open/tap\nwait 1\n"
           "tap tab-packages"},
          {"the starter pack", "tap package-0/info"},
          {"a cat's package", "tap package-detail/close\ntap package-1/info"},
          {"the kittens' package", "tap package-detail/close\ntap package-2/info"},
          {"the dumplings' package", "tap package-detail/close\ntap package-3/info"},
          {"the special delivery", "tap package-detail/close\ntap package-4/info"},
          {"the end of ads", "tap package-detail/close\ntap package-5/info"},
          {"an ad", "tap package-detail/close\ntap tab-coins\ntap gem-ad\nwait 2"},
          {"the collection", "wait 5\ntap shop/close\ntap hud/collection"},
          {"the sticker shop", "tap collection/sticker-shop"},
          {"a sticker pack", "tap pack-0/buy\ntap pack-0/open"},
          {"the owned packs", "tap sticker-pack/close\ntap sticker-menu/owned"},
          {"the wallpaper maker", "tap sticker-menu/maker"},
          {"the sticker to repeat", "tap wallpaper/maker/pattern"},
          {"a shared wallpaper", "tap stickers/close\ntap wallpaper/maker/share"},
          {"the mission", "wait 1\ntap wallpaper/close\ntap hud/missions"},
          {"the camera", "tap mission/close\ntap hud/capture"},
          {"a photo", "tap camera/shoot\nwait 1"},
          {"a shared photo", "tap camera/share\nwait 1"},
          {"the mailbox", "tap camera/close\nwait 1\ntap hud/mail"},
          {"the settings", "tap mail/close\ntap hud/settings"},
          {"a refused coupon", "tap code\ntype ABCDEFGHIJKL\ntap use\nwait 2"},
          {"the exit prompt", "tap alert/ok\ntap settings/close\nkey back"},
          {"the request for a review",
           "tap exit/cancel\n"
           "away 2700\ntap hud/away\ntap away/collect\naway 2700\ntap hud/away\n"
           "tap away/collect\naway 2700\ntap hud/away\ntap away/collect\naway 2700\n"
           "tap hud/away\ntap away/collect\naway 2700\ntap hud/away\ntap away/collect\n"
           "away 2700\ntap hud/away\ntap away/collect\naway 2700\ntap hud/away\n"
           "tap away/collect\naway 2700\ntap hud/away\ntap away/collect\naway 2700\n"
           "tap hud/away\ntap away/collect\ntap hud/build\ntap new-facility/build\nwait 2"},
      }};
}

// The village with all it can hold: each facility, and lists at their longest.
Walk FullVillage() {
  // The first facility is opened from the list, and 14 taps on the next arrow lead through to the
  // 15th, so this part relies on all 15 being built in the saved game. A drag from y 800 up to 300
  // scrolls a list by about one screen, and the second of waiting after it lets the list come to
  // rest. Details opened over a list are closed before it is dragged, or the drag would not reach
  // the list.
  return {"the full village",
          {},
          "include play/steps/enter-full-village.play",
          {
              {"the village", "wait 0.5"},
              {"the first facility", "tap hud/village\ntap facilities/list/0/manage"},
              {"the 2nd facility", "tap facility/next\nwait 1"},
              {"the 3rd facility", "tap facility/next\nwait 1"},
              {"the 4th facility", "tap facility/next\nwait 1"},
              {"the 5th facility", "tap facility/next\nwait 1"},
              {"the 6th facility", "tap facility/next\nwait 1"},
              {"the 7th facility", "tap facility/next\nwait 1"},
              {"the 8th facility", "tap facility/next\nwait 1"},
              {"the 9th facility", "tap facility/next\nwait 1"},
              {"the 10th facility", "tap facility/next\nwait 1"},
              {"the 11th facility", "tap facility/next\nwait 1"},
              {"the 12th facility", "tap facility/next\nwait 1"},
              {"the 13th facility", "tap facility/next\nwait 1"},
              {"the 14th facility", "tap facility/next\nwait 1"},
              {"the 15th facility", "tap facility/next\nwait 1"},
              {"the facility list", "tap facility/close\ntap hud/village"},
              {"further down the facilities", "drag 270 800 270 300\nwait 1"},
              {"the foot of the facilities", "drag 270 800 270 300\nwait 1"},
              {"the toys", "tap tab-toys"},
              {"a toy", "tap toy-0/info"},
              {"further down the toys", "tap item-info/close\ndrag 270 800 270 300\nwait 1"},
              {"the decor", "tap tab-decor"},
              {"a decoration", "tap deco-0/info"},
              {"further down the decor", "tap item-info/close\ndrag 270 800 270 300\nwait 1"},
              {"the foot of the decor", "drag 270 800 270 300\nwait 1"},
              {"the offers", "tap facility-list/close\ntap hud/cats"},
              {"further down the offers", "drag 270 800 270 300\nwait 1"},
              {"the cat list", "tap tab-mine"},
              {"further down the cats", "drag 270 800 270 300\nwait 1"},
              {"the foot of the cats", "drag 270 800 270 300\nwait 1"},
              {"the skills", "tap tab-skills"},
              {"further down the skills", "drag 270 800 270 300\nwait 1"},
              {"the closet", "tap tab-closet"},
              {"further down the closet", "drag 270 800 270 300\nwait 1"},
              {"the collection", "tap cats/close\ntap hud/collection"},
              {"further down the collection", "drag 270 800 270 300\nwait 1"},
              {"the mission", "tap collection/close\ntap hud/missions"},
              {"the settings' foot", "tap mission/close\ntap hud/settings\ndrag 270 800 270 300"},
          }};
}

// A release that must be installed stops the game before it starts.
Walk Update() {
  // Launched from the boot scene, because the alert comes up before the village is entered. The
  // settings file supplies the release that must be installed. There is one sight only, since the
  // game goes no further.
  return {"an update",
          {.scene = kBootScene, .settingsFile = TestFilesFolder() + "/fixtures/store-update.json"},
          "wait 0.5",
          {{"the update alert", "wait 3"}}};
}

Walk Banned() {
  // The ban is set only after the sign-in has gone through, within 10 seconds at most. The
  // ban-check command then makes the game ask, and the sight is ready once the scene for banned
  // users has loaded.
  return {"a ban",
          {.settingsFile = TestFilesFolder() + "/fixtures/ban-check.json"},
          "until signedIn true 10",
          {{"the notice", "backend ban\nban-check\nuntil scene \"Scene/BannedUser\" 5"}}};
}

// The position in this list is the walk number in the test's parameters, so a new walk belongs at
// the end if the numbers of the others are to stay the same. The list is built anew on each call,
// and callers may change their copy.
std::vector<Walk> Walks() { return {NewGame(), EarlyVillage(), FullVillage(), Update(), Banned()}; }

// The texts in sight that cannot be read as they should: they overflow or lack a glyph, or show a
// key of the text table where its text belongs. A key may stand for itself, as "Build" does in
// English.
std::vector<std::string> Faults(const TextTable& table, int language) {
  // Starts with the labels that overflow or lack a glyph. The loop then adds those that show a
  // key, so one label can be reported for both reasons.
  std::vector<std::string> faults = IllegibleLabels();
  for (const Survey::Text& label : Survey::Take().labels) {
    // The whole text of a label is looked up as a key, so a key inside a longer text goes
    // unnoticed.
    const auto found = table[language].find(label.text);
    // A match counts as a fault only if the table has other words for it. "Build" passes where its
    // entry is also "Build", but is reported in a language that translates it. "emptyString" is
    // reported even where the table gives it no other text.
    if (label.text == "emptyString" ||
        (found != table[language].end() && found->second != label.text)) {
      faults.push_back("the key " + label.text);
    }
  }
  return faults;
}

// The parameters are the number of the walk in Walks() and the number of the language, in that
// order.
class WindowTextsSlowTest : public testing::TestWithParam<std::tuple<int, int>> {};

TEST_P(WindowTextsSlowTest, EverySightFitsItsTextsInEveryLanguage) {
  const auto [walkNum, language] = GetParam();
  // A copy, so the language set below stays within this run.
  Walk walk = Walks()[walkNum];
  // Has to be set before the game is made, since the options are read at launch.
  walk.options.language = std::string(Language::Code(language));
  TestGame game(walk.options);
  // Loaded through the running game's platform, and loaded once, as the language does not change
  // during a walk.
  const TextTable table = kTextTable.Load(game.platform());
  game.Do(walk.start);
  for (const auto& [name, commands] : walk.sights) {
    // The extra 0.6 seconds let windows finish opening before their texts are measured. They add
    // to any wait in the commands, so a sight ending in "wait 1" is checked after 1.6 seconds.
    game.Do(std::string(commands) + "\nwait 0.6");
    // An expectation rather than an assertion, so one bad screen does not hide the faults of the
    // sights after it.
    EXPECT_THAT(Faults(table, language), testing::IsEmpty()) << walk.name << ": " << name;
  }
}

// Every walk is paired with every language, each as a test of its own: with five walks that makes
// five tests per language. The size comes from Walks(), so a walk added there is picked up without
// a change here. The list is also built while the tests are being registered, before any game
// exists, so the walks must not need a running one.
INSTANTIATE_TEST_SUITE_P(WalksInLanguages, WindowTextsSlowTest,
                         testing::Combine(testing::Range(0, static_cast<int>(Walks().size())),
                                          testing::Range(0, Language::kCount)));

}  // namespace
}  // namespace tovalin
