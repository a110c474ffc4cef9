#include "windows/content/uinormalmb.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "core/shell/messagenumbers.h"
#include "ui/uiwindowmgr.h"

void UINormalMB::Setup(UIWindow* owner, const char* text, int kind, int defaultFlag, const char* caption, int width,
                       int height, int32_t value) {
  m_value = value;
  Create(text, kind, defaultFlag, 0, caption, width, height, false, owner);
}

void UINormalMB::SetButtonCallback(int32_t buttonId, std::function<void()> callback) {
  m_callbacks[buttonId] = std::move(callback);
}

int64_t UINormalMB::HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) {
  if (message != kWndMsgCommand) return UIMessageBox::HandleMessage(sender, message, a1, a2, a3, a4);
  // One answer per box: a second press before the deletion would tell the owner twice.
  if (m_answered) return 0;
  const int32_t id = static_cast<int32_t>(a1);
  const std::vector<int> buttons = ButtonIds();
  if (std::find(buttons.begin(), buttons.end(), id) == buttons.end()) return 0;
  m_answered = true;
  RecordEvent(id, static_cast<int32_t>(a2), static_cast<int32_t>(a3), static_cast<int32_t>(a4));
  if (auto it = m_callbacks.find(id); it != m_callbacks.end() && it->second) it->second();
  if (UIWindow* owner = GetOwner()) owner->HandleMessage(this, kWndMsgCommand, kAnswerId, id, 0, 0);
  if (UIWindowMgr* manager = InstanceUIWindowMgr()) manager->PostDeleteWindow(this);
  return 0;
}
