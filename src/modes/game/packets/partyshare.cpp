// Small notices of no larger family: the party's experience-share option, an NPC's number prompt
// and illustration, the marks the server sets on the mini-map, the answer to quitting, conduct
// points and the designation notices of the star-gladiator job class.
#include <cstddef>
#include <cstdint>
#include <string>

#include "actors/gameactor.h"
#include "actors/player.h"
#include "context/appearancequeries.h"
#include "context/partystate.h"
#include "context/playerstate.h"
#include "context/windownotices.h"
#include "core/file/safefilename.h"
#include "core/shell/gamerequestids.h"
#include "core/shell/messagenumbers.h"
#include "core/sound/soundmgr.h"
#include "data/itemrecord.h"
#include "data/msgformat.h"
#include "data/msgstringtable.h"
#include "modes/game/compassmarks.h"
#include "modes/game/gamemodeapi.h"
#include "modes/game/noticeballoons.h"
#include "modes/game/packets/chatnoticeline.h"
#include "modes/game/packets/dispatcher.h"
#include "modes/game/packets/resultnotices.h"
#include "network/connection.h"
#include "network/packetids.h"
#include "platform/clock.h"
#include "platform/log.h"
#include "ui/controls/balloontext.h"
#include "ui/uiwindow.h"
#include "ui/uiwindows.h"
#include "ui/windowids.h"
#include "world/world.h"

namespace partyshare {

// ---- 0x0101: the party's experience share ----

constexpr size_t kShareOptionAt = 2;
constexpr uint32_t kShareColour = 0x00FFFF;
constexpr intptr_t kShareLineKind = 11;
constexpr int kMsgPartySettings = 291;
constexpr int kMsgExpSharing = 292;
constexpr int kMsgEachTakes = 287;
constexpr int kMsgEvenShare = 288;
constexpr int kMsgCannotChangeSettings = 373;
constexpr uint32_t kShareCannotChange = 2;

void HandlePartyShareOption(CGameMode&, const PacketView& packet) {
  const uint32_t option = packet.U32(kShareOptionAt);
  if (PartyState* party = ContextParty()) party->m_expShareOption = static_cast<int32_t>(option);
  IContextWindowNotices& windows = ContextWindowNotices();
  if (windows.IsWindowOpen(kWindowIdPartySetting)) windows.Tell(kWindowIdPartySetting, kWndMsgRefresh, 0);
  windows.ManagerMessage(kMgrMsgShowChatWindow, 0, 0, 0);
  if (option == kShareCannotChange) {
    ChatNoticeLine(GetMsgString(kMsgCannotChangeSettings), kShareColour, kShareLineKind);
    return;
  }
  if (option > 1) return;
  const std::string line = std::string(GetMsgString(kMsgPartySettings)) + " - " + GetMsgString(kMsgExpSharing) + " : " +
                           GetMsgString(option == 0 ? kMsgEachTakes : kMsgEvenShare);
  ChatNoticeLine(line, kShareColour, kShareLineKind);
}

// ---- 0x0142: an NPC's number prompt ----

constexpr size_t kPromptNpcAt = 2;

void HandleNpcNumberPrompt(CGameMode& mode, const PacketView& packet) {
  const uint32_t npc = packet.U32(kPromptNpcAt);
  CWorld* world = GameModeWorld(mode);
  if (!world || !world->FindActor(static_cast<int32_t>(npc))) return;
  UIWindows* windows = InstanceUIWindows();
  if (UIWindow* prompt = windows ? windows->CreateWindowById(kWindowIdNpcEditDialog) : nullptr) {
    prompt->HandleMessage(nullptr, kWndMsgOwnerActor, static_cast<intptr_t>(npc), 0, 0, 0);
  }
}

// ---- 0x0145, 0x01B3: an NPC's illustration ----

constexpr size_t kIllustNameAt = 2;
constexpr size_t kIllustShortName = 16;
constexpr size_t kIllustLongName = 64;
constexpr uint8_t kIllustNoPlace = 255;

void ShowIllustration(CGameMode& mode, const PacketView& packet, size_t nameBytes) {
  const std::string name(packet.FixedText(kIllustNameAt, nameBytes));
  const uint8_t place = packet.U8(kIllustNameAt + nameBytes);
  const intptr_t position = place == kIllustNoPlace ? -1 : place;
  // The name becomes a file name under the illustration folder: one that could leave it (a path,
  // "..") is refused. Taking the illustration down needs no name.
  if (position != -1 && !IsPlainFileName(name)) {
    plat::LogInfo("illustration \"%s\" is no plain file name: not shown", name.c_str());
    return;
  }
  SendGameModeMsg(mode, kReqShowIllustration, reinterpret_cast<intptr_t>(name.c_str()), position);
}

void HandleIllustration(CGameMode& mode, const PacketView& packet) { ShowIllustration(mode, packet, kIllustShortName); }
void HandleIllustration2(CGameMode& mode, const PacketView& packet) { ShowIllustration(mode, packet, kIllustLongName); }

// ---- 0x0144: a mark on the mini-map ----

constexpr size_t kMarkTypeAt = 6;
constexpr size_t kMarkXAt = 10;
constexpr size_t kMarkYAt = 14;
constexpr size_t kMarkIdAt = 18;
constexpr size_t kMarkColourAt = 19;
constexpr uint32_t kMarkTimed = 0;
constexpr uint32_t kMarkRemove = 2;
constexpr uint32_t kMarkOpaque = 0xFF000000;

void HandleMiniMapMark(CGameMode& mode, const PacketView& packet) {
  const uint32_t type = packet.U32(kMarkTypeAt);
  const int32_t id = packet.U8(kMarkIdAt);
  if (type == kMarkRemove) {
    GameModeCompassMarks(mode).RemoveCompassMark(id);
    return;
  }
  CompassMark& mark = GameModeCompassMarks(mode).m_compassMarks[id];
  mark.x = packet.I32(kMarkXAt);
  mark.y = packet.I32(kMarkYAt);
  mark.keep = type == kMarkTimed ? 0 : 1;
  mark.color = packet.U32(kMarkColourAt) | kMarkOpaque;
  mark.created = timeGetTime();
}

// ---- 0x018B: the answer to quitting ----

constexpr size_t kQuitResultAt = 2;
constexpr int kMsgCannotQuitNow = 502;
constexpr uint32_t kCannotQuitColour = 0x0000FF;

void HandleQuitAnswer(CGameMode& mode, const PacketView& packet) {
  switch (packet.I16(kQuitResultAt)) {
    case 0:
      if (CKesConnection* connection = InstanceCKesConnection()) connection->Disconnect();
      SendGameModeMsg(mode, kModeMsgQuit);
      break;
    case 1: ChatNoticeLine(GetMsgString(kMsgCannotQuitNow), kCannotQuitColour); break;
    default: break;
  }
}

// ---- 0x014A, 0x014B: conduct points ----

constexpr size_t kConductResultAt = 2;
constexpr size_t kConductKindAt = 2;
constexpr size_t kConductSenderAt = 3;
constexpr size_t kConductSenderBytes = 24;
constexpr uint32_t kConductSentColour = 0xFFFF00;
constexpr uint32_t kChatBanColour = 0x00FFFF;
constexpr int kMsgConductReceived = 387;

constexpr ResultNotice kConductNotices[] = {
    {0, 854, kConductSentColour}, {3, 830, kChatBanColour}, {4, 833, kChatBanColour}};

void HandleConductResult(CGameMode&, const PacketView& packet) {
  const uint32_t result = packet.U32(kConductResultAt);
  if (const ResultNotice* notice = FindResultNotice(kConductNotices, result)) {
    ChatNoticeLine(GetMsgString(notice->message), notice->colour);
  }
}

void HandleConductReceived(CGameMode&, const PacketView& packet) {
  if (packet.U8(kConductKindAt) != 0) return;
  const std::string sender(packet.FixedText(kConductSenderAt, kConductSenderBytes));
  ChatNoticeLine(FormatMessageText(GetMsgString(kMsgConductReceived), {sender}), kConductSentColour);
}

// ---- 0x020E: designation notices ----

constexpr size_t kDesignationNameAt = 2;
constexpr size_t kDesignationNameBytes = 24;
constexpr size_t kDesignationIdAt = 26;
constexpr size_t kDesignationIndexAt = 30;
constexpr size_t kDesignationTypeAt = 31;
constexpr int kDesignationLineBytes = 72;
constexpr int kDesignationFontHeight = 14;
constexpr int kDesignationTop = 51;
constexpr uint32_t kDesignationColour = 0xFFC8C8;
constexpr uint8_t kDesignationIndexes = 3;
constexpr const char* kTargetHpText = "Target HP : %d";
constexpr const char* kDesignationWave = "effect\\T_\xC7\xC7\xB8\xB5.wav";  // "effect\T_피링.wav"
constexpr float kDesignationSoundY = -250.0f;
constexpr int kDesignationSoundFar = 250;
constexpr int kDesignationSoundNear = 40;

// What a type's text is made of.
enum class DesignationText : uint8_t {
  kPlayerAndName,   // the player's name and the packet's, one message per index
  kPlayerAndJob,    // the same; an empty name is the job name of the id
  kNameAndPercent,  // the packet's name and the percentage in the index byte
  kName,            // the packet's name
  kItemName,        // the item table's name of the id
  kPlain,           // the message alone
  kTargetHp,        // "Target HP : %d" with the id
};

struct DesignationRow {
  uint8_t type;
  DesignationText text;
  int message;  // the first of three for the per-index texts
  int effect;   // 0: none
  bool sound;
};
constexpr DesignationRow kDesignationRows[] = {
    {0, DesignationText::kPlayerAndName, 837, 0, false},     {1, DesignationText::kPlayerAndName, 840, 543, true},
    {10, DesignationText::kPlayerAndJob, 843, 0, false},     {11, DesignationText::kPlayerAndJob, 846, 543, true},
    {20, DesignationText::kNameAndPercent, 927, 543, false}, {21, DesignationText::kName, 1190, 543, false},
    {22, DesignationText::kItemName, 1265, 543, false},      {30, DesignationText::kPlain, 1033, 432, false},
    {40, DesignationText::kTargetHp, 0, 0, false},
};

const DesignationRow* FindDesignationRow(uint8_t type) {
  for (const DesignationRow& row : kDesignationRows) {
    if (row.type == type) return &row;
  }
  return nullptr;
}

// The notice's text; empty for an index the per-index messages do not have.
std::string DesignationTextOf(const DesignationRow& row, const PacketView& packet) {
  std::string name(packet.FixedText(kDesignationNameAt, kDesignationNameBytes));
  const uint8_t index = packet.U8(kDesignationIndexAt);
  const int32_t id = packet.I32(kDesignationIdAt);
  const PlayerState* player = ContextPlayer();
  const std::string self = player ? player->GetCharacterName() : std::string();
  switch (row.text) {
    case DesignationText::kPlayerAndJob:
      if (name.empty()) {
        const char* job = ContextGetJobName(id, 0);
        name = job ? job : "";
      }
      [[fallthrough]];
    case DesignationText::kPlayerAndName:
      if (index >= kDesignationIndexes) return {};
      return FormatMessageText(GetMsgString(row.message + index), {self, name});
    case DesignationText::kNameAndPercent:
      return FormatMessageText(GetMsgString(row.message), {name, static_cast<int>(index)});
    case DesignationText::kName: return FormatMessageText(GetMsgString(row.message), {name});
    case DesignationText::kItemName: {
      CItemRecord item;
      item.SetItemNumber(id);
      std::string table;
      item.GetTableName(table);
      return FormatMessageText(GetMsgString(row.message), {table});
    }
    case DesignationText::kPlain: return GetMsgString(row.message);
    case DesignationText::kTargetHp: return FormatMessageText(kTargetHpText, {id});
  }
  return {};
}

void HandleDesignationNotice(CGameMode& mode, const PacketView& packet) {
  DateGeneralNoticeBalloon(mode, timeGetTime());
  UITransBalloonText* balloon = GeneralNoticeBalloon(mode);
  const DesignationRow* row = FindDesignationRow(packet.U8(kDesignationTypeAt));
  if (row) {
    const std::string text = DesignationTextOf(*row, packet);
    if (balloon && !text.empty()) balloon->SetText(text, kDesignationLineBytes);
    CWorld* world = GameModeWorld(mode);
    CPlayer* player = world ? world->m_player : nullptr;
    if (player && row->effect != 0) player->LaunchEffect(row->effect, CVec3{}, 0.0f);
    if (row->sound) {
      if (CSoundMgr* sound = InstanceCSoundMgr()) {
        sound->PlaySound(kDesignationWave, 0.0f, kDesignationSoundY, 0.0f, kDesignationSoundFar, kDesignationSoundNear,
                         1.0f);
      }
    }
  }
  if (!balloon) return;
  balloon->SetFontHeight(kDesignationFontHeight);
  CentreNoticeBalloon(*balloon, kDesignationTop);
  balloon->m_textColor = kDesignationColour;
  balloon->m_shadowColor = 0;
}

}  // namespace partyshare

REGISTER_PACKET_HANDLER(kPacketPartyShareOption, partyshare::HandlePartyShareOption);
REGISTER_PACKET_HANDLER(kPacketNpcNumberPrompt, partyshare::HandleNpcNumberPrompt);
REGISTER_PACKET_HANDLER(kPacketIllustration, partyshare::HandleIllustration);
REGISTER_PACKET_HANDLER(kPacketIllustration2, partyshare::HandleIllustration2);
REGISTER_PACKET_HANDLER(kPacketMiniMapMark, partyshare::HandleMiniMapMark);
REGISTER_PACKET_HANDLER(kPacketQuitAnswer, partyshare::HandleQuitAnswer);
REGISTER_PACKET_HANDLER(kPacketConductResult, partyshare::HandleConductResult);
REGISTER_PACKET_HANDLER(kPacketConductReceived, partyshare::HandleConductReceived);
REGISTER_PACKET_HANDLER(kPacketDesignationNotice, partyshare::HandleDesignationNotice);
