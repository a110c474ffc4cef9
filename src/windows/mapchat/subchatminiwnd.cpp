#include "windows/mapchat/subchatminiwnd.h"

#include <string>

#include "core/shell/messagenumbers.h"
#include "resources/bitmapres.h"
#include "ui/controls/controlbitmap.h"
#include "ui/uipath.h"
#include "ui/uirectinfo.h"
#include "ui/uiwindowfactory.h"
#include "ui/uiwindows.h"

namespace {

constexpr const char* kSubChatMiniFirstFlag = "ONSTSUBCHAT";
constexpr const char* kSubChatMiniSecondFlag = "ONBTSUBCHAT";

int32_t& SubChatMiniFlag(const char* name) { return InstanceUIWindows()->GetRectInfo(name).value; }

void DrawSubChatMiniButton(UIWindow& window, int x, const char* on, const char* off, bool isOn) {
  const std::string name = std::string(kUIFolder) + "basic_interface\\" + (isOn ? on : off);
  if (CBitmapRes* bitmap = LoadUIBitmap(name)) window.DrawBitmap(x, 0, bitmap, true);
}

}  // namespace

REGISTER_WINDOW(UISubChatMiniWnd::kWindowId, UISubChatMiniWnd);

bool UISubChatMiniWnd::FirstOn() { return InstanceUIWindows() && SubChatMiniFlag(kSubChatMiniFirstFlag) != 0; }

bool UISubChatMiniWnd::SecondOn() { return InstanceUIWindows() && SubChatMiniFlag(kSubChatMiniSecondFlag) != 0; }

void UISubChatMiniWnd::OnCreate(int, int) { Resize(kButtonCount * kButtonWidth, kButtonHeight); }

void UISubChatMiniWnd::OnDraw() {
  DrawSubChatMiniButton(*this, 0, "st_a.tga", "st_b.tga", FirstOn());
  DrawSubChatMiniButton(*this, kButtonWidth, "bt_a.tga", "bt_b.tga", SecondOn());
}

void UISubChatMiniWnd::OnLButtonDown(int x, int) {
  int32_t& flag = SubChatMiniFlag(x > 0 && x <= kButtonWidth ? kSubChatMiniFirstFlag : kSubChatMiniSecondFlag);
  flag = flag ? 0 : 1;
  HandleMessage(this, kWndMsgCommand, kCmdToggled, 0, 0, 0);
  Invalidate();
}

int64_t UISubChatMiniWnd::HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3,
                                        intptr_t a4) {
  if (message == kWndMsgCommand && a1 == kCmdPlace) {
    Move(static_cast<int>(a2), static_cast<int>(a3) - kButtonHeight);
    return 0;
  }
  if (message == kWndMsgCommand && a1 == kCmdPress) {
    if (a2 == 0 || a2 == 1) OnLButtonDown(static_cast<int>(a2) * kButtonWidth + 1, 0);
    return 0;
  }
  if (message == kWndMsgCommand && a1 == kCmdToggled) return 0;
  return UIFrameWnd::HandleMessage(sender, message, a1, a2, a3, a4);
}
