// The macro reporter's card of one suspect (window 287).
#include "core/shell/messagenumbers.h"
#include "ui/uiwindowfactory.h"
#include "ui/windowparts.h"
#include "windows/shop/macroreporterwnd.h"

REGISTER_WINDOW(UIMacroUserInfoWnd::kWindowId, UIMacroUserInfoWnd);

namespace {
constexpr int kUserInfoTextX = 5;
constexpr int kUserInfoNameY = 5;
constexpr int kUserInfoJobY = 20;
constexpr int kUserInfoFont = 12;
constexpr uint32_t kUserInfoColour = 0;
}  // namespace

void UIMacroUserInfoWnd::OnCreate(int width, int height) {
  UIFrameWnd::OnCreate(width, height);
  AddCloseButton("", 0);
}

void UIMacroUserInfoWnd::SetInfo(const std::string& name, const std::string& jobName) {
  m_name = name;
  m_jobName = jobName;
  Invalidate();
}

void UIMacroUserInfoWnd::OnDraw() {
  ClearDC(kBackground);
  TextOut(kUserInfoTextX, kUserInfoNameY, m_name.c_str(), static_cast<int>(m_name.size()), 0, kUserInfoFont,
          kUserInfoColour, 1);
  TextOut(kUserInfoTextX, kUserInfoJobY, m_jobName.c_str(), static_cast<int>(m_jobName.size()), 0, kUserInfoFont,
          kUserInfoColour, 0);
}

int64_t UIMacroUserInfoWnd::HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3,
                                          intptr_t a4) {
  if (wndparts::ClosedByButton(message, a1, kCloseButtonId, kWindowId)) return 0;
  return UIFrameWnd::HandleMessage(sender, message, a1, a2, a3, a4);
}
