#include "ui/uimessagebox.h"

#include <cstring>

#include "core/shell/framewake.h"
#include "core/shell/messagenumbers.h"
#include "core/text/formatcheck.h"
#include "data/msgstringids.h"
#include "data/msgstringtable.h"
#include "platform/clock.h"
#include "platform/codepage.h"
#include "platform/process.h"
#include "ui/controls/bargraph.h"
#include "ui/controls/controlbitmap.h"
#include "ui/controls/textviewer.h"
#include "ui/controls/uibutton.h"
#include "ui/controls/uistatictext.h"
#include "ui/controls/uitextbutton.h"
#include "ui/skinmgr.h"
#include "ui/uipath.h"
#include "ui/uiwindows.h"

namespace {

constexpr int kTextTop = 22;
constexpr uint32_t kOpaque = 0xFF000000;
constexpr int kButtonRise = 24;
constexpr uint32_t kLinkColour = 0xF4934A;
constexpr uint32_t kLinkHoverColour = 0xFF7864;

// The box's place: its spot of a 640 x 480 layout, centred on the screen.
void PlaceBox(UIWindow& box) {
  const UIWindows* manager = InstanceUIWindows();
  box.Move((manager->ScreenWidth() - 640) / 2 + 185, (manager->ScreenHeight() - 480) / 2 + 180);
}

}  // namespace

const char* UIMessageBox::CaptionForText(const char* caption) {
  if (!caption) return "";
  // The boxes' Korean caption is CP949 text: drawn in another code page (texts are decoded in the
  // user's, the process's) it is noise.
  if (std::strcmp(caption, kKoreanCaption) == 0 && plat::ProcessCodePage().Effective() != 949) {
    return kPlainCaption;
  }
  return caption;
}

int32_t SecondsUntil(uint32_t end, uint32_t now) {
  const uint32_t left = end - now;
  return static_cast<int32_t>(left / 1000 + (left % 1000 != 0 ? 1 : 0));
}

std::string UIMessageBox::FillSeconds(const std::string& format, int seconds) {
  const size_t at = format.find("%d");
  if (at == std::string::npos) return format;
  return format.substr(0, at) + FormatIntegers("%d", {seconds}) + format.substr(at + 2);
}

void UIMessageBox::Create(const char* text, int kind, int defaultFlag, uint32_t timeoutMs, const char* caption,
                          int width, int height, bool modal, UIWindow* owner, const char* iconBitmap) {
  m_kind = kind;
  m_owner = owner;
  m_caption = CaptionForText(caption);
  m_formatText = m_displayText = text ? text : "";
  m_startTime = timeGetTime();
  m_endTime = m_startTime + timeoutMs;
  m_secondsLeft = SecondsUntil(m_endTime, m_startTime);
  m_countdownOn = timeoutMs != 0 ? 1 : 0;
  if (m_countdownOn) m_displayText = FillSeconds(m_formatText, m_secondsLeft);
  m_modal = modal ? 1 : 0;
  UIWindow::Create(width, height);
  PlaceBox(*this);

  int textLeft = 10;
  if (iconBitmap) {
    auto* icon = new UIStaticBitmap();
    icon->SetBitmap(iconBitmap);
    icon->Create(icon->GetWidth(), icon->GetHeight());
    icon->Move(10, kTextTop);
    AddChild(icon);
    textLeft = icon->GetWidth() + 20;
  }
  AddTextViewer(textLeft, width - textLeft - 10, height - 55);
  ShowText(m_displayText, static_cast<int>(m_textViewer->GetWidth() / 7.5));

  m_enterCommandId = kind == kKindYesNo ? kBtnNo : kBtnCancel;
  switch (kind) {
    case kKindOk:
      AddDialogButton("btn_ok", kBtnOk, width - 46);
      m_enterCommandId = kBtnOk;
      break;
    case kKindYesNo:
      AddDialogButton("btn_ok", kBtnYes, width - 91);
      AddDialogButton("btn_cancel", kBtnNo, width - 46);
      m_enterCommandId = defaultFlag ? kBtnYes : kBtnNo;
      m_escCommandId = kBtnNo;
      break;
    case kKindCancel:
      AddDialogButton("btn_cancel", kBtnCancel, width - 46);
      m_enterCommandId = kBtnCancel;
      break;
    case kKindOkText: {
      AddDialogButton("btn_ok", kBtnOk, width - 46);
      m_enterCommandId = kBtnOk;
      auto* link = new UITextButton();
      link->SetText(GetMsgString(kMsgRestartAddress), kLinkColour, 0, 12, 0, 0);
      link->m_hoverColour = kLinkHoverColour;
      link->Move(14, 70);
      link->SetId(kLinkId);
      AddChild(link);
      break;
    }
    default: break;
  }
}

void UIMessageBox::AddDialogButton(const char* name, int32_t id, int x) {
  AddNamedButton(name, id, x, m_h - kButtonRise);
}

std::vector<int> UIMessageBox::ButtonIds() const {
  std::vector<int> ids;
  for (const UIWindow* child : m_children) {
    if (dynamic_cast<const UIBitmapButton*>(child)) ids.push_back(child->GetId());
  }
  return ids;
}

std::vector<std::string> UIMessageBox::Lines() const {
  return m_textViewer ? m_textViewer->GetRows() : std::vector<std::string>{};
}

void UIMessageBox::AddTextViewer(int x, int width, int height) {
  m_textViewer = new UITextViewer();
  m_textViewer->Init(x, kTextTop, width, height, 0);
  int red = 0, green = 0, blue = 0;
  GetColorChip(2, 2, red, green, blue);
  m_textViewer->m_backColor = kOpaque | static_cast<uint32_t>(red & 0xFF) | (static_cast<uint32_t>(green & 0xFF) << 8) |
                              (static_cast<uint32_t>(blue & 0xFF) << 16);
  AddChild(m_textViewer);
}

void UIMessageBox::ShowText(const std::string& text, int rowBytes) {
  if (!m_textViewer) return;
  m_textViewer->ResetContent();
  m_textViewer->HandleMessage(this, kWndMsgSetText, reinterpret_cast<intptr_t>(text.c_str()), rowBytes, 0, 0);
}

void UIMessageBox::Answer(intptr_t id) {
  UIWindows* manager = InstanceUIWindows();
  if (m_modal) {
    manager->m_modalResult = static_cast<int32_t>(id);
    return;
  }
  // A box on screen goes on any of its buttons, the single cancel button of kind 4 too.
  if (id == kBtnOk || id == kBtnYes || id == kBtnNo || id == kBtnCancel) manager->PostDeleteWindow(this);
}

void UIMessageBox::OnProcess() {
  if (!m_countdownOn) return;
  KeepFrameAwake();  // the seconds and the bar count down
  const uint32_t now = timeGetTime();
  if (static_cast<int32_t>(now - m_endTime) > 0) {
    m_countdownOn = 0;
    Answer(kBtnYes);
    return;
  }
  const int32_t seconds = SecondsUntil(m_endTime, now);
  if (seconds == m_secondsLeft) return;
  m_secondsLeft = seconds;
  m_displayText = FillSeconds(m_formatText, seconds);
  ShowText(m_displayText, kRowBytes);
}

void UIMessageBox::OnDraw() {
  DrawTitleBar(true, m_caption.c_str(), m_w);
  DrawBackground(17, m_w, nullptr);
}

int64_t UIMessageBox::HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) {
  switch (message) {
    case kWndMsgCommand:
      RecordEvent(static_cast<int32_t>(a1), static_cast<int32_t>(a2), static_cast<int32_t>(a3),
                  static_cast<int32_t>(a4));
      Answer(a1);
      return 0;
    case kWndMsgAppendText:
      if (a1) ShowText(reinterpret_cast<const char*>(a1), kRowBytes);
      Invalidate();
      return 0;
    case kWndMsgReplaceFormat:
      if (a1) m_formatText = reinterpret_cast<const char*>(a1);
      return 0;
    case kWndMsgTextLeftClick:
      // The link of kind 5: a web address of the message table, opened only when it is one.
      if (a1 == kLinkId) plat::OpenAddressInBrowser(GetMsgString(kMsgRestartAddress));
      return 0;
    case kWndMsgSetModal: m_modal = static_cast<int32_t>(a1); return 0;
    case kWndMsgRefuseAppend: m_replaceable = a1 > 0; return 0;
    case kWndMsgRefusesAppend: return m_replaceable ? 1 : 0;
    default: return UIFrameWnd::HandleMessage(sender, message, a1, a2, a3, a4);
  }
}

// ---- UIMessageBoxAutoreturn ----

void UIMessageBoxAutoreturn::Create(const char* text, uint32_t timeoutMs) {
  m_kind = kKindCancel;
  m_formatText = m_displayText = text ? text : "";
  m_startTime = timeGetTime();
  m_endTime = m_startTime + timeoutMs;
  m_secondsLeft = SecondsUntil(m_endTime, m_startTime);
  m_totalSeconds = m_secondsLeft;
  m_countdownOn = timeoutMs != 0 ? 1 : 0;
  if (m_countdownOn) m_displayText = FillSeconds(m_formatText, m_secondsLeft);
  m_modal = 1;
  UIWindow::Create(kWidth, kHeight);
  PlaceBox(*this);
  AddTextViewer(10, 260, 48);
  ShowText(m_displayText, kRowBytes);
  m_bar = new UIBarGraph2();
  m_bar->Create(240, 15);
  m_bar->Move(20, kHeight - 50);
  m_bar->SetPercent(0);
  GetColorChip(18, 2, m_bar->m_backRed, m_bar->m_backGreen, m_bar->m_backBlue);
  GetColorChip(22, 2, m_bar->m_barRed, m_bar->m_barGreen, m_bar->m_barBlue);
  AddChild(m_bar);
  const std::string base = std::string(kUIFolder) + "btn_cancel";
  auto* button = new UIBitmapButton();
  button->SetBitmapName((base + ".bmp").c_str(), UIButton::kStateNormal);
  button->SetBitmapName((base + "_a.bmp").c_str(), UIButton::kStateHover);
  button->SetBitmapName((base + "_b.bmp").c_str(), UIButton::kStatePressed);
  button->Create(button->m_bitmapWidth, button->m_bitmapHeight);
  button->Move(234, 96);
  button->SetId(kBtnCancel);
  AddChild(button);
  m_enterCommandId = kBtnCancel;
}

void UIMessageBoxAutoreturn::OnProcess() {
  if (!m_countdownOn) return;
  UIMessageBox::OnProcess();
  if (!m_countdownOn || m_totalSeconds == 0 || !m_bar) return;
  // The share of the time gone, in percent.
  const double total = m_totalSeconds * 1000.0;
  const double gone = static_cast<double>(static_cast<int32_t>(timeGetTime() - m_endTime)) + total;
  m_bar->SetPercent(static_cast<float>(gone * 100 / total));
}

void UIMessageBoxAutoreturn::OnDraw() {
  DrawBitmap(0, 0, LoadUIBitmap(std::string(kUIFolder) + "win_msgbox.bmp"), false);
}

int64_t UIMessageBoxAutoreturn::HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3,
                                              intptr_t a4) {
  if (message == kWndMsgCommand) {
    InstanceUIWindows()->m_modalResult = static_cast<int32_t>(a1);
    return 0;
  }
  return UIFrameWnd::HandleMessage(sender, message, a1, a2, a3, a4);
}
