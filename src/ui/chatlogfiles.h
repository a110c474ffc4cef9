#pragma once
// The chat logs: plain-text copies of a chat box's rows in the "Chat" folder below the start folder,
// named from texts other players or the player chose (tab titles, whisper partners, chat-room
// titles). One naming routine serves all three; a name that cannot be one file of the folder saves
// nothing, and a log is always a new file: one that exists is never overwritten, nor a link followed.
#include <string>
#include <vector>

#include "platform/files.h"

enum class ChatLogKind {
  kChatTab,   // "Chat_<name>.txt", then "Chat_<name>_001.txt", …
  kWhisper,   // "<name>.txt", then "<name>001.txt", …
  kChatRoom,  // as whispers
};

// The stem of the log names for the text, or empty when the text makes none. Tab titles and
// whisper partners with control bytes, or that stay no plain file name once made safe ("..", a
// separator), make none; a chat room's control bytes become '_' as its other unsafe bytes do.
std::string ChatLogStem(ChatLogKind kind, const std::string& name);
// The first free log name for the text in the folder, or empty when it makes none or the path
// would outgrow the 2,047 bytes of its buffer.
std::string ChatLogPathIn(const std::string& folder, const std::string& name,
                          ChatLogKind kind = ChatLogKind::kChatRoom);
// "<start folder>/Chat", made when missing; empty when it cannot be made.
std::string ChatLogFolder();
// "<start folder>/Whisper", made when missing; empty when it cannot be made.
std::string WhisperLogFolder();
// The rows, each followed by CR LF, into a new file of the first free name; the path written, or
// empty when the name makes none (logged) or no file could be made.
std::string WriteChatLog(const std::string& folder, ChatLogKind kind, const std::string& name,
                         const std::vector<std::string>& rows,
                         plat::NewFileAccess access = plat::NewFileAccess::kShared);
// Opens the chat window and shows "<path> is Saved." in green there.
void AnnounceSavedChatLog(const std::string& path);
