#include "windows/content/ksdexinboxwnd.h"

#include <string>
#include <vector>

#include "core/lebytes.h"
#include "core/shell/messagenumbers.h"
#include "data/msgformat.h"
#include "data/msgstringtable.h"
#include "network/packetids.h"
#include "platform/clock.h"
#include "platform/log.h"
#include "resources/bitmapres.h"
#include "ui/controls/checkbox.h"
#include "ui/controls/controlbitmap.h"
#include "ui/controls/editctrl.h"
#include "ui/controls/radiobtn.h"
#include "ui/controls/tagmgr.h"
#include "ui/controls/uibutton.h"
#include "ui/controls/uitextbutton.h"
#include "ui/uiwindowfactory.h"
#include "ui/uiwindows.h"
#include "ui/windowparts.h"
#include "windows/character/dialogparts.h"
#include "windows/content/ksdexpictures.h"
#include "windows/content/ksdexsystemmgr.h"

REGISTER_WINDOW(UIKsdexInboxWnd::kWindowId, UIKsdexInboxWnd);

namespace {

// The menu icons' button that tells them the mail is read.
constexpr int kInboxMenuIconButton = 269;
constexpr int kInboxMenuIconValue = 459;

// The inbox closes the mail icon and tells the menu icons that the mail is read.
bool CloseMailInbox(UIWindows& mgr, int id) {
  const bool result = mgr.RunUsualCloseStep(id);
  if (mgr.GetOpenWindow(kWindowIdOpenMailBox)) mgr.CloseWindowById(kWindowIdOpenMailBox);
  if (UIWindow* icons = mgr.FindWindowById(kWindowIdMenuIcon)) {
    icons->HandleMessage(nullptr, kWndMsgCommand, kInboxMenuIconButton, kInboxMenuIconValue, 0, 0);
  }
  return result;
}

constexpr uint32_t kInboxCountColour = 0xC89482;     // RGB(130,148,200)
constexpr uint32_t kInboxGreyColour = 0xC8C8C8;      // RGB(200,200,200)
constexpr uint32_t kInboxSenderColour = 0x844A42;    // RGB(66,74,132)
constexpr uint32_t kInboxLateColour = 0x0A0AE9;      // RGB(233,10,10)
constexpr uint32_t kInboxReturnedColour = 0x666673;  // RGB(115,102,102)
constexpr uint32_t kInboxTabColour = 0xCCB5AD;       // RGB(173,181,204)
constexpr uint32_t kInboxTabLitColour = 0x9C3E1F;    // RGB(31,62,156)
constexpr uint32_t kInboxByColour = 0x654939;        // RGB(57,73,101)
constexpr int kInboxBold = 700;
constexpr int kInboxTextWidth = 140;

constexpr int kMsgInboxLoadingText = 3190;
constexpr int kMsgInboxLoading = 3191;
constexpr int kMsgInboxOfHundred = 3034;
constexpr int kMsgInboxDays = 2852;
constexpr int kMsgInboxHours = 2851;
constexpr int kMsgInboxMinutes = 2850;
constexpr int kMsgInboxReturned = 2853;
constexpr int kMsgInboxGone = 2907;
constexpr int kMsgInboxTitleTip = 2702;
constexpr int kMsgInboxSenderTip = 2701;
constexpr int kMsgInboxRefreshTip = 2849;
constexpr int kMsgInboxWriteTip = 1026;
constexpr int kMsgInboxPreviousTip = 1297;
constexpr int kMsgInboxNextTip = 1298;
constexpr int kMsgInboxByTitle = 3192;
constexpr int kMsgInboxBySender = 3193;
constexpr int kInboxTabX[UIKsdexInboxWnd::kTabButtons] = {87, 19, 155, 223};
constexpr int kInboxTabY = 86;

constexpr int64_t kInboxDay = 86400;
constexpr int64_t kInboxHour = 3600;
constexpr int64_t kInboxMinute = 60;

UIBitmapButton* AddInboxButton(UIWindow* parent, int id, int x, int y, const char* base, int tip) {
  const std::string name = ksdexpictures::Path(base);
  UIBitmapButton* button = wndparts::AddButton(parent, new UIBitmapButton(), id, x, y, name + "_out.bmp",
                                               name + "_over.bmp", name + "_press.bmp");
  if (tip) button->SetToolTip(ksdexpictures::Text(tip));
  return button;
}

UIBasicButton* AddInboxBulkButton(UIWindow* parent, int x, int caption, int id) {
  constexpr int kBulkWidth = 70;
  constexpr int kBulkY = 392;
  return ksdexpictures::AddTextButton(*parent, id, x, kBulkY, kBulkWidth, caption);
}

UIRadioBtn* AddSearchByButton(UIWindow* parent, int x, int caption) {
  constexpr int kByY = 68;
  constexpr int kByWidth = 51;
  constexpr int kByHeight = 12;
  auto* radio = new UIRadioBtn();
  radio->Create(kByWidth, kByHeight);
  radio->Move(x, kByY);
  radio->m_caption = ksdexpictures::Text(caption);
  radio->m_captionColor = kInboxByColour;
  radio->m_checkedName = ksdexpictures::Path("checkbox_search_on.bmp");
  radio->m_uncheckedName = ksdexpictures::Path("checkbox_search_off.bmp");
  radio->m_value = UIKsdexInboxWnd::kSearchByValue;
  parent->AddChild(radio);
  return radio;
}

}  // namespace

WINDOW_CLOSE_STEP(kWindowIdMailInbox, CloseMailInbox);

UIKsdexInboxWnd* OpenKsdexInbox() { return wndparts::OpenAs<UIKsdexInboxWnd>(kWindowIdMailInbox); }

void UIKsdexInboxWnd::SendListRequest(uint16_t packetId) {
  CKsdexSystemMgr* mails = InstanceCKsdexSystemMgr();
  std::vector<uint8_t> packet;
  LEWriter out(packet);
  out.U16(packetId);
  for (int32_t tab : {kTabGeneral, kTabReturned, kTabNotice}) {
    const uint64_t smallest = static_cast<uint64_t>(mails ? mails->SmallestMailId(tab) : 0);
    out.U32(static_cast<uint32_t>(smallest));
    out.U32(static_cast<uint32_t>(smallest >> 32));
  }
  dialogparts::SendPacket(std::move(packet));
}

UIKsdexInboxWnd::UIKsdexInboxWnd() {
  if (CKsdexSystemMgr* mails = InstanceCKsdexSystemMgr()) mails->m_isListComplete = 0;
  SendListRequest(kPacketMailBoxListRequest);
}

void UIKsdexInboxWnd::OnCreate(int width, int) {
  if (CKsdexSystemMgr* mails = InstanceCKsdexSystemMgr()) mails->RemoveDeletedMails();
  AddBaseButton();
  AddCloseButton("", width);
  AddControls();
  const CKsdexSystemMgr* mails = InstanceCKsdexSystemMgr();
  const int32_t tab = mails && mails->m_currentTab >= 0 && mails->m_currentTab < kTabSearch ? mails->m_currentTab : 0;
  m_tabs[static_cast<size_t>(tab)]->HandleMessage(this, kWndMsgStateChanged, 1, 0, 0, 0);
  Invalidate();
}

void UIKsdexInboxWnd::AddControls() {
  for (int t = 0; t < kTabButtons; ++t) {
    auto* tab = new UIBmpRadioBtn();
    const std::string base = ksdexpictures::Path("btn_listtab_empty");
    const CBitmapRes* look = LoadUIBitmap(base + "_out.bmp");
    tab->Create(look ? look->GetWidth() : 0, look ? look->GetHeight() : 0);
    tab->SetBitmapName((base + "_out.bmp").c_str(), 0);
    tab->SetBitmapName((base + "_over.bmp").c_str(), 1);
    tab->SetBitmapName((base + "_press.bmp").c_str(), 2);
    tab->m_caption = ksdexpictures::Text(UIKsdexInboxWnd::kTabCaptions[t]);
    constexpr int kTabFont = 12;
    tab->AddCaptionLayer(UICaptionLayer::kNormal, kTabFont, kInboxTabColour, kInboxBold, 0, UIBmpRadioBtn::kCentred,
                         UIBmpRadioBtn::kCentred);
    for (int32_t look : {UICaptionLayer::kHover, UICaptionLayer::kChecked}) {
      tab->AddCaptionLayer(look, kTabFont, kInboxTabLitColour, kInboxBold, 0, UIBmpRadioBtn::kCentred,
                           UIBmpRadioBtn::kCentred);
    }
    tab->Move(kInboxTabX[t], kInboxTabY);
    AddChild(tab);
    m_tabs[static_cast<size_t>(t)] = tab;
  }
  m_refresh = AddInboxButton(this, kCmdRefresh, 248, 20, "btn_refresh", kMsgInboxRefreshTip);
  m_write = AddInboxButton(this, kCmdWrite, 277, 18, "btn_write", kMsgInboxWriteTip);
  m_byTitle = AddSearchByButton(this, 22, kMsgInboxByTitle);
  m_bySender = AddSearchByButton(this, 73, kMsgInboxBySender);
  m_byTitle->HandleMessage(this, kWndMsgStateChanged, 1, 0, 0, 0);
  m_searchEdit = new UIEditCtrl();
  m_searchEdit->Create(132, 18);
  m_searchEdit->Move(133, 65);
  m_searchEdit->m_maxLength = kSearchMaxBytes;
  m_searchEdit->SetBorderColor(173, 173, 173);
  AddChild(m_searchEdit);
  AddInboxButton(this, kCmdSearch, 264, 65, "btn_search", 0);
  for (int r = 0; r < kRowCount; ++r) AddRow(r);
  m_bulkDelete = AddInboxBulkButton(this, 4, UIKsdexInboxWnd::kMsgDeleteAll, kCmdDeleteAll);
  m_bulkTake = AddInboxBulkButton(this, 84, UIKsdexInboxWnd::kMsgTakeAll, kCmdTakeAll);
  m_previous = AddInboxButton(this, kCmdPreviousPage, 255, 390, "btn_prev", kMsgInboxPreviousTip);
  m_next = AddInboxButton(this, kCmdNextPage, 279, 390, "btn_next", kMsgInboxNextTip);
}

void UIKsdexInboxWnd::AddRow(int row) {
  const int y = kRowTop + kRowStep * row;
  const auto r = static_cast<size_t>(row);
  auto* check = new UICheckBox();
  check->SetBitmaps(ksdexpictures::Path("checkbox_on.bmp"), ksdexpictures::Path("checkbox_off.bmp"));
  check->Create(14, 14);
  check->Move(17, y + 7);
  AddChild(check);
  check->SetHidden(1);
  m_rowChecks[r] = check;
  auto* title = new UITextButton();
  title->SetText("", 0, 0, 12, 0, 0);
  title->Move(69, y);
  title->SetId(kCmdOpenMail);
  title->SetToolTip(ksdexpictures::Text(kMsgInboxTitleTip));
  AddChild(title);
  title->SetActive(false);
  m_rowTitles[r] = title;
  auto* sender = new UITextButton();
  sender->SetText("", kInboxSenderColour, 0, 11, 0, 0);
  sender->Move(71, y + 20);
  sender->SetId(kCmdReply);
  sender->SetToolTip(ksdexpictures::Text(kMsgInboxSenderTip));
  AddChild(sender);
  sender->SetActive(false);
  m_rowSenders[r] = sender;
}

// ---- drawing ----

void UIKsdexInboxWnd::OnDraw() {
  ClearDC(ksdexpictures::kColourKey);
  if (CBitmapRes* background = ksdexpictures::Picture("bg_ksdex_list.bmp")) DrawBitmap(0, 0, background, true);
  const CKsdexSystemMgr* mails = InstanceCKsdexSystemMgr();
  if (!mails || !mails->m_isListComplete) {
    DrawLoading();
    return;
  }
  DrawRows();
  DrawCount();
  TraceView();
}

void UIKsdexInboxWnd::DrawLoading() {
  if (CBitmapRes* notice = ksdexpictures::Picture("img_notice.bmp")) DrawBitmap(31, 154, notice, true);
  TextOutMarkup(31, 229, ksdexpictures::Text(kMsgInboxLoadingText), 248, 0, 0, 0, 12, 0, 0);
  TextOutCentered(31, 270, ksdexpictures::Text(kMsgInboxLoading), 248, 0, 18, kInboxCountColour, kInboxBold);
}

// Expired mails are collected during the walk and erased after it, so the walk never steps
// over a record it removed and the next mail takes the expired one's row.
void UIKsdexInboxWnd::DrawRows() {
  CKsdexSystemMgr* mails = InstanceCKsdexSystemMgr();
  const std::vector<MailRef> shown = ShownMails();
  std::vector<MailRef> expired;
  const int64_t now = plat::Clock().UnixTime();
  size_t next = 0;
  size_t skipped = 0;
  const size_t skip = static_cast<size_t>(m_page) * kRowCount;
  for (int row = 0; row < kRowCount; ++row) {
    const CKsdexMailRecord* mail = nullptr;
    MailRef ref;
    while (next < shown.size()) {
      ref = shown[next++];
      const CKsdexMailRecord* candidate = mails->FindMail(ref.tab, ref.id);
      if (candidate->expiry - now < 1) {
        expired.push_back(ref);
        continue;
      }
      if (skipped < skip) {
        ++skipped;
        continue;
      }
      mail = candidate;
      break;
    }
    if (!mail) {
      EmptyRow(row);
      continue;
    }
    const bool returned = ref.tab == kTabReturned;
    DrawRowIcons(row, mail->attachFlags, mail->opened, returned);
    DrawRowExpiry(row, mail->expiry, returned);
    SetRow(row, ref, mail->title, mail->sender, mail->opened, mail->deleted);
  }
  for (; next < shown.size(); ++next) {
    const CKsdexMailRecord* rest = mails->FindMail(shown[next].tab, shown[next].id);
    if (rest->expiry - now < 1) expired.push_back(shown[next]);
  }
  for (const MailRef& gone : expired) {
    if (CKsdexSystemMgr::MailMap* list = mails->GetMailList(gone.tab)) list->erase(gone.id);
  }
}

void UIKsdexInboxWnd::DrawCount() {
  const CKsdexSystemMgr* mails = InstanceCKsdexSystemMgr();
  const std::string count = std::to_string(mails ? mails->GetInboxNumber() : 0);
  TextOutRight(273, 46, count.c_str(), static_cast<int>(count.size()), 0, 11, kInboxCountColour, kInboxBold);
  const char* ofHundred = ksdexpictures::Text(kMsgInboxOfHundred);
  TextOut(273, 46, ofHundred, static_cast<int>(std::string(ofHundred).size()), 0, 11, kInboxCountColour, kInboxBold);
}

void UIKsdexInboxWnd::DrawRowIcons(int row, uint8_t flags, uint8_t read, bool returned) {
  const int y = kRowStep * row;
  const char* status = returned ? "icon_status_mail_returned.bmp"
                       : read   ? "icon_status_mail_read.bmp"
                                : "icon_status_mail_received.bmp";
  if (CBitmapRes* icon = ksdexpictures::Picture(status)) DrawBitmap(36, 124 + y, icon, true);
  const bool raru = (flags & CKsdexMailRecord::kMoneyAttached) != 0;
  const bool items = (flags & CKsdexMailRecord::kItemsAttached) != 0;
  if (!raru && !items) return;
  if (CBitmapRes* shadow = ksdexpictures::Picture("shadow_item_on.bmp")) DrawBitmap(216, 139 + y, shadow, true);
  const char* kind = raru && items ? "icon_raru_n_item.bmp" : raru ? "icon_raru.bmp" : "icon_item.bmp";
  if (CBitmapRes* icon = ksdexpictures::Picture(kind)) DrawBitmap(219, 127 + y, icon, true);
}

bool UIKsdexInboxWnd::DrawRowExpiry(int row, int64_t expiry, bool returned) {
  const int64_t left = expiry - plat::Clock().UnixTime();
  if (left < 1) return false;
  std::string text;
  if (left >= kInboxDay) text = FormatMessageText(ksdexpictures::Text(kMsgInboxDays), {left / kInboxDay});
  else if (left >= kInboxHour) text = FormatMessageText(ksdexpictures::Text(kMsgInboxHours), {left / kInboxHour});
  else text = FormatMessageText(ksdexpictures::Text(kMsgInboxMinutes), {left / kInboxMinute});
  const int y = kRowStep * row;
  constexpr int kExpiryCentre = 260;
  constexpr int kExpiryBox = 60;
  if (returned) {
    TextOutCentered(kExpiryCentre - kExpiryBox / 2, 125 + y, ksdexpictures::Text(kMsgInboxReturned), kExpiryBox, 0, 11,
                    kInboxReturnedColour, 0);
    TextOutCentered(kExpiryCentre - kExpiryBox / 2, 138 + y, text.c_str(), kExpiryBox, 0, 11, kInboxReturnedColour, 0);
  } else {
    TextOutCentered(kExpiryCentre - kExpiryBox / 2, 130 + y, text.c_str(), kExpiryBox, 0, 11, kInboxLateColour,
                    kInboxBold);
  }
  return true;
}

void UIKsdexInboxWnd::SetRow(int row, const MailRef& mail, const std::string& title, const std::string& sender,
                             uint8_t read, uint8_t deleted) {
  const auto r = static_cast<size_t>(row);
  m_rowMails[r] = mail;
  const auto [noReply, plainTitle] = CTagMgr::StripNR(title);
  UITextButton* senderButton = m_rowSenders[r];
  UITextButton* titleButton = m_rowTitles[r];
  senderButton->m_toolTip = noReply ? "" : ksdexpictures::Text(kMsgInboxSenderTip);
  const std::string shownSender = CTagMgr::ExpandMsgTags(sender);
  const std::string shownTitle = CTagMgr::ExpandMsgTags(plainTitle);
  const auto low = static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(mail.id)));
  UICheckBox* check = m_rowChecks[r];
  if (check->m_hidden) check->SetHidden(0);
  senderButton->SetText(shownSender.c_str(), kInboxSenderColour, 0, 11, 0, 0);
  senderButton->FitToText(kInboxTextWidth, 13);
  senderButton->m_textUserValue = low;
  senderButton->SetActive(!deleted);
  const std::string& titleText = deleted ? std::string(ksdexpictures::Text(kMsgInboxGone)) : shownTitle;
  titleButton->SetText(titleText.c_str(), read || deleted ? kInboxGreyColour : 0, 0, 12, 0, 0);
  titleButton->FitToText(kInboxTextWidth, 14);
  titleButton->m_textUserValue = deleted ? -1 : low;
  titleButton->SetActive(true);
}

void UIKsdexInboxWnd::EmptyRow(int row) {
  const auto r = static_cast<size_t>(row);
  m_rowMails[r] = MailRef{};
  UICheckBox* check = m_rowChecks[r];
  check->SetCheckQuiet(0);
  if (!check->m_hidden) check->SetHidden(1);
  m_rowTitles[r]->SetActive(false);
  m_rowSenders[r]->SetActive(false);
}

void UIKsdexInboxWnd::TraceView() {
  const CKsdexSystemMgr* mails = InstanceCKsdexSystemMgr();
  const int32_t tab = m_searchView ? kTabSearch : (mails ? mails->m_currentTab : 0);
  if (tab == m_tracedTab && m_page == m_tracedPage) return;
  m_tracedTab = tab;
  m_tracedPage = m_page;
  plat::LogTrace("mail: inbox tab %d page %u", tab, m_page);
}
