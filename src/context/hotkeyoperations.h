#pragma once
// The hot keys and the skill tree as the data scripts lay them out (clientcontext_hotkeylayout.cpp).
#include <cstdint>

#include "context/shortcutstate.h"

class CClientContext;

// The script's key; false (and an empty record) when the script does not answer.
bool GetHotKey(const CClientContext& context, ShortcutState::HotKeyDef& out, int32_t group, int32_t index);
// The visible positions of a group; 0 when the script does not answer.
int32_t GetOriginalHotKeyListSize(const CClientContext& context, int32_t group);
// The script index of a visible position; -1 beyond the group's script size.
int32_t GetHotKeyIndex(const CClientContext& context, int32_t group, int32_t position);
// The n-th job the player's job inherits skills from (the script's two inherit tables).
int32_t GetJobInheritEntry(const CClientContext& context, int32_t n);
// Empties the tree pages and lets the skill-tree script build one page per inherited job;
// nothing changes when the script names none.
void InitSkillTreeView(CClientContext& context);
