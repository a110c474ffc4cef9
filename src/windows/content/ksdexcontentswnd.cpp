#include "windows/content/ksdexcontentswnd.h"

#include <string>
#include <vector>

#include "context/mailstate.h"
#include "core/lebytes.h"
#include "core/shell/gamerequestids.h"
#include "core/shell/messagenumbers.h"
#include "core/text/textutil.h"
#include "data/msgformat.h"
#include "data/msgstringtable.h"
#include "network/packetids.h"
#include "ui/controls/editctrl3.h"
#include "ui/controls/tagmgr.h"
#include "ui/controls/uibutton.h"
#include "ui/uiwindowfactory.h"
#include "ui/uiwindows.h"
#include "ui/windowparts.h"
#include "windows/character/dialogparts.h"
#include "windows/content/ksdexeditctrl.h"
#include "windows/content/ksdexpictures.h"
#include "windows/content/ksdexsystemmgr.h"

REGISTER_WINDOW(UIKsdexContentsWnd::kWindowId, UIKsdexContentsWnd);

namespace {

constexpr int kMsgLetterTitleBar = 2727;
constexpr int kMsgLetterReply = 3543;
constexpr int kMsgLetterDelete = 3542;
constexpr int kMsgLetterAskDelete = 356;
constexpr int kMsgLetterStillCarries = 2612;
constexpr uint32_t kLetterSenderColour = 0x95330F;  // RGB(15,51,149)
constexpr uint32_t kLetterTextColour = 0x313131;    // RGB(49,49,49)
constexpr uint32_t kLetterRaruColour = 0x737373;    // RGB(115,115,115)
constexpr uint32_t kLetterLinkColour = 0xD630A9;    // RGB(169,48,214)
constexpr int kLetterBold = 700;
constexpr uint8_t kLetterNoReply = 8;

// The letter's attachments are copies for reading: the slots empty when it closes.
bool CloseMailContents(UIWindows& mgr, int id) {
  const bool wasOpen = mgr.GetOpenWindow(id) != nullptr;
  const bool result = mgr.RunUsualCloseStep(id);
  if (MailState* slots = ContextMail(); slots && wasOpen) slots->ClearMailAttachments();
  return result;
}

UIBitmapButton* AddTakeButton(UIWindow* parent, int id, int y) {
  const std::string name = ksdexpictures::Path("btn_receive");
  return wndparts::AddButton(parent, new UIBitmapButton(), id, 252, y, name + "_out.bmp", name + "_over.bmp",
                             name + "_press.bmp");
}

UIBasicButton* AddReadingButton(UIWindow* parent, int id, int x, int width, int caption) {
  constexpr int kLetterButtonY = 376;
  return ksdexpictures::AddTextButton(*parent, id, x, kLetterButtonY, width, caption);
}

void SendLetterTake(uint16_t packetId) {
  if (const CKsdexSystemMgr* mails = InstanceCKsdexSystemMgr()) {
    ksdexpictures::SendMailRequest(packetId, mails->m_currentMailId, mails->m_currentBox);
  }
}

}  // namespace

WINDOW_CLOSE_STEP(kWindowIdMailContents, CloseMailContents);

UIKsdexContentsWnd* OpenKsdexContents() { return wndparts::OpenAs<UIKsdexContentsWnd>(kWindowIdMailContents); }

void UIKsdexContentsWnd::OnCreate(int width, int) {
  AddBaseButton();
  AddCloseButton("", width);
  CKsdexSystemMgr* mails = InstanceCKsdexSystemMgr();
  if (const CKsdexMailRecord* mail = mails ? mails->FindMail(mails->m_currentBox, mails->m_currentMailId) : nullptr) {
    SetMail(mail->sender, mail->title, mail->body, mail->itemCount, mail->money, mail->attachFlags);
  }
  m_delete = AddReadingButton(this, kCmdDelete, 6, 50, kMsgLetterDelete);
}

void UIKsdexContentsWnd::SetMail(const std::string& sender, const std::string& title, const std::string& body,
                                 uint8_t itemCount, int64_t raru, uint8_t flags) {
  const auto [noReply, plainTitle] = CTagMgr::StripNR(title);
  m_noReply = noReply;
  m_sender = CTagMgr::ExpandMsgTags(sender);
  m_title = CTagMgr::ExpandMsgTags(plainTitle);
  const std::string text = CTagMgr::ExpandMsgTags(body);
  m_body = AddLetterBody(*this, kCmdBody, kBodyMaxBytes);
  m_body->SetItemButtonColor(kLetterLinkColour);
  if (CTagMgr::HasNaviLink(text)) {
    m_body->HandleMessage(this, kWndMsgNaviLinkText, reinterpret_cast<intptr_t>(text.c_str()), 0, 0, 0);
  } else {
    m_body->SetText(text.c_str());
  }
  if (itemCount != 0) m_takeItems = AddTakeButton(this, kCmdTakeItems, 312);
  if (raru > 0) {
    m_raru = raru;
    m_takeRaru = AddTakeButton(this, kCmdTakeRaru, 345);
  }
  const CKsdexSystemMgr* mails = InstanceCKsdexSystemMgr();
  if (mails && mails->m_currentBox == 0 && !(flags & kLetterNoReply)) {
    m_reply = AddReadingButton(this, kCmdReply, 224, 70, kMsgLetterReply);
  }
  if (m_noReply) HandleMessage(this, kMsgDisableReply, 0, 0, 0, 0);
}

// ---- drawing ----

void UIKsdexContentsWnd::OnDraw() {
  ClearDC(ksdexpictures::kColourKey);
  if (CBitmapRes* background = ksdexpictures::Picture("bg_ksdex_read.bmp")) DrawBitmap(0, 0, background, true);
  DrawTitleBar(true, ksdexpictures::Text(kMsgLetterTitleBar), m_w);
  TextOut(8, 29, m_sender.c_str(), 0, 0, 12, kLetterSenderColour, kLetterBold);
  TextOut(9, 52, m_title.c_str(), 0, 0, 12, kLetterTextColour, 0);
  if (CBitmapRes* icon = ksdexpictures::Picture("icon_raru.bmp")) DrawBitmap(19, 342, icon, true);
  if (m_raru > 0) {
    char digits[32];
    const std::string shown = FormatMessageText("%s Raru", {FormatInt64WithCommas(m_raru, digits, sizeof digits)});
    TextOut(50, 350, shown.c_str(), 0, 0, 11, kLetterRaruColour, kLetterBold);
  }
  ksdexpictures::DrawItemRow(*this, m_items, false);
}

int UIKsdexContentsWnd::GetItemAt(int x, int y) const { return ksdexpictures::ItemAt(x, y, m_items.size()); }

void UIKsdexContentsWnd::OnLButtonDown(int x, int y) {
  constexpr int kDragBand = 16;
  if (y < kDragBand) UIFrameWnd::OnLButtonDown(x, y);
}

void UIKsdexContentsWnd::OnRButtonDown(int x, int y) {
  const int at = GetItemAt(x, y);
  if (at < 0 || m_items[static_cast<size_t>(at)].GetItemNumber() == 0) return;
  UIWindows* windows = InstanceUIWindows();
  if (UIWindow* description = windows ? windows->CreateWindowById(kWindowIdItemCollection) : nullptr) {
    description->HandleMessage(this, kWndMsgShowItemDescription,
                               reinterpret_cast<intptr_t>(&m_items[static_cast<size_t>(at)]), 0, 0, 0);
  }
}

// ---- messages ----

int64_t UIKsdexContentsWnd::HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3,
                                          intptr_t a4) {
  switch (message) {
    case kWndMsgCommand:
      switch (a1) {
        case kCmdTakeItems: TakeItems(); return 0;
        case kCmdTakeRaru: TakeRaru(); return 0;
        case kCmdClose: Close(); return 0;
        case kCmdDelete: Delete(); return 0;
        case kCmdReply:
          if (m_reply && !m_reply->m_disabled && !m_noReply)
            wndparts::SendToMode(kReqNameLookup, wndparts::TextArg(m_sender.c_str()));
          return 0;
        default: return 0;
      }
    case kWndMsgRefreshData: RebuildItems(); return 0;
    case kMsgDisableReply:
      if (m_noReply && m_reply) {
        m_reply->m_disabled = 1;
        m_reply->Invalidate();
      }
      return 0;
    default: return UIFrameWnd::HandleMessage(sender, message, a1, a2, a3, a4);
  }
}

void UIKsdexContentsWnd::RebuildItems() {
  m_items = ksdexpictures::FilledMailSlots();
  Invalidate();
}

// A button already pressed waits for its answer: a second press sends nothing.
void UIKsdexContentsWnd::TakeItems() {
  if (m_items.empty() || !m_takeItems || m_takeItems->m_disabled) return;
  SendLetterTake(kPacketMailTakeItemsRequest);
  SetTakeItemsDisabled(true);
}

void UIKsdexContentsWnd::TakeRaru() {
  if (m_raru <= 0 || !m_takeRaru || m_takeRaru->m_disabled) return;
  SendLetterTake(kPacketMailTakeRaruRequest);
  SetTakeRaruDisabled(true);
}

void UIKsdexContentsWnd::SetTakeItemsDisabled(bool disabled) {
  if (!m_takeItems) return;
  m_takeItems->m_disabled = disabled ? 1 : 0;
  m_takeItems->Invalidate();
  Invalidate();
}

void UIKsdexContentsWnd::SetTakeRaruDisabled(bool disabled) {
  if (!m_takeRaru) return;
  m_takeRaru->m_disabled = disabled ? 1 : 0;
  m_takeRaru->Invalidate();
  Invalidate();
}

void UIKsdexContentsWnd::OnItemsTaken() {
  if (m_takeItems) m_takeItems->SetActive(false);
  Invalidate();
}

void UIKsdexContentsWnd::OnRaruTaken() {
  if (m_takeRaru) m_takeRaru->SetActive(false);
  m_raru = 0;
  Invalidate();
}

void UIKsdexContentsWnd::Close() {
  UIWindows* windows = InstanceUIWindows();
  if (!windows) return;
  windows->CloseWindowById(kWindowId);
  if (CKsdexSystemMgr* mails = InstanceCKsdexSystemMgr()) mails->m_currentMailId = 0;
  if (UIWindow* inbox = windows->GetOpenWindow(kWindowIdMailInbox)) {
    inbox->HandleMessage(nullptr, kWndMsgRefresh, 0, 0, 0, 0);
  }
}

void UIKsdexContentsWnd::Delete() {
  CKsdexSystemMgr* mails = InstanceCKsdexSystemMgr();
  const CKsdexMailRecord* mail = mails ? mails->FindMail(mails->m_currentBox, mails->m_currentMailId) : nullptr;
  if (!mail) return;
  if (mail->attachFlags & (CKsdexMailRecord::kMoneyAttached | CKsdexMailRecord::kItemsAttached)) {
    ksdexpictures::Notice(kMsgLetterStillCarries);
    return;
  }
  if (!wndparts::AskYesNo(ksdexpictures::Text(kMsgLetterAskDelete))) return;
  const int64_t id = mails->m_currentMailId;
  const int32_t tab = mails->m_currentBox;
  wndparts::SendToMode(kReqMailDelete, static_cast<intptr_t>(id), tab);
  wndparts::CloseWindowOf(kWindowId);
}

void UIKsdexContentsWnd::OnMouseHover(int x, int y) { ksdexpictures::ShowItemBalloon(*this, m_items, x, y); }
