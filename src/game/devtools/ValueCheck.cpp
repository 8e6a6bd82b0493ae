/*
 * Gathers values from several managers into one text and shows it in a window. The buttons are
 * connected at creation, and Open activates the window before it fills in the text. An open window
 * keeps its text until SetText or Open is called again.
 */
#include "game/devtools/ValueCheck.h"

#include <array>
#include "base/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/foundation/money/MoneyCalVal.h"
#include "game/progression/skills/SkillDataManager.h"
#include "game/progression/toys/ToyDecoDataManager.h"
#include "game/village/TotalManager.h"

namespace tovalin {
namespace {

// Indexed by skill number, so the order must match SkillId. Raising kCount without adding a label
// here would leave a null pointer at the end.
constexpr std::array<const char*, SkillId::kCount> kSkillLabels{
    "/ skillDataManager[0](전체 시설의 생산량 증가): ",
    "/ skillDataManager[1](고양이가 주는 모든 재화 증가): ",
    "/ skillDataManager[2](미접속 보상의 최대 시간 증가): ",
    "/ skillDataManager[3](최대 고양이 수 증가): ",
    "/ skillDataManager[4](전체 시설의 레벨 업 비용 감소): ",
    "/ skillDataManager[5](고양이 초대 비용 감소): ",
};

}  // namespace

void ValueCheck::OnCreate() {
  x->onClick.Add([this] { Close(); });
  open->onClick.Add([this] { Open(); });
}

void ValueCheck::Open() {
  bg->SetActive(true);
  win->SetActive(true);
  SetText();
}

void ValueCheck::Close() {
  bg->SetActive(false);
  win->SetActive(false);
}

void ValueCheck::SetText() { text->SetText(Report()); }

std::string ValueCheck::Report() const {
  std::string report;
  // The level lists must hold at least kToys and kDecorations entries, as the loops index them
  // without asking for their size.
  for (int toy = 0; toy < kToys; ++toy) {
    report += Format("/ toy[{0}]: Lv.{1}/data: {2}", toy, tddm->toyLevelList[toy],
                     tddm->GetToyPercent(toy));
  }
  for (int deco = 0; deco < kDecorations; ++deco) {
    report += Format("/ deco[{0}]: Lv.{1}/data: {2}", deco, tddm->decoLevelList[deco],
                     tddm->GetDecoPercent(deco));
  }
  // The skill's value is cut to a whole number before the base and the toy's bonus are added: 30.7
  // with a bonus of 10 gives 30 + 120 + 10 = 160.
  const auto awayMinutes =
      static_cast<float>(static_cast<int>(sdm->GetValueBySkill(SkillId::AwayMinutes)) +
                         kAwayMinutes + tddm->GetToyPercent(ToyId::AwayMinutes));
  report += "/ 미접속보상최대시간: " + ToText(awayMinutes);
  report += "/ tm.max(고양이최대 수): " + ToText(tm->max);
  for (int skill = 0; skill < SkillId::kCount; ++skill) {
    report += kSkillLabels[skill] + ToText(sdm->GetValueBySkill(skill));
  }
  report += "/ mcv.needToMakeCat(고양이초대비용/현재): " + ToText(mcv->needToMakeCat.num) +
            ToText(mcv->needToMakeCat.a);
  return report;
}

}  // namespace tovalin
