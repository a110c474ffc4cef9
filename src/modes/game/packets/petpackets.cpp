// The pet's talk and the egg list, and the homunculus's record in its two layouts: one reader over a
// table of where each value lies, so both layouts fill the block alike.
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>

#include "actors/actormessages.h"
#include "actors/gameactor.h"
#include "context/chatstate.h"
#include "context/companionextras.h"
#include "context/companionstate.h"
#include "context/itemliststate.h"
#include "context/playeroperations.h"
#include "core/shell/messagenumbers.h"
#include "data/itemrecord.h"
#include "data/msgstringtable.h"
#include "modes/game/gamemodeapi.h"
#include "modes/game/packets/dispatcher.h"
#include "network/packetids.h"
#include "ui/uiwindow.h"
#include "ui/uiwindows.h"
#include "ui/windowids.h"
#include "world/world.h"

namespace petpackets {

// ---- The pet talks (0x01AA) ----

constexpr size_t kTalkActorAt = 2;
constexpr size_t kTalkCodeAt = 6;
constexpr int32_t kTalkEmotionKind = 2;
constexpr int32_t kTalkSubstituteKind = 1;
constexpr uint32_t kPetTalkColour = 0xFAFAFA;

void HandlePetTalk(CGameMode& mode, const PacketView& packet) {
  ChatState* context = ContextChat();
  CompanionState* companions = ContextCompanions();
  CWorld* world = GameModeWorld(mode);
  const auto id = static_cast<int32_t>(packet.U32(kTalkActorAt));
  CGameActor* pet = world ? world->FindActor(id) : nullptr;
  const int32_t code = packet.I32(kTalkCodeAt);
  // A negative code names no emotion and no line.
  if (!context || !pet || code < 0) return;
  if (code % 10 == kTalkEmotionKind) {
    pet->HandleMessage(nullptr, kActorMsgEmotion, code / 10, 0, 0, 0);
    return;
  }
  std::string talk;
  ContextGetPetTalk(code / 1000, (code / 10) % 10, (code / 100) % 10, talk);
  if (talk.empty()) return;
  std::string line;
  companions->FormatMonsterTalkLine(talk.c_str(), line, id, code % 10 != kTalkSubstituteKind);
  if (line.empty()) return;
  pet->HandleMessage(nullptr, kActorMsgShowChat, reinterpret_cast<intptr_t>(line.c_str()), 0, 0, 0);
  const bool hidden = context->m_chatSwitches.m_isTalkHidden || context->m_chatSwitches.m_isTalkHidden2;
  UIWindows* windows = InstanceUIWindows();
  if (!hidden && windows) {
    windows->OnManagerMessage(kMgrMsgChatLine, reinterpret_cast<intptr_t>(line.c_str()), kPetTalkColour, 0, 0);
  }
}

// ---- The eggs the player may hatch (0x01A6) ----

constexpr size_t kEggsAt = 4;
constexpr size_t kEggBytes = 2;
constexpr int kEggListClear = 75;
constexpr int kEggListAdd = 31;

void HandlePetEggList(CGameMode&, const PacketView& packet) {
  ItemListState* context = ContextItemLists();
  UIWindows* windows = InstanceUIWindows();
  UIWindow* list = windows ? windows->CreateWindowById(kWindowIdPetEggList) : nullptr;
  if (!context || !list) return;
  list->HandleMessage(nullptr, kEggListClear, 0, 0, 0, 0);
  const size_t count = packet.Length() > kEggsAt ? (packet.Length() - kEggsAt) / kEggBytes : 0;
  for (size_t i = 0; i < count; ++i) {
    CItemRecord egg;
    context->GetInventoryItem(egg, packet.I16(kEggsAt + i * kEggBytes));
    if (egg.GetItemNumber() == 0) continue;
    // The list takes its own copy of the inventory entry of the index.
    const std::string name = egg.GetDisplayName();
    list->HandleMessage(nullptr, kEggListAdd, reinterpret_cast<intptr_t>(name.c_str()), egg.m_index, 0, 0);
  }
  list->HandleMessage(nullptr, kWndMsgRefresh, 0, 0, 0, 0);
}

// ---- The homunculus's record (0x022E layout A, 0x0B2F layout B) ----

// Where a value lies; width 0: the layout has none.
struct HomunField {
  size_t at;
  size_t width;  // 2 or 4 bytes, signed
};

struct HomunLayout {
  HomunField accessory;
  size_t displayedAt;  // eight int16
  HomunField hp, maxHp;
  HomunField sp, maxSp;
  HomunField exp, nextExp;
  HomunField skillCounter;
  HomunField lastValue;
};

constexpr HomunLayout kHomunLayoutA{{33, 4}, 37,      {53, 2}, {55, 2}, {57, 2},
                                    {59, 2}, {61, 4}, {65, 4}, {69, 2}, {71, 2}};
constexpr HomunLayout kHomunLayoutB{{0, 0}, 33, {49, 4}, {53, 4}, {57, 2}, {59, 2}, {61, 4}, {65, 4}, {69, 2}, {71, 2}};

constexpr size_t kHomunNameAt = 2;
constexpr size_t kHomunNameBytes = 24;
constexpr size_t kHomunNameFlagAt = 26;
constexpr size_t kHomunLevelAt = 27;
constexpr size_t kHomunHungerAt = 29;
constexpr size_t kHomunIntimacyAt = 31;
constexpr size_t kHomunDisplayedCount = 8;
constexpr int kMsgHomunStarving = 1018;
constexpr uint32_t kStarvingColour = 0xFF;

int32_t ReadHomunField(const PacketView& packet, HomunField field) {
  if (field.width == 4) return packet.I32(field.at);
  return field.width == 2 ? packet.I16(field.at) : 0;
}

void RedrawBasicInfo() {
  UIWindows* windows = InstanceUIWindows();
  if (UIWindow* basic = windows ? windows->FindWindowById(kWindowIdBasicInfo) : nullptr) basic->Invalidate();
}

bool IsStarvingHunger(int32_t hunger) { return hunger == 1 || hunger == 5 || hunger == 10; }

void ReadHomunculus(const PacketView& packet, const HomunLayout& layout) {
  CompanionState* context = ContextCompanions();
  if (!context) return;
  HomunBlock& homun = context->m_homun;
  context->m_homunName = std::string(packet.FixedText(kHomunNameAt, kHomunNameBytes));
  homun.stateFlags = packet.U8(kHomunNameFlagAt);
  homun.level = packet.I16(kHomunLevelAt);
  homun.fullness = packet.I16(kHomunHungerAt);
  homun.intimacy = packet.I16(kHomunIntimacyAt);
  if (layout.accessory.width != 0) CompanionExtras.m_homunAccessory = ReadHomunField(packet, layout.accessory);
  for (size_t n = 0; n < kHomunDisplayedCount; ++n) {
    const int32_t value = packet.I16(layout.displayedAt + 2 * n);
    if (n < static_cast<size_t>(kCompanionCombatValues)) homun.combat[n] = value;
    else homun.attackDelay = value;
  }
  // Each gauge value redraws the basic information, which shows the homunculus's gauges.
  for (auto [field, into] : {std::pair{layout.hp, &homun.hp}, std::pair{layout.maxHp, &homun.maxHp},
                             std::pair{layout.sp, &homun.sp}, std::pair{layout.maxSp, &homun.maxSp},
                             std::pair{layout.exp, &homun.exp}, std::pair{layout.nextExp, &homun.nextExp}}) {
    *into = ReadHomunField(packet, field);
    RedrawBasicInfo();
  }
  CompanionExtras.m_homunSkillCounter = ReadHomunField(packet, layout.skillCounter);
  if (UIWindows* windows = InstanceUIWindows()) windows->RefreshItemWindows();
  CompanionExtras.m_homunLastValue = ReadHomunField(packet, layout.lastValue);
  UIWindows* windows = InstanceUIWindows();
  if (UIWindow* window = windows ? windows->FindWindowById(kWindowIdHomunInfo) : nullptr) {
    window->HandleMessage(nullptr, kWndMsgRefreshData, 0, 0, 0, 0);
  }
  if (IsStarvingHunger(homun.fullness) && homun.fullness != CompanionNotices.m_lastWarnedHunger) {
    if (windows) {
      windows->OnManagerMessage(kMgrMsgChatLine, reinterpret_cast<intptr_t>(GetMsgString(kMsgHomunStarving)),
                                kStarvingColour, 0, 0);
    }
    CompanionNotices.m_lastWarnedHunger = homun.fullness;
  }
}

void HandleHomunculusInfo(CGameMode&, const PacketView& packet) { ReadHomunculus(packet, kHomunLayoutA); }
void HandleHomunculusInfo2(CGameMode&, const PacketView& packet) { ReadHomunculus(packet, kHomunLayoutB); }

}  // namespace petpackets

REGISTER_PACKET_HANDLER(kPacketPetTalk, petpackets::HandlePetTalk);
REGISTER_PACKET_HANDLER(kPacketPetEggList, petpackets::HandlePetEggList);
REGISTER_PACKET_HANDLER(kPacketHomunculusInfo022E, petpackets::HandleHomunculusInfo);
REGISTER_PACKET_HANDLER(kPacketHomunculusInfo2, petpackets::HandleHomunculusInfo2);
