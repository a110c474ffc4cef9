// The mailbox (263), the letter (265) and the compose window (264) show what other players and the
// server put in the mail manager: any mail records (ids of all 64 bits, any flags, expiries and
// amounts, titles, senders and bodies of any bytes, tag marks included), and any sequence of tab
// picks, row checks, page steps, searches, deletions, takes, draws and letter commands works on
// them. Whatever they hold, the mailbox's rows show, once drawn, only mails of the manager.
//
// The input is read as: a count of mails, them, then one byte per action (a search or a receiver
// name takes a text after its byte).
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/lebytes.h"
#include "core/shell/messagenumbers.h"
#include "fuzz_quiet.h"
#include "ui/controls/checkbox.h"
#include "ui/controls/radiobtn.h"
#include "ui/uiwindowmgr.h"
#include "ui/windowids.h"
#include "windows/content/ksdexcomposewnd.h"
#include "windows/content/ksdexcontentswnd.h"
#include "windows/content/ksdexinboxwnd.h"
#include "windows/content/ksdexsystemmgr.h"

namespace {

constexpr int kMailFuzzMostActions = 64;
constexpr uint8_t kMailFuzzMostMails = 40;

// A text of the input: a length byte, then that many bytes (a zero byte ends it early).
std::string MailFuzzText(LEReader& in) {
  uint8_t length = 0;
  if (!in.U8(length)) return {};
  std::string text;
  for (uint8_t n = 0; n < length; ++n) {
    uint8_t c = 0;
    if (!in.U8(c)) break;
    if (c != 0) text.push_back(static_cast<char>(c));
  }
  return text;
}

void FillMails(CKsdexSystemMgr& mails, LEReader& in) {
  uint8_t count = 0;
  if (!in.U8(count)) return;
  for (uint8_t m = 0; m < count % kMailFuzzMostMails; ++m) {
    uint8_t box = 0, flags = 0, items = 0;
    uint32_t idLow = 0, idHigh = 0, expiryLow = 0, money = 0;
    if (!in.U8(box) || !in.U32(idLow) || !in.U32(idHigh) || !in.U8(flags) || !in.U8(items) || !in.U32(expiryLow) ||
        !in.U32(money)) {
      return;
    }
    CKsdexMailRecord record;
    record.opened = flags & 1;
    record.attachFlags = flags;
    record.deleted = (flags >> 7) & 1;
    record.expiry = static_cast<int32_t>(expiryLow);
    record.money = static_cast<int32_t>(money);
    record.itemCount = items;
    record.title = MailFuzzText(in);
    record.sender = MailFuzzText(in);
    record.body = MailFuzzText(in);
    const int64_t id = static_cast<int64_t>(static_cast<uint64_t>(idHigh) << 32 | idLow);
    mails.AddMail(box % CKsdexSystemMgr::kBoxCount, id, record);
  }
}

constexpr int32_t kInboxFuzzCommands[] = {
    UIKsdexInboxWnd::kCmdNextPage,    UIKsdexInboxWnd::kCmdPreviousPage, UIKsdexInboxWnd::kCmdDeleteChecked,
    UIKsdexInboxWnd::kCmdTakeChecked, UIKsdexInboxWnd::kCmdDeleteAll,    UIKsdexInboxWnd::kCmdTakeAll,
    UIKsdexInboxWnd::kCmdRefresh,     UIKsdexInboxWnd::kCmdSearch,       UIKsdexInboxWnd::kCmdCheckChanged};
constexpr size_t kInboxFuzzCommandCount = sizeof(kInboxFuzzCommands) / sizeof(kInboxFuzzCommands[0]);

void ActOnInbox(UIKsdexInboxWnd& inbox, uint8_t action, LEReader& in) {
  const int row = (action >> 3) % UIKsdexInboxWnd::kRowCount;
  switch (action % 8) {
    case 0:
      if (UIWindow* tab = inbox.TabButton((action >> 3) % UIKsdexInboxWnd::kTabButtons))
        inbox.HandleMessage(tab, kWndMsgCommand, UIKsdexInboxWnd::kCmdRadio, 0, 0, 0);
      break;
    case 1:
      if (UICheckBox* check = inbox.RowCheck(row)) check->OnLButtonDown(1, 1);
      break;
    case 2:
      inbox.HandleMessage(nullptr, kWndMsgCommand, kInboxFuzzCommands[(action >> 3) % kInboxFuzzCommandCount], 0, 0, 0);
      break;
    case 3: inbox.SearchBySender(MailFuzzText(in)); break;
    case 4: inbox.SearchByTitle(MailFuzzText(in)); break;
    case 5: inbox.OnLButtonDown(20 + action, UIKsdexInboxWnd::kRowTop + UIKsdexInboxWnd::kRowStep * row + 5); break;
    case 6: inbox.SetButtonsDisabled((action >> 3) & 1); break;
    default: inbox.OnDraw(); break;
  }
}

// The letter shows the first mail of a box, as the list's title click opens it.
void ActOnLetter(CKsdexSystemMgr& mails, UIWindowMgr& manager, uint8_t action) {
  const int32_t box = action % CKsdexSystemMgr::kBoxCount;
  auto* letter = dynamic_cast<UIKsdexContentsWnd*>(manager.CreateWindowById(kWindowIdMailContents));
  if (!letter) return;
  CKsdexSystemMgr::MailMap* list = mails.GetMailList(box);
  if (list && !list->empty()) {
    const auto& [id, mail] = *list->begin();
    mails.SetCurrentMail(box, id);
    letter->SetMail(mail.sender, mail.title, mail.body, mail.itemCount, mail.money, mail.attachFlags);
  }
  constexpr int32_t kLetterCommands[] = {UIKsdexContentsWnd::kCmdTakeItems, UIKsdexContentsWnd::kCmdTakeRaru,
                                         UIKsdexContentsWnd::kCmdDelete, UIKsdexContentsWnd::kCmdReply,
                                         UIKsdexContentsWnd::kCmdClose};
  letter->OnDraw();
  if (manager.FindWindowById(kWindowIdMailContents))
    letter->HandleMessage(nullptr, kWndMsgCommand, kLetterCommands[(action >> 2) % 5], 0, 0, 0);
}

void ActOnCompose(UIWindowMgr& manager, uint8_t action, LEReader& in) {
  auto* compose = dynamic_cast<UIKsdexComposeWnd*>(manager.CreateWindowById(kWindowIdMailCompose));
  if (!compose) return;
  compose->SetReceiverName(MailFuzzText(in));
  compose->OnDraw();
  if (action & 4) compose->HandleMessage(nullptr, kWndMsgCommand, UIKsdexComposeWnd::kCmdSend, 0, 0, 0);
  if (manager.FindWindowById(kWindowIdMailCompose))
    compose->HandleMessage(nullptr, kWndMsgCommand, UIKsdexComposeWnd::kCmdClose, 0, 0, 0);
}

// Every row of the inbox shows a mail the manager holds, or nothing.
bool RowsShowHeldMails(const UIKsdexInboxWnd& inbox, CKsdexSystemMgr& mails) {
  for (int row = 0; row < UIKsdexInboxWnd::kRowCount; ++row) {
    const UIKsdexInboxWnd::MailRef& shown = inbox.RowMail(row);
    if (shown.tab >= 0 && !mails.FindMail(shown.tab, shown.id)) return false;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  SilenceMessageBoxes();
  // The mail manager is made after the process's managers; the first input makes it.
  if (!InstanceCKsdexSystemMgr()) CKsdexSystemMgr::CreateInstance();
  CKsdexSystemMgr* mails = InstanceCKsdexSystemMgr();
  UIWindowMgr* manager = InstanceUIWindowMgr();
  if (!mails || !manager) return 0;
  mails->Clear();
  mails->m_isListComplete = 1;
  LEReader in(data, size);
  FillMails(*mails, in);
  manager->SetScreenSize(800, 600);
  auto* inbox = dynamic_cast<UIKsdexInboxWnd*>(manager->CreateWindowById(kWindowIdMailInbox));
  uint8_t action = 0;
  for (int n = 0; n < kMailFuzzMostActions && in.U8(action); ++n) {
    inbox = dynamic_cast<UIKsdexInboxWnd*>(manager->FindWindowById(kWindowIdMailInbox));
    if (inbox && (action & 0xC0) != 0xC0) ActOnInbox(*inbox, action, in);
    else if (action & 0x20) ActOnLetter(*mails, *manager, action);
    else ActOnCompose(*manager, action, in);
    if ((action & 0x3F) == 0x3F) mails->RemoveDeletedMails();
    // The rows follow the manager at the next draw.
    if (inbox && manager->FindWindowById(kWindowIdMailInbox) == inbox) {
      inbox->OnDraw();
      if (!RowsShowHeldMails(*inbox, *mails)) __builtin_trap();
    }
  }
  manager->RemoveAllWindows();
  return 0;
}
