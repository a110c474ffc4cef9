#include "ui/windowrectrecord.h"

#include "ui/uiwindows.h"

bool RecordOnScreen(const UIRectInfo& record) {
  const UIWindows* mgr = InstanceUIWindows();
  const int64_t screenWidth = mgr ? mgr->ScreenWidth() : 0;
  const int64_t screenHeight = mgr ? mgr->ScreenHeight() : 0;
  return record.x >= 0 && record.y >= 0 && int64_t{record.x} + record.width <= screenWidth &&
         int64_t{record.y} + record.height <= screenHeight;
}

bool CheckRectRuleOnScreen(const std::string& windowClass, UIRectInfo& record, int variant) {
  const UIWindows* mgr = InstanceUIWindows();
  return CheckRectRule(windowClass, record, mgr ? mgr->ScreenWidth() : 0, mgr ? mgr->ScreenHeight() : 0, variant);
}
