// The party requests: founding (the name checks and the settings window), invitations and their
// answers, leaving (the leadership passes to a member on this map first), expelling, the options
// and the leader.
#include <string>

#include "context/partystate.h"
#include "context/playerstate.h"
#include "context/requestvalues.h"
#include "context/snapshotstate.h"
#include "core/shell/gamerequestids.h"
#include "data/msgstringtable.h"
#include "modes/game/gamemodeaccess.h"
#include "modes/game/gamemodeapi.h"
#include "modes/game/requests/gamerequests.h"
#include "modes/game/requests/menupackets.h"
#include "modes/game/requests/requestsends.h"
#include "modes/game/requests/requestservices.h"
#include "modes/game/requests/socialpackets.h"
#include "network/packetids.h"
#include "ui/uiwindows.h"
#include "ui/windowids.h"

namespace {

using A = intptr_t;

constexpr int kMsgNoPartyHere = 1387;
constexpr int kMsgSpecialSign = 2839;
using requests::kMsgNameTooLong;
constexpr int kMsgInvited = 2059;
constexpr int kMsgInMemorialDungeon = 3027;
constexpr int kMsgDelegateFirst = 3273;
constexpr int kMsgDisbandParty = 3257;
using requests::kColourNotice;
using requests::kColourRed;
using requests::kColourYellow;
constexpr int kBoxYes = 170;
constexpr int32_t kMemorialEntered = 1;
constexpr int32_t kMemorialWaiting = 2;

using requests::Text;

using requests::Context;

// The map forbids parties: says so and answers true.
bool PartiesForbiddenHere() {
  if (!RequestValues.m_isNoPartyMap) return false;
  requests::ChatMessage(kMsgNoPartyHere, kColourNotice);
  return true;
}

bool NameTooLong(const std::string& name) {
  if (name.size() < requests::kPacketNameBytes) return false;
  requests::MessageBox(GetMsgString(kMsgNameTooLong));
  return true;
}

A ReqPartyCreateDialog(CGameMode&, A a1, A, A, A) {
  if (!Text(a1) || PartiesForbiddenHere() || ContextParty()->GetPartyMemberCount() != 0) return 0;
  const std::string name = Text(a1);
  if (name.find('#') != std::string::npos) {
    requests::MessageBox(GetMsgString(kMsgSpecialSign));
    return 0;
  }
  if (NameTooLong(name)) return 0;
  UIWindows& windows = *InstanceUIWindows();
  windows.CloseWindowById(kWindowIdPartySetting);
  windows.CreateWindowById(kWindowIdPartySetting);
  RequestValues.m_partyNameToCreate = name;
  return 0;
}

A ReqPartyNameDialog(CGameMode&, A a1, A, A, A) {
  if (!Text(a1) || PartiesForbiddenHere() || ContextParty()->GetPartyMemberCount() != 0) return 0;
  InstanceUIWindows()->CloseWindowById(kWindowIdPartySetting2);
  RequestValues.m_partyNameToCreate = Text(a1);
  return 0;
}

A ReqPartyCreate(CGameMode&, A, A a2, A a3, A) {
  requests::SendBuilt(requests::BuildPartyCreate(RequestValues.m_partyNameToCreate, static_cast<uint8_t>(a2),
                                                 static_cast<uint8_t>(a3)));
  return 0;
}

A ReqPartyInvite(CGameMode&, A a1, A, A, A) {
  if (!Text(a1)) return 0;
  const std::string name = Text(a1);
  if (NameTooLong(name)) return 0;
  if (RequestValues.m_isPartyLeader) requests::ChatLine((name + GetMsgString(kMsgInvited)).c_str(), kColourYellow);
  requests::SendBuilt(requests::BuildIdName(kPacket02C4, name));
  return 0;
}

A ReqPartyInviteAnswer(CGameMode&, A a1, A a2, A, A) {
  if (a2 != 0) {
    InstanceUIWindows()->CreateWindowById(kWindowIdMessenger);
  } else {
    RequestValues.m_partyNameToCreate.clear();
  }
  requests::SendBuilt(
      requests::BuildIdValueByte(kPacketPartyInvitationAnswer, static_cast<uint32_t>(a1), a2 != 0 ? 1 : 0));
  return 0;
}

// The leader hands the party on before leaving: to the first online member on this map. False
// when the leaving stops here.
bool HandOverLeadership(CGameMode& mode) {
  const PartyState& party = *ContextParty();
  const uint32_t ownAccount = ContextPlayer()->m_accountId;
  bool anyCandidate = false;
  for (int32_t n = 0; n < party.GetPartyMemberCount(); ++n) {
    CPartyMemberRecord member;
    party.GetPartyMemberAt(member, n);
    if (member.m_accountId == ownAccount || member.m_isOffline) continue;
    anyCandidate = true;
    if (member.m_mapName == GameModeMapName(mode)) {
      SendGameModeMsg(mode, kReqPartyLeader, static_cast<A>(member.m_accountId), 0, 0, 0);
      return true;
    }
  }
  if (anyCandidate) {
    requests::ChatMessage(kMsgDelegateFirst, kColourRed);
    return false;
  }
  return requests::AskYesNo(GetMsgString(kMsgDisbandParty)) == kBoxYes;
}

A ReqPartyLeave(CGameMode& mode, A, A, A, A) {
  const int32_t memorial = ContextSnapshot()->DungeonValue(SnapshotValues::kDungeonFirstTag);
  if (memorial == kMemorialEntered || memorial == kMemorialWaiting) {
    requests::ChatMessage(kMsgInMemorialDungeon, kColourRed);
  }
  if (RequestValues.m_isPartyLeader && ContextParty()->GetPartyMemberCount() > 1 && !HandOverLeadership(mode)) {
    return 0;
  }
  InstanceUIWindows()->CloseWindowById(kWindowIdPartyInvitationTo);
  requests::SendBuilt(requests::BuildIdOnly(kPacket0100));
  return 0;
}

A ReqPartyExpel(CGameMode&, A a1, A, A, A) {
  if (!Text(a1) || !RequestValues.m_isPartyLeader) return 0;
  const std::string name = Text(a1);
  CPartyMemberRecord member;
  ContextParty()->FindPartyMemberByName(member, name);
  requests::SendBuilt(requests::BuildIdValueName(kPacket0103, member.m_accountId, name));
  return 0;
}

A ReqPartyOptions(CGameMode&, A a1, A a2, A a3, A) {
  requests::SendBuilt(
      requests::BuildPartyOptions(static_cast<uint32_t>(a1), static_cast<uint8_t>(a2), static_cast<uint8_t>(a3)));
  return 0;
}

A ReqPartyLeader(CGameMode&, A a1, A, A, A) { return requests::SendIdValue(kPacket07DA, a1); }

}  // namespace

REGISTER_GAME_REQUESTS(Partyrequests, {
                                          {kReqPartyCreateDialog, &ReqPartyCreateDialog},
                                          {kReqPartyInvite, &ReqPartyInvite},
                                          {kReqPartyInviteAnswer, &ReqPartyInviteAnswer},
                                          {kReqPartyLeave, &ReqPartyLeave},
                                          {kReqPartyExpel, &ReqPartyExpel},
                                          {kReqPartyCreate, &ReqPartyCreate},
                                          {kReqPartyOptions, &ReqPartyOptions},
                                          {kReqPartyLeader, &ReqPartyLeader},
                                          {kReqPartyNameDialog, &ReqPartyNameDialog},
                                      });
