#include "windows/character/systemwnds.h"

#include "core/config/clientinfo.h"
#include "core/shell/messagenumbers.h"
#include "core/syslib/random.h"
#include "data/msgstringtable.h"
#include "ui/controls/bargraph.h"
#include "ui/controls/controlbitmap.h"
#include "ui/controls/textviewer.h"
#include "ui/controls/uibutton.h"
#include "ui/skinmgr.h"
#include "ui/uipath.h"
#include "ui/uiwindowfactory.h"
#include "ui/uiwindowmgr.h"
#include "windows/character/dialogparts.h"

REGISTER_WINDOW(UIWaitWnd::kWindowId, UIWaitWnd);
REGISTER_WINDOW(UILoadingWnd::kWindowId, UILoadingWnd);
REGISTER_WINDOW(UIRestartWnd::kWindowId, UIRestartWnd);
REGISTER_WINDOW(UIQuitWnd::kWindowId, UIQuitWnd);

namespace {

struct MenuButton {
  int32_t id;
  const char* base;  // the picture's name before its look letter
  int x;
  int y;
};

constexpr MenuButton kRestartButtons[] = {
    {UIRestartWnd::kCmdRestart, "esc_04", 29, 22},
    {UIRestartWnd::kCmdCharacterSelect, "esc_01", 29, 45},
    {UIRestartWnd::kCmdLeaveGame, "esc_03", 29, 68},
    {kBtnCancel, "esc_02", 29, 96},
};
constexpr MenuButton kQuitButtons[] = {
    {UIQuitWnd::kCmdCharacterSelect, "esc_01", 29, 30},
    {UIQuitWnd::kCmdLeaveGame, "esc_03", 29, 61},
    {kBtnCancel, "esc_02", 29, 96},
};

template <size_t N>
void AddMenuButtons(UIWindow& window, const MenuButton (&rows)[N]) {
  for (const MenuButton& row : rows) dialogparts::AddLetterButton(window, row.id, row.x, row.y, row.base);
}

void DrawMessagePanel(UIWindow& window) {
  window.DrawBitmap(0, 0, dialogparts::InterfacePicture("win_msgbox.bmp"), false);
}

}  // namespace

// ---- Wait ----

void UIWaitWnd::OnCreate(int width, int height) {
  m_cancel = dialogparts::AddDialogButton(*this, kBtnCancel, 0, 50, "btn_cancel");
  m_cancel->Move((width - m_cancel->GetWidth()) / 2, 50);
  m_cancel->SetToolTip("");
  m_viewer = new UITextViewer();
  m_viewer->Init(10, 22, width - 20, height - 55, 1);
  m_viewer->m_textColor = 0xFF000000u | ColorChipRef(2, 2);
  m_viewer->Invalidate();
  AddChild(m_viewer);
  m_viewer->HandleMessage(nullptr, kWndMsgSetText, reinterpret_cast<intptr_t>(GetMsgString(kMsgWait)), kRowBytes, 0, 0);
}

void UIWaitWnd::SetText(const char* text) {
  if (!m_viewer) return;
  m_viewer->ResetContent();
  m_viewer->HandleMessage(nullptr, kWndMsgSetText, reinterpret_cast<intptr_t>(text), kRowBytes, 0, 0);
}

void UIWaitWnd::OnDraw() { DrawMessagePanel(*this); }

int64_t UIWaitWnd::HandleMessage(UIWindow*, int message, intptr_t a1, intptr_t, intptr_t, intptr_t) {
  switch (message) {
    case kWndMsgCommand:
      if (a1 == kBtnCancel) dialogparts::SendToMode(kModeMsgCancelRequest);
      return 0;
    case kWndMsgSetText: SetText(reinterpret_cast<const char*>(a1)); return 0;
    case kWndMsgWaitNotice:
      if (m_cancel) m_cancel->Move((m_w - m_cancel->GetWidth()) / 2, m_h - m_cancel->GetHeight() - 5);
      return 0;
    default: return 0;
  }
}

// ---- Loading ----

std::string UILoadingWnd::ChoosePicture(const std::vector<std::string>& pictures) {
  const std::string first = std::string(kUIFolder) + kFirstPicture;
  if (CharacterDialogs.airplaneLoading == 1) return std::string(kUIFolder) + kAirplanePicture;
  const int count = static_cast<int>(pictures.size());
  if (CharacterDialogs.loadingAtRandom) return count > 0 ? pictures[static_cast<size_t>(Rand() % count)] : first;
  int32_t& next = CharacterDialogs.nextLoadingPicture;
  if (next >= 0 && next < count) return pictures[static_cast<size_t>(next++)];
  next = 0;
  return first;
}

void UILoadingWnd::OnCreate(int width, int height) {
  m_bar = new UIBarGraph2();
  m_bar->Create(width, height);
  m_bar->Move(0, 0);
  m_bar->SetPercent(0.0f);
  GetColorChip(22, 2, m_bar->m_barRed, m_bar->m_barGreen, m_bar->m_barBlue);
  AddChild(m_bar);
  m_pictureName = ChoosePicture(ClientInfo.LoadingScreens);
  InstanceUIWindowMgr()->SetLoginBackground(LoadUIBitmap(m_pictureName));
}

int64_t UILoadingWnd::HandleMessage(UIWindow*, int message, intptr_t a1, intptr_t, intptr_t, intptr_t) {
  if (message == kWndMsgLoadingText && m_bar) m_bar->SetPercent(static_cast<float>(a1));
  return 0;
}

// ---- Restart and quit ----

void UIRestartWnd::OnCreate(int, int) {
  AddMenuButtons(*this, kRestartButtons);
  m_enterCommandId = kCmdCharacterSelect;
}

void UIRestartWnd::OnDraw() { DrawMessagePanel(*this); }

int64_t UIRestartWnd::HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) {
  if (message != kWndMsgCommand) return UIFrameWnd::HandleMessage(sender, message, a1, a2, a3, a4);
  UIWindowMgr* manager = InstanceUIWindowMgr();
  switch (a1) {
    case kCmdRestart:
      dialogparts::SendToMode(kModeMsgRestart, 0);
      manager->CloseWindowById(kWindowId);
      break;
    case kCmdCharacterSelect:
      dialogparts::SendToMode(kModeMsgRestart, 1);
      manager->CloseWindowById(kWindowId);
      manager->CloseWindowById(kWindowIdRoullette);
      break;
    case kCmdLeaveGame:
      // The window goes before the mode hears of it.
      manager->CloseWindowById(kWindowId);
      dialogparts::SendToMode(kModeMsgLeaveGame);
      break;
    case kBtnCancel: manager->CloseWindowById(kWindowId); break;
    default: break;
  }
  return 0;
}

void UIQuitWnd::OnCreate(int, int) {
  AddMenuButtons(*this, kQuitButtons);
  m_enterCommandId = kCmdLeaveGame;
}

void UIQuitWnd::OnDraw() { DrawMessagePanel(*this); }

int64_t UIQuitWnd::HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) {
  if (message != kWndMsgCommand) return UIFrameWnd::HandleMessage(sender, message, a1, a2, a3, a4);
  UIWindowMgr* manager = InstanceUIWindowMgr();
  switch (a1) {
    case kCmdCharacterSelect:
      dialogparts::SendToMode(kModeMsgRestart, 1);
      manager->CloseWindowById(kWindowId);
      break;
    case kCmdLeaveGame:
      dialogparts::SendToMode(kModeMsgLeaveGame);
      manager->CloseWindowById(kWindowId);
      break;
    case kBtnCancel: manager->CloseWindowById(kWindowId); break;
    default: break;
  }
  return 0;
}
