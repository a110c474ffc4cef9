// The context menu over another character, a pet or a companion (request 24 runs a row's command)
// and the menu over a name (request 101). Many commands are other requests with the menu's target;
// the rest open windows, boxes and chat lines, or block and unblock the target's whispers.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>

#include "actors/gameactor.h"
#include "actors/mercenaryai.h"
#include "actors/npc.h"
#include "actors/player.h"
#include "context/chatstate.h"
#include "context/companionstate.h"
#include "context/contextaccess.h"
#include "context/partyqueries.h"
#include "context/playerstate.h"
#include "context/socialstate.h"
#include "context/textrules.h"
#include "core/config/clientinfo.h"
#include "core/shell/gamerequestids.h"
#include "core/shell/messagenumbers.h"
#include "data/msgstringids.h"
#include "data/msgstringtable.h"
#include "data/whisperblockmgr.h"
#include "modes/game/actormenustate.h"
#include "modes/game/gamemodeaccess.h"
#include "modes/game/gamemodeapi.h"
#include "modes/game/npcdialogstate.h"
#include "modes/game/requests/gamerequests.h"
#include "modes/game/requests/menupackets.h"
#include "modes/game/requests/requestsends.h"
#include "modes/game/requests/requestservices.h"
#include "network/packetids.h"
#include "platform/window.h"
#include "ui/language.h"
#include "ui/uiwindows.h"
#include "ui/windowids.h"
#include "windows/content/uinormalmb.h"
#include "windows/dialog/smalldialogs.h"
#include "world/world.h"

namespace {

using A = intptr_t;

constexpr int32_t kFirstMenuCommand = 4;
constexpr int32_t kLastMenuCommand = 65;

// The chat commands that block and unblock a name's whispers.
constexpr uint32_t kChatCommandBlockWhisper = 18;
constexpr uint32_t kChatCommandUnblockWhisper = 19;

constexpr int kMsgTradeWhileTalking = 1923;
constexpr int kMsgShortenChatBan = 389;
constexpr int kMsgLengthenChatBan = 390;
constexpr int kMsgMailOpen = 2985;
constexpr int kMsgFeedPetQuestion = 601;
constexpr int kMsgPetTradeOpen = 3550;
constexpr int kMsgHomunTradeOpen = 3551;
constexpr uint32_t kColourWhite = 0xFFFFFF;
using requests::kColourRed;
constexpr uint32_t kColourCopied = 0x64FFFF;
constexpr uint32_t kOptionHidden = 2;
constexpr int kAmountWidth = 182;
constexpr int kAmountHeight = 46;
constexpr int32_t kCompanionHoldCommand = 9;
constexpr const char* kGuildMemberTag = "GuildMember";
// "메세지" (CP949), the caption of the companions' boxes.
constexpr const char* kCompanionBoxCaption = "\xB8\xDE\xBC\xBC\xC1\xF6";

UIWindows& MenuWindows() { return *InstanceUIWindows(); }

bool IsMenuWindowOpen(int id) { return MenuWindows().FindWindowById(id) != nullptr; }

int32_t MenuOwnAccountId() {
  const PlayerState* context = ContextPlayer();
  return context ? static_cast<int32_t>(context->m_accountId) : 0;
}

// The name the game mode keeps for the target, cut to a name field.
std::string MenuTargetName(const CGameMode& mode) {
  std::string name;
  GameModeSetChatText(mode, name, static_cast<int32_t>(GameModeActorMenu(mode).m_menuTargetId));
  if (name.size() > requests::kPacketNameBytes) name.resize(requests::kPacketNameBytes);
  return name;
}

CGameActor* MenuTargetActor(CGameMode& mode) {
  CWorld* world = GameModeWorld(mode);
  return world ? world->FindActor(static_cast<int32_t>(GameModeActorMenu(mode).m_menuTargetId)) : nullptr;
}

// The target's id code when it is a player character; empty otherwise.
std::string MenuTargetIdCode(CGameMode& mode) {
  std::string code;
  const CGameActor* actor = MenuTargetActor(mode);
  if (actor && CGameActor::IsPlayerJob(actor->m_job)) {
    TextRules::FormatIdCode(code, static_cast<uint32_t>(actor->m_charId));
  }
  return code;
}

void Request(CGameMode& mode, int request, A a1) { SendGameModeMsg(mode, request, a1, 0, 0, 0); }

void ToggleMenuWindow(int id) {
  if (IsMenuWindowOpen(id)) {
    MenuWindows().CloseWindowById(id);
  } else {
    MenuWindows().CreateWindowById(id);
  }
}

void CmdTrade(CGameMode& mode) {
  if (GameModeNpcDialog(mode).m_isNpcTalking == 1 || IsMenuWindowOpen(kWindowIdSayDialog) ||
      IsMenuWindowOpen(kWindowIdChoose)) {
    requests::ChatMessage(kMsgTradeWhileTalking, kColourWhite);
    return;
  }
  CWorld* world = GameModeWorld(mode);
  if (world && world->m_player && world->m_player->m_option == kOptionHidden) return;
  Request(mode, kReqTradeRequest, static_cast<A>(GameModeActorMenu(mode).m_menuTargetId));
}

void CmdPartyInvite(CGameMode& mode) {
  const std::string name = MenuTargetName(mode);
  Request(mode, kReqPartyInvite, reinterpret_cast<A>(name.c_str()));
}

void CmdAddFriend(CGameMode& mode) { MenuWindows().SendNamePacket(MenuTargetName(mode).c_str()); }

void CmdNotifyWhisper(CGameMode& mode) { MenuWindows().NotifyWhisperWindow(GameModeActorMenu(mode).m_menuTargetName); }

// Blocking names the target to the chat command and the whisper block set, and keeps its account
// once in the blocked list (a second block would outlive the unblock that removes one entry).
void CmdBlockWhisper(CGameMode& mode) {
  const std::string name = MenuTargetName(mode);
  if (!name.empty()) {
    ChatCommandArgs args;
    args.arg1 = name;
    GameModeHandleChatInput(mode, kChatCommandBlockWhisper, &args);
    if (CWhisperBlockMgr* blocks = InstanceCWhisperBlockMgr()) blocks->Add(name);
  }
  SocialState* context = ContextSocial();
  const auto id = static_cast<int32_t>(GameModeActorMenu(mode).m_menuTargetId);
  if (context && !ContextSocial()->IsIdInAuxIdList(id)) context->AddAuxId(id);
}

void CmdUnblockWhisper(CGameMode& mode) {
  const std::string name = MenuTargetName(mode);
  if (!name.empty()) {
    ChatCommandArgs args;
    args.arg1 = name;
    GameModeHandleChatInput(mode, kChatCommandUnblockWhisper, &args);
    if (CWhisperBlockMgr* blocks = InstanceCWhisperBlockMgr()) blocks->Remove(name);
  }
  if (HasClientContext()) ContextSocial()->RemoveAuxId(static_cast<int32_t>(GameModeActorMenu(mode).m_menuTargetId));
}

void CmdOpenWhisper(CGameMode& mode) {
  const std::string name = MenuTargetName(mode);
  const bool context = HasClientContext();
  std::string tag;
  if (context && ContextSocial()->IsFriendName(name)) {
    tag = GetMsgString(kMsgWhisperFriendLabel);
  } else if (context &&
             ContextSocial()->IsIdInSharedList(static_cast<int32_t>(GameModeActorMenu(mode).m_menuTargetId))) {
    tag = kGuildMemberTag;
  }
  const std::string code = MenuTargetIdCode(mode);
  MenuWindows().OnManagerMessage(kMgrMsgOpenWhisper, reinterpret_cast<A>(name.c_str()),
                                 tag.empty() ? 0 : reinterpret_cast<A>(tag.c_str()),
                                 code.empty() ? 0 : reinterpret_cast<A>(code.c_str()), 0);
}

void CmdNameMenuFriend(CGameMode& mode) {
  MenuWindows().SendNamePacket(GameModeActorMenu(mode).m_menuTargetName.c_str());
}

// The amount window that sends the chat ban's minutes back as the request.
void OpenChatBanAmount(int request, int textMessage) {
  UIWindows& windows = MenuWindows();
  auto* amount = new UICntWnd();
  amount->Create(kAmountWidth, kAmountHeight);
  amount->Move((windows.ScreenWidth() - 640) / 2 + 200, windows.ScaleToScreenHeight(200));
  windows.AddWindow(amount);
  amount->HandleMessage(nullptr, UICntWnd::kMsgSetReply, request, 0, 0, 0);
  amount->HandleMessage(nullptr, kWndMsgSetText, reinterpret_cast<A>(GetMsgString(textMessage)), 0, 0, 0);
  amount->HandleMessage(nullptr, UICntWnd::kMsgSetNumber, 1, 0, 0, 0);
}

void CmdShortenChatBan(CGameMode&) {
  if (IsYellowAccountId(MenuOwnAccountId())) OpenChatBanAmount(kReqChatBanDecrease, kMsgShortenChatBan);
}

void CmdLengthenChatBan(CGameMode&) {
  if (IsAdminAccountId(MenuOwnAccountId())) OpenChatBanAmount(kReqChatBanIncrease, kMsgLengthenChatBan);
}

// A yes/no box whose yes refuses while trading, else sends the request with 1. The answer may come
// on a later map: it goes to the game mode running then, if any.
void AskCompanionAction(int request, int tradeMessage) {
  auto* box = new UINormalMB();
  box->Setup(UINormalMB::kNoOwner, GetMsgString(kMsgFeedPetQuestion), UIMessageBox::kKindYesNo, 1, kCompanionBoxCaption,
             requests::kBoxWidth, requests::kBoxHeight);
  box->SetCommandCallback(kBtnYes, [request, tradeMessage](int32_t) {
    if (IsMenuWindowOpen(kWindowIdExchange)) {
      requests::ChatMessage(tradeMessage, kColourRed);
    } else if (CGameMode* mode = GetGameMode()) {
      Request(*mode, request, 1);
    }
  });
  MenuWindows().AddWindow(box);
}

void CmdFeedPet(CGameMode&) {
  if (IsMenuWindowOpen(kWindowIdMailCompose)) {
    requests::ChatMessage(kMsgMailOpen, kColourRed);
    return;
  }
  AskCompanionAction(kReqPetCommand, kMsgPetTradeOpen);
}

void CmdPetInfo(CGameMode& mode) {
  Request(mode, kReqPetCommand, 0);
  ToggleMenuWindow(kWindowIdPetInfo);
}

void CmdTypeTargetId(CGameMode& mode) {
  CLanguage* language = CurrentLanguage();
  const PlayerState* context = ContextPlayer();
  if (!language || !context) return;
  const std::string line =
      context->GetCharacterName() + " : " + std::to_string(GameModeActorMenu(mode).m_menuTargetId) + " (GID)";
  language->ClearInput();
  language->InsertText(line);
}

void CmdChatBanList(CGameMode& mode) {
  if (UIWindow* list = MenuWindows().CreateWindowById(kWindowIdProhibitList)) {
    list->HandleMessage(nullptr, kWndMsgSetUp, static_cast<A>(GameModeActorMenu(mode).m_menuTargetId), 0, 0, 0);
  }
}

void CmdHomunInfo(CGameMode& mode) {
  Request(mode, kReqHomunCommand, 0);
  ToggleMenuWindow(kWindowIdHomunInfo);
}

void CmdMercInfo(CGameMode& mode) {
  Request(mode, kReqMercenaryCommand, 1);
  ToggleMenuWindow(kWindowIdMerInfo);
}

// The companion (0 homunculus, 1 mercenary) holds still when its script host runs.
void HoldCompanion(CGameMode& mode, int kind) {
  const CompanionState* context = ContextCompanions();
  CWorld* world = GameModeWorld(mode);
  if (!context || !world) return;
  auto* companion = dynamic_cast<CNpc*>(world->FindActor(kind == 0 ? context->m_homunId : context->m_mercId));
  if (!companion) return;
  const std::unique_ptr<CMercenaryAI>& host = companion->m_companionAi[kind];
  if (!host || !host->HasState()) return;
  ActorRecord record{};
  record[0] = kCompanionHoldCommand;
  companion->SetRecordA(record, kind);
  if (kind == 0) world->ClearIdList();
}

void CmdSendTargetPacket(uint16_t id, const CGameMode& mode) {
  requests::SendBuilt(requests::BuildIdValue(id, GameModeActorMenu(mode).m_menuTargetId));
}

void CmdUnequipAll(CGameMode& mode) {
  if (IsAdminAccountId(MenuOwnAccountId())) CmdSendTargetPacket(kPacket07F5, mode);
}

// The line says the code was copied only when it was: a target that is no player character has no
// code, and the system may refuse the clipboard.
void CmdCopyIdCode(CGameMode& mode) {
  const std::string code = MenuTargetIdCode(mode);
  if (code.empty() || !plat::Window().SetClipboardText(code)) return;
  MenuWindows().OnManagerMessage(kMgrMsgShowChatWindow, 0, 0, 0, 0);
  requests::ChatLine("C-Code copied to clipboard", kColourCopied);
}

void CmdMail(CGameMode& mode) {
  const std::string name = MenuTargetName(mode);
  Request(mode, kReqNameLookup, reinterpret_cast<A>(name.c_str()));
}

using MenuCommand = void (*)(CGameMode& mode);

struct MenuCommandRow {
  int32_t id;
  MenuCommand run;
};

// Commands that pass the target's id on as a request.
template <int RequestId>
void PassTarget(CGameMode& mode) {
  Request(mode, RequestId, static_cast<A>(GameModeActorMenu(mode).m_menuTargetId));
}

template <int Value>
void PetAction(CGameMode& mode) {
  Request(mode, kReqPetCommand, Value);
}

constexpr MenuCommandRow kMenuCommands[] = {
    {4, &CmdTrade},
    {5, &CmdPartyInvite},
    {10, &CmdAddFriend},
    {11, &CmdNotifyWhisper},
    {12, &CmdBlockWhisper},
    {13, &CmdUnblockWhisper},
    {20, &CmdOpenWhisper},
    {21, &CmdNameMenuFriend},
    {22, &PassTarget<kReqGuildInvite>},
    {23, &CmdShortenChatBan},
    {24, &CmdLengthenChatBan},
    {25, &PassTarget<kReqGuildAllyRequest>},
    {26, &PassTarget<kReqGuildOpposition>},
    {28, &PassTarget<kReqNameRequest>},
    {29, &CmdFeedPet},
    {30, &PetAction<2>},
    {31, &PetAction<3>},
    {32, &PetAction<4>},
    {33, &CmdPetInfo},
    {34, &CmdTypeTargetId},
    {35, &CmdChatBanList},
    {36, &PassTarget<kReqRequest1F9>},
    {37, &CmdHomunInfo},
    {38, [](CGameMode&) { AskCompanionAction(kReqHomunCommand, kMsgHomunTradeOpen); }},
    {39, [](CGameMode& mode) { HoldCompanion(mode, 0); }},
    {40, &CmdMercInfo},
    {41, [](CGameMode& mode) { HoldCompanion(mode, 1); }},
    {42, [](CGameMode& mode) { CmdSendTargetPacket(kPacket02D6, mode); }},
    {44, &CmdUnequipAll},
    {57, &CmdCopyIdCode},
    {58, &CmdMail},
    {65, [](CGameMode& mode) { CmdSendTargetPacket(kPacket0AF9, mode); }},
};

A ReqPlayerMenuCommand(CGameMode& mode, A a1, A, A, A) {
  if (IsMenuWindowOpen(kWindowIdMenu)) MenuWindows().CloseWindowById(kWindowIdMenu);
  if (IsMenuWindowOpen(kWindowIdStore)) return 0;
  if (a1 < 0 || static_cast<size_t>(a1) >= GameModeActorMenu(mode).m_menuCommands.size()) return 0;
  const int32_t command = GameModeActorMenu(mode).m_menuCommands[static_cast<size_t>(a1)];
  if (command < kFirstMenuCommand || command > kLastMenuCommand) return 0;
  const auto* row = std::find_if(std::begin(kMenuCommands), std::end(kMenuCommands),
                                 [command](const MenuCommandRow& r) { return r.id == command; });
  if (row != std::end(kMenuCommands)) row->run(mode);
  return 0;
}

A ReqOpenNameMenu(CGameMode& mode, A a1, A, A, A) {
  const char* name = reinterpret_cast<const char*>(a1);
  if (!name) return 0;
  GameModeActorMenu(mode).m_menuTargetName.assign(name, strnlen(name, requests::kPacketNameBytes));
  GameModeActorMenu(mode).m_menuCommands = {11, 21};
  return 0;
}

}  // namespace

REGISTER_GAME_REQUESTS(MenuCommandRequests, {
                                                {kReqPlayerMenuCommand, &ReqPlayerMenuCommand},
                                                {kReqOpenNameMenu, &ReqOpenNameMenu},
                                            });
