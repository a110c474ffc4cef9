#pragma once
// The chat bans the player ordered, over the context's record of them (m_chatBans) and the actors
// of the current world it names (clientcontext_chatban.cpp).
#include <cstdint>

class CClientContext;

// Appends the records of "ProhibitionLog.gd" in the current folder (the start-up reset).
void ReadProhibitionLogAtSetup(CClientContext& context);
// Records a ban of the actor of that game id and appends it to the log; nothing without such an
// actor in the current world.
void AddChatBanRecord(CClientContext& context, int32_t targetId, uint32_t minutes);
// Removes the target's last record when the shortening covers its minutes, rewrites the log and
// tells the outcome in a message box.
void RemoveChatBanRecord(CClientContext& context, int32_t targetId, uint32_t minutes);
// The player's own bans on the actor's account; -1 without such an actor in the current world.
int32_t CountChatBansOnActor(CClientContext& context, int32_t targetId);
// The player's own bans on characters of that name.
int32_t CountChatBansByName(const CClientContext& context, const char* targetName);
// Rewrites "ProhibitionLog.gd" (a count of 0 when there is no record) and "ProhibitionLog.txt".
void SaveChatBanLog(const CClientContext& context);
