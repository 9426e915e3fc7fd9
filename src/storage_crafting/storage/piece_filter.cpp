/*
 * Names the affix families that can be searched for and tests pieces against a filter.
 * AffixCatalogue turns the position of a text into a type and class, and BelongsTo compares these
 * with an affix's row in the game tables. Matches combines the simple limits with the affix
 * conditions, and Apply and SearchWarehouses rest on it. The stored lists are not changed, because
 * the search works on a joined copy.
 */
#include "storage_crafting/storage/piece_filter.h"

#include <fmt/core.h>

#include <algorithm>

#include "model/affix_value.h"
#include "storage_crafting/storage/part_lists.h"

namespace storage {
namespace {

std::vector<std::string> SuitTexts() {
  const auto& suits = core::Game().SuitList;
  return {fmt::format("免疫流血 0/{0}", suits.at(0).SuitCondition),
          fmt::format("免疫中毒 0/{0}", suits.at(1).SuitCondition),
          fmt::format("免疫灼烧 0/{0}", suits.at(2).SuitCondition)};
}

/// By affix type, then by class.
std::vector<std::vector<std::string>> FamilyTexts() {
  // Positions carry meaning: the outer index is the affix type and the inner one the class, both
  // from 0. "免疫中毒" is second in the third list, so it stands for type 2, class 1. A text inserted
  // in the middle would shift the class of those after it.
  return {
      {"力量 +XX",
       "智慧 +XX",
       "敏捷 +XX",
       "技巧 +XX",
       "体力 +XX",
       "近战攻击 +XX",
       "命中 +XX",
       "速度 +XX",
       "暴击 +XX",
       "暴击伤害 +XX%",
       "护甲 +XX",
       "抗性 +XX",
       "闪避 XX",
       "吸收率 +XX%",
       "吸血 +XX",
       "最大生命值 +XX",
       "生命回复速度 +XX点/秒",
       "最大魔法值 +XX",
       "魔法回复速度 +XX点/秒",
       "远程攻击 +XX",
       "野外移动速度 +XX",
       "该装备的基础攻击 +XX%",
       "状态的持续时间 +XX%",
       "状态效果 +XX%",
       "暴击抗性 +XX%",
       "每场战斗中可以复活一次，并回复最大生命值。"},
      {"力量 +XX%", "智慧 +XX%", "敏捷 +XX%", "技巧 +XX%", "体力 +XX%", "近战攻击 +XX%",
       "命中 +XX%", "速度 +XX%", "最大生命值 +XX%", "最大魔法值 +XX%", "护甲 +XX%", "抗性 +XX%",
       "闪避 +XX%", "远程攻击 +XX%"},
      {"免疫流血", "免疫中毒", "免疫灼烧", "战斗开始时可以直接拥有 XX%的行动进度"},
      SuitTexts(),
      {"XX技能 触发状态效果的概率 +XX%", "XX技能 触发的状态效果 +XX%", "XX技能 的魔力消耗 +XX%",
       "XX技能 造成的伤害额外 +XX%", "XX技能 触发的状态效果可以扩散至其他目标",
       "XX技能 变为群体技能", "XX技能 的基础暴击率 +XX%", "XX技能 可以连续释放 XX次",
       "XX技能 的前摇时间降低 XX", "<color=orange>XX技能 将对自身施加 XX 状态</color>"},
      {"对单体技能命中目标造成流血效果，每秒造成技巧xXX%点伤害，持续3秒"},
  };
}

bool BelongsTo(const core::Affix& affix, const AffixFamily& family) {
  // A skill modifier's class also names its skill, and the search is for any skill.
  const bool of_skill = model::KindOf(affix) == model::AffixKind::SkillModifier;
  // The last digit is the kind of modifier, so class 34 counts as 4 and matches the fifth text of
  // its list, whatever the skill.
  const int affix_class = of_skill ? affix.AffixClass % 10 : affix.AffixClass;
  return affix.AffixType == family.type && affix_class == family.affix_class;
}

bool Satisfies(const model::SoloEquipment& piece, const AffixCondition& condition) {
  // A condition without a family is unused and lets the piece pass, whatever its least level.
  if (!condition.family) return true;
  return std::ranges::any_of(model::FilledAffixes(piece.PointList), [&](const auto& affix) {
    // Level and family must be met by the same affix; a high affix of another family does not help
    // a low one.
    return affix.PointLevel >= condition.least_level &&
           BelongsTo(core::Game().AffixList.at(affix.PointId), *condition.family);
  });
}

}  // namespace

std::vector<AffixFamily> AffixCatalogue() {
  std::vector<AffixFamily> catalogue;
  int type = 0;
  for (const auto& texts : FamilyTexts()) {
    int affix_class = 0;
    for (const std::string& text : texts) catalogue.push_back({type, affix_class++, text});
    ++type;
  }
  return catalogue;
}

bool PieceFilter::Matches(const model::SoloEquipment& piece) const {
  if (equipid != kAnyTemplate && piece.ID != equipid) return false;
  // The range is tested first because the quality is an index into the five flags. A quality of 5
  // or more does not match.
  if (piece.PinZhi >= kQualityCount || !pinzhi[piece.PinZhi]) return false;
  if (piece.CP < cp || piece.EquipmentLevel < level) return false;
  // Conditions are tested one by one, so a single affix may satisfy two of them.
  return std::ranges::all_of(conditions,
                             [&](const auto& condition) { return Satisfies(piece, condition); });
}

model::PieceList PieceFilter::Apply(model::PieceList pieces) const {
  // Erases from the function's own copy and keeps the order of what remains.
  std::erase_if(pieces, [this](const model::PiecePtr& piece) { return !Matches(*piece); });
  return pieces;
}

model::PieceList PieceFilter::SearchWarehouses() const {
  using enum model::PartKind;
  return Apply(StoredPieces({Arms, Head, Body, Hand, Foot, Necklace, Ring}));
}

}  // namespace storage
