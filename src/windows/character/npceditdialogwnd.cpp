#include "windows/character/npceditdialogwnd.h"

#include <cctype>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>

#include "core/config/clientinfo.h"
#include "core/config/servicetypes.h"
#include "core/shell/gamerequestids.h"
#include "core/shell/messagenumbers.h"
#include "data/itemrecord.h"
#include "data/msgstringtable.h"
#include "network/replaymgr.h"
#include "ui/controls/editctrl.h"
#include "ui/controls/tagmgr.h"
#include "ui/forbiddenwordfilter.h"
#include "ui/recordedcommand.h"
#include "ui/uiwindowfactory.h"
#include "ui/uiwindows.h"
#include "windows/character/dialogparts.h"

REGISTER_WINDOW(UINpcEditDialogWnd::kWindowId, UINpcEditDialogWnd);
REGISTER_WINDOW(UINpcTextEditDialogWnd::kWindowId, UINpcTextEditDialogWnd);

namespace {

constexpr int kNpcEditX = 15;
constexpr int kNpcEditY = 22;
constexpr int kNpcEditRightMargin = 77;
constexpr int kNpcEditHeight = 16;
constexpr int kNpcEditBack = 232;
constexpr int kNpcOkRight = 55;
constexpr int kNpcOkBottom = 32;
constexpr int kNpcCaptionX = 15;
constexpr int kNpcCaptionY = 6;
constexpr int kNpcCaptionHeight = 12;
constexpr const char* kNpcNumberCaption = "Input number ";
constexpr const char* kNpcNumberCaptionBrazil = "Insira o Numero";
// The replay kind in which the text answer is a stand-in ("임시"), never what was typed.
constexpr int kReplayModeStandInText = 7;
constexpr const char* kNpcStandInText = "\xC0\xD3\xBD\xC3";
constexpr int kMsgNpcForbiddenWord = 14;
constexpr int kMsgNpcTypedLink = 3042;
constexpr uint32_t kNpcRefusalColour = 0x0000FF;

void RefuseNpcText(int messageId) { dialogparts::ChatLine(GetMsgString(messageId), kNpcRefusalColour); }

}  // namespace

// ---- UINpcEditDialogWnd ----

UINpcEditDialogWnd::~UINpcEditDialogWnd() = default;

int32_t UINpcEditDialogWnd::ReadSignedPrefix(const char* text) {
  if (!text) return 0;
  const char* p = text;
  const bool negative = *p == '-';
  if (*p == '-' || *p == '+') ++p;
  // Counted towards the limit on the text's side, so a long run of digits stops at it.
  const int64_t limit = negative ? -int64_t{std::numeric_limits<int32_t>::min()} : std::numeric_limits<int32_t>::max();
  int64_t value = 0;
  for (; std::isdigit(static_cast<unsigned char>(*p)); ++p) {
    value = value * 10 + (*p - '0');
    if (value >= limit) {
      value = limit;
      break;
    }
  }
  return static_cast<int32_t>(negative ? -value : value);
}

void UINpcEditDialogWnd::MakeControls(int width, int height, int maxBytes, const char* text) {
  m_edit->Create(width - kNpcEditRightMargin, kNpcEditHeight);
  m_edit->Move(kNpcEditX, kNpcEditY);
  m_edit->m_maxLength = maxBytes;
  m_edit->SetBackColor(kNpcEditBack, kNpcEditBack, kNpcEditBack);
  m_edit->SetText(text);
  AddChild(m_edit);
  if (UIWindows* windows = InstanceUIWindows()) windows->SetFocus(m_edit);
  m_edit->SelectAll();
  AddNamedButton("btn_ok", kBtnOk, width - kNpcOkRight, height - kNpcOkBottom);
  m_npcId = kNoNpc;
  m_enterCommandId = kBtnOk;
  m_escCommandId = kBtnEscape;
}

void UINpcEditDialogWnd::OnCreate(int width, int height) {
  m_edit = new UIEditCtrl();
  MakeControls(width, height, kEditMaxBytes, "0");
}

void UINpcEditDialogWnd::OnDraw() {
  DrawTiledBackground(0, 0, m_w, m_h);
  const char* caption = ClientInfo.ServiceType == kServiceBrazil ? kNpcNumberCaptionBrazil : kNpcNumberCaption;
  TextOut(kNpcCaptionX, kNpcCaptionY, caption, static_cast<int>(std::strlen(caption)), 0, kNpcCaptionHeight, 0, 0);
}

int64_t UINpcEditDialogWnd::HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3,
                                          intptr_t a4) {
  if (dialogparts::RefusedWhileComposingMail()) return 0;
  switch (message) {
    case kWndMsgCommand:
      RecordCommandValues(*this, a1, a2, a3, a4);
      if (a1 == kBtnOk && m_edit && m_edit->GetTextLength() > 0) {
        dialogparts::SendToMode(kReqNpcNumber, m_npcId, ReadSignedPrefix(m_edit->GetText()));
        InstanceUIWindows()->CloseWindowById(kWindowId);
      }
      return 0;
    case kWndMsgOwnerActor: m_npcId = static_cast<int32_t>(a1); return 0;
    default: return UIFrameWnd::HandleMessage(sender, message, a1, a2, a3, a4);
  }
}

// ---- UINpcTextEditDialogWnd ----

UINpcTextEditDialogWnd::~UINpcTextEditDialogWnd() = default;

void UINpcTextEditDialogWnd::OnCreate(int width, int height) {
  m_edit = new UIEditCtrl();
  m_edit->SetId(kItemTagMegaphoneInput);
  MakeControls(width, height, kEditMaxBytes, "");
}

void UINpcTextEditDialogWnd::SyncTagCtrl() {
  if (!m_tagCtrl || !m_edit) return;
  m_tagCtrl->SetTagInfo(m_edit->GetText(), m_edit->GetWidth());
  m_tagCtrl->SyncTags();
  if (m_tagCtrl->Tags().empty()) m_tagCtrl.reset();
}

void UINpcTextEditDialogWnd::OnDraw() {
  DrawTiledBackground(0, 0, m_w, m_h);
  SyncTagCtrl();
}

void UINpcTextEditDialogWnd::MegaphoneInsertItemLink(const CItemRecord& item) {
  if (!m_edit) return;
  if (!m_tagCtrl) {
    m_tagCtrl = std::make_unique<UIItemTagOnMegaPhone>();
    m_tagCtrl->SetHost(m_edit);
  }
  const std::string name = UIItemTagCtrl::TagNameOf(item);
  if (!m_tagCtrl->CanAddTag(name, m_edit->GetWidth())) return;
  m_tagCtrl->SetTagInfo(m_edit->GetText(), m_edit->GetWidth());
  m_edit->SetText(m_tagCtrl->MakeTagText(name).c_str());
  m_edit->MoveCaretToEnd();
  m_tagCtrl->AddItemTag(item, kTagColour);
}

void UINpcTextEditDialogWnd::Submit() {
  if (CReplayMgr* replay = InstanceCReplayMgr(); replay && replay->Mode() == kReplayModeStandInText) {
    m_edit->SetText(kNpcStandInText);
  }
  std::string text = m_edit->GetText();
  if (text.empty()) return;
  if (const size_t feed = text.find('\n'); feed != std::string::npos) {
    text.resize(feed);
    m_edit->SetText(text.c_str());
  }
  if (const CForbiddenWordFilter* filter = InstanceCForbiddenWordFilter(); filter && !filter->IsClean(text.c_str())) {
    m_edit->SetTextColor(255, 0, 0, -1);
    RefuseNpcText(kMsgNpcForbiddenWord);
    return;
  }
  SyncTagCtrl();
  const std::string ownCode = m_edit->GetTextCopy();
  const std::string tagCode = m_tagCtrl ? m_tagCtrl->GetOutgoingText() : std::string();
  // Link markup the player typed, or two coded forms at once, is never sent.
  if (CTagMgr::HasLinkTag(text) || (!ownCode.empty() && !tagCode.empty())) {
    m_edit->SetText("");
    RefuseNpcText(kMsgNpcTypedLink);
    return;
  }
  const std::string& coded = ownCode.empty() ? tagCode : ownCode;
  dialogparts::SendToMode(kReqNpcTextInput, m_npcId, reinterpret_cast<intptr_t>(text.c_str()),
                          coded.empty() ? 0 : reinterpret_cast<intptr_t>(coded.c_str()));
  InstanceUIWindows()->CloseWindowById(kWindowId);
}

int64_t UINpcTextEditDialogWnd::HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3,
                                              intptr_t a4) {
  if (message == kWndMsgCommand) {
    RecordCommandValues(*this, a1, a2, a3, a4);
    if (a1 == kBtnOk && m_edit) Submit();
    return 0;
  }
  if (dialogparts::RefusedWhileComposingMail()) return 0;
  if (message == kWndMsgOwnerActor) {
    m_npcId = static_cast<int32_t>(a1);
    return 0;
  }
  return UIFrameWnd::HandleMessage(sender, message, a1, a2, a3, a4);
}
