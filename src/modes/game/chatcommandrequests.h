#pragma once
// The chat commands that only post one game-mode request: with no value, with a fixed value, or
// with argument 1 as a text. The command families' files share these actions.
#include <cstdint>
#include <string>

#include "context/chatstate.h"
#include "modes/game/gamemodeapi.h"

namespace chatcommands {

// A text as a request's argument: the request reads it while it runs, the caller keeps it.
inline intptr_t TextArg(const std::string& text) { return reinterpret_cast<intptr_t>(text.c_str()); }
inline intptr_t TextArg(const char* text) { return reinterpret_cast<intptr_t>(text); }

template <int Request>
void RunRequest(CGameMode& mode, const ChatCommandArgs&) {
  SendGameModeMsg(mode, Request, 0, 0, 0, 0);
}

template <int Request, int Value>
void RunRequestWithValue(CGameMode& mode, const ChatCommandArgs&) {
  SendGameModeMsg(mode, Request, Value, 0, 0, 0);
}

template <int Request>
void RunRequestWithText(CGameMode& mode, const ChatCommandArgs& args) {
  SendGameModeMsg(mode, Request, TextArg(args.arg1), 0, 0, 0);
}

}  // namespace chatcommands
