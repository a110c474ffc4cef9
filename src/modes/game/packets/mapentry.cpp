// Map-server entry, disconnection and map notices: a map server takes the player (the
// game mode starts anew on the context's map), the server's disconnection notice with its reason,
// the properties of a map kind, boss notices and short-lived marks on the mini map.
#include "modes/game/packets/mapentry.h"
#include "modes/game/gamemodeapi.h"
#include "modes/game/mapnoticemarks.h"

#include <cstdint>
#include <iterator>
#include <string>

#include "context/contextaccess.h"
#include "context/interfacestate.h"
#include "context/loginvalues.h"
#include "context/mapkindmarks.h"
#include "context/mapnoticestate.h"
#include "context/playeroperations.h"
#include "context/playerpacketvalues.h"
#include "context/playerstate.h"
#include "context/servertimesync.h"
#include "core/config/clientinfo.h"
#include "core/file/confinedname.h"
#include "core/shell/messagenumbers.h"
#include "core/shell/moderunner.h"
#include "core/shell/modetypes.h"
#include "core/text/textutil.h"
#include "data/msgformat.h"
#include "data/msgstringtable.h"
#include "modes/game/packets/disconnectreasons.h"
#include "modes/game/packets/dispatcher.h"
#include "modes/game/packets/mapchange.h"
#include "modes/game/packets/packedmoves.h"
#include "network/connection.h"
#include "network/packetids.h"
#include "platform/log.h"
#include "ui/uimessagebox.h"
#include "ui/uiwindows.h"
#include "world/mappropertymgr.h"
#include "world/world.h"

TempMapMarkStateData TempMapMarkState;

namespace {

// ---- 0x02EB ----
constexpr size_t kAcceptTickAt = 2;
constexpr size_t kPackedPositionAt = 6;
constexpr size_t kFontAt = 11;

void HandleMapServerAccept(CGameMode&, const PacketView& packet) {
  CClientContext* context = InstanceCClientContext();
  if (!context) return;
  LoginContextValues& login = *ContextLogin();
  // The map name came from the server (0x0071): one that would leave its folder changes nothing.
  if (!AcceptConfinedName(login.mapName, "scene")) return;
  EndReplayStageForNewMap();
  SetServerTime(*context, packet.U32(kAcceptTickAt));
  const PackedPosition cell = DecodePackedPosition(packet.Bytes(kPackedPositionAt, 3));
  ContextSetPlayerPosition(cell.x, cell.y, cell.dir);
  const uint8_t font = packet.U8(kFontAt);
  ContextPlayerPackets()->fontNumber = font;
  login.mapServerByte = font;
  const std::string scene = std::string(login.mapName) + ".rsw";
  // The mode ends after this frame; the rest of the pass still reaches it.
  CModeRunner::ChangeMode(kModeGame, scene.c_str());
  if (CKesConnection* connection = InstanceCKesConnection()) connection->SetHold(false);
}

// ---- 0x0081 ----

void HandleDisconnectNotice(CGameMode& mode, const PacketView& packet) {
  if (CKesConnection* connection = InstanceCKesConnection()) connection->Disconnect();
  const uint8_t reason = packet.U8(2);
  const DisconnectReasonRow& said = DisconnectReasonFor(reason, ClientInfo.ServiceType);
  std::string text = GetMsgString(said.message);
  if (said.withNumber) text += "(" + FormatNumberGrouped(reason, false, false) + ")";
  // The box runs frames of its own; the pass's re-entry guard keeps their passes out.
  if (UIWindows* windows = InstanceUIWindows()) {
    windows->MessageBox(text.c_str(), UIMessageBox::kKindOk, 1, 1, 0, UIMessageBox::kKoreanCaption,
                        UIMessageBox::kNoticeWidth, UIMessageBox::kNoticeHeight, 0);
  }
  SendGameModeMsg(mode, kModeMsgQuit, 0, 0, 0, 0);
}

// ---- 0x099B ----
constexpr size_t kMapKindAt = 2;
constexpr size_t kPropertyBitsAt = 4;
// Bit n of the packet's word sets property kPropertyOfBit[n].
constexpr int32_t kPropertyOfBit[] = {7, 8, 9, 15, 16, 17, 18, 19, 20, 40, 41};
constexpr int32_t kPropertyNoMiracle = 41;
constexpr int32_t kPropertyNoCostume = 20;
// The star gladiators whose miracle of sun, moon and stars does not happen here (the
// second test never holds, as no job's base job is 4226; kept, so 4239 and 4241 are told twice).
constexpr int32_t kStarGladiatorBase = 4047;
constexpr int32_t kNeverABaseJob = 4226;
constexpr int32_t kStarEmperorA = 4239;
constexpr int32_t kStarEmperorB = 4241;
constexpr int kMsgNoMiracle = 2381;
constexpr int kMsgNoCostume = 1772;
constexpr uint32_t kMapLineColour = 0xFFFF64;
constexpr size_t kWorldFlag2 = 1;
constexpr size_t kWorldFlag3 = 2;

bool IsPropertySet(const int32_t* property) { return property && *property != 0; }

void MapLine(int message) {
  if (UIWindows* windows = InstanceUIWindows()) {
    windows->OnManagerMessage(kMgrMsgChatLine, reinterpret_cast<intptr_t>(GetMsgString(message)), kMapLineColour, 0, 0);
  }
}

void HandleMapProperty(CGameMode& mode, const PacketView& packet) {
  InterfaceState* context = ContextInterface();
  if (!context) return;
  // Without the property table (a client that has none) the kind and the answer still go.
  CMapPropertyMgr* properties = InstanceCMapPropertyMgr();
  const int32_t kind = packet.I16(kMapKindAt);
  const uint32_t bits = packet.U32(kPropertyBitsAt);
  for (size_t bit = 0; properties && bit < std::size(kPropertyOfBit); ++bit) {
    properties->SetProperty(kind, kPropertyOfBit[bit], static_cast<int32_t>((bits >> bit) & 1u));
  }
  context->m_mapPropertyType = kind;
  MapNoticeState& marks = *ContextMapNotices();
  MapKindMarks& kindMarks = *ContextMapKindMarks();
  kindMarks.ResetMark();
  marks.property16Mark = marks.property17Mark = marks.property18Mark = 0;
  if (IsPropertySet(context->GetMapProperty15())) kindMarks.m_mark = 1;
  if (IsPropertySet(context->GetMapProperty16())) marks.property16Mark = 1;
  if (IsPropertySet(context->GetMapProperty17())) marks.property17Mark = 1;
  if (IsPropertySet(context->GetMapProperty18())) marks.property18Mark = 1;
  if (CWorld* world = GameModeWorld(mode)) {
    if (IsPropertySet(context->GetMapProperty9())) world->m_mapRuleFlags[kWorldFlag2] = 1;
    if (IsPropertySet(context->GetCurrentMapProperty())) world->m_mapRuleFlags[kWorldFlag3] = 1;
  }
  const auto property = [&](int32_t number) { return properties ? properties->GetProperty(kind, number) : nullptr; };
  if (!IsPropertySet(property(kPropertyNoMiracle))) {
    const int32_t displayJob = ContextPlayer()->GetPlayerDisplayJob();

    const int32_t baseJob = GetBaseJobId(displayJob);
    if (baseJob == kStarGladiatorBase) MapLine(kMsgNoMiracle);
    if (baseJob == kNeverABaseJob) MapLine(kMsgNoMiracle);
    if (displayJob == kStarEmperorA || displayJob == kStarEmperorB) MapLine(kMsgNoMiracle);
  }
  if (IsPropertySet(property(kPropertyNoCostume))) MapLine(kMsgNoCostume);
  // The answer is the id alone, as long as the packet list says.
  uint8_t answer[16] = {};
  const int length = CConnection::GetPacketLength(kPacketAnswer099B);
  if (length < 2 || static_cast<size_t>(length) > sizeof(answer)) return;
  StoreLE16(answer, kPacketAnswer099B);
  if (CKesConnection* connection = InstanceCKesConnection()) connection->SendPacket(length, answer);
}

// ---- 0x0293 ----
constexpr size_t kBossNameAt = 19;
constexpr size_t kBossNameBytes = 51;
constexpr uint32_t kBossLineColour = 0xFFFFFF;
constexpr int kMsgNoBoss = 1223;
constexpr int kMsgBossShown = 1225;
constexpr int kMsgBossArrives = 1224;
constexpr int kMsgBossArrivesShortly = 1261;

void BossLine(const std::string& text) {
  UIWindows* windows = InstanceUIWindows();
  if (!windows) return;
  windows->OnManagerMessage(kMgrMsgShowChatWindow, 0, 0, 0, 0);
  const intptr_t line = reinterpret_cast<intptr_t>(text.c_str());
  windows->OnManagerMessage(kMgrMsgChatLine, line, kBossLineColour, 0, 0);
  windows->OnManagerMessage(kMgrMsgChatLine2, line, kBossLineColour, 0, 0);
}

void HandleBossInfo(CGameMode& mode, const PacketView& packet) {
  GameModeMapNotices(mode).m_bossX = -1;
  GameModeMapNotices(mode).m_bossY = -1;
  const uint8_t kind = packet.U8(2);
  if (kind > 3) return;
  if (kind == 0) {
    BossLine(GetMsgString(kMsgNoBoss));
    return;
  }
  const std::string name(packet.FixedText(kBossNameAt, kBossNameBytes));
  if (kind == 1 || kind == 2) {
    GameModeMapNotices(mode).m_bossX = packet.I32(3);
    GameModeMapNotices(mode).m_bossY = packet.I32(7);
    if (kind == 1) return;
    BossLine(FormatMessageText(GetMsgString(kMsgBossShown), {name}));
    return;
  }
  const int hours = packet.U16(11);
  const int minutes = packet.U16(13);
  if (hours > 0) {
    BossLine(FormatMessageText(GetMsgString(kMsgBossArrives), {name, hours, minutes}));
  } else if (minutes == 1) {
    BossLine(FormatMessageText(GetMsgString(kMsgBossArrivesShortly), {name}));
  } else {
    BossLine(FormatMessageText(GetMsgString(kMsgBossArrives), {name, 0, minutes}));
  }
}

// ---- 0x09C1 ----
void HandleTempMapMark(CGameMode&, const PacketView& packet) {
  TempMapMark& mark = TempMapMarkState.marks[packet.U32(2)];
  mark.updatesLeft = TempMapMarkStateData::kUpdates;
  mark.x = packet.I16(6);
  mark.y = packet.I16(8);
}

}  // namespace

REGISTER_PACKET_HANDLER(kPacketMapServerAccept, HandleMapServerAccept);
REGISTER_PACKET_HANDLER(kPacketDisconnectNotice, HandleDisconnectNotice);
REGISTER_PACKET_HANDLER(kPacketMapProperty, HandleMapProperty);
REGISTER_PACKET_HANDLER(kPacketBossInfo, HandleBossInfo);
REGISTER_PACKET_HANDLER(kPacketTempMapMark, HandleTempMapMark);
