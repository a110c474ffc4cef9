// The refusal of a skill the player tried (0x0110): the held casting pose is let go and the cause
// says why, as the rows of skillfailures.tsv; the block of status values as chat lines (0x0214);
// and the skills of the spell list window (0x01CD).
#include <cstdint>
#include <string>

#include "actors/actormessages.h"
#include "actors/gameactor.h"
#include "actors/player.h"
#include "context/chatstate.h"
#include "core/shell/messagenumbers.h"
#include "data/itemrecord.h"
#include "data/msgformat.h"
#include "data/msgstringtable.h"
#include "data/skillinforecord.h"
#include "modes/game/gamemodeapi.h"
#include "modes/game/packets/chatnoticeline.h"
#include "modes/game/packets/dispatcher.h"
#include "modes/game/packets/skillfailures.h"
#include "modes/game/requestgatestate.h"
#include "network/packetids.h"
#include "platform/log.h"
#include "ui/uiwindow.h"
#include "ui/uiwindows.h"
#include "ui/windowids.h"
#include "world/world.h"

// Named apart: the unity build compiles the folder's files together.
namespace skillfailure {

constexpr int32_t kRefusalLineKind = 10;
constexpr uint8_t kSkillSpecificCause = 0;
constexpr int32_t kEndedEffects[] = {735, 736, 737, 738};
constexpr size_t kSpellCount = 7;
constexpr size_t kFirstSpellAt = 2;
constexpr size_t kSpellBytes = 4;

void Line(const std::string& text, uint32_t colour, int32_t kind) {
  UIWindows* windows = InstanceUIWindows();
  if (windows && !text.empty()) {
    windows->OnManagerMessage(kMgrMsgChatLine, reinterpret_cast<intptr_t>(text.c_str()), colour, kind, 0);
  }
}

std::string ItemName(uint32_t itemNumber, bool identified) {
  CItemRecord item;
  item.SetItemNumber(static_cast<int32_t>(itemNumber));
  item.m_isIdentified = identified ? 1 : 0;
  return item.GetDisplayName();
}

struct Refusal {
  int32_t skill;
  int32_t detail;
  uint32_t itemNumber;
};

// The line of one message of the row; empty when there is none to show.
std::string LineOf(const SkillFailureRow& row, int32_t message, const Refusal& r) {
  const char* text = GetMsgString(message);
  switch (row.form) {
    case SkillFailureForm::kPlain: return text;
    case SkillFailureForm::kSkill: return FormatMessageText(text, {GetSkillName(r.skill)});
    case SkillFailureForm::kDetailSkill: return FormatMessageText(text, {GetSkillName(r.detail)});
    case SkillFailureForm::kDetail: return FormatMessageText(text, {r.detail});
    case SkillFailureForm::kItemCount: return FormatMessageText(text, {ItemName(r.itemNumber, false), r.detail});
    case SkillFailureForm::kItemName: return FormatMessageText(text, {ItemName(r.itemNumber, true)});
    case SkillFailureForm::kDetailMessage: break;
  }
  return {};
}

void Say(const SkillFailureRow& row, const Refusal& r) {
  if (row.form == SkillFailureForm::kDetailMessage) {
    // The server names the message; one the table does not hold would read "NO MSG".
    if (r.detail < 0 || r.detail >= kMsgStringCount) {
      plat::LogWarning("skill refusal names message %d, which the table does not hold", r.detail);
      return;
    }
    Line(GetMsgString(r.detail), kRefusalColour, kRefusalLineKind);
    return;
  }
  for (int32_t message : row.messages) {
    if (message != 0) Line(LineOf(row, message, r), kRefusalColour, kRefusalLineKind);
  }
}

void HandleSkillFailed(CGameMode& mode, const PacketView& p) {
  CWorld* world = GameModeWorld(mode);
  CGameActor* player = world ? world->m_player : nullptr;
  if (player) player->m_isMotionFrozen = 0;
  if (p.U8(12) != 0) return;
  const uint8_t cause = p.U8(13);
  const Refusal r{p.U16(2), p.I32(4), p.U32(8)};
  UIWindows* windows = InstanceUIWindows();
  if (cause == kSkillSpecificCause && windows) windows->OnManagerMessage(kMgrMsgShowChatWindow, 0, 0, 0, 0);
  const SkillFailureRow* row = SkillFailureFor(cause, r.skill, r.detail);
  if (!row) return;
  if (row->also == SkillFailureAlso::kEmotion) GameModeRequestGates(mode).m_isEmotionPending = 0;
  if (row->also == SkillFailureAlso::kEffects && player) {
    for (int32_t effect : kEndedEffects) player->HandleMessage(nullptr, kEffectMsgValue, effect, 0, 0, 0);
  }
  const ChatState* context = ContextChat();
  const bool switchOn = context && context->m_chatSwitches.m_isSkillFailShown != 0;
  if (row->onlyWithSwitch && !switchOn) return;
  Say(*row, r);
}

// ---- 0x0214 ----
constexpr uint32_t kStatLineA = 0xFFFF;
constexpr uint32_t kStatLineB = 0xFF37;

void HandleStatInfo(CGameMode&, const PacketView& p) {
  auto stat = [&p](int i) { return static_cast<int>(p.U8(static_cast<size_t>(2 + i))); };
  auto word = [&p](size_t at) { return static_cast<int>(p.I16(at)); };
  Line(FormatMessageText("             STR=%3d      AGI=%3d      VIT=%3d      INT=%3d      DEX=%3d      LUK=%d",
                         {stat(0), stat(2), stat(4), stat(6), stat(8), stat(10)}),
       kStatLineA, 0);
  Line(FormatMessageText("standard STR=%3d      AGI=%3d      VIT=%3d      INT=%3d      DEX=%3d      LUK=%2d",
                         {stat(1), stat(3), stat(5), stat(7), stat(9), stat(11)}),
       kStatLineB, 0);
  Line(FormatMessageText("    attPower=%3d    refiningPow=%3d    MAXmatPow=%3d    MINmatPower=%3d       ASPD=%3d",
                         {word(14), word(16), word(18), word(20), word(38)}),
       kStatLineA, 0);
  Line(FormatMessageText("itemdefPow=%3d     plusdefPow=%3d    mdefPower=%3d    plusmdefPow=%3d    plusASPD=%3d",
                         {word(22), word(24), word(26), word(28), word(40)}),
       kStatLineB, 0);
  Line(FormatMessageText("hitSuccessVal=%3d    avoidSuccessVal=%3d    plusAvoidSuccessValue=%3d",
                         {word(30), word(32), word(34)}),
       kStatLineA, 0);
}

// ---- 0x01CD ----
void HandleAutoSpellList(CGameMode&, const PacketView& p) {
  uint32_t spells[kSpellCount] = {};
  bool any = false;
  for (size_t i = 0; i < kSpellCount; ++i) {
    spells[i] = p.U32(kFirstSpellAt + i * kSpellBytes);
    any = any || spells[i] != 0;
  }
  UIWindows* windows = InstanceUIWindows();
  if (!any || !windows) return;
  UIWindow* list = windows->CreateWindowById(kWindowIdSpellList);
  if (!list) return;
  for (uint32_t spell : spells) {
    if (spell != 0) list->HandleMessage(nullptr, kWndMsgAddEntry, static_cast<intptr_t>(spell), 0, 0, 0);
  }
}

}  // namespace skillfailure

REGISTER_PACKET_HANDLER(kPacketSkillFailed, skillfailure::HandleSkillFailed);
REGISTER_PACKET_HANDLER(kPacketStatInfo, skillfailure::HandleStatInfo);
REGISTER_PACKET_HANDLER(kPacketAutoSpellList, skillfailure::HandleAutoSpellList);
