#include "playtest/Progress.h"

#include <cmath>
#include <limits>

#include "base/Format.h"
#include "base/Parse.h"
#include "desktop/storage/Disk.h"
#include "playtest/JsonPath.h"
#include "playtest/State.h"

namespace tovalin {
namespace {

// Coins are floats: a save and a load may round them by a little.
constexpr double kCoinSlack = 1e-5;

double Coins(double mantissa, double unit) {
  if (!(mantissa > 0)) return -std::numeric_limits<double>::infinity();
  return std::log10(mantissa) + unit * 3;
}

std::optional<double> NumberAt(const Json& root, std::string_view path) {
  const Json* found = FindPath(root, path);
  if (!found) return std::nullopt;
  if (const auto* text = found->As<std::string>()) return ParseNumber<double>(*text);
  return found->Number();
}

std::int64_t WholeAt(const Json& root, std::string_view path, std::int64_t otherwise) {
  const std::optional<double> number = NumberAt(root, path);
  return number ? static_cast<std::int64_t>(*number) : otherwise;
}

}  // namespace

std::optional<Progress> Progress::Of(const Json& state) {
  if (!state.Find("player")) return std::nullopt;
  Progress progress;
  progress.coins =
      Coins(NumberAt(state, "balance.num").value_or(0), NumberAt(state, "balance.a").value_or(0));
  progress.gems = WholeAt(state, "gems", 0);
  progress.facilitiesBuilt = WholeAt(state, "player.devCnt", -1);
  progress.cats = WholeAt(state, "player.catCnt", 0);
  if (const Json* facilities = state.Find("facilities")) {
    if (const auto* list = facilities->As<Json::Array>()) {
      for (const Json& facility : *list) progress.levels.push_back(WholeAt(facility, "level", 0));
    }
  }
  return progress;
}

std::optional<Progress> Progress::Of(HeadlessGame& game) { return Of(Json{StateOf(game)}); }

void Progress::TakeStoredRecord(const std::string& preferencesFile) {
  const std::optional<Json> file = Json::Parse(Disk::Read(preferencesFile).value_or(""));
  const Json* values = file ? file->Find("values") : nullptr;
  if (!values) return;
  if (const auto mantissa = NumberAt(*values, "moneyNum")) {
    coins = Coins(*mantissa, NumberAt(*values, "moneyA").value_or(0));
  }
  facilitiesBuilt = WholeAt(*values, "devCnt", facilitiesBuilt);
  cats = WholeAt(*values, "catCnt", cats);
}

Json::Object Progress::ToJson() const {
  Json::Array levelList;
  for (const std::int64_t level : levels) levelList.push_back({level});
  return {{"coinsLog10", {std::isfinite(coins) ? Json{coins} : Json{}}},
          {"gems", {gems}},
          {"facilitiesBuilt", {facilitiesBuilt}},
          {"cats", {cats}},
          {"levels", {levelList}}};
}

std::optional<std::string> Shortfall(const Progress& kept, const Progress& now) {
  std::vector<std::string> losses;
  if (now.coins < kept.coins - kCoinSlack) {
    losses.push_back(Format("coins fell from 10^{0} to 10^{1}", kept.coins, now.coins));
  }
  const auto compare = [&losses](std::string_view what, std::int64_t before, std::int64_t after) {
    if (after < before) losses.push_back(Format("{0} fell from {1} to {2}", what, before, after));
  };
  compare("gems", kept.gems, now.gems);
  compare("facilities built", kept.facilitiesBuilt, now.facilitiesBuilt);
  compare("cats", kept.cats, now.cats);
  for (std::size_t i = 0; i < kept.levels.size(); ++i) {
    compare(Format("the level of facility {0}", i), kept.levels[i],
            i < now.levels.size() ? now.levels[i] : 0);
  }
  if (losses.empty()) return std::nullopt;
  std::string text = losses.front();
  for (std::size_t i = 1; i < losses.size(); ++i) text += "; " + losses[i];
  return text;
}

}  // namespace tovalin
