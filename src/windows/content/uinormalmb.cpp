#include "windows/content/uinormalmb.h"

#include <utility>

#include "core/shell/messagenumbers.h"
#include "ui/uiwindows.h"

void UINormalMB::Setup(int ownerWindowId, const char* text, int kind, int defaultOk, const char* title, int width,
                       int height, const char* iconBitmap) {
  m_ownerWindowId = ownerWindowId;
  // The base keeps no owner: the answer finds the owner by its id.
  Create(text, kind, defaultOk, 0, title, width, height, false, nullptr, iconBitmap);
  // Rows as wide as the box holds characters, not the text viewer.
  constexpr double kCharacterWidth = 7.5;
  ShowText(m_displayText, static_cast<int>(width / kCharacterWidth));
  if (UIWindows* manager = InstanceUIWindows()) {
    Move(static_cast<int>((manager->ScreenWidth() - width) * 0.5),
         static_cast<int>((manager->ScreenHeight() - height) * 0.5));
  }
  // A kind without buttons leaves the frame's Enter and Esc as they were.
  if (kind != kKindOk && kind != kKindYesNo && kind != kKindCancel) m_enterCommandId = kWindowIdNone;
}

void UINormalMB::SetCommandCallback(int32_t command, std::function<void(int32_t)> callback) {
  m_callbacks[command] = std::move(callback);
}

int64_t UINormalMB::HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) {
  if (message != kWndMsgCommand) return UIMessageBox::HandleMessage(sender, message, a1, a2, a3, a4);
  // One answer per box: a second command before the deletion would answer twice.
  if (m_answered) return 0;
  m_answered = true;
  const int32_t command = static_cast<int32_t>(a1);
  RecordEvent(command, static_cast<int32_t>(a2), static_cast<int32_t>(a3), static_cast<int32_t>(a4));
  UIWindows* manager = InstanceUIWindows();
  if (auto it = m_callbacks.find(command); it != m_callbacks.end() && it->second) {
    it->second(command);
  } else if (m_ownerWindowId != kNoOwner && manager) {
    if (UIWindow* owner = manager->FindWindowById(m_ownerWindowId)) {
      owner->HandleMessage(this, kWndMsgCommand, kAnswerId, command, 0, 0);
    }
  }
  if (manager) manager->PostDeleteWindow(this);
  return 0;
}
