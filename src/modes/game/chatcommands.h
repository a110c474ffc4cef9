#pragma once
// The chat commands by id (0 to 249): each command family registers the actions of its ids from
// its own file; an id without an action does nothing. The game mode's chat input runs them.
#include <cstdint>
#include <initializer_list>
#include <string>

class CGameMode;
struct ChatCommandArgs;

using ChatCommandAction = void (*)(CGameMode& mode, const ChatCommandArgs& args);

struct ChatCommandRow {
  int32_t id;
  ChatCommandAction run;
};

inline constexpr int32_t kChatCommandCount = 250;
// The ids the chat input knows by number.
inline constexpr int32_t kChatCommandPlainLine = 0;
inline constexpr int32_t kChatCommandWrong = 3;
inline constexpr int32_t kChatCommandWho = 6;
inline constexpr int32_t kChatCommandRoomLine = 50;

// Registers the rows (ids outside 0..249 are refused; a null action empties its id); answers how
// many were taken.
int RegisterChatCommands(std::initializer_list<ChatCommandRow> rows);
// The action of an id, or null.
ChatCommandAction FindChatCommandAction(int32_t id);

#define REGISTER_CHAT_COMMANDS(family, ...) \
  [[maybe_unused]] static const int kChatCommands##family = RegisterChatCommands(__VA_ARGS__)
