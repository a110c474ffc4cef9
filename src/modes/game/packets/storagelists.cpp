// The named storage lists of the newest shapes, another character's equipment as the player views
// it, and the account settings the server reports: whether the equipment is open to others, calls,
// the pet's auto-feeding and the homunculus's self-feeding.
#include <cstddef>
#include <cstdint>

#include "context/chatstate.h"
#include "context/companionstate.h"
#include "context/equipslotstate.h"
#include "context/idrules.h"
#include "context/viewedcharacterstate.h"
#include "core/shell/messagenumbers.h"
#include "data/msgstringtable.h"
#include "modes/game/gamemodeapi.h"
#include "modes/game/packets/dispatcher.h"
#include "modes/game/packets/itemrecords.h"
#include "modes/game/packets/storagelist.h"
#include "network/packetids.h"
#include "ui/uiwindow.h"
#include "ui/uiwindows.h"
#include "ui/windowids.h"

namespace {

using namespace itemrecords;

// ---- Storage ----

void HandleStorageNormalItemList(CGameMode&, const PacketView& p) {
  ApplyStorageList(p, {kNormal34, ReadNormalItem34, true, false});
}
void HandleStorageEquipItemList(CGameMode&, const PacketView& p) {
  ApplyStorageList(p, {kEquip41, ReadEquipItem41, true, true});
}
void HandleStorageEquipItemList2(CGameMode&, const PacketView& p) {
  ApplyStorageList(p, {kEquip67, ReadEquipItem67, true, true});
}

// ---- The equipment view ----

using EquipReader = void (*)(const PacketView&, size_t, CItemRecord&);

constexpr size_t kViewNameAt = 4;
constexpr size_t kViewJobAt = 28;
constexpr size_t kViewHeadAt = 30;
constexpr size_t kViewLookAt = 32;
constexpr size_t kViewColour2At = 40;
constexpr size_t kViewColour1At = 42;
// The header's end: the sex, or the body style and then the sex.
constexpr size_t kViewTailAt = 44;
constexpr size_t kViewHeaderBytes = 45;
constexpr size_t kBodyViewHeaderBytes = 47;

struct ViewShape {
  size_t recordSize;
  EquipReader read;
  bool bodyStyle;  // the header carries the body style before the sex
};

void StoreViewedHeader(const PacketView& p, bool bodyStyle, ViewedCharacterState& out) {
  out.m_name.assign(p.FixedText(kViewNameAt, ViewedCharacterState::kNameBytes));
  out.m_job = p.I16(kViewJobAt);
  out.m_head = p.I16(kViewHeadAt);
  for (size_t i = 0; i < out.m_lookValues.size(); ++i) out.m_lookValues[i] = p.I16(kViewLookAt + 2 * i);
  out.m_colour2 = p.I16(kViewColour2At);
  out.m_colour1 = p.I16(kViewColour1At);
  if (bodyStyle) {
    out.m_bodyStyle = p.I16(kViewTailAt);
    out.m_sex = p.U8(kViewTailAt + 2);
  } else {
    out.m_sex = p.U8(kViewTailAt);
  }
}

// The viewed window closes when open and opens when closed, so that a second look toggles it.
void ToggleViewedEquipWindow() {
  UIWindows* windows = InstanceUIWindows();
  if (windows && !windows->CloseWindowById(kWindowIdViewedEquip)) windows->CreateWindowById(kWindowIdViewedEquip);
}

void ApplyEquipmentView(const PacketView& packet, const ViewShape& shape) {
  EquipSlotState* context = ContextEquipSlots();
  if (!context) return;
  context->ResetViewedEquipSlots();
  context->ResetViewedCostumeSlots();
  const size_t header = shape.bodyStyle ? kBodyViewHeaderBytes : kViewHeaderBytes;
  // Counted from the length that arrived: a packet shorter than its header has no record.
  const size_t count = packet.Length() < header ? 0 : (packet.Length() - header) / shape.recordSize;
  CItemRecord record;
  for (size_t i = 0; i < count; ++i) {
    shape.read(packet, header + i * shape.recordSize, record);
    if (record.m_wearState == 0) continue;
    if (IdRules::IsListedFlagValue(static_cast<int32_t>(record.m_wearState))) {
      context->SetViewedCostumeItem(record);
    } else {
      context->SetViewedEquipItem(record);
    }
  }
  StoreViewedHeader(packet, shape.bodyStyle, *ContextViewedCharacter());
  ToggleViewedEquipWindow();
}

void HandleViewEquipment(CGameMode&, const PacketView& p) { ApplyEquipmentView(p, {kEquip38, ReadEquipItem38, false}); }
void HandleViewEquipment2(CGameMode&, const PacketView& p) {
  ApplyEquipmentView(p, {kEquip37, ReadEquipItem37, false});
}
void HandleViewEquipment3(CGameMode&, const PacketView& p) {
  ApplyEquipmentView(p, {kEquip41, ReadEquipItem41, false});
}
void HandleViewEquipment4(CGameMode&, const PacketView& p) {
  ApplyEquipmentView(p, {kEquip67, ReadEquipItem67, false});
}
void HandleViewEquipment5(CGameMode&, const PacketView& p) { ApplyEquipmentView(p, {kEquip67, ReadEquipItem67, true}); }

// ---- Settings ----

constexpr uint32_t kSettingColour = 0x64FFFF;
constexpr size_t kOpenFlagAt = 2;
constexpr size_t kSettingKindAt = 2;
constexpr size_t kSettingValueAt = 6;

enum SettingKind : int32_t {
  kEquipOpen = 0,
  kCallsRefused = 1,
  kPetAutoFeeding = 2,
  kHomunSelfFeeding = 3,
};

constexpr int kMsgEquipClosed = 1358;
constexpr int kMsgEquipOpen = 1359;
constexpr int kMsgCallsAllowed = 2978;
constexpr int kMsgCallsRefused = 2979;
constexpr int kMsgPetFeedingOn = 2579;
constexpr int kMsgPetFeedingOff = 2580;
constexpr int kMsgHomunFeedingOn = 3282;
constexpr int kMsgHomunFeedingOff = 3283;
constexpr int32_t kCallsRefusedValue = 1;

void SettingLine(int message) {
  if (UIWindows* windows = InstanceUIWindows()) {
    windows->OnManagerMessage(kMgrMsgChatLine, reinterpret_cast<intptr_t>(GetMsgString(message)), kSettingColour, 0, 0);
  }
}

void SetEquipOpen(ChatState& context, int32_t value) {
  context.m_chatSwitches.m_isEquipOpen = value;
  SettingLine(value != 0 ? kMsgEquipOpen : kMsgEquipClosed);
  UIWindows* windows = InstanceUIWindows();
  if (UIWindow* equip = windows ? windows->FindWindowById(kWindowIdEquip) : nullptr) {
    equip->HandleMessage(nullptr, kWndMsgRefresh, 0, 0, 0, 0);
  }
}

void HandleEquipOpenSetting(CGameMode&, const PacketView& packet) {
  if (ChatState* context = ContextChat()) SetEquipOpen(*context, packet.U8(kOpenFlagAt));
}

void HandleConfigSetting(CGameMode&, const PacketView& packet) {
  ChatState* context = ContextChat();
  if (!context) return;
  const int32_t value = packet.I32(kSettingValueAt);
  switch (packet.I32(kSettingKindAt)) {
    case kEquipOpen: SetEquipOpen(*context, value); break;
    case kCallsRefused:
      context->m_chatSwitches.m_isCallRefused = value;
      SettingLine(value == kCallsRefusedValue ? kMsgCallsRefused : kMsgCallsAllowed);
      break;
    case kPetAutoFeeding:
      ContextCompanions()->m_petAutoFeeding = value > 0 ? 1 : 0;
      SettingLine(value > 0 ? kMsgPetFeedingOn : kMsgPetFeedingOff);
      break;
    case kHomunSelfFeeding:
      ContextCompanions()->m_homunSelfFeeding = value > 0 ? 1 : 0;
      SettingLine(value > 0 ? kMsgHomunFeedingOn : kMsgHomunFeedingOff);
      break;
    default: break;
  }
}

}  // namespace

REGISTER_PACKET_HANDLER(kPacketStorageNormalItemList, HandleStorageNormalItemList);
REGISTER_PACKET_HANDLER(kPacketStorageEquipItemList, HandleStorageEquipItemList);
REGISTER_PACKET_HANDLER(kPacketStorageEquipItemList2, HandleStorageEquipItemList2);
REGISTER_PACKET_HANDLER(kPacketViewEquipment02D7, HandleViewEquipment);
REGISTER_PACKET_HANDLER(kPacketViewEquipment0859, HandleViewEquipment);
REGISTER_PACKET_HANDLER(kPacketViewEquipment2, HandleViewEquipment2);
REGISTER_PACKET_HANDLER(kPacketViewEquipment3, HandleViewEquipment3);
REGISTER_PACKET_HANDLER(kPacketViewEquipment4, HandleViewEquipment4);
REGISTER_PACKET_HANDLER(kPacketViewEquipment5, HandleViewEquipment5);
REGISTER_PACKET_HANDLER(kPacketEquipOpenSetting, HandleEquipOpenSetting);
REGISTER_PACKET_HANDLER(kPacketConfigSetting, HandleConfigSetting);
