#pragma once

#include <cstdint>
#include <string_view>

namespace battle {

class Fighter;

/// Something that has just happened to a fighter and is worth showing.
struct Cue {
  enum class Kind {
    Skill,   ///< It uses the skill `name`; `number` is the sound.
    Strike,  ///< It strikes at `other`.
    Mend,    ///< It heals or shields `other`.
    Miss,
    Hurt,  ///< `number` is the amount, here and below.
    CriticalHurt,
    Heal,
    Shield,
  };

  Kind kind;
  const Fighter* fighter;
  std::int64_t number = 0;
  std::string_view name = {};
  const Fighter* other = nullptr;
};

}  // namespace battle
