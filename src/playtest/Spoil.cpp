/*
 * Plays rounds in which saved files, a cloud record or backend replies are damaged, and fails when
 * the game does not cope. `Run` first takes a snapshot of the data folder and of the progress from
 * a sound start. A round then relaunches the game through `StartFrom`, which writes that snapshot
 * back with any damage to files while no game runs. After damage to files the progress is compared
 * with `kept_`, taken along with the snapshot, or with `held_`, what the damaged folder still
 * held. The damage is drawn from one seeded generator.
 */
#include "playtest/Spoil.h"

#include <algorithm>
#include <filesystem>
#include <limits>
#include <map>
#include <random>

#include "base/Format.h"
#include "desktop/Services.h"
#include "desktop/storage/Disk.h"
#include "desktop/storage/KeyValues.h"
#include "game/foundation/save/ProgressFiles.h"
#include "playtest/Arguments.h"
#include "playtest/Driver.h"
#include "playtest/HeadlessGame.h"
#include "playtest/Progress.h"
#include "playtest/Roam.h"
#include "playtest/Soundness.h"

namespace tovalin {
namespace {

namespace fs = std::filesystem;

// The files of a data folder by their paths inside it.
using Files = std::map<std::string, std::string>;

constexpr std::string_view kPreferences = "preferences.json";
constexpr std::string_view kBackupEndings[] = {".bak", ".bin"};
constexpr double kRepliesPlaySeconds = 60;
constexpr double kSpoiledReplyShare = 0.4;

// Files left out here are neither read nor removed, so they stay as the last run left them. The
// whole path is compared, so a "lock" inside a subfolder does count as kept.
bool IsKept(std::string_view path) { return path != "lock" && !path.ends_with(".jsonl"); }

Files ReadFolder(const std::string& folder) {
  Files files;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (!entry.is_regular_file()) continue;
    const std::string path = fs::relative(entry.path(), folder).string();
    if (IsKept(path)) files[path] = Disk::Read(entry.path().string()).value_or("");
  }
  return files;
}

void WriteFolder(const std::string& folder, const Files& files) {
  // Clears the kept files first: otherwise a file that the damage removed from the map, or one
  // that an earlier round made, would still be there.
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file() && IsKept(fs::relative(entry.path(), folder).string())) {
      fs::remove(entry.path());
    }
  }
  Disk disk;
  for (const auto& [path, bytes] : files) {
    if (!disk.Replace(Format("{0}/{1}", folder, path), bytes))
      throw CommandFailure("cannot write " + path);
  }
}

// The file that a copy stands in for: "dd/ddm.bytes" for "dd/ddm.bytes.bak".
std::string Original(std::string_view path) {
  // Takes off one ending at most; a path without either of them is its own original.
  for (const std::string_view ending : kBackupEndings) {
    if (path.ends_with(ending)) return std::string(path.substr(0, path.size() - ending.size()));
  }
  return std::string(path);
}

bool IsProgress(std::string_view path) {
  // The entries of `kProgressFiles` start with a slash and the paths here do not, so
  // "dd/ddm.bytes.bak" is looked up as "/dd/ddm.bytes".
  const std::string original = Original(path);
  return original == kPreferences ||
         std::ranges::any_of(kProgressFiles,
                             [&](const ProgressFile& file) { return file.path == '/' + original; });
}

// One run of damage. `folder_`, `origin_` and `kept_` are set once by `Run` and must not change
// after that, as the rounds start from them. `random_` goes on from round to round, so the damage
// of round 5 can only be had again by playing the four before it with the same seed.
class Spoiler {
 public:
  Spoiler(Driver& driver, std::uint64_t seed)
      : driver_(driver), game_(driver.game), seed_(seed), random_(seed) {}

  Json::Object Run(int rounds) {
    Check(AwaitSoundStart);
    folder_ = game_.services().folder.path();
    // The game quits before the folder is read, so that the snapshot has what the run wrote up to
    // its end.
    game_.Quit();
    origin_ = ReadFolder(folder_);
    kept_ = *Progress::Of(game_);
    static constexpr void (Spoiler::*kRounds[])() = {&Spoiler::OneCopy, &Spoiler::WholeFile,
                                                     &Spoiler::Keepers, &Spoiler::Values,
                                                     &Spoiler::Record,  &Spoiler::Replies};
    // The kinds take turns: `round_` 0 and 6 are both `OneCopy`, and fewer than six rounds leave
    // the last kinds out.
    for (round_ = 0; round_ < rounds; ++round_) {
      (this->*kRounds[round_ % std::size(kRounds)])();
    }
    game_.altersReplies = {};
    Json::Object figures;
    for (const auto& [kind, count] : counts_) figures.push_back({kind, {count}});
    return figures;
  }

 private:
  // Answers 0 to `bound` - 1; `bound` must be at least 1, as the distribution allows no empty
  // range.
  int Below(std::size_t bound) {
    return std::uniform_int_distribution<int>(0, static_cast<int>(bound) - 1)(random_);
  }
  bool Chance(double share) {
    return std::uniform_real_distribution<double>(0, 1)(random_) < share;
  }

  // Rounds count from 1 in the message. A failure in the first check of `Run`, before any damage,
  // shows as round 1 with empty brackets.
  [[noreturn]] void Fail(const std::string& what) {
    throw CommandFailure(
        Format("spoil seed {0}, round {1} ({2}): {3}", seed_, round_ + 1, damage_, what));
  }

  // Adds seed, round and damage to the failure of a step that knows nothing of them, so that the
  // run can be repeated.
  void Check(void (*step)(HeadlessGame&)) {
    try {
      step(game_);
    } catch (const CommandFailure& failure) {
      Fail(failure.what());
    }
  }

  void Do(const std::string& line) {
    const std::optional<Driver::Answer> answer = driver_.Execute(line);
    if (answer && answer->error) Fail(line + " failed: " + *answer->error);
  }

  // Starts the game on the folder as it was at first, with this done to its files.
  void StartFrom(const std::function<void(Files&)>& spoil) {
    game_.Relaunch(0, [&] {
      // A copy, so that no damage carries over into the next round.
      Files files = origin_;
      spoil(files);
      WriteFolder(folder_, files);
    });
    // While the boot scene stands, before the main scene has loaded any of it.
    held_ = Progress::Stored(game_);
    Check(AwaitSoundStart);
    try {
      ProbeWayOut(game_, [this](const std::string& line) { Do(line); });
    } catch (const CommandFailure& failure) {
      Fail(failure.what());
    }
  }

  // All that the folder held at first must stay.
  void ExpectKept() { ExpectKept(kept_); }

  // What a file whose every copy was damaged held may be lost, and that is all: the game must hold
  // what its folder held as damaged.
  void ExpectKept(const Progress& kept) {
    if (const auto lost = Shortfall(kept, *Progress::Of(game_))) Fail("the game lost " + *lost);
  }

  // Bits turned over, a stretch garbled, the file cut short, emptied, lengthened or removed.
  void Damage(Files& files, const std::string& path) {
    std::string& bytes = files[path];
    std::string how;
    // Nothing can be drawn from an empty file, so that one is removed.
    switch (bytes.empty() ? 5 : Below(6)) {
      case 0: {
        const int flips = 1 + Below(8);
        for (int i = 0; i < flips; ++i)
          bytes[Below(bytes.size())] ^= static_cast<char>(1 << Below(8));
        how = Format("{0} bits turned over", flips);
        break;
      }
      case 1: {
        const std::size_t at = Below(bytes.size());
        // Ends with the file: in 10 bytes, a start at 8 and a drawn length of 20 leave 2.
        const std::size_t length = std::min<std::size_t>(1 + Below(32), bytes.size() - at);
        for (std::size_t i = at; i < at + length; ++i) bytes[i] = static_cast<char>(Below(256));
        how = Format("{0} bytes garbled", length);
        break;
      }
      case 2:
        // Shorter by at least one byte, and possibly down to none.
        bytes.resize(Below(bytes.size()));
        how = Format("cut to {0} bytes", bytes.size());
        break;
      case 3:
        bytes.clear();
        how = "emptied";
        break;
      case 4:
        bytes += "\n{\"junk\": [1, 2, 3]}\x01\xff";
        how = "lengthened";
        break;
      default:
        // `bytes` refers into the map and must not be used after this.
        files.erase(path);
        how = "removed";
    }
    damage_ += (damage_.empty() ? "" : ", ") + path + ' ' + how;
  }

  std::vector<std::string> ProgressFiles() const {
    std::vector<std::string> paths;
    for (const auto& [path, bytes] : origin_) {
      if (IsProgress(path)) paths.push_back(path);
    }
    return paths;
  }

  void Begin(const std::string& kind) {
    ++counts_[kind];
    damage_ = kind + ": ";
  }

  // A copy that has others beside it.
  void OneCopy() {
    std::vector<std::string> copied;
    for (const std::string& path : ProgressFiles()) {
      const std::string original = Original(path);
      // The file itself is counted too, hence more than 1. At least one file in the snapshot must
      // have a copy, since `Below` needs something to choose from.
      const bool hasOthers = std::ranges::count_if(origin_, [&](const auto& file) {
                               return Original(file.first) == original;
                             }) > 1;
      if (hasOthers) copied.push_back(path);
    }
    Begin("oneCopy");
    StartFrom([&](Files& files) { Damage(files, copied[Below(copied.size())]); });
    ExpectKept();
  }

  void WholeFile() {
    const std::vector<std::string> paths = ProgressFiles();
    // Drawing a path and then going to its original makes a file with more copies more likely to
    // be picked.
    const std::string original = Original(paths[Below(paths.size())]);
    Begin("wholeFile");
    StartFrom([&](Files& files) {
      // Goes over `origin_`, as `Damage` may erase entries of `files` on the way.
      for (const auto& [path, bytes] : origin_) {
        if (Original(path) == original) Damage(files, path);
      }
    });
    ExpectKept(held_);
  }

  // The protected storage and the database of the backend that runs inside the game.
  void Keepers() {
    Begin("keepers");
    StartFrom([&](Files& files) {
      for (const auto& [path, bytes] : origin_) {
        // Each matching file has its own draw, so a round may damage several of them or none.
        if ((path.starts_with("credentials") || path.starts_with("backend")) && Chance(0.6)) {
          Damage(files, path);
        }
      }
    });
    ExpectKept();
  }

  // Values no save writes, under a checksum that fits, as a careless editor of the file would
  // leave.
  void Values() {
    std::optional<KeyValues> values = DecodeKeyValues(origin_.at(std::string(kPreferences)));
    // Leaves before `Begin`, so a round with nothing to change is not counted.
    if (!values || values->empty()) return;
    Begin("values");
    const int changes = 1 + Below(4);
    for (int i = 0; i < changes; ++i) {
      auto entry = values->begin();
      std::advance(entry, Below(values->size()));
      // These can also change the type of an entry, as when a number becomes text. One entry may
      // be drawn twice; the last value stays, though `damage_` names both.
      static const StoredValue kOdd[] = {std::int64_t{-1},
                                         std::int64_t{0},
                                         std::numeric_limits<std::int64_t>::max(),
                                         std::numeric_limits<std::int64_t>::min(),
                                         std::int64_t{1} << 40,
                                         true,
                                         false,
                                         std::string(),
                                         std::string("-5"),
                                         std::string("NaN"),
                                         std::string("1e999"),
                                         std::string("2030/13/40/25/61/61"),
                                         std::string(5000, '9'),
                                         std::string("\xff\xfe")};
      const StoredValue& odd = kOdd[Below(std::size(kOdd))];
      entry->second = odd;
      damage_ += Format("{0} set to {1}; ", entry->first,
                        std::visit([](const auto& value) { return Printed(value); }, odd));
    }
    const std::string text = EncodeKeyValues(*values);
    StartFrom([&](Files& files) {
      // Both copies get the same text, so that no unchanged one is there to fall back on, and the
      // round compares with `held_`.
      files[std::string(kPreferences)] = text;
      files[std::string(kPreferences) + ".bak"] = text;
    });
    ExpectKept(held_);
  }

  static std::string Printed(bool value) { return value ? "true" : "false"; }
  static std::string Printed(std::int64_t value) { return std::to_string(value); }
  static std::string Printed(const std::string& value) { return '"' + value.substr(0, 20) + '"'; }

  // A record as another device would send it, damaged on the way or by that device.
  void Record() {
    Begin("record");
    StartFrom([](Files&) {});
    const std::optional<Driver::Answer> answer = driver_.Execute("record");
    if (!answer || answer->error) Fail("the record cannot be taken");
    const Json* record = nullptr;
    for (const auto& [name, value] : answer->fields) {
      if (name == "record") record = &value;
    }
    std::string text = record ? record->Dump() : "";
    if (Chance(0.5)) {
      // `Damage` works on a map of files, so the text goes in as its one entry; if that is
      // removed, the text is empty.
      Files one{{"record", text}};
      Damage(one, "record");
      text = one.contains("record") ? one["record"] : "";
    } else {
      text = SpoilField(*record);
    }
    const std::string file = folder_ + "/spoiled-record.json";
    Disk disk;
    disk.Replace(file, text);
    const std::optional<Driver::Answer> restored = driver_.Execute("restore " + file);
    // Removed before the checks, as those may throw.
    fs::remove(file);
    if (restored && restored->error) {
      ++counts_["recordsRefused"];
      Check(AwaitSoundStart);
      return ExpectKept();
    }
    Check(AwaitSoundStart);
    // A record that was taken may differ from `kept_`, so the measure is what the game holds just
    // before the restart.
    const Progress taken = *Progress::Of(game_);
    Do("restart");
    Check(AwaitSoundStart);
    if (const auto lost = Shortfall(taken, *Progress::Of(game_))) {
      Fail("after the record was taken and the game restarted, it lost " + *lost);
    }
  }

  // The record with one field, at any depth, set to something no game sends.
  std::string SpoilField(Json record) {
    Json* at = &record;
    std::string path;
    for (;;) {
      if (auto* object = std::get_if<Json::Object>(&at->value); object && !object->empty()) {
        auto& [name, value] = (*object)[Below(object->size())];
        path += '/' + name;
        at = &value;
      } else if (auto* list = std::get_if<Json::Array>(&at->value); list && !list->empty()) {
        const int index = Below(list->size());
        path += '/' + std::to_string(index);
        at = &(*list)[index];
      } else {
        break;
      }
      // Stopping early replaces a whole object or list; otherwise the walk goes on to a plain
      // value or an empty container. A record that is not empty is never replaced as a whole,
      // since the first step comes before this draw.
      if (Chance(0.25)) break;
    }
    // Half of the time a value that the game may well take, to see it play on with that.
    if (const std::optional<double> number = at->Number(); number && Chance(0.5)) {
      // A fraction is cut off first: 2.7 becomes 3, 4 or 5.
      at->value = static_cast<std::int64_t>(*number) + 1 + Below(3);
    } else if (const bool* flag = at->As<bool>(); flag && Chance(0.5)) {
      at->value = !*flag;
    } else {
      static const char* const kOdd[] = {"null",    "-1", "1e308", "-1e308", "\"\"",
                                         "\"x\"",   "[]", "{}",    "true",   "9223372036854775807",
                                         "[[[[]]]]"};
      at->value = Json::Parse(kOdd[Below(std::size(kOdd))])->value;
    }
    damage_ += path + " set to " + at->Dump();
    return record.Dump();
  }

  // Replies damaged at random while the player plays on, crashes and restarts included.
  void Replies() {
    Begin("replies");
    // Set before the start, so that replies during the start can be damaged as well.
    game_.altersReplies = [this](HttpResult& result) {
      if (!Chance(kSpoiledReplyShare)) return;
      ++counts_["repliesSpoiled"];
      switch (Below(5)) {
        case 0:
          result = {HttpResult::Kind::ConnectionError, 0, "spoiled"};
          break;
        case 1:
          result = {HttpResult::Kind::HttpError, 500, "spoiled"};
          break;
        case 2:
          result.text.resize(result.text.size() / 2);
          break;
        case 3:
          result.text = "{\"uid\": 7, \"money\": \"lots\", \"catData\": {}}";
          break;
        default:
          for (char& c : result.text) {
            if (Chance(0.05)) c = static_cast<char>(Below(256));
          }
      }
    };
    StartFrom([](Files&) {});
    // `round_` shifts the seed, so that each such round plays differently: seed 1 gives 6, then 12
    // six rounds later.
    const Json::Object figures = Roam(driver_, kRepliesPlaySeconds, seed_ + round_);
    // The kinds of rounds that follow, `OneCopy` first, expect whole replies.
    game_.altersReplies = {};
    (void)figures;
  }

  Driver& driver_;
  HeadlessGame& game_;
  std::uint64_t seed_;
  std::mt19937_64 random_;
  std::string folder_;
  Files origin_;
  Progress kept_;
  Progress held_;  // What the folder held as the last start found it.
  int round_ = 0;
  std::string damage_;
  std::map<std::string, std::int64_t> counts_;
};

}  // namespace

// With `rounds` 0 the game is still awaited and quit, and the answer is empty.
Json::Object Spoil(Driver& driver, int rounds, std::uint64_t seed) {
  return Spoiler(driver, seed).Run(rounds);
}

}  // namespace tovalin
