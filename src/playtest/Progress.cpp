#include "playtest/Progress.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <limits>

#include "base/Format.h"
#include "base/Parse.h"
#include "base/cloud/GemLedger.h"
#include "desktop/Services.h"
#include "desktop/storage/Disk.h"
#include "desktop/storage/FilePreferences.h"
#include "desktop/storage/FileSaveStore.h"
#include "game/foundation/money/JweChecker.h"
#include "game/foundation/save/PlayerPreferences.h"
#include "game/foundation/save/ProgressFiles.h"
#include "game/progression/shop/BuyManager.h"
#include "game/progression/toys/ToyDecoDataManager.h"
#include "game/village/cats/CatDataManager.h"
#include "game/village/development/DevDataManager.h"
#include "playtest/HeadlessGame.h"
#include "playtest/JsonPath.h"
#include "playtest/State.h"

namespace tovalin {
namespace {

// Coins are floats: a save and a load may round them by a little.
constexpr double kCoinSlack = 1e-5;

// The player record, in the data folder, with its backup copy beside it.
constexpr std::string_view kPreferences = "preferences.json";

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

// One field of each entry of the list at `path`.
std::vector<std::int64_t> WholesAt(const Json& root, std::string_view path,
                                   std::string_view field) {
  std::vector<std::int64_t> wholes;
  const Json* found = FindPath(root, path);
  if (const auto* list = found ? found->As<Json::Array>() : nullptr) {
    for (const Json& entry : *list) wholes.push_back(WholeAt(entry, field, 0));
  }
  return wholes;
}

// Each count of the progress once: its words in a loss, its name in JSON, and where `state` has it.
struct Count {
  std::int64_t Progress::*field;
  std::string_view words, name, path;
  std::int64_t otherwise = 0;  // When `state` lacks it.
};
constexpr Count kCounts[] = {
    {&Progress::gems, "gems", "gems", "gems"},
    {&Progress::facilitiesBuilt, "facilities built", "facilitiesBuilt", "player.devCnt", -1},
    {&Progress::cats, "cats", "cats", "player.catCnt"},
    {&Progress::energy, "energy", "energy", "player.energy"},
    {&Progress::freeBoxes, "free boxes", "freeBoxes", "player.boxFreeCnt"},
    {&Progress::paidBoxes, "paid boxes", "paidBoxes", "player.boxCashCnt"},
    {&Progress::hourPackets, "coin packets of an hour", "hourPackets", "coupons.cashCouponCnt1"},
    {&Progress::halfDayPackets, "coin packets of twelve hours", "halfDayPackets",
     "coupons.cashCouponCnt2"},
};

// Likewise for a count of each facility, toy or decoration, which `state` has in a list.
struct Counts {
  std::vector<std::int64_t> Progress::*field;
  std::string_view words, name, list, entryField;
};
constexpr Counts kListed[] = {
    {&Progress::levels, "the level of facility {0}", "levels", "facilities", "level"},
    {&Progress::grades, "the grade of facility {0}", "grades", "facilities", "grade"},
    {&Progress::stars, "the stars of facility {0}", "stars", "facilities", "stars"},
    {&Progress::toyParts, "the parts of toy {0}", "toyParts", "toys", "parts"},
    {&Progress::toyLevels, "the level of toy {0}", "toyLevels", "toys", "level"},
    {&Progress::decoParts, "the parts of decoration {0}", "decoParts", "decorations", "parts"},
    {&Progress::decoLevels, "the level of decoration {0}", "decoLevels", "decorations", "level"},
    {&Progress::catsOfKind, "the cats of kind {0}", "catsOfKind", "catKinds", "cats"},
};

std::vector<std::int64_t> Widened(const std::vector<int>& list) {
  return {list.begin(), list.end()};
}

// The encrypted files of the progress, read as a start reads them but through a disk that writes
// nothing: a start moves a backup copy that it reads into the file's place, and here that move
// fails, logged, so that the folder stays as it is.
class StoredFiles {
 public:
  explicit StoredFiles(Services& services)
      : settings_(services.settings), store_(disk_, services.folder.path(), services.installation) {
    disk_.allows = [](Disk::Step) { return false; };
  }

  // The value of the first sound copy of `file`; none when no copy holds one.
  template <class T>
  std::optional<T> Read(const SaveFile<T>& file) {
    return file.Peek(store_, file.where.SettingsFrom(settings_));
  }

  // Likewise, with an empty value when no copy holds one.
  template <class T>
  T ReadOrEmpty(const SaveFile<T>& file) {
    return Read(file).value_or(T{});
  }

  Disk& disk() { return disk_; }

 private:
  const Settings& settings_;
  Disk disk_;
  FileSaveStore store_;
};

}  // namespace

std::optional<Progress> Progress::Of(const Json& state) {
  if (!state.Find("player")) return std::nullopt;
  Progress progress;
  progress.coins =
      Coins(NumberAt(state, "balance.num").value_or(0), NumberAt(state, "balance.a").value_or(0));
  for (const Count& count : kCounts) {
    progress.*count.field = WholeAt(state, count.path, count.otherwise);
  }
  for (const Counts& counts : kListed) {
    progress.*counts.field = WholesAt(state, counts.list, counts.entryField);
  }
  return progress;
}

std::optional<Progress> Progress::Of(HeadlessGame& game) { return Of(Json{StateOf(game)}); }

Progress Progress::Stored(HeadlessGame& game) {
  StoredFiles files(game.services());
  const FilePreferences preferences(files.disk(), game.services().folder.File(kPreferences));
  PlayerData player;
  ReadPreferences(preferences, player);
  CashCouponData coupons;
  ReadPreferences(preferences, coupons);

  Progress progress;
  progress.coins = Coins(ParseNumber<float>(player.moneyNum).value_or(0), player.moneyA);
  progress.facilitiesBuilt = player.devCnt;
  progress.cats = player.catCnt;
  progress.energy = player.energy;
  progress.freeBoxes = player.boxFreeCnt;
  progress.paidBoxes = player.boxCashCnt;
  progress.hourPackets = coupons.cashCouponCnt1;
  progress.halfDayPackets = coupons.cashCouponCnt2;

  // A start that lacks either ledger sets the wallet up again from the player record.
  std::optional<std::vector<int>> earnings = files.Read(JweChecker::earningsFile);
  std::optional<std::vector<int>> spendings = files.Read(JweChecker::spendingsFile);
  if (!earnings || !spendings) {
    earnings = std::vector<int>{player.cash, player.devCnt};
    spendings.emplace();
  }
  int bought = 0;
  for (const int item : files.ReadOrEmpty(BuyManager::file)) bought += BuyManager::GemsOf(item);
  progress.gems = gems::Earned(*earnings, bought, player.devCnt) - gems::Spent(*spendings);

  for (const SkillDataList& facility : files.ReadOrEmpty(DevDataManager::file)) {
    progress.levels.push_back(facility.curLevelList[DevTrack::Level]);
    progress.grades.push_back(facility.curLevelList[DevTrack::Grade]);
    progress.stars.push_back(facility.curLevelList[DevTrack::Stars]);
  }
  const auto list = [&files](const SaveFile<std::vector<int>>& file) {
    return Widened(files.ReadOrEmpty(file));
  };
  progress.toyParts = list(ToyDecoDataManager::toyFiles.parts);
  progress.toyLevels = list(ToyDecoDataManager::toyFiles.levels);
  progress.decoParts = list(ToyDecoDataManager::decoFiles.parts);
  progress.decoLevels = list(ToyDecoDataManager::decoFiles.levels);
  // A start that finds no sound copy begins with one kind and no cat of it, which counts as none.
  for (const CatData& kind : files.ReadOrEmpty(CatDataManager::file)) {
    progress.catsOfKind.push_back(std::ssize(kind.catSkinList));
  }
  return progress;
}

Json::Object Progress::ToJson() const {
  Json::Object fields{{"coinsLog10", {std::isfinite(coins) ? Json{coins} : Json{}}}};
  for (const Count& count : kCounts)
    fields.push_back({std::string(count.name), {this->*count.field}});
  for (const Counts& counts : kListed) {
    Json::Array list;
    for (const std::int64_t whole : this->*counts.field) list.push_back({whole});
    fields.push_back({std::string(counts.name), {list}});
  }
  return fields;
}

std::optional<std::string> Shortfall(const Progress& kept, const Progress& now) {
  std::vector<std::string> losses;
  if (now.coins < kept.coins - kCoinSlack) {
    losses.push_back(Format("coins fell from 10^{0} to 10^{1}", kept.coins, now.coins));
  }
  const auto compare = [&losses](std::string_view what, std::int64_t before, std::int64_t after) {
    if (after < before) losses.push_back(Format("{0} fell from {1} to {2}", what, before, after));
  };
  for (const Count& count : kCounts) compare(count.words, kept.*count.field, now.*count.field);
  // An entry that `now` lacks counts as none.
  for (const Counts& counts : kListed) {
    const std::vector<std::int64_t>& before = kept.*counts.field;
    const std::vector<std::int64_t>& after = now.*counts.field;
    for (std::size_t i = 0; i < before.size(); ++i) {
      compare(Format(counts.words, i), before[i], i < after.size() ? after[i] : 0);
    }
  }
  if (losses.empty()) return std::nullopt;
  std::string text = losses.front();
  for (std::size_t i = 1; i < losses.size(); ++i) text += "; " + losses[i];
  return Format("{0}; before {1}, after {2}", text, Json{kept.ToJson()}.Dump(),
                Json{now.ToJson()}.Dump());
}

std::map<std::string, std::string> SavedFiles(const std::string& folder) {
  namespace fs = std::filesystem;
  // A file of the progress and each copy of it, such as "dd/ddm.bytes.bak", begin with its path.
  const auto holdsProgress = [](const std::string& path) {
    return path.starts_with(kPreferences) ||
           std::ranges::any_of(kProgressFiles, [&path](const ProgressFile& file) {
             return ('/' + path).starts_with(file.path);
           });
  };
  std::map<std::string, std::string> files;
  std::error_code error;
  for (fs::recursive_directory_iterator entry(folder, error), end; !error && entry != end;
       entry.increment(error)) {
    const std::string path = entry->path().lexically_relative(folder).generic_string();
    if (entry->is_regular_file() && holdsProgress(path)) {
      files.emplace(path, Disk::Read(entry->path().string()).value_or(""));
    }
  }
  return files;
}

}  // namespace tovalin
