#pragma once
// The switch commands of the chat, one row each (chatswitches.tsv, generated into
// chatswitchdata.cpp): the command flips its switch in the switch's own width, brings the chat
// window up unless it is quiet, prints its on or off text and lets an open graphics settings window
// re-read the switches. What a command does besides is its "also" action, which runs at three
// points: before the flip (it may stop the command), after the flip and after the printing.
#include <cstdint>
#include <span>

#include "context/chatcommandswitch.h"

class CGameMode;

// The colour of the switches' lines, unless a row names its own.
inline constexpr uint32_t kChatSwitchColour = 0x64FFFF;

// A command word: a text, or (text null) the text of a message number.
struct ChatSwitchWord {
  const char* text;
  int32_t message;
};

// What a switch prints: a message number, a text, or (0 and null) nothing.
struct ChatSwitchText {
  int32_t message;
  const char* text;
};

enum class ChatSwitchKind : uint8_t {
  kFlip,     // the switch pattern
  kCycle,    // the value steps 0, 1, 2, 3, 0 and nothing is printed
  kMapOnly,  // only the command-option map lists it; no command flips it
};

enum class ChatSwitchPhase : uint8_t { kGate, kFlipped, kPrinted };

struct ChatSwitchRow;

// One run of a switch command, as the also actions see it.
struct ChatSwitchRun {
  CGameMode& mode;
  const ChatSwitchRow& row;
  ChatCommandSwitch value;
  int32_t newValue = 0;
  // Set by a gate: the command ends here.
  bool stop = false;
  // Set after the flip: the action printed (or showed) instead of the on or off text.
  bool printed = false;
};

using ChatSwitchAlso = void (*)(ChatSwitchPhase phase, ChatSwitchRun& run);

struct ChatSwitchRow {
  int32_t id;
  ChatSwitchKind kind;
  std::span<const ChatSwitchWord> words;
  // Where the switch is; nothing when its owner does not exist (no sound manager, no map).
  ChatCommandSwitch (*resolve)(CGameMode* mode);
  ChatSwitchText on;
  ChatSwitchText off;
  uint32_t colour;
  bool registry;
  bool quiet;
  bool refresh;
  ChatSwitchAlso also;
};

extern const std::span<const ChatSwitchRow> kChatSwitchRows;

// Runs a switch command: its also action's gate, the flip (or step), the chat window brought up,
// the on or off text, the graphics settings window told.
void RunChatSwitch(CGameMode& mode, const ChatSwitchRow& row);
// The row of a command id; null when the id is no switch.
const ChatSwitchRow* FindChatSwitchRow(int32_t id);
// The switch of a command id (registry or not); nothing for an id without one.
ChatCommandSwitch FindChatSwitch(int32_t id, CGameMode* mode);
// A switch of the chat commands is on; off when there is none.
bool IsChatSwitchOn(int32_t id);
// Sets a flip switch as the settings window does: the new value and what the command does besides
// after its flip, with no gate and no chat line. Nothing without the switch or its owner.
void SetChatSwitchQuietly(CGameMode* mode, int32_t id, int32_t value);
