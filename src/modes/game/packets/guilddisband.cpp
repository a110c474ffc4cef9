// The answer to the player's disbanding of the guild, and the reason the server gives: a disbanded
// guild leaves the player's record, window and shortcut bars.
#include <cstdint>
#include <string>

#include "context/contextaccess.h"
#include "context/guildinfo.h"
#include "context/shortcutstate.h"
#include "context/skilloperations.h"
#include "core/shell/messagenumbers.h"
#include "data/msgformat.h"
#include "data/msgstringtable.h"
#include "modes/game/gamemodeapi.h"
#include "modes/game/packets/dispatcher.h"
#include "network/packetids.h"
#include "ui/uiwindows.h"
#include "ui/windowids.h"

namespace {

constexpr size_t kDisbandResultAt = 2;
constexpr size_t kDisbandReasonAt = 2;
constexpr size_t kDisbandReasonBytes = 40;
constexpr uint32_t kGuildLineColour = 0x00FFFF;
constexpr int kGuildLineKind = 4;
constexpr int kMsgGuildDisbanded = 400;
constexpr int kMsgWrongIdentification = 401;
constexpr int kMsgMembersRemain = 402;
constexpr int kMsgDisbandReason = 367;

void SayGuildLine(const char* text, int kind) {
  if (UIWindows* windows = InstanceUIWindows()) {
    windows->OnManagerMessage(kMgrMsgChatLine, reinterpret_cast<intptr_t>(text), kGuildLineColour, kind, 0);
  }
}

void HandleGuildDisbandResult(CGameMode&, const PacketView& packet) {
  switch (packet.U32(kDisbandResultAt)) {
    case 0:
      if (HasClientContext()) ContextShortcuts()->ClearGuildSkillShortcuts();
      GuildInfo.Reset();
      if (UIWindows* windows = InstanceUIWindows()) windows->CloseWindowById(kWindowIdGuildOfTab);
      SayGuildLine(GetMsgString(kMsgGuildDisbanded), kGuildLineKind);
      break;
    case 1: SayGuildLine(GetMsgString(kMsgWrongIdentification), 0); break;
    case 2: SayGuildLine(GetMsgString(kMsgMembersRemain), kGuildLineKind); break;
    default: break;
  }
}

void HandleGuildDisbandReason(CGameMode&, const PacketView& packet) {
  // The message text comes from a data file: its conversions are matched, not trusted.
  const std::string reason(packet.FixedText(kDisbandReasonAt, kDisbandReasonBytes));
  SayGuildLine(FormatMessageText(GetMsgString(kMsgDisbandReason), {reason}).c_str(), kGuildLineKind);
}

}  // namespace

REGISTER_PACKET_HANDLER(kPacketGuildDisbandResult, HandleGuildDisbandResult);
REGISTER_PACKET_HANDLER(kPacketGuildDisbandReason, HandleGuildDisbandReason);
