/*
 * Describes the running game as JSON for the playtests. `StateOf` starts with fields that are
 * there in every scene, then asks the scene for components such as `GameSaveLoad` and
 * `TotalManager` and adds what depends on them, so a missing key means that the scene lacks its
 * source. The helpers turn one kind of data each into an object or array. Nothing is kept between
 * calls: each answer is a new snapshot.
 */
#include "playtest/State.h"

#include <algorithm>
#include <filesystem>

#include "base/Record.h"
#include "desktop/Services.h"
#include "engine/Camera.h"
#include "engine/Scene.h"
#include "game/devtools/BalanceTest.h"
#include "game/foundation/money/JweChecker.h"
#include "game/foundation/money/Money.h"
#include "game/foundation/save/GameSaveLoad.h"
#include "game/foundation/save/TestCheck.h"
#include "game/online/account/User.h"
#include "game/progression/missions/MissionDataManager.h"
#include "game/progression/toys/ToyDecoDataManager.h"
#include "game/village/TotalManager.h"
#include "game/village/camera/CameraZoomMove.h"
#include "game/village/cats/CatCtrl.h"
#include "game/village/cats/CatDataManager.h"
#include "game/village/development/DevDataManager.h"
#include "game/village/squares/SquareCtrl.h"
#include "game/village/toys/Toy.h"
#include "playtest/HeadlessGame.h"

namespace tovalin {
namespace {

Json Describe(const Camera& camera) {
  const Vec2 at = camera.WorldPosition();
  return {Json::Object{{"x", Json::FromFloat(at.x)},
                       {"y", Json::FromFloat(at.y)},
                       {"size", Json::FromFloat(camera.size)}}};
}

// No texts give an empty array, which `AwaitSoundStart` reads as no problems.
Json Describe(const std::vector<std::string>& texts) {
  Json::Array list;
  for (const std::string& text : texts) list.push_back({text});
  return {list};
}

Json Describe(const std::vector<CatCtrl*>& cats) {
  Json::Array list;
  for (const CatCtrl* cat : cats) {
    const Vec2 at = cat->WorldPosition();
    list.push_back({Json::Object{{"catCode", Encode(cat->catCode)},
                                 {"toDoNum", Encode(cat->toDoNum)},
                                 {"satisfied", {cat->isSatisfied}},
                                 {"x", Encode(at.x)},
                                 {"y", Encode(at.y)}}});
  }
  return {list};
}

Json Describe(const std::vector<SkillDataList>& facilities) {
  Json::Array list;
  for (const SkillDataList& facility : facilities) {
    // Takes the parts by their order in `curLevelList`, so a change of that order would swap the
    // values here without an error.
    const auto [level, grade, stars] = facility.curLevelList;
    list.push_back({Json::Object{
        {"level", Encode(level)}, {"grade", Encode(grade)}, {"stars", Encode(stars)}}});
  }
  return {list};
}

// Each toy's level and parts, and whether it stands in the village.
Json DescribeToys(const ToyDecoDataManager& toys, const TotalManager& tm) {
  // The toys are numbered through both squares, half in each: with 20 toys, number 13 would be
  // entry 3 of square 1. The total must be even, or the last toy would fall in a third square.
  constexpr int kPerSquare = ToyDecoDataManager::toyTotal / 2;
  Json::Array list;
  for (int n = 0; n < ToyDecoDataManager::toyTotal; ++n) {
    const Toy* toy = tm.squareCtrl[n / kPerSquare]->toyList[n % kPerSquare];
    list.push_back({Json::Object{{"level", Encode(toys.toyLevelList[n])},
                                 {"parts", Encode(toys.toyPartsList[n])},
                                 {"inVillage", {toy->object().IsActive()}}}});
  }
  return {list};
}

// Each decoration's level and parts, and whether it is shown.
Json DescribeDecorations(const ToyDecoDataManager& decorations) {
  Json::Array list;
  // Stops at the shortest of the three lists, so that no index runs past an end: lengths 30, 30
  // and 28 give 28 entries.
  const std::size_t count =
      std::min({decorations.decoLevelList.size(), decorations.decoPartsList.size(),
                decorations.decoOnOffList.size()});
  for (std::size_t n = 0; n < count; ++n) {
    list.push_back({Json::Object{{"level", Encode(decorations.decoLevelList[n])},
                                 {"parts", Encode(decorations.decoPartsList[n])},
                                 {"shown", {static_cast<bool>(decorations.decoOnOffList[n])}}}});
  }
  return {list};
}

// How many cats of each kind the player has adopted.
Json DescribeKinds(const std::vector<CatData>& kinds) {
  Json::Array list;
  for (const CatData& kind : kinds) {
    // A kind without cats stays in the list with 0, so the position in the array is that of the
    // kind.
    list.push_back({Json::Object{{"cats", {static_cast<std::int64_t>(kind.catSkinList.size())}}}});
  }
  return {list};
}

// The pictures that the player was handed, by name, with what their PNG header says.
Json DescribePictures(const std::string& folder) {
  std::vector<std::filesystem::path> files;
  std::error_code error;
  // With `error` given, a folder that does not exist gives an empty iterator and so an empty list,
  // where it would throw otherwise.
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
    if (entry.path().extension() == ".png") files.push_back(entry.path());
  }
  // A directory is read in no set order; sorting keeps the answer the same from run to run.
  std::sort(files.begin(), files.end());
  Json::Array list;
  for (const std::filesystem::path& file : files) {
    const std::string bytes = Disk::Read(file.string()).value_or("");
    // The last byte used is at index 25, so a shorter file is left out.
    if (bytes.size() < 26) continue;
    const auto number = [&bytes](std::size_t at) {
      std::int64_t value = 0;
      // PNG numbers have the high byte first: 0, 0, 2, 28 give 2 * 256 + 28 = 540. Without the
      // cast a byte from 128 up could count as negative.
      for (std::size_t i = at; i < at + 4; ++i)
        value = value << 8 | static_cast<unsigned char>(bytes[i]);
      return value;
    };
    // Colour types 4 and 6 carry an alpha channel.
    const int colourType = static_cast<unsigned char>(bytes[25]);
    // The signature, chunk length and chunk type fill the first 16 bytes; then come width and
    // height with 4 bytes each.
    list.push_back({Json::Object{{"name", {file.filename().string()}},
                                 {"width", {number(16)}},
                                 {"height", {number(20)}},
                                 {"alpha", {colourType == 4 || colourType == 6}}}});
  }
  return {list};
}

// Adds at the end of `state`. `AwaitSoundStart` looks up "balance.num", "income.num", "gems" and
// fields of "player", so a renamed key here would make it fail with "absent". The managers that
// `gsl` points to must be linked by now.
void AddProgress(Json::Object& state, const GameSaveLoad& gsl) {
  state.insert(state.end(), {{"player", Encode(gsl.data)},
                             {"coupons", Encode(gsl.dataCash)},
                             {"balance", Encode(gsl.money->GetMoney())},
                             {"income", Encode(gsl.money->secMoneyVal)},
                             {"facilities", Describe(gsl.ddm->skillDataList)},
                             {"gems", Encode(gsl.jc->JweNow())},
                             {"decorations", DescribeDecorations(*gsl.tddm)},
                             {"catKinds", DescribeKinds(gsl.cdm->catData)},
                             {"adsRemoved", {gsl.tc->adRemoved}},
                             {"mission", Encode(gsl.mdm->curMissionID)},
                             {"signedIn", {User::Instance().IsSignedIn()}}});
}

Json Describe(const TestCheck& tc) {
  return {Json::Object{{"isTest", {tc.isTest}},
                       {"loginCheck", {tc.loginCheck}},
                       {"tutoTest", {tc.tutoTest}},
                       {"loadTest", {tc.loadTest}},
                       {"saveFunctionOn", {tc.saveFunctionOn}},
                       {"banCheck", {tc.banCheck}},
                       {"adRemoved", {tc.adRemoved}}}};
}

Json Describe(const BalanceTest& simulator) {
  return {Json::Object{{"finished", {simulator.finished()}},
                       {"written", {simulator.written()}},
                       {"devInt", {std::int64_t{simulator.devInt}}},
                       {"catInt", {std::int64_t{simulator.catInt}}},
                       {"letterTotalCnt", {std::int64_t{simulator.letterTotalCnt}}}}};
}

}  // namespace

Json::Object StateOf(HeadlessGame& game) {
  Scene& scene = game.scene();
  const AdCard& ad = game.services().ads;
  // These need no component of the village. The two ad fields keep their keys and hold an empty
  // `Json` while no ad shows.
  Json::Object state = {
      {"scene", {scene.name()}},
      {"seconds", {game.clock().RealSeconds()}},
      {"camera", Describe(scene.camera())},
      {"hasQuit", {game.HasQuit()}},
      {"problems", Describe(scene.problems())},
      {"links", Describe(game.links().opened)},
      {"clipboard", {game.links().clipboard}},
      {"timeScale", Json::FromFloat(game.runtime().clock().timeScale)},
      {"pictures", DescribePictures(game.services().sharing.pictures())},
      {"adSecondsLeft", ad.IsShowing() ? Json{std::int64_t{ad.SecondsLeft()}} : Json{}},
      {"adTitle", ad.IsShowing() ? Json{ad.words().title} : Json{}},
  };
  // `Provided` gives a null pointer when the scene has no such component, and the fields are then
  // left out.
  if (const auto* gsl = scene.Provided<GameSaveLoad>()) AddProgress(state, *gsl);
  if (const auto* tm = scene.Provided<TotalManager>()) {
    state.push_back({"cats", Describe(tm->catList)});
    // Toys need both components: levels and parts from `GameSaveLoad`, the squares they stand in
    // from `TotalManager`.
    if (const auto* gsl = scene.Provided<GameSaveLoad>())
      state.push_back({"toys", DescribeToys(*gsl->tddm, *tm)});
  }
  if (const auto* camera = scene.Provided<CameraZoomMove>())
    state.push_back({"cameraFollows", {camera->follow != nullptr}});
  if (const auto* tc = scene.Provided<TestCheck>()) state.push_back({"switches", Describe(*tc)});
  if (const auto* simulator = scene.Provided<BalanceTest>()) {
    state.push_back({"balanceTest", Describe(*simulator)});
  }
  return state;
}

}  // namespace tovalin
