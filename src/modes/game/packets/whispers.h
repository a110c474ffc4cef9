#pragma once
// The whispers other characters send: the chat window's line by who the sender is, the sender's
// whisper window when one shows it, the balloon of a flagged sender and the away reply (the text
// of the auto-reply window, CharacterDialogs).
#include <cstdint>
#include <string>

class CGameMode;

// One whisper: the sender's code number (0: none), name, text and whether the server flags the
// sender (a flagged sender is shown even when blocked, and in the balloon).
void HandleWhisper(CGameMode& mode, uint32_t code, const std::string& name, std::string text, bool flagged);
