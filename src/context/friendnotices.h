#pragma once
// The friend list's notices (clientcontext_friendnotices.cpp): a friend's name and online state
// change, and the current mode and the chat hear of it.
#include <cstdint>
#include <string>

class CClientContext;

// The friend of the character takes the name; an empty name removes it, after the current mode
// heard of it (mode message 176).
void UpdateFriendEntry(CClientContext& context, uint32_t charId, const std::string& name);
// Marks the friend logged in (state 0) or out and, while the notices are on, says so in the
// chat; 0 when no friend has both ids.
int32_t SetFriendOnlineState(CClientContext& context, uint32_t accountId, uint32_t charId, int32_t state);
