#include "playtest/Progress.h"

#include <cmath>
#include <filesystem>
#include <limits>

#include "base/Format.h"
#include "base/Parse.h"
#include "base/Record.h"
#include "base/cloud/GemLedger.h"
#include "desktop/Services.h"
#include "desktop/storage/Disk.h"
#include "desktop/storage/FilePreferences.h"
#include "desktop/storage/FileSaveStore.h"
#include "game/foundation/save/PlayerPreferences.h"
#include "game/foundation/save/ZUVBackUpManager.h"
#include "game/village/development/SkillDataList.h"
#include "playtest/HeadlessGame.h"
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
};

std::vector<std::int64_t> Widened(const std::vector<int>& list) {
  return {list.begin(), list.end()};
}

// The encrypted files of the progress, read as the game reads them but through a disk that writes
// nothing: a start moves a backup copy that it reads into the file's place, and here that move
// fails, logged, so that the folder stays as it is.
class StoredFiles {
 public:
  explicit StoredFiles(Services& services)
      : services_(services), store_(disk_, services.folder.path(), services.installation) {
    disk_.allows = [](Disk::Step) { return false; };
  }

  // The value of a file of the store: from the file, else from its backup copy, else from its twin.
  // None when no copy holds one.
  template <class T>
  std::optional<T> Read(std::string_view family, std::string_view path,
                        std::string_view key = "a") {
    const FileSettings settings{services_.settings.Text(Format("passwords.saves.{0}", family))};
    const std::string twin = std::string(path) + std::string(ZUVBackUpManager::form);
    const auto value = [](const std::optional<std::string>& text) {
      return text ? FromJson<T>(*text) : std::nullopt;
    };
    std::optional<T> found = value(store_.Load(key, path, settings));
    if (!found) found = value(store_.RestoreBackup(key, path, settings));
    if (!found) found = value(store_.Load(key, twin, settings));
    return found;
  }

  // Likewise, with an empty value when no copy holds one, as the game then starts.
  template <class T>
  T ReadOrEmpty(std::string_view family, std::string_view path) {
    return Read<T>(family, path).value_or(T{});
  }

  Disk& disk() { return disk_; }

 private:
  Services& services_;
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
  const FilePreferences preferences(files.disk(), game.services().folder.File("preferences.json"));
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
  auto earnings = files.Read<std::vector<int>>("gems", "/jc/jcl.bytes");
  auto spendings = files.Read<std::vector<int>>("gems", "/jc/jul.bytes");
  if (!earnings || !spendings) {
    earnings = std::vector<int>{player.cash, player.devCnt};
    spendings.emplace();
  }
  int bought = 0;
  for (const int item : files.ReadOrEmpty<std::vector<int>>("gems", "/bd/bd.bytes")) {
    bought += gems::OfProduct(item);
  }
  progress.gems = gems::Earned(*earnings, bought, player.devCnt) - gems::Spent(*spendings);

  for (const SkillDataList& facility :
       files.ReadOrEmpty<std::vector<SkillDataList>>("development", "/dd/ddm.bytes")) {
    progress.levels.push_back(facility.curLevelList[DevTrack::Level]);
    progress.grades.push_back(facility.curLevelList[DevTrack::Grade]);
    progress.stars.push_back(facility.curLevelList[DevTrack::Stars]);
  }
  const auto list = [&files](std::string_view path) {
    return Widened(files.ReadOrEmpty<std::vector<int>>("toys", path));
  };
  progress.toyParts = list("/tdd/tpl.bytes");
  progress.toyLevels = list("/tdd/tll.bytes");
  progress.decoParts = list("/tdd/dpl.bytes");
  progress.decoLevels = list("/tdd/dll.bytes");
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
  std::map<std::string, std::string> files;
  std::error_code error;
  for (fs::recursive_directory_iterator entry(folder, error), end; !error && entry != end;
       entry.increment(error)) {
    const std::string path = entry->path().lexically_relative(folder).generic_string();
    // The folders that developer tools write, apart from the progress.
    if (entry.depth() == 0 && entry->is_directory() && (path == "scratch" || path == "Resources")) {
      entry.disable_recursion_pending();
      continue;
    }
    const bool holdsProgress =
        path.starts_with("preferences.json") ||
        entry->path().filename().string().find(".bytes") != std::string::npos;
    if (entry->is_regular_file() && holdsProgress) {
      files.emplace(path, Disk::Read(entry->path().string()).value_or(""));
    }
  }
  return files;
}

}  // namespace tovalin
