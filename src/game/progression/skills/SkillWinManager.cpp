/*
 * Connects the widgets of the skill page to the skill data. A tap on a row opens its description,
 * while the single level-up button buys the skill that LevelUpCheck names. A purchase takes the
 * points, plays the effects, raises the level and then refreshes the dots, the button and the
 * locks, which are all read back from the data. The rows, icons and descriptions are indexed by
 * skill id, so each list needs an entry for every skill.
 */
#include "game/progression/skills/SkillWinManager.h"

#include <cmath>

#include "base/Format.h"
#include "engine/draw/Particles.h"
#include "engine/motion/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/foundation/money/MoneyCalVal.h"
#include "game/foundation/save/GameSaveLoad.h"
#include "game/foundation/sound/SoundClick.h"
#include "game/foundation/text/StringManager.h"
#include "game/progression/skills/SkillDataManager.h"
#include "game/progression/skills/SkillViews.h"

namespace tovalin {

void SkillWinManager::OnCreate() {
  const auto closeInfo = [this] { ShowInfo(kNoInfo); };
  winCloseInfo->onClick.Add(closeInfo);
  levelUpBtn->onClick.Add([this] { LevelUp(); });
  for (int skill = 0; skill < SkillId::kCount; ++skill) {
    skillBlankList[skill]->icon->picture = iconImg[skill];
    skillBlankList[skill]->infoBtn->onClick.Add([this, skill] {
      ShowInfo(skill);
      sc->ClickSound(AudioClipType::Click_Close_Window);
    });
    infoBlankList[skill]->btn->onClick.Add(closeInfo);
  }
}

void SkillWinManager::OnEnable() {
  CheckClickable();
  CheckLockedOrNot();
  ShowInfo(kNoInfo);
}

bool SkillWinManager::CanAfford() const { return gsl->data.point >= sdm->NeedCost(); }

void SkillWinManager::Setting() {
  directoryAlert->SetActive(CanAfford());
  if (CanAfford()) catAlert->SetActive(true);
}

bool SkillWinManager::CheckClickable() {
  // At least, not equal: the cost answered for an empty skill list is higher still and also counts
  // as maxed.
  const bool isMaxed = sdm->NeedCost() >= SkillDataManager::kCostWhenMaxed;
  levelUpBtn->interactable = !isMaxed && CanAfford();
  levelUpNeedText->SetText(Format("<sprite=5> {0}", sdm->NeedCost()));
  levelUpNeedText->SetActive(!isMaxed);
  levelupBtnTexts[0]->SetActive(!isMaxed);
  levelupBtnTexts[1]->SetActive(isMaxed);
  for (int skill = 0; skill < sdm->GetSkillListCount(); ++skill) {
    skillBlankList[skill]->skillLevel->SetText(Format("Lv. {0}", sdm->GetSkillLevel(skill)));
  }
  return levelUpBtn->interactable;
}

void SkillWinManager::CheckLockedOrNot() {
  for (int skill = 0; skill < sdm->GetSkillListCount(); ++skill) {
    // A skill's description can be opened only from level 1 on.
    const bool isLocked = sdm->GetSkillLevel(skill) < 1;
    skillBlankList[skill]->locked->SetActive(isLocked);
    skillBlankList[skill]->infoBtn->interactable = !isLocked;
  }
}

void SkillWinManager::LevelUp() {
  const int skill = sdm->LevelUpCheck();
  // The button rests when the points are short, but a second tap may come before it does.
  if (skill == SkillDataManager::kNoSkill || !CanAfford()) return;
  ShowInfo(kNoInfo);
  sc->ClickSound(AudioClipType::Effect_Possitive);

  // The price must be read before sdm->LevelUp, which passes the turn on. For the first level of
  // the first skill it is 3; read afterwards, it would be the 2 of the next skill.
  moneyCalVal->SetPoint(gsl->data.point - sdm->NeedCost());
  skillBlankList[skill]->anim->Restart("LevelUp");
  particle->object().SetWorldPosition(skillBlankList[skill]->WorldPosition());
  particle->Restart();

  sdm->LevelUp(skill);
  // Comes after sdm->LevelUp, which has by then recomputed the skill's value.
  moneyCalVal->ChangeValueBySkill(skill);
  gsl->SaveGameData();  // The level is stored already; so must its price be.
  Setting();
  CheckClickable();
  CheckLockedOrNot();
}

void SkillWinManager::ShowInfo(int slotNum) {
  // kNoInfo is let through on purpose: it matches no row, so the loop closes every description.
  if (slotNum >= SkillId::kCount) return;
  for (int skill = 0; skill < SkillId::kCount; ++skill) {
    // A second tap on the row whose description is open closes it.
    const bool opens = skill == slotNum && !infoBlankList[skill]->object().activeSelf();
    if (opens) SetinfoBlank(skill);
    infoBlankList[skill]->SetActive(opens);
  }
}

void SkillWinManager::SetinfoBlank(int i) {
  // LetterMoney at level 5 gives 248.832, which is shown as 248.8.
  const float toOneDecimal = std::round(sdm->SetAndGetSkillNum(i, /*forUI=*/true) * 10) / 10;
  const std::string& description = gsl->stringManager->GetLang(Format("SkillDesc{0}", i));
  // The translated description is itself the pattern that the number is put into.
  infoBlankList[i]->text->SetText(Format(description, toOneDecimal));
}

void SkillWinManager::SetinfoBlankList() {
  for (int skill = 0; skill < SkillId::kCount; ++skill) SetinfoBlank(skill);
}

void SkillWinManager::ChangeText() {
  StringManager& sm = *gsl->stringManager;
  // The keys must stay in the order of the slots in texts, since i only counts along.
  for (int i = 0; const char* key : {"Skill", "SkillDesc", "LevelUp", "Developing"}) {
    texts[i++]->SetText(sm.GetLang(key));
  }
  for (int skill = 0; skill < SkillId::kCount; ++skill) {
    skillBlankList[skill]->skillName->SetText(sm.GetLang(Format("SkillTitle{0}", skill)));
  }
}

}  // namespace tovalin
