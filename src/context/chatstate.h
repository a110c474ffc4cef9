#pragma once
// Chat: the command tables and the option script's commands, the macros, the whisper options, the
// chat modes and switches, the emotion hot keys and the names the chat window waits for.
#include <cstdint>
#include <deque>
#include <set>
#include <string>
#include <vector>

#include "context/achievementprogress.h"
#include "context/chatcommandswitch.h"
#include "context/chatswitchstate.h"

// One spelling of a chat command: the text (a literal or a copy the context keeps) and the command
// id; id 3 is an unknown command, 0 ordinary chat.
struct ChatCommandEntry {
  const char* text = nullptr;
  int32_t id = 0;
};

// A window that an Alt shortcut opens: its name and the key letter.
struct WindowNameKey {
  const char* name = nullptr;
  int32_t key = 0;
};

// The three arguments a chat command line gives, owned by the caller and passed in empty.
struct ChatCommandArgs {
  std::string arg1;
  std::string arg2;
  std::string arg3;
};

struct ChatState {
  // The command option list: the chat commands the option script registered, in registration
  // order, each with its own copy of the text, its command id and its switch (in the switch's
  // width). The command list window reads it.
  struct ChatCommandOption {
    std::string text;
    int32_t id = 0;
    ChatCommandSwitch value;
  };
  std::vector<ChatCommandOption> m_chatCommandOptions;
  // The chat commands' switches that nobody else keeps (chatswitchstate.h).
  ChatSwitchState m_chatSwitches;
  // What the window manager reads: the whisper options (the friend options window sets them), the
  // flag bytes of hot-key sets 0 and 1, the hot keys of the script's original
  // list with their enable bytes, the small per-key values (key 5: 1 or more locks the hot keys;
  // key 10: the active hot-key set), the flag that hot key 135 flips and the login flag.
  static constexpr int kChatMacroCount = 10;  // the emotion texts Alt+1 to Alt+0 say
  int32_t m_isShowWhisperWnd = 0;
  int32_t m_isShowWhisperWnd_Friend = 0;
  int32_t m_isPlayWhisperOpenSound = 0;
  int32_t m_chatMode = 0;
  uint8_t m_groupChatFlag = 0;
  uint8_t m_isBattleChatOn = 0;  // plain chat lines go as battlefield chat ("/battlechat")
  uint8_t m_isAutoReplyOn = 0;   // the away auto-reply ("/automsg"): repeated whispers pass
  static constexpr int32_t kUnknownCommand = 3;
  std::vector<ChatCommandEntry> m_chatCommandTable;  // sorted by text
  std::vector<ChatCommandEntry> m_shortChatCommands;
  std::vector<WindowNameKey> m_windowNameKeys;
  std::vector<const char*> m_altKeyTexts;
  std::deque<std::string> m_chatCommandTexts;  // the message texts the table took, kept as copies
  // The texts of the emotion hot keys 0 to 9 (BuildEmotionCommands) and their copy as the account's
  // web document last gave them (empty until one is loaded).
  std::vector<std::string> m_emotionHotkeys;
  std::vector<std::string> m_loadedEmotionHotkeys;
  void AddPendingNameId(uint32_t id) { m_pendingNameIds.insert(id); }
  std::set<uint32_t> m_pendingNameIds;

  void AddChatCommand(const std::string& text, int32_t id, ChatCommandSwitch value);
  // The first entry registered for exactly that text; null when there is none.
  const ChatCommandOption* FindChatCommand(const std::string& text) const;
  void BuildChatCommandTable();
  // The id of a command word; 3 when the table has none.
  int32_t LookupChatCommand(const char* word) const;
  // Tells a typed line's command and arguments: -1, a byte offset where a message text begins, or
  // 0 for ordinary chat (see the command rows).
  int32_t ParseChatCommand(const char* line, int32_t& commandId, ChatCommandArgs& args);
  void BuildEmotionCommands();
  // A name that came for a pending id goes to the chat window and the whisper windows.
  void ResolvePendingName(uint32_t id, const char* name);
  // Whether the account's document should carry the texts: no copy yet, or a text differs from it.
  bool IsEmotionHotkeyChanged() const;

  void Reset() { *this = ChatState(); }
};

// The context's own, null before the context is made (contextaccess.cpp); for code that needs no
// more of the context.
ChatState* ContextChat();
