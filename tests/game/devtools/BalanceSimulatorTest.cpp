/*
 * Lets the balance simulator play through the early game on its own and judges it by its log, both
 * as kept in memory and as written to disk. Small helpers count markers in that log, so the totals
 * the simulator reports can be checked against the events it lists. Other tests check that a
 * player's progress stays untouched, that the price list may run out, and that a log that cannot
 * be written is reported.
 */
#include <gmock/gmock.h>

#include <filesystem>

#include "engine/ui/Label.h"
#include "game/devtools/BalanceTest.h"
#include "scenes/tools/BalanceSimulator.h"
#include "support/TestGame.h"

namespace tovalin {
namespace {

// Valid for ASCII alone: each character becomes its own byte followed by a zero, the low byte
// first. The list form of += appends that zero as well.
std::string Utf16(std::string_view ascii) {
  std::string bytes;
  for (const char c : ascii) bytes += {c, '\0'};
  return bytes;
}

// How many skill levels follow each build, in order.
std::vector<int> SkillsAfterEachBuild(const std::string& log) {
  std::vector<int> counts;
  for (std::size_t at = log.find("[ADDDev/"); at != std::string::npos;) {
    const std::size_t next = log.find("[ADDDev/", at + 1);
    // After the last build, next is npos and the length becomes huge. substr cuts it to what is
    // left, and the loop then ends. Build, skill, skill, build, skill gives 2 and 1, and text
    // before the first build is not counted.
    const std::string_view part = std::string_view(log).substr(at, next - at);
    int count = 0;
    for (std::size_t s = part.find("Skill Level Up"); s != std::string::npos;
         s = part.find("Skill Level Up", s + 1)) {
      ++count;
    }
    counts.push_back(count);
    at = next;
  }
  return counts;
}

int Occurrences(std::string_view log, std::string_view part) {
  int count = 0;
  for (std::size_t at = log.find(part); at != std::string_view::npos; at = log.find(part, at + 1)) {
    ++count;
  }
  return count;
}

// The levels that the sweeps report having made.
int LevelsCounted(const std::string& log) {
  int sum = 0;
  constexpr std::string_view kCount = "[LevelUp Cnt: ";
  for (std::size_t at = log.find(kCount); at != std::string::npos; at = log.find(kCount, at + 1)) {
    // stoi stops at the first character that is not a digit, so the rest of the log after the
    // number does no harm.
    sum += std::stoi(log.substr(at + kCount.size()));
  }
  return sum;
}

// Points left over carry on to the next build: 7 buy two levels and leave 1, the next 8 buy two
// and leave 2, and the next 9 buy three and leave none, after which the pattern begins again.
// Facilities count from 0, so a devInt of 6 is the seventh.
TEST(BalanceSimulator, PlaysToTheSeventhFacilityAndAppendsItsLogInUtf16) {
  TestGame game({.scene = kBalanceTestScene});
  game.Wait(5);
  const auto& simulator = game.Get<BalanceTest>();
  ASSERT_TRUE(simulator.finished());
  EXPECT_TRUE(simulator.written());
  EXPECT_EQ(simulator.devInt, 6);
  EXPECT_GT(simulator.catInt, 0);
  // 7 points a build and 3 a skill level: 7, 8 and 9 points at hand.
  EXPECT_THAT(SkillsAfterEachBuild(simulator.save), testing::ElementsAre(2, 2, 3, 2, 2, 3, 2));
  // Every step pays a letter, every cat and every paid level is told, and the grades and stars
  // come free with some of those levels.
  const std::string& save = simulator.save;
  EXPECT_EQ(Occurrences(save, "[letterEFFECT letterTotalCnt: "), simulator.letterTotalCnt);
  EXPECT_EQ(Occurrences(save, "[ADDCAT/ catCnt: "), simulator.catInt);
  EXPECT_EQ(Occurrences(save, "-levelUp 0 [dev: "), LevelsCounted(save));
  EXPECT_EQ(Occurrences(save, "LevelUp Need Money USED!"), LevelsCounted(save));
  EXPECT_GT(Occurrences(save, "-levelUp 1 [dev: "), 0);
  EXPECT_GT(Occurrences(save, "-levelUp 2 [dev: "), 0);

  const std::string log = game.folder.Read(BalanceTest::kLogPath);
  // The file opens with the two-byte mark of little-endian UTF-16, followed by the whole log and a
  // line break.
  const std::string expected = "\xff\xfe" + Utf16(simulator.save + "\n");
  EXPECT_EQ(log, expected);
  EXPECT_TRUE(log.starts_with(
      "\xff\xfe" + Utf16("\n>>>>[letterEFFECT BEFORE moneySum: 80 , 0 / [skill Stat: 1]]<<<<")));
  EXPECT_TRUE(log.ends_with(Utf16("]<<<<<\n")));

  // It works apart from the progress, and starts afresh from the tables each time.
  EXPECT_FALSE(std::filesystem::exists(game.folder.File("dd")));
  EXPECT_TRUE(std::filesystem::exists(game.folder.File("scratch/dd")));
  // Copied, since the simulator behind the reference is replaced by the restart.
  const std::string firstRun = simulator.save;
  game.Restart();
  game.Wait(5);
  EXPECT_EQ(game.Get<BalanceTest>().save, firstRun);
  // The second run is appended to the first without a second byte order mark, so the two bytes at
  // the front of expected are dropped.
  EXPECT_EQ(game.folder.Read(BalanceTest::kLogPath), expected + expected.substr(2));
}

TEST(BalanceSimulator, NeitherReadsNorChangesAPlayersProgress) {
  std::string fresh;
  {
    // The inner scope closes this game before the next one starts. Its log is the measure for a
    // run with no progress at hand.
    TestGame game({.scene = kBalanceTestScene});
    game.Wait(5);
    fresh = game.Get<BalanceTest>().save;
  }
  TempFolder folder;
  {
    TestGame game({.dataDir = folder.path()});
    game.Do("restore fixtures/full.json");
  }
  const std::string progress = folder.Read("dd/ddm.bytes");
  // Guards the last comparison, which would also hold if no progress had been written and both
  // reads came back empty.
  ASSERT_FALSE(progress.empty());
  TestGame game({.dataDir = folder.path(), .scene = kBalanceTestScene});
  game.Wait(5);
  // An equal log shows that the progress was not read, and equal bytes below show that it was not
  // changed.
  EXPECT_EQ(game.Get<BalanceTest>().save, fresh);
  EXPECT_EQ(folder.Read("dd/ddm.bytes"), progress);
}

TEST(BalanceSimulator, InvitesNoCatBeyondTheEndOfThePriceList) {
  TestGame game({.scene = kBalanceTestScene});
  game.Wait(5);
  auto& simulator = game.Get<BalanceTest>();
  // With two prices, indexes 0 and 1 are valid. The run has to stop inviting at two cats and still
  // reach its end.
  simulator.catNeed = {LimitVal(1, 0), LimitVal(2, 0)};
  simulator.TestStart();
  game.Wait(1);
  EXPECT_EQ(simulator.catInt, 2);
  EXPECT_TRUE(simulator.finished());
}

TEST(BalanceSimulator, SaysSoWhenItsLogCannotBeWritten) {
  TempFolder folder;
  // A plain file takes the name of the folder, so the folder for the log cannot be created. The
  // simulation itself must finish all the same.
  folder.Write("Assets", "a file where the folder of the log should be");
  TestGame game({.dataDir = folder.path(), .scene = kBalanceTestScene});
  game.Wait(5);
  const auto& simulator = game.Get<BalanceTest>();
  EXPECT_TRUE(simulator.finished());
  EXPECT_FALSE(simulator.written());
  EXPECT_THAT(simulator.status->text(), testing::HasSubstr("could not be written"));
}

}  // namespace
}  // namespace tovalin
