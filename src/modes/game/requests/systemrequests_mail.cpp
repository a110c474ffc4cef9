// The mail requests: sending a mail (refused with a forbidden word in its title or text), opening,
// deleting and returning mails, and the mail windows' small requests.
#include <string>
#include <vector>

#include "context/itemoperations.h"
#include "context/playerstate.h"
#include "context/requestvalues.h"
#include "core/shell/gamerequestids.h"
#include "data/msgstringtable.h"
#include "modes/game/gamemodeapi.h"
#include "modes/game/requests/gamerequests.h"
#include "modes/game/requests/itempackets.h"
#include "modes/game/requests/menupackets.h"
#include "modes/game/requests/requestsends.h"
#include "modes/game/requests/requestservices.h"
#include "modes/game/requests/socialpackets.h"
#include "modes/game/requests/systempackets.h"
#include "network/packetids.h"
#include "ui/forbiddenwordfilter.h"
#include "ui/mailsendvalues.h"
#include "ui/uiwindows.h"
#include "ui/windowids.h"

namespace {

using A = intptr_t;

constexpr int kMsgForbiddenMail = 3028;

bool HasForbiddenWord(const std::string& text) {
  const CForbiddenWordFilter* filter = InstanceCForbiddenWordFilter();
  return filter && filter->HasForbiddenWord(text.c_str());
}

A ReqSendMail(CGameMode&, A a1, A, A, A) {
  const auto* mail = reinterpret_cast<const MailSendValues*>(a1);
  PlayerState* context = ContextPlayer();
  if (!mail || !context) return 0;
  if (HasForbiddenWord(mail->title) || HasForbiddenWord(mail->text)) {
    requests::MessageBox(GetMsgString(kMsgForbiddenMail));
    return 0;
  }
  std::vector<uint8_t> packet = requests::BuildSendMail(*mail, context->GetCharacterName());
  if (!requests::FitsPacketLimit(packet, requests::kVariablePacketLimit)) return 0;
  ContextResetIdFields();
  requests::SendVariable(packet);
  InstanceUIWindows()->CloseWindowById(kWindowIdMailCompose);
  return 0;
}

A ReqRequest246(CGameMode&, A a1, A, A, A) {
  requests::SendBuilt(requests::BuildIdShort(kPacket0246, static_cast<uint16_t>(a1)));
  return 0;
}

// The mail id arrives whole in a1: a cut to 32 bits would reach another mail.
static_assert(sizeof(A) >= sizeof(int64_t), "a1 carries a whole 64-bit mail id");
A SendMailBox(uint16_t id, A a1, A a2) {
  requests::SendBuilt(requests::BuildMailBox(id, static_cast<uint8_t>(a2), static_cast<int64_t>(a1)));
  return 0;
}
A ReqMailOpen(CGameMode&, A a1, A a2, A, A) { return SendMailBox(kPacketMailReadRequest, a1, a2); }
A ReqMailDelete(CGameMode&, A a1, A a2, A, A) { return SendMailBox(kPacket09F5, a1, a2); }

A ReqMailItem(CGameMode&, A a1, A a2, A, A) {
  RequestValues.m_lastMailValue = static_cast<uint16_t>(a2);
  requests::SendBuilt(requests::BuildIdShortPair(kPacket0A04, static_cast<uint16_t>(a1), static_cast<uint16_t>(a2)));
  return 0;
}

A ReqMailReturn(CGameMode&, A a1, A a2, A, A) {
  const char* name = reinterpret_cast<const char*>(a2);
  if (!name) return 0;
  requests::SendBuilt(requests::BuildIdValueName(kPacket0273, static_cast<uint32_t>(a1), name));
  return 0;
}

A ReqRequest244(CGameMode&, A a1, A, A, A) { return requests::SendIdValue(kPacket0244, a1); }

}  // namespace

REGISTER_GAME_REQUESTS(Mailrequests, {
                                         {kReqSendMail, &ReqSendMail},
                                         {kReqRequest246, &ReqRequest246},
                                         {kReqMailOpen, &ReqMailOpen},
                                         {kReqMailItem, &ReqMailItem},
                                         {kReqMailDelete, &ReqMailDelete},
                                         {kReqMailReturn, &ReqMailReturn},
                                         {kReqRequest244, &ReqRequest244},
                                     });
