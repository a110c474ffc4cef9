#pragma once
// The menu a skill list opens on its selected skill with a right click: the skill's description
// (window 46), and in the lists that allow it the rename box (window 55).
#include <cstdint>
#include <vector>

#include "ui/popupmenuentry.h"

class UIWindow;
struct SkillInfoRecord;

namespace skillmenu {

inline constexpr int kDescribe = 3;
inline constexpr int kRename = 14;
// The entries' texts.
inline constexpr int kMsgDescribeEntry = 322;
inline constexpr int kMsgRenameEntry = 2165;

// The entries for the selected skill (none without one) into entries, the menu opened at the pointer
// for the list's window id when there are any.
void Open(UIWindow& list, int32_t listId, const SkillInfoRecord* selected, bool renames,
          std::vector<PopupMenuEntry>& entries);

// The entry at index: the description or the rename box told the selected skill.
void Run(UIWindow& list, const std::vector<PopupMenuEntry>& entries, int index, const SkillInfoRecord* selected);

}  // namespace skillmenu
