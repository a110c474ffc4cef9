#include "windows/character/tipofthedaywnd.h"

#include <algorithm>
#include <string>

#include "core/config/clientinfo.h"
#include "core/config/startupstate.h"
#include "core/shell/messagenumbers.h"
#include "core/syslib/random.h"
#include "data/msgstringtable.h"
#include "data/tipboxmgr.h"
#include "platform/registry.h"
#include "resources/bitmapres.h"
#include "ui/controls/checkbox.h"
#include "ui/controls/textviewer.h"
#include "ui/controls/uibutton.h"
#include "ui/skinmgr.h"
#include "ui/uipath.h"
#include "ui/uiwindowfactory.h"
#include "ui/windowparts.h"
#include "windows/character/dialogparts.h"

REGISTER_WINDOW(UITipOfTheDayWnd::kWindowId, UITipOfTheDayWnd);

namespace {

constexpr const char* kTipStartupValueName = "SHOWTIPSATSTARTUP";
// The close button's tooltip: the chat command that opens the tip box.
constexpr const char* kTipCloseToolTip = "/tip";
constexpr int kTipButtonsY = 24;
constexpr int kTipEdgeStep = 8;
constexpr int kTipSlotStep = 32;
constexpr int kTipSlotX = 40;
constexpr int kTipBodyTop = 17;
constexpr int kTipBodyRoom = 38;
// The page beside the slot column: the gap to it, its top, the room right of it.
constexpr int kTipPageGap = 4;
constexpr int kTipPageTop = 22;
constexpr int kTipPageRightRoom = 10;
constexpr int kTipPageBottomRoom = 55;
constexpr int kTipButtonBarStyle = 2;

TipFileData* TipsOfTheDayTable() {
  CTipBoxMgr* tips = InstanceCTipBoxMgr();
  return tips ? &tips->TipsOfTheDay() : nullptr;
}

}  // namespace

void StoreShowTipsAtStartup(int32_t value) {
  StartupState.SetupSettings.showTipsAtStartup = static_cast<uint32_t>(value);
  plat::CRegistryStore::Instance().SetDword(HKEY_LOCAL_MACHINE, ClientInfo.ClientRegistryKey, kTipStartupValueName,
                                            static_cast<DWORD>(value));
}

int32_t ShowTipsAtStartupValue() { return static_cast<int32_t>(StartupState.SetupSettings.showTipsAtStartup); }

// The slot column runs down the body's left side and the page takes the rest of the body: a column
// drawn across the page's text and down into the bar would leave both unreadable.
UITipOfTheDayWnd::Layout UITipOfTheDayWnd::LayoutFor(int width, int height) {
  Layout layout;
  const int bodyEnd = kTipBodyTop + height - kTipBodyRoom;
  layout.bar = {0, bodyEnd, width, height - bodyEnd};
  for (int y = kTipBodyTop; y + kSlotSize <= bodyEnd; y += kTipSlotStep)
    layout.slots.push_back({kTipSlotX, y, kSlotSize, kSlotSize});
  const int pageX = kTipSlotX + kSlotSize + kTipPageGap;
  layout.page = {pageX, kTipPageTop, std::max(0, width - kTipPageRightRoom - pageX),
                 std::max(0, height - kTipPageBottomRoom)};
  return layout;
}

void UITipOfTheDayWnd::OnCreate(int width, int height) {
  dialogparts::AddDialogButton(*this, kCmdBack, 144, height - kTipButtonsY, "btn_back");
  dialogparts::AddDialogButton(*this, kCmdNext, 189, height - kTipButtonsY, "btn_next");
  if (UIBitmapButton* close =
          dialogparts::AddDialogButton(*this, kCloseButtonId, 234, height - kTipButtonsY, "btn_close")) {
    close->SetToolTip(kTipCloseToolTip);
  }
  m_enterCommandId = kCmdBack;
  m_viewer = new UITextViewer();
  const Layout::Box page = LayoutFor(width, height).page;
  m_viewer->Init(page.x, page.y, page.width, page.height, 1);
  m_viewer->m_textColor = 0xFF000000u | ColorChipRef(2, 2);
  AddChild(m_viewer);
  m_showAtStartup = ShowTipsAtStartupValue();
  const char* caption = GetMsgString(kMsgStartupCaption);
  const int boxWidth = GetTextWidth(caption, 0, 0, UICheckBox::kDefaultCaptionHeight, 0) + 12;
  AddDefaultCheckBox(kCmdStartupBox, boxWidth, 12, caption, 10, height - 20, m_showAtStartup, "");
  TipFileData* table = TipsOfTheDayTable();
  const int32_t count = table ? table->GetTipCount() : 0;
  if (count <= 0) return;
  m_index = Rand() % count;
  const TipLines tip = table->GetTip(m_index);
  ShowTip(tip);
}

void UITipOfTheDayWnd::ShowTip(const TipLines& tip) {
  HandleMessage(this, kWndMsgSetText, reinterpret_cast<intptr_t>(&tip), 0, 0, 0);
}

void UITipOfTheDayWnd::StepTip(int step) {
  TipFileData* table = TipsOfTheDayTable();
  const int32_t count = table ? table->GetTipCount() : 0;
  if (count <= 0) return;
  m_index = ((m_index + step) % count + count) % count;
  const TipLines tip = table->GetTip(m_index);
  ShowTip(tip);
}

int64_t UITipOfTheDayWnd::HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3,
                                        intptr_t a4) {
  if (message == kWndMsgSetText) {
    if (!m_viewer) return 0;
    m_viewer->ResetContent();
    m_viewer->HandleMessage(nullptr, kWndMsgSetText, reinterpret_cast<intptr_t>(GetMsgString(kMsgHeading)), kLineBytes,
                            0, 0);
    if (const auto* tip = reinterpret_cast<const TipLines*>(a1)) {
      for (const std::string& line : *tip) {
        m_viewer->HandleMessage(nullptr, kWndMsgSetText, reinterpret_cast<intptr_t>(line.c_str()), kLineBytes, 0, 0);
      }
    }
    Invalidate();
    return 0;
  }
  if (message != kWndMsgCommand) return UIFrameWnd::HandleMessage(sender, message, a1, a2, a3, a4);
  switch (a1) {
    case kCmdBack: StepTip(-1); return 0;
    case kCmdNext: StepTip(1); return 0;
    case kCloseButtonId: wndparts::CloseWindowOf(kWindowId); return 0;
    case kCmdStartupBox:
      m_showAtStartup = static_cast<int32_t>(a2);
      StoreShowTipsAtStartup(m_showAtStartup);
      return 0;
    default: return UIFrameWnd::HandleMessage(sender, message, a1, a2, a3, a4);
  }
}

void UITipOfTheDayWnd::OnDraw() {
  DrawTitleBar(false, GetMsgString(kMsgTitle), 0);
  if (m_h == kMinimisedHeight) return;
  CBitmapRes* left = dialogparts::InterfacePicture("basic_interface\\itemwin_left.bmp");
  CBitmapRes* right = dialogparts::InterfacePicture("basic_interface\\itemwin_right.bmp");
  const int rightX = right ? m_w - right->GetWidth() : m_w;
  const int leftWidth = left ? left->GetWidth() : 0;
  for (int y = kTipBodyTop; y < kTipBodyTop + m_h - kTipBodyRoom; y += kTipEdgeStep) {
    DrawBitmap(0, y, left, false);
    DrawBitmap(rightX, y, right, false);
  }
  FillRect(leftWidth, kTipBodyTop, rightX - leftWidth, m_h - kTipBodyRoom, ColorChipRef(2, 2));
  for (const Layout::Box& slot : LayoutFor(m_w, m_h).slots) DrawSlotBackground(slot.x, slot.y);
  DrawButtonBar(kTipButtonBarStyle, 0, 1);
}
