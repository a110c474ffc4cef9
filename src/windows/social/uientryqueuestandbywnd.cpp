#include "windows/social/uientryqueuestandbywnd.h"

#include "core/shell/messagenumbers.h"
#include "data/msgformat.h"
#include "data/msgstringtable.h"
#include "ui/controls/textviewer.h"
#include "ui/uiwindowfactory.h"
#include "ui/uiwindows.h"
#include "windows/character/dialogparts.h"
#include "windows/social/entryqueuemgr.h"
#include "windows/social/entryqueueviewer.h"

namespace {

constexpr int kStandByViewerWidth = 260;
constexpr int kStandByViewerHeight = 65;
constexpr int kStandByButtonY = 96;
constexpr int kStandByCancelX = 159;
constexpr int kStandByCloseX = 234;
constexpr int kMsgStandByName = 2136;
constexpr int kMsgStandByPlayers = 2137;
constexpr int kMsgStandByNumber = 2138;

}  // namespace

void UIEntryQueueStandByWnd::Place(UIWindows& mgr, int, UIWindow&, WindowLayout& layout) {
  PlaceCentred(mgr, layout, kWidth, kHeight);
}

void UIEntryQueueStandByWnd::OnCreate(int, int) { Build(); }

void UIEntryQueueStandByWnd::Build() {
  if (m_w != kWidth || m_h != kHeight) Resize(kWidth, kHeight);
  AddBaseButton();
  m_viewer = entryqueueviewer::AddViewer(*this, kStandByViewerWidth, kStandByViewerHeight);
  dialogparts::AddDialogButton(*this, kCmdCancelWaiting, kStandByCancelX, kStandByButtonY, "cancel_waiting");
  dialogparts::AddDialogButton(*this, kCmdClose, kStandByCloseX, kStandByButtonY, "btn_close");
}

int64_t UIEntryQueueStandByWnd::HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3,
                                              intptr_t a4) {
  if (message != kWndMsgCommand) return UIFrameWnd::HandleMessage(sender, message, a1, a2, a3, a4);
  RecordEvent(static_cast<int32_t>(a1), static_cast<int32_t>(a2), static_cast<int32_t>(a3), static_cast<int32_t>(a4));
  if (a1 == kCmdCancelWaiting) {
    // The window stays until the server's answer closes it.
    if (const CEntryQueueMgr* queue = InstanceCEntryQueueMgr()) queue->SendCancel();
  } else if (a1 == kCmdClose) {
    InstanceUIWindows()->CloseWindowById(kWindowId);
  }
  return 0;
}

void UIEntryQueueStandByWnd::SetStatus(const std::string& queueName, int32_t requiredPlayers, int32_t waitingNumber) {
  m_queueName = queueName;
  m_requiredPlayers = requiredPlayers;
  m_waitingNumber = waitingNumber;
  m_lines[0] = FormatMessageText(GetMsgString(kMsgStandByName), {queueName});
  m_lines[1] = FormatMessageText(GetMsgString(kMsgStandByPlayers), {requiredPlayers});
  m_lines[2] = FormatMessageText(GetMsgString(kMsgStandByNumber), {waitingNumber});
  if (m_viewer) {
    m_viewer->ResetContent();
    for (const std::string& line : m_lines) entryqueueviewer::AppendLine(*m_viewer, line);
  }
  Invalidate();
}

REGISTER_WINDOW(UIEntryQueueStandByWnd::kWindowId, UIEntryQueueStandByWnd);
WINDOW_MADE(UIEntryQueueStandByWnd::kWindowId, UIEntryQueueStandByWnd::Place);
