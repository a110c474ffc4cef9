#include "windows/content/ksdexcomposewnd.h"

#include <string>
#include <vector>

#include "context/appearancequeries.h"
#include "context/contextaccess.h"
#include "context/itemoperations.h"
#include "context/mailstate.h"
#include "context/playerstate.h"
#include "context/textrules.h"
#include "core/shell/gamerequestids.h"
#include "core/shell/messagenumbers.h"
#include "core/text/textutil.h"
#include "data/msgformat.h"
#include "data/msgstringtable.h"
#include "network/connection.h"
#include "network/packetids.h"
#include "ui/controls/editctrl3.h"
#include "ui/controls/editvariants.h"
#include "ui/controls/tagmgr.h"
#include "ui/controls/uibutton.h"
#include "ui/controls/uistatictext.h"
#include "ui/draggeditem.h"
#include "ui/mailsendvalues.h"
#include "ui/uiwindowfactory.h"
#include "ui/uiwindows.h"
#include "ui/windowparts.h"
#include "windows/character/dialogparts.h"
#include "windows/content/ksdexeditctrl.h"
#include "windows/content/ksdexpictures.h"
#include "windows/item/itemdrag.h"

REGISTER_WINDOW(UIKsdexComposeWnd::kWindowId, UIKsdexComposeWnd);

namespace {

constexpr int kMsgComposeNameCheck = 3545;
constexpr int kMsgComposeSend = 3544;
constexpr int kMsgComposeBadName = 2812;
constexpr int kMsgComposeNoReceiverInfo = 2599;
constexpr int kMsgComposeNoReceiver = 2595;
constexpr int kMsgComposeTitleLength = 2596;
constexpr int kMsgComposeBodyLength = 2628;
constexpr int kMsgComposeTooMuchRaru = 2613;
constexpr int kMsgComposeCheckFee = 2643;
constexpr int kMsgComposeNoIdCode = 2611;
constexpr int kMsgComposeBadBody = 3042;
constexpr int kMsgComposeOfWeight = 3035;
constexpr int kMsgComposeHiddenJob = 3388;
constexpr int32_t kComposeHiddenJobs[] = {4046, 4225};
constexpr uint32_t kComposeRed = 0x0000FF;
constexpr uint32_t kComposeGrey = 0x737373;     // RGB(115,115,115)
constexpr uint32_t kComposeCounter = 0xD66E44;  // RGB(68,110,214)
constexpr uint32_t kComposeOverFee = 0x4E71CF;  // RGB(207,113,78)
constexpr uint32_t kComposeFrame = 0xA6A6A6;    // RGB(166,166,166)
constexpr uint32_t kComposeTagColour = 0xD630A9;  // RGB(169,48,214)
constexpr int32_t kComposeAmountMode = 13;        // the amount window's mode that attaches to a letter
constexpr int kComposeBold = 700;
constexpr size_t kComposeNameLimit = 24;
constexpr size_t kComposeTitleMin = 4;
constexpr size_t kComposeTitleMax = 51;
constexpr size_t kComposeBodyMax = 1001;

UIEditCtrl_Custom* AddComposeEdit(UIWindow* parent, int x, int y, int w, int h, int maxBytes) {
  auto* edit = new UIEditCtrl_Custom();
  edit->Create(w, h);
  edit->Move(x, y);
  edit->m_maxLength = maxBytes;
  edit->SetBorderColor(166, 166, 166);
  edit->SetTextColor(49, 49, 49, 0);
  parent->AddChild(edit);
  return edit;
}

UIStaticText* AddReceiverLine(UIWindow* parent, int y, int width) {
  UIStaticText* text = wndparts::AddText(parent, 172, y, width, 16, "");
  text->SetFont(0, 11, 0);
  text->SetTextColor(198, 40, 40);
  text->SetShow(0);
  return text;
}

// The letter given up: the server hears it, and what was attached goes back to the inventory.
bool CloseMailCompose(UIWindows& mgr, int id) {
  InstanceCKesConnection()->SendIdOnly(kPacketMailComposeClose);
  if (HasClientContext()) ContextReleaseMailAttachments();
  return mgr.RunUsualCloseStep(id);
}

}  // namespace

WINDOW_CLOSE_STEP(kWindowIdMailCompose, CloseMailCompose);

UIKsdexComposeWnd* OpenKsdexCompose() { return wndparts::OpenAs<UIKsdexComposeWnd>(kWindowIdMailCompose); }

void UIKsdexComposeWnd::OnCreate(int width, int) {
  AddBaseButton();
  AddCloseButton("", width);
  m_receiver = AddComposeEdit(this, 8, 26, 150, 18, kNameMaxBytes);
  m_receiver->SetBackColor(255, 255, 255);
  m_confirmed = AddComposeEdit(this, 8, 26, 150, 18, kNameMaxBytes);
  m_confirmed->SetTextColor(15, 51, 149, 0);
  m_confirmed->SetShow(0);
  m_nameCheck = new UIBmpTextButton();
  const std::string check = ksdexpictures::Path("btn_confirm_id_empty");
  wndparts::AddButton(this, m_nameCheck, kCmdNameCheck, 162, 26, check + "_out.bmp", check + "_over.bmp",
                      check + "_press.bmp");
  m_nameCheck->SetBitmapName((check + "_press.bmp").c_str(), UIButton::kLookDisabled);
  m_nameCheck->m_bmpCaption = ksdexpictures::Text(kMsgComposeNameCheck);
  m_nameCheck->AddCaption(UIButton::kStateNormal, 12, 0x313131, 0, 0, UIBmpTextButton::kCentred,
                          UIBmpTextButton::kCentred);
  m_level = AddReceiverLine(this, 25, 256);
  m_job = AddReceiverLine(this, 37, 256);
  m_idCode = AddReceiverLine(this, 49, 253);
  m_title = AddComposeEdit(this, 6, 50, 155, 14, kTitleMaxBytes);
  m_title->SetText("TITLE");
  m_body = AddLetterBody(*this, kCmdBody, kBodyMaxBytes);
  m_raru = new UIEditCtrl_Currency();
  m_raru->Create(84, 14);
  m_raru->Move(45, 348);
  m_raru->m_maxLength = kRaruMaxBytes;
  AddChild(m_raru);
  m_raru->SetText("0");
  m_send = ksdexpictures::AddTextButton(*this, kCmdSend, 226, 376, 70, kMsgComposeSend);
  RebuildAttachments();
}

void UIKsdexComposeWnd::SetReceiverName(const std::string& name) {
  if (m_receiver) m_receiver->SetText(name.c_str());
}

void UIKsdexComposeWnd::SetReceiverInfo(int32_t characterId, int32_t job, int32_t level, const std::string& name) {
  m_level->SetText(FormatMessageText("Lv%d", {level}).c_str(), 0);
  m_level->SetShow(1);
  bool hidden = false;
  for (int32_t j : kComposeHiddenJobs) hidden = hidden || j == job;
  const char* jobName = hidden ? ksdexpictures::Text(kMsgComposeHiddenJob) : ContextGetJobName(job, -1);
  m_job->SetText(jobName ? jobName : "", 0);
  m_job->SetShow(1);
  m_receiverId = characterId;
  std::string code;
  TextRules::FormatIdCode(code, static_cast<uint32_t>(characterId));
  m_idCode->SetText(code.c_str(), 0);
  m_idCode->SetShow(1);
  m_receiver->SetShow(0);
  m_nameCheck->SetActive(false);
  m_confirmed->SetText(name.c_str());
  m_confirmed->SetShow(1);
  Invalidate();
}

int64_t UIKsdexComposeWnd::GetRaruAmount() const {
  std::string typed = m_raru && m_raru->GetText() ? m_raru->GetText() : "";
  if (!TextRules::IsDigitsOnly(typed.data())) return 0;
  int64_t amount = 0;
  for (char c : typed) {
    if (c < '0' || c > '9') continue;
    // The field holds at most 13 bytes: no 64-bit overflow.
    amount = amount * 10 + (c - '0');
  }
  return amount;
}

int64_t UIKsdexComposeWnd::ComputeFee() const {
  const MailState* slots = ContextMail();
  const int64_t attached = slots ? slots->CountMailAttachments() : 0;
  return kFeePerAttachment * attached + GetRaruAmount() * 2 / 100;
}

void UIKsdexComposeWnd::Notice(int message, uint32_t colour) const { ksdexpictures::Notice(message, colour); }

// ---- commands ----

int64_t UIKsdexComposeWnd::HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3,
                                         intptr_t a4) {
  if (wndparts::ClosedByButton(message, a1, kCmdClose, kWindowId)) return 0;
  switch (message) {
    case kWndMsgCommand:
      if (a1 == kCmdNameCheck) {
        NameCheck();
      } else if (a1 == kCmdSend) {
        Send();
      }
      return 0;
    case kWndMsgRefreshData: RebuildAttachments(); return 0;
    case kMsgAttachDragged:
    case kMsgDetachDragged: {
      // The drag's index and count, as the amount window left them.
      if (const UIDraggedItem* drag = ActiveDrag()) {
        wndparts::SendToMode(message == kMsgAttachDragged ? kReqMailItem : kReqRequestA06, drag->Index(),
                             drag->Count());
      }
      EndItemDrag();
      return 0;
    }
    default: return UIFrameWnd::HandleMessage(sender, message, a1, a2, a3, a4);
  }
}

void UIKsdexComposeWnd::NameCheck() {
  const std::string name = m_receiver->GetText() ? m_receiver->GetText() : "";
  const bool linkTag = CTagMgr::HasLinkTag(name);
  if (!name.empty() && name.size() < kComposeNameLimit) {
    if (linkTag) {
      Notice(kMsgComposeBadName, ksdexpictures::kNoticeColour);
      return;
    }
    std::vector<uint8_t> packet = {static_cast<uint8_t>(kPacket0A13), static_cast<uint8_t>(kPacket0A13 >> 8)};
    packet.insert(packet.end(), name.begin(), name.end());
    packet.resize(2 + kComposeNameLimit, 0);
    dialogparts::SendPacket(std::move(packet));
    return;
  }
  if (name.size() >= kComposeNameLimit) Notice(kMsgComposeNoReceiverInfo, ksdexpictures::kNoticeColour);
  Notice(linkTag ? kMsgComposeBadName : kMsgComposeNoReceiver, ksdexpictures::kNoticeColour);
}

void UIKsdexComposeWnd::Send() {
  const std::string receiver = m_receiver->GetText() ? m_receiver->GetText() : "";
  const std::string confirmed = m_confirmed->GetText() ? m_confirmed->GetText() : "";
  const std::string title = m_title->GetText() ? m_title->GetText() : "";
  const std::string body = m_body->GetText() ? m_body->GetText() : "";
  const PlayerState* player = ContextPlayer();
  const int64_t money = player ? player->m_money : 0;
  const int64_t amount = GetRaruAmount();
  m_fee = ComputeFee();
  if (receiver.empty() && confirmed.empty()) return Notice(kMsgComposeNoReceiver, ksdexpictures::kNoticeColour);
  if (title.size() < kComposeTitleMin || title.size() > kComposeTitleMax) {
    return Notice(kMsgComposeTitleLength, ksdexpictures::kNoticeColour);
  }
  if (body.size() > kComposeBodyMax) return Notice(kMsgComposeBodyLength, ksdexpictures::kNoticeColour);
  if (amount > 0) {
    if (amount > money) return Notice(kMsgComposeTooMuchRaru, ksdexpictures::kNoticeColour);
    if (amount + m_fee > money) return Notice(kMsgComposeCheckFee, ksdexpictures::kNoticeColour);
  }
  if (m_fee > 0 && m_fee > money) return Notice(kMsgComposeCheckFee, ksdexpictures::kNoticeColour);
  if (m_idCode->m_fullText.empty()) return Notice(kMsgComposeNoIdCode, ksdexpictures::kNoticeColour);
  if (CTagMgr::HasLinkTag(body)) {
    m_body->SetText("");
    return Notice(kMsgComposeBadBody, kComposeRed);
  }
  MailSendValues mail;
  mail.firstValue = m_receiverId;
  mail.receiver = confirmed;
  mail.title = title;
  mail.text = BodyToSend();
  // The request carries 32 bits: the checks above refused an amount past the money.
  mail.raru = static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(amount)));
  wndparts::SendToMode(kReqSendMail, reinterpret_cast<intptr_t>(&mail));
}

void UIKsdexComposeWnd::InsertItemLink(const CItemRecord& item) {
  if (!m_body) return;
  if (!m_tags) {
    m_tags = std::make_unique<UIItemTagOnMail>();
    m_tags->SetHost(m_body);
  }
  const std::string name = UIItemTagCtrl::TagNameOf(item);
  if (!m_tags->CanAddTag(name, m_body->GetWidth())) return;
  m_tags->SetTagInfo(m_body->GetText() ? m_body->GetText() : "", m_body->GetWidth());
  m_body->SetText(m_tags->MakeTagText(name).c_str());
  m_body->MoveCaretToEnd();
  m_tags->AddItemTag(item, kComposeTagColour);
}

std::string UIKsdexComposeWnd::BodyToSend() const {
  if (m_tags && !m_tags->GetOutgoingText().empty()) return m_tags->GetOutgoingText();
  return m_body && m_body->GetText() ? m_body->GetText() : "";
}

// The tags follow the body as it is edited; a tag whose text went goes with it.
void UIKsdexComposeWnd::SyncItemTags() {
  if (!m_tags || !m_body) return;
  m_tags->SetLines(m_body->GetLines());
  m_tags->SetTagInfo(m_body->GetText() ? m_body->GetText() : "", m_body->GetWidth());
  m_tags->SyncTags();
  if (m_tags->Tags().empty()) m_tags.reset();
}

void UIKsdexComposeWnd::RebuildAttachments() {
  m_attachments = ksdexpictures::FilledMailSlots();
  Invalidate();
}

// ---- drawing and the mouse ----

void UIKsdexComposeWnd::OnDraw() {
  SyncItemTags();
  ClearDC(ksdexpictures::kColourKey);
  if (CBitmapRes* background = ksdexpictures::Picture("bg_ksdex_read.bmp")) DrawBitmap(0, 0, background, true);
  if (m_confirmed && m_confirmed->GetShow()) {
    if (CBitmapRes* balloon = ksdexpictures::Picture("bg_id_balloon.bmp")) DrawBitmap(161, 21, balloon, true);
  }
  const std::string limit = FormatMessageText("/ %d", {kBodyMaxBytes});
  TextOut(261, 276, limit.c_str(), 0, 0, 10, kComposeCounter, 0);
  const std::string length = std::to_string(m_body && m_body->GetText() ? std::string(m_body->GetText()).size() : 0);
  TextOutRight(258, 276, length.c_str(), 0, 0, 10, kComposeCounter, 0);
  if (CBitmapRes* weight = ksdexpictures::Picture("bg_weight.bmp")) DrawBitmap(199, 305, weight, true);
  TextOut(245, 316, ksdexpictures::Text(kMsgComposeOfWeight), 0, 0, 11, kComposeGrey, 0);
  const MailState* slots = ContextMail();
  const std::string carried = std::to_string(slots ? slots->m_mailAttachTotal : 0);
  TextOutRight(244, 316, carried.c_str(), 0, 0, 11, kComposeGrey, 0);
  FillRect(35, 347, 95, 16, 0xFFFFFF);
  DrawRectFrame(35, 347, 95, 16, kComposeFrame);
  if (CBitmapRes* icon = ksdexpictures::Picture("icon_raru.bmp")) DrawBitmap(19, 342, icon, true);
  TextOut(135, 350, "/", 0, 0, 11, kComposeGrey, 0);
  const PlayerState* player = ContextPlayer();
  const int64_t money = player ? player->m_money : 0;
  const std::string purse = FormatMessageText("%s Raru", {Int64WithCommas(money)});
  TextOut(144, 350, purse.c_str(), 0, 0, 11, kComposeGrey, kComposeBold);
  m_fee = ComputeFee();
  const int64_t amount = GetRaruAmount();
  if (CBitmapRes* tax = ksdexpictures::Picture("bg_tax.bmp")) DrawBitmap(9, 377, tax, true);
  const bool over = amount + m_fee > money;
  TextOutRight(104, 382, Int64WithCommas(m_fee).c_str(), 0, 0, 11, over ? kComposeOverFee : 0, 0);
  ksdexpictures::DrawItemRow(*this, m_attachments, m_fee > money);
}

void UIKsdexComposeWnd::OnDrop(int x, int y, const void* item) {
  UIWindows* windows = InstanceUIWindows();
  if (!windows || windows->FindWindowById(kWindowId) != this) {
    UIFrameWnd::OnDrop(x, y, item);
    return;
  }
  const auto* drag = static_cast<const UIDraggedItem*>(item);
  if (!drag || drag->Kind() != kDragFromInventory) {
    EndItemDrag();
    return;
  }
  if (drag->Count() == 1) {
    HandleMessage(nullptr, kMsgAttachDragged, 0, 0, 0, 0);
    return;
  }
  dialogparts::AskItemAmount(kComposeAmountMode);
}

void UIKsdexComposeWnd::OnLButtonDown(int x, int y) {
  constexpr int kDragBand = 16;
  if (y < kDragBand) {
    UIFrameWnd::OnLButtonDown(x, y);
    return;
  }
  const int at = ksdexpictures::ItemAt(x, y, m_attachments.size());
  if (at < 0) return;
  const CItemRecord& item = m_attachments[static_cast<size_t>(at)];
  if (item.m_index != 0) StartItemDrag(kDragFromMail, item, item.m_count, kDragNoSlot);
}

void UIKsdexComposeWnd::OnMouseHover(int x, int y) { ksdexpictures::ShowItemBalloon(*this, m_attachments, x, y); }
