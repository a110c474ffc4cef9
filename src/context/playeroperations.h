#pragma once
// The context's player, chat and option operations for code that needs no more of the context;
// each calls the one context's own (contextaccess.cpp), which must be made.
#include <cstdint>
#include <span>
#include <string>

#include "context/chatstate.h"
#include "context/shortcutstate.h"

// The player's cell and direction as the map server placed it (kept in m_login for the next
// game mode).
void ContextSetPlayerPosition(int32_t x, int32_t y, int32_t direction);
void ContextRefreshVitalsDisplay();
// Queries answered by the data scripts, each with its fallback: an option's value (the default
// when the script answers -1 or "-1"), a title's text (empty), the pets' data.
int32_t ContextGetOptionValue(const char* name, int32_t defaultValue);
// Sends the pending shortcut notice (0x0B11) when entry 2 of the instant values is set, and
// clears the entry.
void ContextSendPendingShortcutPacket();
void ContextResetCachedIds(int first, int second, int third);
// Whether the emotion script takes the line's first word (lower-cased) as an emotion, which it
// then requests itself; false for a null or empty line without asking it.
bool ContextReqEmotionByMsgStr(const char* text);
// Records a ban of the actor of that game id and appends it to the log; nothing without such an
// actor in the current world.
void ContextAddChatBanRecord(int32_t targetId, uint32_t minutes);
// The script's key; false (and an empty record) when the script does not answer.
bool ContextGetHotKey(ShortcutState::HotKeyDef& out, int32_t group, int32_t index);
// The visible positions of a group; 0 when the script does not answer.
int32_t ContextGetOriginalHotKeyListSize(int32_t group);
// Removes the target's last record when the shortening covers its minutes, rewrites the log and
// tells the outcome in a message box.
void ContextRemoveChatBanRecord(int32_t targetId, uint32_t minutes);
// A pet's line for its job, hunger state and situation; empty when the table has none.
void ContextGetPetTalk(int32_t petJob, int32_t hungerState, int32_t situation, std::string& out);
// Stored (m_snap.m_noticeValue, which recordings carry) and shown by the equipment window; its
// answer when it is open, else the value.
int32_t ContextSetNoticeValue(int32_t value);
// A title's text; empty when the scripts have none.
std::string ContextGetTitleString(int32_t titleId);
// The option's default as the data scripts give it; the fallback when they answer -1.
int32_t ContextGetDefaultOptionValue(const char* name, int32_t defaultValue);
// The achievement's reward title added to the earned titles; -1 without one or when earned.
int32_t ContextAddTitleFromAchievement(int32_t id);
// Flag 1 starts the board of the 88-byte record unless one is listed; any other flag stops the
// listed one.
void ContextShowRankingBoard(int32_t flag, std::span<const uint8_t> record);
// The player's job as its look changed; the item and status windows redraw.
void ContextSetViewValue(int32_t job);
// The character lists of a new login empty.
void ContextResetCharacterLists();
// Keeps the shadow, cursor and number sprites loaded; the cursors and numbers are read at full
// size whatever the sprite mode.
void ContextReloadCommonSprites();
// The manner-word and map-name tables of the service.
void ContextLoadMannerAndMapNames();
// The player's own bans on the actor's account; -1 without such an actor in the current world.
int32_t ContextCountChatBansOnActor(int32_t targetId);
