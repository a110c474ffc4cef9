// Administrator and staff requests: the chat ban and its log, the user list and name requests, the
// removal and recall of characters by number or name, hiding an account. The client's checks
// (server type, administrator and staff lists) spare the server needless packets; the server
// decides.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>
#include <string_view>

#include "context/contextaccess.h"
#include "context/playeroperations.h"
#include "context/playerstate.h"
#include "context/skilloperations.h"
#include "core/config/clientinfo.h"
#include "core/shell/gamerequestids.h"
#include "data/msgstringtable.h"
#include "modes/game/actormenustate.h"
#include "modes/game/gamemodeapi.h"
#include "modes/game/requests/gamerequests.h"
#include "modes/game/requests/menupackets.h"
#include "modes/game/requests/requestsends.h"
#include "modes/game/requests/requestservices.h"
#include "network/packetids.h"

namespace {

using A = intptr_t;

constexpr int32_t kChatBanFreeServerType = 3;
constexpr int64_t kChatBanMaxMinutes = 30000;
constexpr uint8_t kChatBanShorten = 0;
constexpr uint8_t kChatBanLengthen = 1;
using requests::kMsgNameTooLong;
constexpr uint32_t kNameEchoColour = 0x6EFA9B;

// A name argument up to its first zero, read no further than one byte past the name field (so
// that a name too long for it can be told).
std::string_view AdminNameArg(A a) {
  const char* text = reinterpret_cast<const char*>(a);
  return text ? std::string_view(text, strnlen(text, requests::kPacketNameBytes + 1)) : std::string_view();
}

// The decimal number a typed text starts with, as atoi reads it, held within 32 bits.
uint32_t AdminNumberArg(const char* text) {
  long long value = std::strtoll(text, nullptr, 10);
  value = std::clamp<long long>(value, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max());
  return static_cast<uint32_t>(static_cast<int32_t>(value));
}

uint32_t AdminOwnAccountId() {
  const PlayerState* context = ContextPlayer();
  return context ? context->m_accountId : 0;
}

// Below a minute is none; the server's longest ban is 30,000 minutes.
uint16_t ChatBanMinutes(A minutes) {
  if (minutes < 1) return 0;
  return static_cast<uint16_t>(std::min<int64_t>(minutes, kChatBanMaxMinutes));
}

bool SendChatBan(uint32_t accountId, uint8_t kind, uint16_t minutes) {
  if (ClientInfo.ServerType == kChatBanFreeServerType) return false;
  return requests::SendBuilt(requests::BuildChatBan(accountId, kind, minutes));
}

A ReqNameRequest(CGameMode&, A a1, A, A, A) { return requests::SendIdValue(kPacket00CC, a1); }

A ReqUserListRequest(CGameMode&, A, A, A, A) { return requests::SendIdOnly(kPacket00CE); }

A ReqChatBan(CGameMode&, A a1, A a2, A a3, A) {
  SendChatBan(static_cast<uint32_t>(a1), static_cast<uint8_t>(a2), ChatBanMinutes(a3));
  return 0;
}

// The log follows only a ban that went out, with the minutes it carried.
A ReqChatBanDecrease(CGameMode& mode, A a1, A, A, A) {
  const uint16_t minutes = ChatBanMinutes(a1);
  if (!SendChatBan(GameModeActorMenu(mode).m_menuTargetId, kChatBanShorten, minutes)) return 0;
  if (HasClientContext()) {
    ContextRemoveChatBanRecord(static_cast<int32_t>(GameModeActorMenu(mode).m_menuTargetId), minutes);
  }
  return 0;
}

A ReqChatBanIncrease(CGameMode& mode, A a1, A, A, A) {
  const uint16_t minutes = ChatBanMinutes(a1);
  if (!SendChatBan(GameModeActorMenu(mode).m_menuTargetId, kChatBanLengthen, minutes)) return 0;
  if (HasClientContext()) {
    ContextAddChatBanRecord(static_cast<int32_t>(GameModeActorMenu(mode).m_menuTargetId), minutes);
  }
  return 0;
}

A ReqByteRequest197(CGameMode&, A a1, A, A, A) {
  if (a1 == 1) {
    if (HasClientContext()) ContextClearFirstCounterValue();
  }
  requests::SendBuilt(requests::BuildFlag197(a1 == 1));
  return 0;
}

A ReqSetCellType(CGameMode&, A a1, A a2, A a3, A) {
  requests::SendBuilt(requests::BuildCellType(static_cast<uint16_t>(a1), static_cast<uint16_t>(a2), a3 != 0));
  return 0;
}

A ReqHideAccount(CGameMode&, A a1, A, A, A) { return requests::SendIdValue(kPacket019D, a1); }

A AdminSendNumbered(uint16_t id, A a1) {
  const char* text = reinterpret_cast<const char*>(a1);
  if (text) requests::SendBuilt(requests::BuildIdValue(id, AdminNumberArg(text)));
  return 0;
}

A ReqRemoveById(CGameMode&, A a1, A, A, A) { return AdminSendNumbered(kPacket0843, a1); }
A ReqRecallById(CGameMode&, A a1, A, A, A) { return AdminSendNumbered(kPacket0842, a1); }

A AdminSendNamed(uint16_t id, A a1) {
  if (a1) requests::SendBuilt(requests::BuildIdName(id, AdminNameArg(a1)));
  return 0;
}

A ReqShiftByName(CGameMode&, A a1, A, A, A) { return AdminSendNamed(kPacket01BB, a1); }
A ReqRecallByName(CGameMode&, A a1, A, A, A) { return AdminSendNamed(kPacket01BD, a1); }
A ReqRequestByName212(CGameMode&, A a1, A, A, A) { return AdminSendNamed(kPacket0212, a1); }

A ReqRequestByName213(CGameMode&, A a1, A, A, A) {
  if (!a1) return 0;
  const std::string_view name = AdminNameArg(a1);
  requests::SendBuilt(requests::BuildIdName(kPacket0213, name));
  const std::string line = "[ " + std::string(name.substr(0, requests::kPacketNameBytes)) + " ]";
  requests::ChatLine(line.c_str(), kNameEchoColour);
  return 0;
}

A ReqNameLookup(CGameMode&, A a1, A, A, A) {
  const std::string_view name = AdminNameArg(a1);
  if (name.size() >= requests::kPacketNameBytes) {
    requests::MessageBox(GetMsgString(kMsgNameTooLong));
    return 0;
  }
  requests::SendBuilt(requests::BuildIdName(kPacket0A08, name));
  return 0;
}

A ReqRequestB34(CGameMode&, A a1, A, A, A) {
  const auto own = static_cast<int32_t>(AdminOwnAccountId());
  if (!IsAdminAccountId(own) && !IsYellowAccountId(own)) return 0;
  const std::string_view name = AdminNameArg(a1);
  if (name.empty() || name.size() >= requests::kPacketNameBytes) return 0;
  const PlayerState* context = ContextPlayer();
  if (!context) return 0;
  const std::string ownName = context->GetCharacterName();
  requests::SendBuilt(requests::BuildNamePair(ownName, name));
  return 0;
}

}  // namespace

REGISTER_GAME_REQUESTS(MenuAdminRequests, {
                                              {kReqNameRequest, &ReqNameRequest},
                                              {kReqUserListRequest, &ReqUserListRequest},
                                              {kReqChatBan, &ReqChatBan},
                                              {kReqByteRequest197, &ReqByteRequest197},
                                              {kReqSetCellType, &ReqSetCellType},
                                              {kReqHideAccount, &ReqHideAccount},
                                              {kReqChatBanDecrease, &ReqChatBanDecrease},
                                              {kReqChatBanIncrease, &ReqChatBanIncrease},
                                              {kReqRemoveById, &ReqRemoveById},
                                              {kReqShiftByName, &ReqShiftByName},
                                              {kReqRecallById, &ReqRecallById},
                                              {kReqRecallByName, &ReqRecallByName},
                                              {kReqRequestByName213, &ReqRequestByName213},
                                              {kReqRequestByName212, &ReqRequestByName212},
                                              {kReqNameLookup, &ReqNameLookup},
                                              {kReqRequestB34, &ReqRequestB34},
                                          });
