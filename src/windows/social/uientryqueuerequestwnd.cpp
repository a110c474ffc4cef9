#include "windows/social/uientryqueuerequestwnd.h"

#include <algorithm>

#include "core/shell/messagenumbers.h"
#include "data/msgformat.h"
#include "data/msgstringtable.h"
#include "platform/clock.h"
#include "ui/controls/textviewer.h"
#include "ui/controls/uistatictext.h"
#include "ui/uiwindowfactory.h"
#include "ui/uiwindows.h"
#include "ui/windowparts.h"
#include "windows/character/dialogparts.h"
#include "windows/social/entryqueuemgr.h"
#include "windows/social/entryqueueviewer.h"

namespace {

constexpr int kRequestViewerWidth = 280;
constexpr int kRequestViewerHeight = 305;
constexpr int kRequestButtonY = 226;
constexpr int kRequestOkX = 209;
constexpr int kRequestCancelX = 254;
constexpr int kRequestCountdownX = 10;
constexpr int kRequestCountdownWidth = 150;
constexpr int kRequestCountdownHeight = 20;
constexpr int kMsgRequestStarts = 2126;
constexpr int kMsgRequestMove = 2127;
constexpr int kMsgRequestWarningFirst = 2128;
constexpr int kMsgRequestWarningLast = 2131;
constexpr int kMsgRequestWaitOthers = 2132;
constexpr int kMsgRequestCountdown = 2134;
constexpr uint32_t kRequestWaitColour = 0x64FFFF;
constexpr uint32_t kRequestSecondsWrap = 60;

void CloseQueueWindows() {
  UIWindows* manager = InstanceUIWindows();
  manager->CloseWindowById(kWindowIdEntryQueueStandBy);
  manager->CloseWindowById(kWindowIdEntryQueueRequest);
}

}  // namespace

void UIEntryQueueRequestWnd::Place(UIWindows& mgr, int, UIWindow&, WindowLayout& layout) {
  PlaceCentred(mgr, layout, kWidth, kHeight);
}

void UIEntryQueueRequestWnd::OnCreate(int, int) { Build(); }

void UIEntryQueueRequestWnd::Build() {
  if (m_w != kWidth || m_h != kHeight) Resize(kWidth, kHeight);
  AddBaseButton();
  AddCloseButton("", 0);
  m_viewer = entryqueueviewer::AddViewer(*this, kRequestViewerWidth, kRequestViewerHeight);
  const CEntryQueueMgr* queue = InstanceCEntryQueueMgr();
  const EntryQueueRecord* entry = queue ? queue->GetCurrentEntry() : nullptr;
  entryqueueviewer::AppendLine(*m_viewer,
                               entry ? FormatMessageText(GetMsgString(kMsgRequestStarts), {entry->displayName}) : "");
  entryqueueviewer::AppendLine(*m_viewer, GetMsgString(kMsgRequestMove));
  entryqueueviewer::AppendLine(*m_viewer, "");
  for (int id = kMsgRequestWarningFirst; id <= kMsgRequestWarningLast; ++id)
    entryqueueviewer::AppendLine(*m_viewer, GetMsgString(id));
  dialogparts::AddDialogButton(*this, kCmdAccept, kRequestOkX, kRequestButtonY, "btn_ok");
  dialogparts::AddDialogButton(*this, kCmdDecline, kRequestCancelX, kRequestButtonY, "btn_cancel");
  m_countdown = wndparts::AddText(this, kRequestCountdownX, m_h - kRequestCountdownHeight, kRequestCountdownWidth,
                                  kRequestCountdownHeight, "");
}

void UIEntryQueueRequestWnd::OnProcess() {
  const uint32_t now = timeGetTime();
  // Unsigned: a clock that wrapped still counts forward.
  if (now - m_lastTick > kTickMs) {
    m_elapsedMs += kTickMs;
    m_lastTick = now;
    Invalidate();
  }
}

int32_t UIEntryQueueRequestWnd::RemainingSeconds() const {
  // Periods counted while nothing drew the window would take it below zero: it stops there.
  return std::max(0, kAnswerSeconds - static_cast<int32_t>((m_elapsedMs / kTickMs) % kRequestSecondsWrap));
}

std::string UIEntryQueueRequestWnd::GetCountdownText() const { return m_countdown ? m_countdown->m_fullText : ""; }

void UIEntryQueueRequestWnd::OnDraw() {
  UIEntryQueueFrameWnd::OnDraw();
  const int32_t remaining = RemainingSeconds();
  if (m_countdown) m_countdown->SetText(FormatMessageText(GetMsgString(kMsgRequestCountdown), {remaining}).c_str(), 0);
  if (remaining < 1) HandleMessage(this, kWndMsgCommand, kCmdDecline, 0, 0, 0);
}

void UIEntryQueueRequestWnd::Answer(uint8_t answer) {
  if (m_answered) return;
  m_answered = true;
  if (CEntryQueueMgr* queue = InstanceCEntryQueueMgr()) queue->SendReply(answer);
}

int64_t UIEntryQueueRequestWnd::HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3,
                                              intptr_t a4) {
  if (message != kWndMsgCommand) return UIFrameWnd::HandleMessage(sender, message, a1, a2, a3, a4);
  RecordEvent(static_cast<int32_t>(a1), static_cast<int32_t>(a2), static_cast<int32_t>(a3), static_cast<int32_t>(a4));
  if (a1 == kCmdAccept) {
    Answer(CEntryQueueMgr::kReplyAccept);
    CloseQueueWindows();
    dialogparts::ChatLine(GetMsgString(kMsgRequestWaitOthers), kRequestWaitColour);
  } else if (a1 == kCmdDecline) {
    Answer(CEntryQueueMgr::kReplyDecline);
    CloseQueueWindows();
  }
  // The frame's close button does nothing: the match needs an answer.
  return 0;
}

REGISTER_WINDOW(UIEntryQueueRequestWnd::kWindowId, UIEntryQueueRequestWnd);
WINDOW_MADE(UIEntryQueueRequestWnd::kWindowId, UIEntryQueueRequestWnd::Place);

namespace {

// The request window places itself.
void LeaveRequestInPlace(UIWindows&, int, UIWindow&, WindowLayout& layout) { layout.move = false; }

}  // namespace

WINDOW_MADE(kWindowIdEntryQueueRequest, LeaveRequestInPlace);
