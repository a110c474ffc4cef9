// In-game mail: the headers of the three mail boxes, a mail's contents with its attachments, the
// answers to taking items or money, sending, the recipient checks, and the mail icon.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string>

#include "context/contextaccess.h"
#include "context/itemoperations.h"
#include "context/mailstate.h"
#include "context/windownotices.h"
#include "core/shell/gamerequestids.h"
#include "core/shell/messagenumbers.h"
#include "data/itemrecord.h"
#include "data/msgstringtable.h"
#include "modes/game/gamemodeapi.h"
#include "modes/game/packets/chatnoticeline.h"
#include "modes/game/packets/dispatcher.h"
#include "modes/game/packets/itemrecords.h"
#include "network/packetids.h"
#include "platform/clock.h"
#include "platform/log.h"
#include "ui/uiwindow.h"
#include "ui/uiwindows.h"
#include "ui/windowids.h"
#include "windows/content/ksdexcomposewnd.h"
#include "windows/content/ksdexcontentswnd.h"
#include "windows/content/ksdexinboxwnd.h"
#include "windows/content/ksdexsystemmgr.h"

namespace mail {

constexpr uint32_t kMailColour = 0x64FFFF;

void MailNotice(int message) { ChatNoticeLine(GetMsgString(message), kMailColour); }

void TellIfOpen(int window, int message) {
  IContextWindowNotices& windows = ContextWindowNotices();
  if (windows.IsWindowOpen(window)) windows.Tell(window, message, 0);
}

int64_t ReadMailId(const PacketView& packet, size_t at) {
  return static_cast<int64_t>(uint64_t{packet.U32(at)} | uint64_t{packet.U32(at + 4)} << 32);
}

int64_t NowSeconds() { return plat::Clock().UnixTime(); }

// ---- 0x0AC2, 0x09F0, 0x0A7D: the headers ----

constexpr size_t kSenderBytes = 24;

// Where the fields of a header entry lie; the kind is the entry's own only in 0x0AC2.
struct MailHeaderLayout {
  bool ownKind;
  size_t idAt, openedAt, flagsAt, senderAt, expiryAt, titleLengthAt, titleAt;
};
constexpr MailHeaderLayout kMailHeader{true, 1, 9, 10, 11, 35, 39, 41};
constexpr MailHeaderLayout kMailHeaderOld{false, 0, 8, 9, 10, 38, 42, 44};

// The header at `at`, or false when its title length is below 0 or the entry ends past the bytes
// that arrived (a negative length would step back to a place already read).
bool ReadMailHeader(const PacketView& packet, size_t at, const MailHeaderLayout& layout, int64_t& id,
                    CKsdexMailRecord& out, size_t& next) {
  if (at + layout.titleAt > packet.Length()) return false;
  const int16_t titleLength = packet.I16(at + layout.titleLengthAt);
  if (titleLength < 0) return false;
  next = at + layout.titleAt + static_cast<size_t>(titleLength);
  if (next > packet.Length()) return false;
  id = ReadMailId(packet, at + layout.idAt);
  out.opened = packet.U8(at + layout.openedAt);
  out.attachFlags = packet.U8(at + layout.flagsAt);
  out.sender = std::string(packet.FixedText(at + layout.senderAt, kSenderBytes));
  out.expiry = NowSeconds() + packet.I32(at + layout.expiryAt);
  out.title = std::string(packet.FixedText(at + layout.titleAt, static_cast<size_t>(titleLength)));
  return true;
}

void NoteBadMailEntry(const PacketView& packet, size_t at) {
  plat::LogInfo("mail list 0x%04X: the entry at %zu does not fit its %zu bytes: the list ends there", packet.Id(), at,
                packet.Length());
}

void TraceMailBoxes(const CKsdexSystemMgr& mails, const bool (&touched)[CKsdexSystemMgr::kBoxCount]) {
  for (int kind = 0; kind < CKsdexSystemMgr::kBoxCount; ++kind) {
    if (!touched[kind]) continue;
    auto* box = const_cast<CKsdexSystemMgr&>(mails).GetMailList(kind);
    plat::LogTrace("game: mail box %d: %zu mails", kind, box->size());
  }
}

constexpr size_t kListCompleteAt = 4;
constexpr size_t kMailEntriesAt = 5;
constexpr uint8_t kListComplete = 1;

void HandleMailList(CGameMode&, const PacketView& packet) {
  CKsdexSystemMgr* mails = InstanceCKsdexSystemMgr();
  if (!mails) return;
  bool touched[CKsdexSystemMgr::kBoxCount] = {};
  size_t at = kMailEntriesAt;
  while (at < packet.Length()) {
    int64_t id = 0;
    CKsdexMailRecord header;
    size_t next = 0;
    if (!ReadMailHeader(packet, at, kMailHeader, id, header, next)) {
      NoteBadMailEntry(packet, at);
      break;
    }
    const uint8_t kind = packet.U8(at);
    if (mails->AddMail(kind, id, header) || mails->GetMailList(kind))
      touched[kind] = mails->GetMailList(kind) != nullptr;
    at = next;
  }
  TraceMailBoxes(*mails, touched);
  if (packet.U8(kListCompleteAt) != kListComplete) return;
  mails->m_isListComplete = 1;
  TellIfOpen(kWindowIdMailInbox, kWndMsgRefreshData);
}

constexpr size_t kOldKindAt = 4;
constexpr size_t kOldCountAt = 5;
constexpr size_t kOldCompleteAt = 6;
constexpr size_t kOldEntriesAt = 7;

void ReadOldMailList(const PacketView& packet, bool replace) {
  CKsdexSystemMgr* mails = InstanceCKsdexSystemMgr();
  if (!mails) return;
  const uint8_t kind = packet.U8(kOldKindAt);
  mails->m_currentTab = kind;
  mails->m_isListComplete = packet.U8(kOldCompleteAt);
  CKsdexSystemMgr::MailMap* box = mails->GetMailList(kind);
  if (replace && box) box->clear();
  const uint8_t count = packet.U8(kOldCountAt);
  size_t at = kOldEntriesAt;
  for (uint8_t i = 0; i < count && box; ++i) {
    int64_t id = 0;
    CKsdexMailRecord header;
    size_t next = 0;
    if (!ReadMailHeader(packet, at, kMailHeaderOld, id, header, next)) {
      NoteBadMailEntry(packet, at);
      break;
    }
    mails->AddMail(kind, id, header);
    at = next;
  }
  if (UIKsdexInboxWnd* inbox = OpenKsdexInbox()) {
    if (replace) {
      inbox->ResetPage();
      inbox->SetButtonsDisabled(false);
    } else {
      inbox->SetButtonsDisabled(false);
      inbox->NextPage();
    }
  }
}

void HandleMailListOld(CGameMode&, const PacketView& packet) { ReadOldMailList(packet, false); }
void HandleMailListReplace(CGameMode&, const PacketView& packet) { ReadOldMailList(packet, true); }

// ---- 0x09EB: a mail's contents ----

constexpr size_t kContentsKindAt = 4;
constexpr size_t kContentsIdAt = 5;
constexpr size_t kContentsBodyLengthAt = 13;
constexpr size_t kContentsMoneyAt = 15;
constexpr size_t kContentsItemCountAt = 23;
constexpr size_t kContentsBodyAt = 24;
constexpr size_t kMailItemEntry59 = 59;

void ReadMailItem(const PacketView& packet, size_t at, CItemRecord& out) {
  out.Clear();
  out.m_count = packet.U16(at);
  out.SetItemNumber(packet.I32(at + 2));
  out.m_isIdentified = packet.U8(at + 6);
  out.m_isDamaged = packet.U8(at + 7);
  out.m_refine = packet.U8(at + 8);
  ReadItemCards(packet, at + 9, out);
  out.m_wearLocation = packet.U32(at + 25);
  out.m_type = packet.U8(at + 29);
  out.m_equipWordB = packet.U16(at + 30);
  out.m_equipWordA = packet.U16(at + 32);
  ReadItemOptions(packet, at + 34, out);
}

void HandleMailContents(CGameMode&, const PacketView& packet) {
  CKsdexSystemMgr* mails = InstanceCKsdexSystemMgr();
  if (!mails) return;
  ContextResetIdFields();
  const uint8_t kind = packet.U8(kContentsKindAt);
  const int64_t id = ReadMailId(packet, kContentsIdAt);
  mails->SetCurrentMail(kind, id);
  CKsdexMailRecord* mail = mails->FindMail(kind, id);
  if (!mail) return;
  // The body and the items are bounded by the bytes that arrived, whatever their counts say.
  const size_t bodyLength = packet.U16(kContentsBodyLengthAt);
  const size_t bodyEnd = std::min(kContentsBodyAt + bodyLength, std::max(packet.Length(), kContentsBodyAt));
  mail->body = std::string(packet.FixedText(kContentsBodyAt, bodyEnd - kContentsBodyAt));
  mail->money =
      static_cast<int64_t>(uint64_t{packet.U32(kContentsMoneyAt)} | uint64_t{packet.U32(kContentsMoneyAt + 4)} << 32);
  mail->itemCount = packet.U8(kContentsItemCountAt);
  mail->opened = 1;
  mail->items.clear();
  const size_t arrived = ListRecordCount(packet, bodyEnd, kMailItemEntry59);
  const size_t items = std::min<size_t>(mail->itemCount, arrived);
  MailState* slots = ContextMail();
  for (size_t i = 0; i < items; ++i) {
    CItemRecord record;
    ReadMailItem(packet, bodyEnd + i * kMailItemEntry59, record);
    mail->items.push_back(record);
    if (slots) slots->PutMailAttachment(record);
  }
  UIWindows* windows = InstanceUIWindows();
  if (windows && !windows->CloseWindowById(kWindowIdMailContents)) {
    if (UIWindow* contents = windows->CreateWindowById(kWindowIdMailContents)) {
      contents->HandleMessage(nullptr, kWndMsgRefreshData, 0, 0, 0, 0);
    }
  }
}

// ---- 0x09F6: a mark ----

constexpr size_t kMarkKindAt = 2;
constexpr size_t kMarkIdAt = 3;

void HandleMailMark(CGameMode&, const PacketView& packet) {
  CKsdexSystemMgr* mails = InstanceCKsdexSystemMgr();
  if (!mails) return;
  if (CKsdexMailRecord* mail = mails->FindMail(packet.U8(kMarkKindAt), ReadMailId(packet, kMarkIdAt)))
    mail->deleted = 1;
  ContextWindowNotices().RedrawWindow(kWindowIdMailInbox);
}

// ---- 0x09F4, 0x09F2: items or money taken ----

constexpr size_t kTakenIdAt = 2;
constexpr size_t kTakenKindAt = 10;
constexpr size_t kTakenResultAt = 11;

struct TakenForm {
  uint8_t bit;
  int taken, refused1, refused2;
  bool refreshesInbox;
};
constexpr TakenForm kItemsTaken{CKsdexMailRecord::kItemsAttached, 2588, 2589, 2590, true};
constexpr TakenForm kMoneyTaken{CKsdexMailRecord::kMoneyAttached, 2591, 2592, 2593, false};

void ApplyTaken(const PacketView& packet, const TakenForm& form) {
  UIKsdexContentsWnd* letter = OpenKsdexContents();
  if (letter && form.refreshesInbox) letter->SetTakeItemsDisabled(false);
  if (letter && !form.refreshesInbox) letter->SetTakeRaruDisabled(false);
  switch (packet.U8(kTakenResultAt)) {
    case 0: break;
    case 1: MailNotice(form.refused1); return;
    case 2: MailNotice(form.refused2); return;
    default: return;
  }
  MailNotice(form.taken);
  if (form.refreshesInbox) ContextResetIdFields();
  CKsdexSystemMgr* mails = InstanceCKsdexSystemMgr();
  CKsdexMailRecord* mail = mails ? mails->FindMail(packet.U8(kTakenKindAt), ReadMailId(packet, kTakenIdAt)) : nullptr;
  // The bit is cleared, not subtracted: a mail without it would wrap round.
  if (mail) mail->attachFlags = static_cast<uint8_t>(mail->attachFlags & ~form.bit);
  if (letter && form.refreshesInbox) {
    letter->HandleMessage(nullptr, kWndMsgRefreshData, 0, 0, 0, 0);
    letter->OnItemsTaken();
  } else if (letter) {
    letter->OnRaruTaken();
  }
  if (form.refreshesInbox) TellIfOpen(kWindowIdMailInbox, kWndMsgRefresh);
}

void HandleMailItemsTaken(CGameMode&, const PacketView& packet) { ApplyTaken(packet, kItemsTaken); }
void HandleMailMoneyTaken(CGameMode&, const PacketView& packet) { ApplyTaken(packet, kMoneyTaken); }

// ---- 0x09ED: sent ----

constexpr size_t kSentResultAt = 2;
constexpr int kMsgMailSent = 2587;
constexpr int kMailRefusals[] = {2597, 2603, 2598, 2599};  // results 1..4

void HandleMailSent(CGameMode& mode, const PacketView& packet) {
  const uint8_t result = packet.U8(kSentResultAt);
  if (result == 0) {
    MailNotice(kMsgMailSent);
  } else if (result <= std::size(kMailRefusals)) {
    SendGameModeMsg(mode, kReqRequestA03);
    MailNotice(kMailRefusals[result - 1]);
  }
  TellIfOpen(kWindowIdMailInbox, kWndMsgRefresh);
}

// ---- 0x0A12, 0x0A51, 0x0A07: writing a mail ----

constexpr size_t kComposeResultAt = 26;
constexpr int kMsgComposeRefused = 2604;
constexpr size_t kComposeNameAt = 2;
constexpr size_t kRecipientIdAt = 2;
constexpr size_t kRecipientJobAt = 6;
constexpr size_t kRecipientLevelAt = 8;
constexpr size_t kRecipientNameAt = 10;
constexpr int kMsgNoRecipient = 2615;
constexpr size_t kRemovedResultAt = 2;
constexpr size_t kRemovedIndexAt = 3;
constexpr size_t kRemovedCountAt = 5;
constexpr size_t kRemovedWeightAt = 7;
constexpr int kMsgAttachmentNotRemoved = 2602;

void HandleMailComposeOpen(CGameMode&, const PacketView& packet) {
  if (packet.U8(kComposeResultAt) != 1) {
    MailNotice(kMsgComposeRefused);
    return;
  }
  IContextWindowNotices& windows = ContextWindowNotices();
  if (windows.IsWindowOpen(kWindowIdMailCompose)) return;
  ContextReturnAllMailAttachments();
  ContextResetIdFields();
  windows.OpenWindow(kWindowIdMailCompose);
  if (UIKsdexComposeWnd* letter = OpenKsdexCompose()) {
    letter->SetReceiverName(std::string(packet.FixedText(kComposeNameAt, kSenderBytes)));
  }
}

void HandleMailRecipient(CGameMode&, const PacketView& packet) {
  const uint32_t characterId = packet.U32(kRecipientIdAt);
  if (characterId == 0) {
    MailNotice(kMsgNoRecipient);
    return;
  }
  if (UIKsdexComposeWnd* letter = OpenKsdexCompose()) {
    letter->SetReceiverInfo(static_cast<int32_t>(characterId), packet.U16(kRecipientJobAt),
                            packet.U16(kRecipientLevelAt),
                            std::string(packet.FixedText(kRecipientNameAt, kSenderBytes)));
  }
}

void HandleMailAttachmentRemoved(CGameMode&, const PacketView& packet) {
  if (packet.U8(kRemovedResultAt) != 1) {
    MailNotice(kMsgAttachmentNotRemoved);
    return;
  }
  if (HasClientContext()) {
    ContextReturnMailAttachment(packet.I16(kRemovedIndexAt), packet.U16(kRemovedCountAt));
  }
  if (MailState* state = ContextMail()) state->m_mailAttachTotal = static_cast<int16_t>(packet.U16(kRemovedWeightAt));
}

// ---- 0x09E7: the mail icon ----

constexpr size_t kBoxResultAt = 2;
constexpr int kMenuIconMailButton = 269;
constexpr int kMenuIconMailValue = 459;

void HandleMailBoxOpen(CGameMode&, const PacketView& packet) {
  UIWindows* windows = InstanceUIWindows();
  if (!windows) return;
  if (packet.U8(kBoxResultAt) != 1) {
    windows->CloseWindowById(kWindowIdOpenMailBox);
    return;
  }
  if (!windows->GetOpenWindow(kWindowIdOpenMailBox)) windows->CreateWindowById(kWindowIdOpenMailBox);
  if (UIWindow* icons = windows->GetOpenWindow(kWindowIdMenuIcon)) {
    icons->HandleMessage(nullptr, kWndMsgCommand, kMenuIconMailButton, kMenuIconMailValue, 1, 0);
  }
}

}  // namespace mail

REGISTER_PACKET_HANDLER(kPacketMailList, mail::HandleMailList);
REGISTER_PACKET_HANDLER(kPacketMailListOld, mail::HandleMailListOld);
REGISTER_PACKET_HANDLER(kPacketMailListReplace, mail::HandleMailListReplace);
REGISTER_PACKET_HANDLER(kPacketMailContents, mail::HandleMailContents);
REGISTER_PACKET_HANDLER(kPacketMailMark, mail::HandleMailMark);
REGISTER_PACKET_HANDLER(kPacketMailItemsTaken, mail::HandleMailItemsTaken);
REGISTER_PACKET_HANDLER(kPacketMailMoneyTaken, mail::HandleMailMoneyTaken);
REGISTER_PACKET_HANDLER(kPacketMailSent, mail::HandleMailSent);
REGISTER_PACKET_HANDLER(kPacketMailComposeOpen, mail::HandleMailComposeOpen);
REGISTER_PACKET_HANDLER(kPacketMailBoxOpen, mail::HandleMailBoxOpen);
REGISTER_PACKET_HANDLER(kPacketMailRecipient, mail::HandleMailRecipient);
REGISTER_PACKET_HANDLER(kPacketMailAttachmentRemoved, mail::HandleMailAttachmentRemoved);
