// The windows whose size and default place the data scripts give ("GetWindowInfo").
#include <algorithm>
#include <cstdint>

#include "context/contextlua.h"
#include "core/lua/luabridge.h"
#include "ui/uiwindow.h"
#include "ui/uiwindowfactory.h"
#include "ui/uiwindowmgr.h"

namespace {

// The scripts place windows on a screen of this size.
constexpr int kLuaScreenWidth = 1024;
constexpr int kLuaScreenHeight = 768;

// A place the scripts give for the 1024 x 768 screen, scaled to a screen side and kept on it for a
// window of that size (the scaling counted wide: a script's number may be any 32-bit value).
int ScaledPlace(int32_t place, int screen, int luaScreen, int size) {
  const int64_t scaled = static_cast<int64_t>(screen) * place / luaScreen;
  return static_cast<int>(std::clamp<int64_t>(scaled, 0, std::max(screen - size, 0)));
}

}  // namespace

UIWindow* UIWindowMgr::MakeLuaWindow(int id) {
  CLuaBridge* context = ContextLuaBridge();
  int32_t width = 0, height = 0, x = 0, y = 0;
  if (!CallLuaFunction(context, "GetWindowInfo", "d>dddd", id, &width, &height, &x, &y)) {
    return nullptr;
  }
  // A script that gives no size at all describes no such window.
  if (width <= 0 && height <= 0) return nullptr;
  // The size is no more than the screen's and not negative.
  width = std::clamp(width, 0, std::max(m_screenWidth, 0));
  height = std::clamp(height, 0, std::max(m_screenHeight, 0));
  const int x1 = ScaledPlace(x, m_screenWidth, kLuaScreenWidth, width);
  const int y1 = ScaledPlace(y, m_screenHeight, kLuaScreenHeight, height);
  if (UIWindow* open = FindWindowById(id)) return open;
  UIWindow* w = MakeWindowOfId(id);
  if (!w) return nullptr;
  SetKept(id, w);
  WindowLayout layout{width, height, x1, y1, true};
  if (const WindowRules* rules = FindWindowRules(id); rules && rules->made) rules->made(*this, id, *w, layout);
  // Where it was closed before in this run; the scripts' place otherwise. (The option lookup the
  // place once went through was asked with no name, so one answer set both x and y: left out.)
  int px = layout.x, py = layout.y;
  auto closed = m_closedRects.find(id);
  if (closed != m_closedRects.end()) {
    px = closed->second.x;
    py = closed->second.y;
  }
  w->SetId(id);
  w->Create(layout.width, layout.height);
  const bool onScreen =
      px >= 0 && px <= m_screenWidth - w->GetWidth() && py >= 0 && py <= m_screenHeight - w->GetHeight();
  if (!onScreen) {
    px = layout.x;
    py = layout.y;
  }
  w->Move(px, py);
  AddWindow(w);
  // The quick-slot window takes its saved record, as its row says.
  SendSetUp(id, *w);
  return w;
}
