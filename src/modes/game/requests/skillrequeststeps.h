#pragma once
// Steps the skill requests share: the mount check, the end of a skill's use and their chat lines.
#include <cstdint>

class CGameMode;

namespace requests {

inline constexpr int kSkillChatKindUse = 10;  // the chat kind of the skill-use refusals
// The client context's skill-use values: the quick-spell skill's chosen level and its use count.
inline constexpr int32_t kQuickSpellLevelKey = 4;
inline constexpr int32_t kQuickSpellUseCountKey = 2;

// A chat line of the message in red, of the chat kind.
void SkillRefusalLine(int messageId, int chatKind);
// Ends the use of a skill: the quick-spell skill forgets its chosen level.
void EndSkillUse(int32_t skillId);
// True (and the refusal shown, the use ended) when the player rides a mount and the skill is not a
// companion's: nobody casts from the saddle.
bool SkillRefusedWhileMounted(CGameMode& mode, int32_t skillId, int chatKind);

}  // namespace requests
