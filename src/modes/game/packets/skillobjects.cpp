// Skills the server hands the player outside the skill tree and the ground skill objects it names:
// the spell-choice list, a one-off skill from an item, the places where skills or items do not
// work, a trap that springs and a text over a ground object.
#include <cstdint>
#include <string>

#include "actors/actormessages.h"
#include "context/socialstate.h"
#include "core/shell/gamerequestids.h"
#include "core/shell/messagenumbers.h"
#include "data/msgstringtable.h"
#include "data/skillinforecord.h"
#include "effects/classes/skill.h"
#include "modes/game/gamemodeapi.h"
#include "modes/game/packets/dispatcher.h"
#include "modes/game/packets/resultnotices.h"
#include "modes/game/usewaitstate.h"
#include "network/packetids.h"
#include "ui/uiwindow.h"
#include "ui/uiwindows.h"
#include "ui/windowids.h"
#include "world/world.h"

namespace {

constexpr size_t kSpellListKindAt = 4;
constexpr size_t kSpellListIdsAt = 8;
constexpr size_t kSpellListIdBytes = 2;
// The spell list window takes the list's kind, then its skills one by one.
constexpr int kSpellListWndMsgKind = 27;

constexpr size_t kItemSkillIdAt = 2;
constexpr size_t kItemSkillTypeAt = 4;
constexpr size_t kItemSkillLevelAt = 8;
constexpr size_t kItemSkillSpAt = 10;
constexpr size_t kItemSkillRangeAt = 12;
constexpr size_t kItemSkillUpgradableAt = 38;
// The mode's use starts as though the player had chosen the skill from a list.
constexpr intptr_t kItemSkillChosen = 1;

constexpr size_t kNotUsableKindAt = 2;
constexpr int kNotUsableLineKind = 0;
// The item-use kind ends the item use the player is waiting on.
constexpr int16_t kNotUsableItemKind = 3;
constexpr ResultNotice kNotUsableRows[] = {
    {0, 500, 0x0000FF},                    // no teleport here
    {1, 501, 0xFFFF00},                    // this place cannot be memorized
    {2, 1334, 0xFFFF00},                   // the skill does not work here
    {kNotUsableItemKind, 1335, 0xFFFF00},  // the item does not work here
};

constexpr size_t kSkillObjectKeyAt = 2;
constexpr size_t kSkillObjectTextAt = 6;
constexpr size_t kSkillObjectTextBytes = 21;
// The traps: the ground objects whose drawn job has a sprung look.
constexpr int32_t kFirstTrapJob = 139;
constexpr int32_t kLastTrapJob = 153;
// A trap switches once to its sprung look.

void HandleSpellChoiceList(CGameMode&, const PacketView& packet) {
  const size_t count = packet.Length() < kSpellListIdsAt ? 0 : (packet.Length() - kSpellListIdsAt) / kSpellListIdBytes;
  UIWindows* windows = InstanceUIWindows();
  if (count == 0 || !windows) return;
  // The list that is open takes the new skills; only a missing one is made.
  UIWindow* list = windows->FindWindowById(kWindowIdSpellList);
  if (!list) list = windows->CreateWindowById(kWindowIdSpellList);
  if (!list) return;
  list->HandleMessage(nullptr, kSpellListWndMsgKind, static_cast<intptr_t>(packet.U32(kSpellListKindAt)), 0, 0, 0);
  for (size_t n = 0; n < count; ++n) {
    list->HandleMessage(nullptr, kWndMsgAddEntry, packet.I16(kSpellListIdsAt + n * kSpellListIdBytes), 0, 0, 0);
  }
}

void HandleItemSkill(CGameMode& mode, const PacketView& packet) {
  SkillInfoRecord record;
  record.known = 1;
  record.id = packet.U16(kItemSkillIdAt);
  record.type = static_cast<int32_t>(packet.U32(kItemSkillTypeAt));
  record.level = packet.I16(kItemSkillLevelAt);
  record.spCost = packet.I16(kItemSkillSpAt);
  record.upgradable = packet.U8(kItemSkillUpgradableAt);
  record.range = packet.I16(kItemSkillRangeAt);
  record.name = GetSkillIdNameOf(record);
  if (SocialState* context = ContextSocial()) context->UpsertKeyedEntry(record);
  SendGameModeMsg(mode, kReqUseSkillFromList, reinterpret_cast<intptr_t>(&record), record.level, kItemSkillChosen, 0);
}

void HandleNotUsableHere(CGameMode& mode, const PacketView& packet) {
  const int16_t kind = packet.I16(kNotUsableKindAt);
  const ResultNotice* row = FindResultNotice(kNotUsableRows, kind);
  if (!row) return;
  if (kind == kNotUsableItemKind) GameModeUseWait(mode).m_isItemUsePending = 0;
  UIWindows* windows = InstanceUIWindows();
  if (!windows) return;
  const auto text = reinterpret_cast<intptr_t>(GetMsgString(row->message));
  windows->OnManagerMessage(kMgrMsgChatLine, text, row->colour, kNotUsableLineKind, 0);
  windows->OnManagerMessage(kMgrMsgChatLine2, text, row->colour, kNotUsableLineKind, 0);
}

CSkill* FindSkillObject(CGameMode& mode, const PacketView& packet) {
  CWorld* world = GameModeWorld(mode);
  return world ? world->FindSkill(packet.U32(kSkillObjectKeyAt)) : nullptr;
}

void HandleTrapState(CGameMode& mode, const PacketView& packet) {
  CSkill* trap = FindSkillObject(mode, packet);
  if (trap && trap->m_job >= kFirstTrapJob && trap->m_job <= kLastTrapJob) {
    trap->HandleMessage(nullptr, kObjectMsgGroundUnitReveal, 0, 0, 0, 0);
  }
}

void HandleSkillObjectText(CGameMode& mode, const PacketView& packet) {
  CSkill* object = FindSkillObject(mode, packet);
  if (!object) return;
  const std::string text(packet.FixedText(kSkillObjectTextAt, kSkillObjectTextBytes));
  object->HandleMessage(nullptr, kActorMsgShowChat, reinterpret_cast<intptr_t>(text.c_str()), 0, 0, 0);
}

}  // namespace

REGISTER_PACKET_HANDLER(kPacketSpellChoiceList, HandleSpellChoiceList);
REGISTER_PACKET_HANDLER(kPacketItemSkill, HandleItemSkill);
REGISTER_PACKET_HANDLER(kPacketNotUsableHere, HandleNotUsableHere);
REGISTER_PACKET_HANDLER(kPacketTrapState, HandleTrapState);
REGISTER_PACKET_HANDLER(kPacketSkillObjectText, HandleSkillObjectText);
