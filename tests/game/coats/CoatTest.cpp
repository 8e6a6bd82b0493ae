/*
 * Checks how coats are rolled and how their numbers become the names of picture parts. Thousands
 * of coats are rolled from a fixed seed and reduced to the combinations that occurred, which are
 * compared with the exact sets allowed for a kind. A separate table feeds chosen numbers to
 * CoatPartNames. The enumerators of CoatPart index the numbers of a coat throughout, with the four
 * legs at the end.
 */
#include "game/coats/Coat.h"

#include <gmock/gmock.h>

#include <set>

#include "base/Random.h"

namespace tovalin {
namespace {

using namespace CoatPart;

// One generator serves all the coats, so they differ from one another, while the seed makes every
// run repeat them. The tests need each allowed pairing to turn up: kind 5 has up to three faces
// for each of ten bodies, so an even spread gives about a hundred coats to a pairing.
std::vector<CoatNumbers> ManyCoats(int kind, bool rare) {
  Random random(7);
  std::vector<CoatNumbers> coats(3000);
  for (CoatNumbers& coat : coats) RollCoat(kind, rare, random, coat);
  return coats;
}

// Each body with the values that a part took beside it, as in "1:34 2:12".
std::string SeenByBody(const std::vector<CoatNumbers>& coats, int part) {
  // The map and the set sort their entries and drop repeats, so the text does not depend on the
  // order of the rolls. Body and face pairs 2-1, 1-4, 1-3, 1-4 and 2-2 give "1:34 2:12".
  std::map<int, std::set<int>> seen;
  for (const CoatNumbers& coat : coats) seen[coat[Body]].insert(coat[part]);
  std::string text;
  for (const auto& [body, values] : seen) {
    text += (text.empty() ? "" : " ") + std::to_string(body) + ':';
    // Values are joined without a separator, which stays readable as long as each has a single
    // digit. Bodies may go to 10 because a colon ends them.
    for (int value : values) text += std::to_string(value);
  }
  return text;
}

TEST(CoatTest, FacesAndLegsGoWithTheirBody) {
  struct Case {
    int kind;
    bool rare;
    const char *faces, *legs;
  };
  // The comparison is exact both ways: a value that should not appear fails, and so does an
  // allowed one that never does. For kind 9, plain, body 1 goes with faces 2, 3 and 4, and body 2
  // with face 1 alone. A rare coat of kind 2 has nothing to vary, so all its numbers stay 0.
  const Case cases[]{
      {0, false, "1:123456 2:23456 3:234567 4:234567", "1:123 2:123 3:456 4:456"},
      {1, true, "1:123456 2:23456 3:234567 4:234567", "1:123 2:123 3:456 4:456"},
      {2, false, "1:123456 2:123456 3:123456 4:123456", "1:123 2:123 3:45 4:45"},
      {2, true, "0:0", "0:0"},
      {3, false, "1:12345 2:12345 3:12345 4:1234", "1:123 2:123 3:123 4:456"},
      {3, true, "0:0 1:0", "0:0 1:0"},
      {5, false, "1:1 2:1 3:2 4:2 5:1 6:1 7:345 8:345 9:345 10:345",
       "1:1 2:1 3:2 4:2 5:2 6:2 7:3 8:3 9:3 10:3"},
      {7, false, "1:345 2:1234 3:1234 4:1234 5:1234", "1:34 2:12 3:12 4:12 5:12"},
      {8, false, "1:345 2:12346 3:12346 4:12346 5:12346", "1:34 2:12 3:12 4:12 5:12"},
      {9, false, "1:234 2:1", "1:234 2:1"},
      {9, true, "1:12 2:12", "1:56 2:78"},
      {11, false, "1:2 2:2 3:2", "1:2 2:2 3:2"},
      {13, false, "2:123", "2:123"}};
  for (const auto& [kind, rare, faces, legs] : cases) {
    const auto coats = ManyCoats(kind, rare);
    EXPECT_EQ(SeenByBody(coats, Face), faces) << kind;
    // Runs from the first leg to the end of the numbers, so all four legs must show the same sets.
    for (int leg = BackLeft; leg < Count; ++leg) EXPECT_EQ(SeenByBody(coats, leg), legs) << kind;
  }
}

// These rules tie parts other than the body together, or hold for certain pairs. The guarded
// checks for kind 8 do not pass for lack of coats, since the table above requires both body 1 and
// face 6 on body 5 to occur.
TEST(CoatTest, SomePartsFollowOthers) {
  for (const CoatNumbers& p : ManyCoats(8, false)) {
    if (p[Body] == 1) {
      ASSERT_EQ(p[Tail], 1);
    }
    if (p[Body] == 5 && p[Face] == 6) {
      ASSERT_EQ(p[Tail], 2);
    }
  }
  // Faces 1 and 2 take detail 2, and faces 3 and 4 take detail 1.
  for (const CoatNumbers& p : ManyCoats(9, false)) ASSERT_EQ(p[Detail], p[Face] < 3 ? 2 : 1);
  for (const CoatNumbers& p : ManyCoats(13, false)) {
    // Detail 4 may appear with face 2 only, while face 2 is free to take other details.
    ASSERT_TRUE(p[Detail] != 4 || p[Face] == 2);
    ASSERT_EQ(p[BackLeft], p[FrontRight]);
    ASSERT_EQ(p[Extra], -1);
  }
}

TEST(CoatTest, NumbersBecomeTheNamesOfParts) {
  struct Case {
    int kind;
    bool rare;
    CoatNumbers numbers;
    std::vector<std::string> parts;  // Besides "Basic" and the legs.
  };
  // The rows give the six numbers before the legs. An Extra of -1 adds no part: kind 4 ends with
  // its mouth. Some numbers yield no name for certain kinds, as with the tail 1 and the 4 of kind
  // 13. The order of the names does not matter, but an additional or missing one fails.
  const Case cases[]{{1,
                      true,
                      {1, 2, 1, 4, 7, 2},
                      {"Body/Body1", "Face/Face2", "Tail/Tail1", "Eye/Eye4", "Mouth/Mouth7",
                       "Chin/Chin2", "Deco/ScarfRed"}},
                     {4,
                      true,
                      {10, 3, 1, 4, 2, -1},
                      {"Body/Body10", "Face/Face_Fold3", "Tail/Tail1", "Eye/Eye4", "Mouth/Mouth2"}},
                     {6,
                      false,
                      {2, 4, 2, 5, 1, 4},
                      {"Body/Body2", "Face/Face0-4", "Tail/Tail2", "Eye/Eye5", "Mouth/Mouth1",
                       "Spot/MouthSpot0-1", "Spot/MouthSpot1-1"}},
                     {8,
                      true,
                      {2, 6, 2, 5, 1, 3},
                      {"Body/Body2", "Face/Face1-6", "Tail/Tail2", "Eye/Eye5", "Mouth/Mouth1",
                       "Spot/MouthSpot1-2"}},
                     {9,
                      true,
                      {2, 1, 2, 3, 2, 2},
                      {"Body/Body2", "Face/Face1-2", "Tail/Tail1-2", "Eye/Eye3", "Nose/Nose2"}},
                     {12,
                      true,
                      {1, 3, 3, 4, 2, 5},
                      {"Body/Body1-3", "Face/Face3", "Tail/Tail3", "Eye/Eye4",
                       "FaceMark/FaceMark2-3", "Glasses/Glasses5"}},
                     {13, false, {2, 2, 1, 5, 4, -1}, {"Body/Body2", "Face/Face2", "Eye/Eye5"}}};
  // Bound by value, because the legs are written into numbers and their names are appended to
  // parts, while the table itself is constant.
  for (auto [kind, rare, numbers, parts] : cases) {
    // Four different leg numbers, so that swapped legs would show up in the names.
    std::ranges::copy(std::array{1, 2, 3, 4}, numbers.begin() + BackLeft);
    parts.insert(parts.end(), {"Basic", "Leg/Back_L/BackLeg_L1", "Leg/Back_R/BackLeg_R2",
                               "Leg/Front_L/FrontLeg_L3", "Leg/Front_R/FrontLeg_R4"});
    EXPECT_THAT(CoatPartNames(kind, rare, numbers), testing::UnorderedElementsAreArray(parts));
  }
  // These rare coats are a single picture for the whole cat, so neither "Basic" nor the legs are
  // added. With empty numbers the body is 0.
  EXPECT_THAT(CoatPartNames(2, true, {}), testing::ElementsAre("Blue"));
  EXPECT_THAT(CoatPartNames(3, true, {1}), testing::ElementsAre("Black"));
}

}  // namespace
}  // namespace tovalin
