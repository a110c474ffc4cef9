#pragma once
// The pop-up menu of a party member, as the messenger's party list and the member's small card both
// offer it: the commands (the menu hands the chosen one back to its owner) and their captions.
#include <cstdint>
#include <string>
#include <vector>

#include "context/partymemberrecord.h"
#include "ui/popupmenuentry.h"

namespace partymenu {

inline constexpr int32_t kExpel = 0;
inline constexpr int32_t kInvite = 5;
inline constexpr int32_t kWhisper = 7;
inline constexpr int32_t kLeave = 9;
inline constexpr int32_t kDelete = 19;
inline constexpr int32_t kDelegate = 43;
inline constexpr int32_t kMail = 58;
inline constexpr int32_t kAddCard = 60;
inline constexpr int32_t kRemoveCard = 61;

// The command's caption from the message table; empty for a command without one (the invite line
// is worded with the friend's name by its owner).
std::string Caption(int32_t command);
// The command's line, with its caption, at the end of the menu.
void Add(std::vector<PopupMenuEntry>& menu, int32_t command);
// A member's own lines: mail, then leave on the player's own line, else whisper and, for the
// party's leader, expel and delegate.
void AddMemberLines(std::vector<PopupMenuEntry>& menu, bool ownLine, bool leader);
// The whisper command: a whisper window to the member, its subtitle naming a friend or a guild
// member, with the member's id code (nothing without a window manager).
void OpenWhisper(const CPartyMemberRecord& member);

}  // namespace partymenu
