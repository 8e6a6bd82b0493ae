/*
 * Draws what a box holds, books it at once, and then plays it back record by record. RandomItem
 * changes the part counts and answers a string of records; OpenBox splits that string into tmp,
 * and cnt marks the next record to show. A tap starts ShakeBox, then OpenEffect fills the row with
 * the old count and StartFillProcess counts it up to the new one. The playback changes no saved
 * parts, so leaving it early loses nothing.
 */
#include "game/progression/toys/BoxOpen.h"

#include <algorithm>

#include "base/Format.h"
#include "base/Random.h"
#include "engine/draw/Particles.h"
#include "engine/motion/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/foundation/money/MoneyCalVal.h"
#include "game/foundation/save/GameSaveLoad.h"
#include "game/foundation/text/StringManager.h"
#include "game/progression/collection/CollectManager.h"
#include "game/progression/collection/CollectRow.h"
#include "game/progression/toys/ToyWin.h"
#include "game/village/development/DevWindow.h"

namespace tovalin {
namespace {

constexpr int kToy = 0;
constexpr int kDeco = 1;
constexpr int kKinds = 2;  // A further find of a paid box is a toy or a decoration, at even odds.
// The first find is a toy when a draw of 0 to 9 is at most 2, and then one of the rarer toys when
// a draw of 0 to 2 is 0.
constexpr int kFirstKindDraws = 10;
constexpr int kLastToyDraw = 2;
constexpr int kPoolDraws = 3;
// Parts in the single find of a free box.
constexpr int kFreeBoxParts = 5;
constexpr int kPaidBoxExtraRecords = 2;

// Gives one piece more than there are separators, empty ones included: "a#b#" becomes "a", "b" and
// "". The opening counts on that last empty piece when it looks for the final record.
std::vector<std::string> Split(std::string_view text, char separator) {
  std::vector<std::string> pieces(1);
  for (const char c : text) {
    if (c == separator) {
      pieces.emplace_back();
    } else {
      pieces.back() += c;
    }
  }
  return pieces;
}

// Text that is no number, or one too large for an int, counts as 0 instead of throwing.
int ToInt(const std::string& text) {
  try {
    return std::stoi(text);
  } catch (const std::exception&) {
    return 0;
  }
}

}  // namespace

void BoxOpen::OnCreate() {
  // One slot for the first find and one for each further find of a paid box.
  partsBefore.assign(kPaidBoxExtraRecords + 1, 0);
  partsAfter.assign(kPaidBoxExtraRecords + 1, 0);
  partsMax.assign(kPaidBoxExtraRecords + 1, 0);
  toyX2List = {0, 1, 2, 3};
  toyNormalList = {4, 5, 6, 7, 8, 9, 10, 11};
}

int BoxOpen::PartsRandom(int min, int max) { return random().Range(min, max); }

std::string BoxOpen::RandomItem(int boxId) {
  ToyDecoDataManager& data = *gsl->tddm;
  std::string records;
  // The record is written before the parts are added, so its last field is the old count. Toy 5
  // with 12 parts that gains 7 gives "0/5/7/12#" and then holds 19. An item drawn twice in one box
  // therefore starts its second record where the first ended.
  const auto add = [&](int kind, int id, int parts) {
    std::vector<int>& list = kind == kToy ? data.toyPartsList : data.decoPartsList;
    records += Format("{0}/{1}/{2}/{3}#", kind, id, parts, list[id]);
    list[id] += parts;
    if (kind == kToy) {
      mcv->ChangeValueByToy(id);
    } else {
      mcv->ChangeValueByDeco(id);
    }
  };

  Random& draw = random();
  const bool paid = boxId == kPaidBox;
  int kind = kDeco;
  int id = 0;
  // The upper end of a range is not drawn: 0 to 2 leads to a toy and 3 to 9 to a decoration, so 3
  // in 10 against 7 in 10.
  if (draw.Range(0, kFirstKindDraws) > kLastToyDraw) {
    id = draw.Range(0, decoRange);
  } else {
    kind = kToy;
    const std::vector<int>& pool = draw.Range(0, kPoolDraws) == 0 ? toyNormalList : toyX2List;
    id = pool[draw.Range(0, static_cast<int>(pool.size()))];
  }
  // A paid box gives 6 to 9 parts a find.
  add(kind, id, paid ? draw.Range(6, 10) : kFreeBoxParts);

  if (paid) {
    for (int extra = 0; extra < kPaidBoxExtraRecords; ++extra) {
      kind = draw.Range(0, kKinds);
      id = draw.Range(0, kind == kToy ? toyRange : decoRange);
      add(kind, id, draw.Range(6, 10));
    }
  }

  data.SaveData();
  devWin->toyWin->SetAlert();
  return records;
}

double BoxOpen::FirstFindChance(int kind, int id) const {
  const double toy = static_cast<double>(kLastToyDraw + 1) / kFirstKindDraws;
  if (kind != kToy) return id >= 0 && id < decoRange ? (1 - toy) / decoRange : 0;
  const auto share = [id](const std::vector<int>& pool) {
    return pool.empty() ? 0.0 : static_cast<double>(std::ranges::count(pool, id)) / pool.size();
  };
  const double rare = 1.0 / kPoolDraws;
  return toy * (rare * share(toyNormalList) + (1 - rare) * share(toyX2List));
}

// Half for the kind, then an even share of its range: a range of 12 would give 1/24.
double BoxOpen::ExtraFindChance(int kind, int id) const {
  const int range = kind == kToy ? toyRange : decoRange;
  return id >= 0 && id < range ? 1.0 / kKinds / range : 0;
}

// Only prepares the playback, since RandomItem has already added the parts. A paid box's three
// records split into four pieces, the last one empty, which is why the record count is one less
// than the pieces.
void BoxOpen::OpenBox(int boxId, std::string_view boxItem) {
  win->SetActive(true);
  cm->CheckReward(CollectRow::BoxesOpened);
  sumable->SetActive(false);
  cnt = 0;
  backgroundBtn->onClick.Clear();
  tmp.clear();
  if (!boxItem.empty()) {
    tmp = Split(boxItem, '#');
    backgroundBtn->onClick.Add([this] { ShakeBox(); });
  }
  // Room for every record, should a caller ever pass more than a box holds.
  const std::size_t records = tmp.empty() ? 0 : tmp.size() - 1;
  if (partsBefore.size() < records) {
    partsBefore.resize(records);
    partsAfter.resize(records);
    partsMax.resize(records);
  }
  backgroundBtn->interactable = true;
  for (std::size_t n = 0; n < boxList.size(); ++n) {
    boxList[n]->SetActive(static_cast<int>(n) == boxId);
  }
}

void BoxOpen::ShakeBox() {
  // Taps stay off until StartFillProcess, so the animation cannot be cut short by another tap.
  backgroundBtn->interactable = false;
  backgroundBtn->onClick.Clear();
  backgroundBtn->onClick.Add([this] { OpenEffect(); });
  anim->Restart("ShakeBox");
}

void BoxOpen::OpenEffect() {
  // A tap that comes after the last record, before the window has closed, has nothing to show.
  if (cnt + 1 >= static_cast<int>(tmp.size())) return;
  particle->Restart();
  backgroundBtn->interactable = false;
  sumable->SetActive(false);
  // True for the last record: with three records tmp has four pieces, and cnt is 2 here. The next
  // tap then closes the window.
  if (cnt + 2 == static_cast<int>(tmp.size())) {
    backgroundBtn->onClick.Clear();
    backgroundBtn->onClick.Add([this] { win->SetActive(false); });
  }

  const std::vector<std::string> record = Split(tmp[cnt], '/');
  // A field that the record lacks reads as 0.
  const auto field = [&](std::size_t n) { return n < record.size() ? ToInt(record[n]) : 0; };
  const int kind = field(0);
  const int id = field(1);
  const int parts = field(2);
  const int before = field(3);

  const ToyDecoDataManager& data = *gsl->tddm;
  const bool toy = kind == kToy;
  const int levelNow = toy ? (id >= 0 && id < toyRange ? data.toyLevelList[id] : 0)
                           : (id >= 0 && id < decoRange ? data.decoLevelList[id] : 0);
  // The old count comes from the record, because the saved list already includes the gain.
  partsBefore[cnt] = before;
  partsAfter[cnt] = before + parts;
  partsMax[cnt] = ToyDecoDataManager::PartsForLevelUp(levelNow);
  if (toy) {
    GetDataToy(id, parts, before, 0);
  } else {
    GetDataDeco(id, parts, before, 0);
  }
  anim->Restart("ToyBoxOpen");
  // Moves on only after the record's slots are filled; from here the record on show is cnt - 1.
  ++cnt;
}

void BoxOpen::FillRow(BoxOpenBlank& row, int level, int partsPrev) {
  const int cost = ToyDecoDataManager::PartsForLevelUp(level);
  row.level->SetText(Format("Lv.{0}", level));
  row.progressText->SetText(Format("{0} / {1}", partsPrev, cost));
  row.progressBtn->interactable = partsPrev == cost;
  // Divided as floats, since whole numbers would leave the bar empty until it is full.
  row.progressBar->fill = static_cast<float>(partsPrev) / static_cast<float>(cost);
}

void BoxOpen::GetDataToy(int id, int /*parts*/, int partsPrev, int blankId) {
  // An id out of range leaves the row as it was. The gain is not used here, as FillProcess counts
  // it up afterwards.
  if (id < 0 || id >= toyRange) return;
  BoxOpenBlank& row = *getBlanks[blankId];
  FillRow(row, gsl->tddm->toyLevelList[id], partsPrev);
  row.id = id;
  for (Object* picture : row.decoList) picture->SetActive(false);
  for (int n = 0; n < toyRange; ++n) row.toyList[n]->SetActive(n == id);
  row.itemName->SetText(stringM->GetLang(Format("ToyName{0}", id)));
}

void BoxOpen::GetDataDeco(int id, int /*parts*/, int partsPrev, int blankId) {
  if (id < 0 || id >= decoRange) return;
  BoxOpenBlank& row = *getBlanks[blankId];
  FillRow(row, gsl->tddm->decoLevelList[id], partsPrev);
  row.id = id;
  for (Object* picture : row.toyList) picture->SetActive(false);
  for (int n = 0; n < decoRange; ++n) row.decoList[n]->SetActive(n == id);
  row.itemName->SetText(stringM->GetLang(Format("DecoName{0}", id)));
}

void BoxOpen::StartFillProcess() {
  // Ends the count of the previous record first, or two routines would write to the same row. With
  // cnt at 0 no record has been shown, and FillProcess would look up index -1.
  tmpProcess.Stop();
  if (cnt > 0) tmpProcess = StartRoutine(FillProcess());
  backgroundBtn->interactable = true;
}

// Adds one part a step and spreads the steps over about a second: from 12 to 19 it takes seven
// steps of 1/7 second. Without a gain the loop never runs, so nothing is divided by zero.
Routine BoxOpen::FillProcess() {
  const int record = cnt - 1;
  BoxOpenBlank& row = *getBlanks[0];
  int shown = partsBefore[record];
  const int steps = partsAfter[record] - partsBefore[record];
  const int cost = partsMax[record];
  row.progressBtn->interactable = shown == cost;
  for (int step = 0; step < steps; ++step) {
    ++shown;
    row.progressText->SetText(Format("{0} / {1}", shown, cost));
    row.progressBar->fill = static_cast<float>(shown) / static_cast<float>(cost);
    if (shown >= cost) {
      sumable->SetActive(true);
      row.progressBtn->interactable = true;
    }
    co_await RealTime(1.0f / static_cast<float>(steps));
  }
}

void BoxOpen::ChangeText() {
  texts[0]->SetText(stringM->GetLang("ClickToOpen"));
  texts[1]->SetText(stringM->GetLang("AbleLevelUp"));
}

void BoxOpenWin::OpenEffect() { bo->OpenEffect(); }
void BoxOpenWin::StartFillProcess() { bo->StartFillProcess(); }

}  // namespace tovalin
