// The server's answer to the last whisper sent: the own line when it was delivered, else why it
// was not. Answers to the automatic greetings of a burst show no line.
#include <cstdint>
#include <string>

#include "context/mapservicestate.h"
#include "context/playerstate.h"
#include "context/socialstate.h"
#include "context/textrules.h"
#include "core/shell/messagenumbers.h"
#include "data/msgstringtable.h"
#include "data/whisperblockmgr.h"
#include "modes/game/gamemode.h"
#include "modes/game/whisperstate.h"
#include "ui/uiwindows.h"

namespace {

constexpr int32_t kWhisperDelivered = 0;
constexpr int32_t kWhisperNoSuchName = 1;
constexpr int32_t kWhisperRefusedByName = 2;
constexpr int32_t kWhisperRefusingAll = 3;
constexpr int kMsgNoSuchCharacter = 148;
constexpr int kMsgRefusesWhispers = 149;
constexpr int kMsgRefusesAllWhispers = 150;
constexpr uint32_t kWhisperWindowColour = 0x7800;
constexpr uint32_t kWhisperLineColour = 0xFFFF;
constexpr intptr_t kWhisperLineKind = 2;

bool IsWhisperTargetListed(const SocialState& social, const std::string& target) {
  const CWhisperBlockMgr* blocks = InstanceCWhisperBlockMgr();
  return (blocks && blocks->IsBlocked(target)) || social.IsNameInSharedList(target);
}

// "[ To name (code) ] : text" for a name the player blocks or shares a list with, else
// "( To name (code) : text".
std::string DeliveredWhisperLine(const SocialState& social, const std::string& target, uint32_t characterId,
                                 const std::string& text) {
  std::string code;
  TextRules::FormatIdCode(code, characterId);
  if (IsWhisperTargetListed(social, target)) return "[ To " + target + " (" + code + ") ] : " + text;
  return "( To " + target + " (" + code + ") : " + text;
}

void AddWhisperResultLine(const std::string& line, const char* name) {
  if (UIWindows* windows = InstanceUIWindows()) {
    windows->OnManagerMessage(kMgrMsgChatLine, reinterpret_cast<intptr_t>(line.c_str()), kWhisperLineColour,
                              kWhisperLineKind, reinterpret_cast<intptr_t>(name));
  }
}

}  // namespace

void CGameMode::OnWhisperResult(int32_t result, uint32_t characterId) {
  const PlayerState* player = ContextPlayer();
  if (!player) return;
  const SocialState& social = *ContextSocial();
  const std::string& target = GameModeWhispers(*this).m_lastWhisperTarget;
  UIWindows* windows = InstanceUIWindows();
  const bool logging = ContextMapServices()->m_isChatAutoSaveOn != 0;
  if (result == kWhisperDelivered) {
    const std::string own = player->GetCharacterName() + " : " + GameModeWhispers(*this).m_lastWhisperText;
    if (windows &&
        windows->OnWhisper(target.c_str(), own.c_str(), kWhisperWindowColour, static_cast<int32_t>(characterId))) {
      return;
    }
    const std::string line =
        DeliveredWhisperLine(social, target, characterId, GameModeWhispers(*this).m_lastWhisperText);
    if (GameModeWhispers(*this).m_whisperBurstCount > 0) {
      --GameModeWhispers(*this).m_whisperBurstCount;
    } else {
      if (windows) windows->OnManagerMessage(kMgrMsgShowChatWindow, 0, 0, 0, 0);
      AddWhisperResultLine(line, target.c_str());
    }
    if (logging) AppendChatLogLine(line.c_str());
    return;
  }
  const int message = result == kWhisperRefusedByName ? kMsgRefusesWhispers
                      : result == kWhisperRefusingAll ? kMsgRefusesAllWhispers
                                                      : kMsgNoSuchCharacter;
  const std::string line = "(" + target + ")" + GetMsgString(message);
  if (result == kWhisperNoSuchName && GameModeWhispers(*this).m_whisperBurstCount > 0) {
    --GameModeWhispers(*this).m_whisperBurstCount;
    return;
  }
  AddWhisperResultLine(line, nullptr);
  const bool known = result >= kWhisperNoSuchName && result <= kWhisperRefusingAll;
  if (!known && logging) AppendChatLogLine(line.c_str());
}
