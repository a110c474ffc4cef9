// The guild window's tabs (60 to 66) show what the map server sends about the guild: any guild
// packets (member lists of hundreds of members with names of any bytes and no zero, unknown position
// ids, relations, skills, expelled members, the guild's summary) go through the game mode's packet
// table into the guild data and the open tab, together with castle ids of any value, and any
// sequence of tab openings, clicks, right clicks, wheel notches, menu and list choices, refreshes
// and draws works on them. Whatever they hold, the member tab's selection and first row stay inside
// its list, and the castle menu acts only on a castle its list shows.
//
// The input is read as: a count of castle ids, them, then one byte per step; a packet step takes a
// packet choice and its body after its byte.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "actors/player.h"
#include "context/guildinfo.h"
#include "context/guildrights.h"
#include "core/lebytes.h"
#include "core/shell/messagenumbers.h"
#include "fuzz_quiet.h"
#include "modes/game/gamemode.h"
#include "modes/game/packets/dispatcher.h"
#include "network/packetids.h"
#include "network/packetlengthtable.h"
#include "ui/uiwindowmgr.h"
#include "ui/windowids.h"
#include "windows/social/agitwnds.h"
#include "windows/social/guildinfownd.h"
#include "windows/social/guildmemberwnd.h"
#include "world/world.h"

namespace {

constexpr int kGuildFuzzMostSteps = 96;
constexpr uint8_t kGuildFuzzMostCastles = 24;
constexpr int kGuildFuzzTabCount = 7;
constexpr uint32_t kGuildFuzzPlayerId = 2000001;

// The packets about the guild that reach its windows.
constexpr uint16_t kGuildFuzzPackets[] = {
    kPacketGuildRelationList,    kPacketGuildInfoPage,        kPacketGuildEmblem,
    kPacketGuildMemberList,      kPacketGuildMemberPositions, kPacketGuildMemberLeft,
    kPacketGuildPositionList,    kPacketGuildSkillList,       kPacketGuildExpelledList,
    kPacketGuildPositionNames,   kPacketGuildAffiliation,     kPacketGuildMemberOnline,
    kPacketGuildNotice,          kPacketGuildPositionChanges, kPacketGuildMemberJoined,
    kPacketGuildRelationRemoved, kPacketGuildRelationAdded,   kPacketGuildInfo,
    kPacketGuildMemberOnline2,   kPacketGuildMemberExpelled,  kPacketGuildInfoPage2,
    kPacketGuildMemberList2,     kPacketGuildExpelledList2,   kPacketGuildMemberList3,
    kPacketGuildMemberJoined3,   kPacketGuildDisbandResult,   kPacketGuildMemberExpelled2,
    kPacketGuildMemberLeft2};
constexpr size_t kGuildFuzzPacketCount = sizeof(kGuildFuzzPackets) / sizeof(kGuildFuzzPackets[0]);

class QuietGuildFuzzMode final : public CGameMode {
 public:
  intptr_t HandleMessage(int, intptr_t, intptr_t, intptr_t, intptr_t) override { return 0; }
};

const CPacketLengthTable& GuildFuzzLengths() {
  static const CPacketLengthTable table;
  return table;
}

// One guild packet: the choice byte, then for a variable packet a 16-bit body length (a member
// list long enough for hundreds of members), then the body's bytes from the input (zeros past its
// end). The packet is framed as the table says, so the handler's checks are the ones that count.
void FeedGuildPacket(CGameMode& mode, LEReader& in) {
  uint8_t choice = 0;
  if (!in.U8(choice)) return;
  const uint16_t id = kGuildFuzzPackets[choice % kGuildFuzzPacketCount];
  const auto [kind, length] = GuildFuzzLengths().Lookup(id);
  std::vector<uint8_t> packet;
  if (kind == CPacketLengthTable::kFixed) {
    packet.assign(static_cast<size_t>(std::max(length, 2)), 0);
  } else {
    uint16_t body = 0;
    if (!in.U16(body)) return;
    packet.assign(std::min<size_t>(size_t{4} + body, 0xFFFF), 0);
    StoreLE16(packet.data() + 2, static_cast<uint16_t>(packet.size()));
  }
  StoreLE16(packet.data(), id);
  const size_t from = kind == CPacketLengthTable::kFixed ? 2 : 4;
  for (size_t at = from; at < packet.size(); ++at) {
    uint8_t byte = 0;
    if (!in.U8(byte)) break;
    packet[at] = byte;
  }
  DispatchStoredPacket(mode, packet.data(), packet.size());
}

UIWindow* OpenGuildTab(UIWindowMgr& manager) {
  for (int k = 0; k < kGuildFuzzTabCount; ++k) {
    if (UIWindow* tab = manager.FindWindowById(kWindowIdGuildFirst + k)) return tab;
  }
  return nullptr;
}

void ActOnGuildTab(UIWindow& tab, uint8_t action, uint8_t value) {
  const int x = value + (action & 0x80 ? 128 : 0);
  const int y = value + (action & 0x40 ? 64 : 0);
  switch (action % 12) {
    case 0: tab.OnLButtonDown(x, y); break;
    case 1:
      tab.OnRButtonDown(x, y);
      tab.OnRButtonUp(x, y);
      break;
    case 2: tab.OnMouseWheel(action & 0x20 ? 120 : -120); break;
    case 3: tab.HandleMessage(nullptr, kWndMsgMenuChosen, value % 8, 0, 0, 0); break;
    case 4: tab.HandleMessage(nullptr, kWndMsgEntryPicked, static_cast<int8_t>(value), 0, 0, 0); break;
    case 5: tab.HandleMessage(nullptr, kWndMsgContextMenu, 0, 0, 0, 0); break;
    case 6: tab.HandleMessage(nullptr, kWndMsgRefresh, 0, 0, 0, 0); break;
    case 7: tab.HandleMessage(nullptr, UIGuildMemberManageWnd::kMsgMembersMoved, 0, 0, 0, 0); break;
    case 8: tab.HandleMessage(nullptr, UIListBoxAgit::kMsgShowMenu, x, y, 0, 0); break;
    case 9: tab.HandleMessage(nullptr, kWndMsgScrollVertical, static_cast<int8_t>(value), 0, 0, 0); break;
    case 10: tab.OnProcess(); break;
    default: tab.OnDraw(); break;
  }
}

// The member tab's rows stay inside its list; the castle menu names a castle of the guild or none.
bool GuildTabHolds(UIWindow& tab) {
  if (auto* members = dynamic_cast<UIGuildMemberManageWnd*>(&tab)) {
    const int count = static_cast<int>(members->Members().size());
    if (members->Selected() < -1 || members->Selected() >= count) return false;
    if (members->FirstRow() < 0 || (members->FirstRow() > 0 && members->FirstRow() >= count)) return false;
  }
  if (auto* info = dynamic_cast<UIGuildInfoManageWnd*>(&tab); info && info->CastleMenu() && info->CastleList()) {
    const int32_t castle = info->CastleMenu()->CastleId();
    bool listed = castle == 0;
    for (int row = 0; row < static_cast<int>(info->CastleList()->GetRows().size()); ++row) {
      listed = listed || info->CastleList()->CastleIdOfRow(row) == castle;
    }
    if (!listed) return false;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  SilenceMessageBoxes();
  UIWindowMgr* manager = InstanceUIWindowMgr();
  if (!manager) return 0;
  GuildInfo.Reset();
  GuildRights.Reset();
  QuietGuildFuzzMode mode;
  mode.SetWorld(std::make_unique<CWorld>());
  auto* player = new CPlayer();
  player->m_gid = kGuildFuzzPlayerId;
  mode.GetWorld()->m_objectList.push_back(player);
  mode.GetWorld()->m_player = player;
  LEReader in(data, size);
  uint8_t castles = 0;
  if (in.U8(castles)) {
    for (uint8_t c = 0; c < castles % kGuildFuzzMostCastles; ++c) {
      uint32_t id = 0;
      if (!in.U32(id)) break;
      GuildInfo.agitIds.push_back(static_cast<int32_t>(id));
    }
  }
  manager->SetScreenSize(800, 600);
  uint8_t step = 0;
  for (int n = 0; n < kGuildFuzzMostSteps && in.U8(step); ++n) {
    if ((step & 0xE0) == 0xE0) {
      FeedGuildPacket(mode, in);
    } else if ((step & 0xE0) == 0xC0) {
      // Another tab, as the labels switch them: the open one goes first.
      for (int k = 0; k < kGuildFuzzTabCount; ++k) manager->CloseWindowById(kWindowIdGuildFirst + k);
      GuildRights.Set(step & 0x10 ? 0xFF : step & 0x0F);
      manager->CreateWindowById(kWindowIdGuildFirst + step % kGuildFuzzTabCount);
    } else if (UIWindow* tab = OpenGuildTab(*manager)) {
      uint8_t value = 0;
      if (!in.U8(value)) break;
      ActOnGuildTab(*tab, step, value);
    }
    if (UIWindow* tab = OpenGuildTab(*manager); tab && !GuildTabHolds(*tab)) __builtin_trap();
  }
  manager->RemoveAllWindows();
  GuildInfo.Reset();
  GuildRights.Reset();
  return 0;
}
