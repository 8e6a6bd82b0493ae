/*
 * Moves the record and the coupons between their structs and the preference store, field by field.
 * `ForEachField` supplies each name, `RuleFor` turns it into a key, a range and a way of keeping,
 * and the overloads of `Read` and `Write` pick the storage form by the field's type. Reading
 * changes a field only when the stored value is usable, so the caller must pass a record that
 * already holds its defaults.
 */
#include "game/foundation/save/PlayerPreferences.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include "base/Parse.h"
#include "base/Record.h"
#include "game/foundation/money/LimitVal.h"
#include "game/foundation/text/Language.h"
#include "game/village/facilities/FacilityIndex.h"
#include "platform/Preferences.h"

namespace tovalin {
namespace {

enum class Keep {
  Always,     // An unset stamp deletes its key.
  WhenSet,    // An empty text or unset stamp leaves the key alone.
  WriteOnly,  // Stored, but every run starts from the default.
  Never,
};

// How a field is stored, where that is not simply under its own name.
struct Rule {
  std::string_view field;
  Keep keep = Keep::Always;
  // Follows `field` unless a rule names another key, so a renamed field needs its old name here to
  // find what players have stored.
  std::string_view key = field;
  // The range is checked on reading only, and applies to whole numbers only.
  std::int64_t least = std::numeric_limits<int>::min();
  std::int64_t most = std::numeric_limits<int>::max();
};

// Matched by field name across both records. A field without an entry is stored under its own
// name, with the full range of an int.
constexpr Rule kRules[] = {
    {"email", Keep::WhenSet, "authID"},
    {"email2", Keep::WhenSet, "authID2"},
    {"uidAnony", Keep::WhenSet},
    {"gameEndLetter", Keep::WhenSet},
    {"gameEndLetterEffect", Keep::WhenSet},
    {"gameEndLetterEffect2", Keep::WhenSet},
    {"gameEndTime", Keep::WhenSet},
    {"gameEndTimeOm", Keep::WhenSet},
    {"incomeMinMax", Keep::WriteOnly},
    {"gameEndMinMax", Keep::WriteOnly},
    {"energyADMax", Keep::Never},
    {"adMax", Keep::Never},
    {"incomeCnt", Keep::Never},
    {"incomeMax", Keep::Never},
    {.field = "moneyA", .least = 0, .most = LimitVal::kMaxUnit},
    {.field = "moneySecA", .least = 0, .most = LimitVal::kMaxUnit},
    {.field = "catCnt", .least = 0, .most = PlayerData::kMaxCats},
    {.field = "devCnt", .least = -1, .most = facility::kCount - 1},
    {.field = "quickNumDev", .least = -1, .most = facility::kCount - 1},
    {.field = "language", .key = "Language", .least = -1, .most = Language::kCount - 1},
    // Counts that no play takes below zero.
    {.field = "adCntSaved", .least = 0},
    {.field = "point", .least = 0},
    {.field = "cash", .least = 0},
    {.field = "star", .least = 0},
    {.field = "outingFinishCat", .least = 0},
    {.field = "energyADCnt", .least = 0},
    {.field = "adCnt", .least = 0},
    {.field = "energy", .least = 0},
    {.field = "boxFreeCnt", .least = 0},
    {.field = "boxCashCnt", .least = 0},
    {.field = "cashCouponCnt1", .least = 0},
    {.field = "cashCouponCnt2", .least = 0},
};

Rule RuleFor(std::string_view field) {
  const Rule* rule = std::ranges::find(kRules, field, &Rule::field);
  // `Rule{field}` takes the defaults, the key included.
  return rule != std::end(kRules) ? *rule : Rule{field};
}

void Read(const Preferences& store, const Rule& rule, bool& flag) {
  flag = store.GetBool(rule.key).value_or(flag);
}

void Read(const Preferences& store, const Rule& rule, std::string& text) {
  text = store.GetText(rule.key).value_or(text);
}

void Read(const Preferences& store, const Rule& rule, PlayerData::Stamp& stamp) {
  // Missing, empty and unreadable texts all fail to parse and leave the stamp as it was.
  if (const auto date = ParseDateText(store.GetText(rule.key).value_or(""))) stamp = date;
}

// Takes the integers and `TutorialStep`; flags, texts and stamps match the plain overloads
// exactly, and those win.
template <class Whole>
void Read(const Preferences& store, const Rule& rule, Whole& number) {
  const std::optional<std::int64_t> stored = store.GetInt(rule.key);
  // An empty optional compares below any number, so a missing key fails the first test and is
  // never dereferenced. A stored `energy` of -5 fails it too, and the field keeps its 3.
  if (stored >= rule.least && stored <= rule.most) number = static_cast<Whole>(*stored);
}

void Write(Preferences& store, const Rule& rule, bool flag) { store.SetBool(rule.key, flag); }

void Write(Preferences& store, const Rule& rule, const std::string& text) {
  if (!text.empty() || rule.keep != Keep::WhenSet) store.SetText(rule.key, text);
}

void Write(Preferences& store, const Rule& rule, const PlayerData::Stamp& stamp) {
  // Since an unset `gameEndTime` is `WhenSet` and deletes nothing, removing its key takes
  // `GameSaveLoad::DelEndTime`. An unset `energyTime` does delete its key.
  if (stamp) {
    store.SetText(rule.key, ToDateText(*stamp));
  } else if (rule.keep != Keep::WhenSet) {
    store.Delete(rule.key);
  }
}

template <class Whole>
void Write(Preferences& store, const Rule& rule, Whole number) {
  store.SetInt(rule.key, static_cast<std::int64_t>(number));
}

void ReadFields(const Preferences& store, Record auto& record) {
  ForEachField(record, [&](std::string_view name, auto& field) {
    const Rule rule = RuleFor(name);
    // Both kinds keep the value they had before reading; they differ only in `WriteFields`, which
    // still stores the `WriteOnly` ones.
    if (rule.keep != Keep::WriteOnly && rule.keep != Keep::Never) Read(store, rule, field);
  });
}

void WriteFields(Preferences& store, const Record auto& record) {
  ForEachField(record, [&](std::string_view name, const auto& field) {
    const Rule rule = RuleFor(name);
    if (rule.keep != Keep::Never) Write(store, rule, field);
  });
}

// The mantissa of an amount of coins: a finite number, and not below zero.
bool IsMantissa(std::string_view text) {
  const std::optional<float> number = ParseNumber<float>(text);
  // "80" and "0" pass; "-3", "inf" and "abc" do not.
  return number && std::isfinite(*number) && *number >= 0;
}

}  // namespace

void ReadPreferences(const Preferences& store, PlayerData& data) {
  // Amounts are texts, so `Read` takes them unchecked. The copy brings back the earlier value: on
  // a fresh record a stored "-3" ends as "80".
  const PlayerData before = data;
  ReadFields(store, data);
  if (!IsMantissa(data.moneyNum)) data.moneyNum = before.moneyNum;
  if (!IsMantissa(data.moneySecNum)) data.moneySecNum = before.moneySecNum;
}

void ReadPreferences(const Preferences& store, CashCouponData& coupons) {
  ReadFields(store, coupons);
}
void WritePreferences(Preferences& store, const PlayerData& data) { WriteFields(store, data); }
void WritePreferences(Preferences& store, const CashCouponData& coupons) {
  WriteFields(store, coupons);
}

}  // namespace tovalin
