#pragma once

// The wording and the range of each tactic setting.

#include <array>
#include <string>
#include <string_view>

#include "model/solo_role.h"

namespace battle {

inline constexpr auto kPriorityTexts = std::to_array<std::string_view>({
    "优先级：高",
    "优先级：中",
    "优先级：低",
    "优先级：从不",
});

inline constexpr auto kAttackTacticTexts = std::to_array<std::string_view>({
    "优先攻击随机敌人",
    "优先攻击当前生命值最低的敌人",
    "优先攻击当前生命百分比最低的敌人",
    "优先攻击当前血量最高的敌人",
    "优先攻击最大生命值最高的敌人",
});

inline constexpr auto kHealTacticTexts = std::to_array<std::string_view>({
    "优先治疗随随机友军目标",
    "优先治疗当前生命值最低的友军目标",
    "优先治疗敌方仇恨目标（无仇恨目标则随机）",
    "优先治疗自己",
    "优先治疗最大生命值最高的友军目标",
    "优先治疗当前生命百分比低的友军目标",
    "优先治疗当前生命+护盾值最低的友军目标",
});

/// The highest threshold of a skill's cast condition; 0 when it has none.
int ConditionMaximum(const model::SoloRole& role, const model::SoloSkill& skill);
/// What the cast condition means at `threshold`.
std::string ConditionText(const model::SoloRole& role, const model::SoloSkill& skill,
                          int threshold);

}  // namespace battle
