// The inbox's messages and commands: paging, tabs, search, reply, deletion and taking the
// attachments, each on the whole id and own tab of the mails the rows show.
#include <string>
#include <vector>

#include "core/lebytes.h"
#include "core/shell/gamerequestids.h"
#include "core/shell/messagenumbers.h"
#include "data/msgformat.h"
#include "data/msgstringtable.h"
#include "network/packetids.h"
#include "ui/controls/checkbox.h"
#include "ui/controls/editctrl.h"
#include "ui/controls/radiobtn.h"
#include "ui/controls/uibutton.h"
#include "ui/controls/uitextbutton.h"
#include "ui/uiwindows.h"
#include "ui/windowparts.h"
#include "windows/character/dialogparts.h"
#include "windows/content/ksdexinboxwnd.h"
#include "windows/content/ksdexpictures.h"
#include "windows/content/ksdexsystemmgr.h"

static_assert(sizeof(intptr_t) >= sizeof(int64_t), "the mail requests carry the whole 64-bit id in a1");

namespace {

constexpr int kMsgInboxAskDeleteChecked = 2854;
constexpr int kMsgInboxAskDeleteAll = 3590;
constexpr int kMsgInboxAskTakeChecked = 3593;
constexpr int kMsgInboxAskTakeAll = 3594;
constexpr int kMsgInboxStillCarries = 2612;
constexpr int kMsgInboxDeleteChecked = 3588;
constexpr int kMsgInboxTakeChecked = 3591;
constexpr uint8_t kInboxNoReply = 8;
constexpr int kInboxBulkWidth = 70;

bool CarriesSomething(const CKsdexMailRecord& mail) {
  return (mail.attachFlags & (CKsdexMailRecord::kMoneyAttached | CKsdexMailRecord::kItemsAttached)) != 0;
}

void CloseOpenLetter() {
  if (UIWindows* windows = InstanceUIWindows(); windows && windows->GetOpenWindow(kWindowIdMailContents)) {
    windows->CloseWindowById(kWindowIdMailContents);
  }
}

}  // namespace

bool UIKsdexInboxWnd::IsCovered() {
  UIWindows* windows = InstanceUIWindows();
  return windows && (windows->GetOpenWindow(kWindowIdMailCompose) || windows->GetOpenWindow(kWindowIdMailContents));
}

int64_t UIKsdexInboxWnd::HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3,
                                       intptr_t a4) {
  if (IsCovered()) return 0;
  const CKsdexSystemMgr* mails = InstanceCKsdexSystemMgr();
  if (!mails || !mails->m_isListComplete) {
    if (message == kWndMsgCommand && a1 == kBtnClose) return HandleCommand(sender, kBtnClose, a2);
    return 0;
  }
  switch (message) {
    case kWndMsgEnter:
      if (sender && sender == m_searchEdit) HandleCommand(this, kCmdSearch, 0);
      return 0;
    case kWndMsgCommand: return HandleCommand(sender, static_cast<int32_t>(a1), a2);
    case kWndMsgRefreshData:
      ResetPage();
      SetButtonsDisabled(false);
      return 0;
    case kWndMsgRefresh: Invalidate(); return 0;
    case kWndMsgTextLeftClick: OnTextButton(sender, static_cast<int32_t>(a1)); return 0;
    default:
      if (message < kWndMsgTextRightClick) return 0;
      return UIFrameWnd::HandleMessage(sender, message, a1, a2, a3, a4);
  }
}

int64_t UIKsdexInboxWnd::HandleCommand(UIWindow* sender, int32_t id, intptr_t value) {
  switch (id) {
    case kBtnClose:
      dialogparts::SendPacket({static_cast<uint8_t>(kPacket09E9), static_cast<uint8_t>(kPacket09E9 >> 8)});
      wndparts::CloseWindowOf(kWindowId);
      return 0;
    case kCmdDeleteChecked: DeleteChecked(); return 0;
    case kCmdCheckChanged: UpdateBulkButtons(); return 0;
    case kCmdRadio:
      if (value == kSearchByValue) {
        ChooseSearchBy(sender);
      } else {
        for (int t = 0; t < kTabButtons; ++t) {
          if (sender == m_tabs[static_cast<size_t>(t)]) SwitchTab(t);
        }
      }
      return 0;
    case kCmdWrite: wndparts::SendToMode(kReqNameLookup, 0); return 0;
    case kCmdPreviousPage:
      if (m_page == 0) return 0;
      --m_page;
      ClearRowChecks();
      Invalidate();
      return 0;
    case kCmdNextPage:
      if ((static_cast<size_t>(m_page) + 1) * kRowCount < ShownCount()) NextPage();
      return 0;
    case kCmdSearch: Search(); return 0;
    case kCmdRefresh:
      if (CKsdexSystemMgr* mails = InstanceCKsdexSystemMgr()) mails->RemoveDeletedMails();
      ClearRowChecks();
      SendListRequest(kPacket0AC1);
      SetButtonsDisabled(true);
      return 0;
    case kCmdDeleteAll: AskDeleteAll(); return 0;
    case kCmdTakeChecked: TakeChecked(); return 0;
    case kCmdTakeAll: AskTakeAll(); return 0;
    default: return 0;
  }
}

void UIKsdexInboxWnd::OnLButtonDown(int x, int y) {
  constexpr int kDragBand = 16;
  if (y < kDragBand) UIFrameWnd::OnLButtonDown(x, y);
}

// ---- paging ----

void UIKsdexInboxWnd::NextPage() {
  ++m_page;
  ClearRowChecks();
  Invalidate();
}

void UIKsdexInboxWnd::ResetPage() {
  m_page = 0;
  ClearRowChecks();
  UpdateBulkButtons();
  Invalidate();
}

void UIKsdexInboxWnd::SetButtonsDisabled(bool disabled) {
  UIButton* buttons[] = {m_previous, m_next, m_refresh, m_write, m_bulkDelete, m_bulkTake};
  for (UIButton* button : buttons) {
    if (!button) continue;
    button->m_disabled = disabled ? 1 : 0;
    button->Invalidate();
  }
  Invalidate();
}

void UIKsdexInboxWnd::ClearRowChecks() {
  for (UICheckBox* check : m_rowChecks) {
    if (check) check->SetCheckQuiet(0);
  }
}

void UIKsdexInboxWnd::UpdateBulkButtons() {
  bool any = false;
  for (UICheckBox* check : m_rowChecks) any = any || (check && !check->m_hidden && check->IsChecked());
  if (m_bulkDelete) {
    m_bulkDelete->SetText(kInboxBulkWidth,
                          ksdexpictures::Text(any ? kMsgInboxDeleteChecked : UIKsdexInboxWnd::kMsgDeleteAll));
    m_bulkDelete->SetId(any ? kCmdDeleteChecked : kCmdDeleteAll);
  }
  if (m_bulkTake) {
    m_bulkTake->SetText(kInboxBulkWidth,
                        ksdexpictures::Text(any ? kMsgInboxTakeChecked : UIKsdexInboxWnd::kMsgTakeAll));
    m_bulkTake->SetId(any ? kCmdTakeChecked : kCmdTakeAll);
  }
  Invalidate();
}

// ---- the mails shown ----

std::vector<UIKsdexInboxWnd::MailRef> UIKsdexInboxWnd::ShownMails() const {
  std::vector<MailRef> shown;
  CKsdexSystemMgr* mails = InstanceCKsdexSystemMgr();
  if (!mails) return shown;
  if (m_searchView) {
    for (const MailRef& hit : m_searchResult) {
      if (mails->FindMail(hit.tab, hit.id)) shown.push_back(hit);
    }
    return shown;
  }
  if (const CKsdexSystemMgr::MailMap* list = mails->GetMailList(mails->m_currentTab)) {
    for (const auto& entry : *list) shown.push_back({mails->m_currentTab, entry.first});
  }
  return shown;
}

size_t UIKsdexInboxWnd::ShownCount() const {
  if (m_searchView) return m_searchResult.size();
  CKsdexSystemMgr* mails = InstanceCKsdexSystemMgr();
  const CKsdexSystemMgr::MailMap* list = mails ? mails->GetMailList(mails->m_currentTab) : nullptr;
  return list ? list->size() : 0;
}

int UIKsdexInboxWnd::RowOf(UIWindow* button) const {
  for (int r = 0; r < kRowCount; ++r) {
    const auto i = static_cast<size_t>(r);
    if (button && (button == m_rowTitles[i] || button == m_rowSenders[i] || button == m_rowChecks[i])) return r;
  }
  return -1;
}

std::vector<UIKsdexInboxWnd::MailRef> UIKsdexInboxWnd::CheckedMails() const {
  std::vector<MailRef> checked;
  CKsdexSystemMgr* mails = InstanceCKsdexSystemMgr();
  for (int r = 0; r < kRowCount; ++r) {
    const auto i = static_cast<size_t>(r);
    const UICheckBox* check = m_rowChecks[i];
    if (!check || check->m_hidden || !check->IsChecked() || m_rowMails[i].tab < 0) continue;
    const CKsdexMailRecord* mail = mails ? mails->FindMail(m_rowMails[i].tab, m_rowMails[i].id) : nullptr;
    if (mail && !mail->deleted) checked.push_back(m_rowMails[i]);
  }
  return checked;
}

std::string UIKsdexInboxWnd::TabCaption() const {
  const CKsdexSystemMgr* mails = InstanceCKsdexSystemMgr();
  const int32_t tab = m_searchView ? kTabSearch : (mails ? mails->m_currentTab : 0);
  return tab >= 0 && tab < kTabButtons ? ksdexpictures::Text(UIKsdexInboxWnd::kTabCaptions[tab]) : "";
}

// ---- tabs and search ----

void UIKsdexInboxWnd::SwitchTab(int32_t tab) {
  for (UIBmpRadioBtn* button : m_tabs) button->HandleMessage(this, kWndMsgStateChanged, 0, 0, 0, 0);
  m_tabs[static_cast<size_t>(tab)]->HandleMessage(this, kWndMsgStateChanged, 1, 0, 0, 0);
  ClearRowChecks();
  m_page = 0;
  if (tab != kTabSearch) {
    if (CKsdexSystemMgr* mails = InstanceCKsdexSystemMgr()) mails->m_currentTab = tab;
  }
  m_searchView = tab == kTabSearch;
  Invalidate();
}

void UIKsdexInboxWnd::ChooseSearchBy(UIWindow* sender) {
  if (sender != m_byTitle && sender != m_bySender) return;
  m_byTitle->HandleMessage(this, kWndMsgStateChanged, sender == m_byTitle ? 1 : 0, 0, 0, 0);
  m_bySender->HandleMessage(this, kWndMsgStateChanged, sender == m_bySender ? 1 : 0, 0, 0, 0);
}

void UIKsdexInboxWnd::Search() {
  const std::string text = m_searchEdit && m_searchEdit->GetText() ? m_searchEdit->GetText() : "";
  if (m_bySender && m_bySender->IsChecked()) SearchBySender(text);
  else if (m_byTitle && m_byTitle->IsChecked()) SearchByTitle(text);
  HandleCommand(m_tabs[kTabSearch], kCmdRadio, 0);
}

namespace {

// Tabs 0, 1 and 2 in that order, each from its newest mail. The results keep that order: the
// records hold no sort key of their own.
std::vector<UIKsdexInboxWnd::MailRef> ScanMails(const std::string& text, bool bySender) {
  std::vector<UIKsdexInboxWnd::MailRef> found;
  CKsdexSystemMgr* mails = InstanceCKsdexSystemMgr();
  if (!mails) return found;
  for (int32_t tab = 0; tab < CKsdexSystemMgr::kBoxCount; ++tab) {
    for (const auto& [id, mail] : *mails->GetMailList(tab)) {
      const std::string& field = bySender ? mail.sender : mail.title;
      if (field.find(text) != std::string::npos) found.push_back({tab, id});
    }
  }
  return found;
}

}  // namespace

void UIKsdexInboxWnd::SearchBySender(const std::string& text) { m_searchResult = ScanMails(text, true); }
void UIKsdexInboxWnd::SearchByTitle(const std::string& text) { m_searchResult = ScanMails(text, false); }

// ---- the row buttons ----

void UIKsdexInboxWnd::OnTextButton(UIWindow* sender, int32_t id) {
  const int row = RowOf(sender);
  if (row < 0) return;
  const MailRef mail = m_rowMails[static_cast<size_t>(row)];
  if (mail.tab < 0) return;
  CKsdexSystemMgr* mails = InstanceCKsdexSystemMgr();
  const CKsdexMailRecord* record = mails ? mails->FindMail(mail.tab, mail.id) : nullptr;
  if (!record || record->deleted) return;
  if (id == kCmdOpenMail) wndparts::SendToMode(kReqMailOpen, static_cast<intptr_t>(mail.id), mail.tab);
  else if (id == kCmdReply) Reply(mail);
}

void UIKsdexInboxWnd::Reply(const MailRef& mail) {
  const CKsdexSystemMgr* mails = InstanceCKsdexSystemMgr();
  if (!mails || mails->m_currentTab != kTabGeneral || mail.tab != kTabGeneral) return;
  const CKsdexMailRecord* record = InstanceCKsdexSystemMgr()->FindMail(mail.tab, mail.id);
  if (!record || (record->attachFlags & kInboxNoReply) || record->sender.empty()) return;
  if (record->title.find("<NR>") != std::string::npos) return;
  wndparts::SendToMode(kReqNameLookup, wndparts::TextArg(record->sender.c_str()));
}

// ---- deletion and taking ----

bool UIKsdexInboxWnd::DeleteMail(int32_t tab, int64_t id) {
  CKsdexSystemMgr* mails = InstanceCKsdexSystemMgr();
  const CKsdexMailRecord* mail = mails ? mails->FindMail(tab, id) : nullptr;
  if (!mail || CarriesSomething(*mail)) return false;
  wndparts::SendToMode(kReqMailDelete, static_cast<intptr_t>(id), tab);
  CloseOpenLetter();
  return true;
}

void UIKsdexInboxWnd::TakeAttachments(int32_t tab, int64_t id) {
  CKsdexSystemMgr* mails = InstanceCKsdexSystemMgr();
  const CKsdexMailRecord* mail = mails ? mails->FindMail(tab, id) : nullptr;
  const uint8_t flags = mail ? mail->attachFlags : 0;
  if (flags & CKsdexMailRecord::kItemsAttached) ksdexpictures::SendMailRequest(kPacketMailTakeItemsRequest, id, tab);
  if (flags & CKsdexMailRecord::kMoneyAttached) ksdexpictures::SendMailRequest(kPacketMailTakeRaruRequest, id, tab);
}

void UIKsdexInboxWnd::DeleteChecked() {
  const std::vector<MailRef> checked = CheckedMails();
  if (checked.empty()) return;
  if (!wndparts::AskYesNo(ksdexpictures::Text(kMsgInboxAskDeleteChecked))) return;
  ClearRowChecks();
  bool refused = false;
  for (const MailRef& mail : checked) refused = !DeleteMail(mail.tab, mail.id) || refused;
  if (refused) ksdexpictures::Notice(kMsgInboxStillCarries);
}

void UIKsdexInboxWnd::DeleteAllMails() {
  CKsdexSystemMgr* mails = InstanceCKsdexSystemMgr();
  if (!mails) return;
  bool requested = false;
  bool refused = false;
  for (const MailRef& ref : ShownMails()) {
    const CKsdexMailRecord* mail = mails->FindMail(ref.tab, ref.id);
    if (!mail) continue;
    if (CarriesSomething(*mail)) {
      refused = true;
      continue;
    }
    wndparts::SendToMode(kReqMailDelete, static_cast<intptr_t>(ref.id), ref.tab);
    requested = true;
  }
  if (requested) CloseOpenLetter();
  if (refused) ksdexpictures::Notice(kMsgInboxStillCarries);
}

void UIKsdexInboxWnd::AskDeleteAll() {
  const std::string question = FormatMessageText(ksdexpictures::Text(kMsgInboxAskDeleteAll), {TabCaption()});
  if (wndparts::AskYesNo(question)) DeleteAllMails();
}

void UIKsdexInboxWnd::TakeChecked() {
  const std::vector<MailRef> checked = CheckedMails();
  if (checked.empty()) return;
  if (!wndparts::AskYesNo(ksdexpictures::Text(kMsgInboxAskTakeChecked))) return;
  for (const MailRef& mail : checked) TakeAttachments(mail.tab, mail.id);
  ClearRowChecks();
}

void UIKsdexInboxWnd::TakeAllAttachments() {
  for (const MailRef& mail : ShownMails()) TakeAttachments(mail.tab, mail.id);
}

void UIKsdexInboxWnd::AskTakeAll() {
  const std::string question = FormatMessageText(ksdexpictures::Text(kMsgInboxAskTakeAll), {TabCaption()});
  if (wndparts::AskYesNo(question)) TakeAllAttachments();
}
