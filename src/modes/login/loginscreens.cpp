#include "modes/login/loginscreens.h"

#include "3dlib/renderer.h"
#include "core/shell/errorbox.h"
#include "core/shell/messagenumbers.h"
#include "core/shell/messagepump.h"
#include "core/shell/mouse.h"
#include "core/shell/shellstate.h"
#include "modes/login/uiselectserverwnd.h"
#include "platform/log.h"
#include "platform/process.h"
#include "resources/bitmapres.h"
#include "resources/resourcecache.h"
#include "ui/uiwindow.h"
#include "ui/uiwindowmgr.h"
#include "windows/replay/uireplaywnds.h"

namespace {

void TracePlace(int id, UIWindow& window) {
  int x = 0, y = 0;
  window.GetGlobalPos(x, y);
  plat::LogTrace("login: window %d at %d %d %d %d", id, x, y, window.GetWidth(), window.GetHeight());
}

// The login screens on the window manager.
class WindowMgrScreens final : public ILoginScreens {
 public:
  static constexpr int kBoxWidth = 280;
  static constexpr int kBoxHeight = 120;

  UIWindow* OpenWindow(int id) override {
    UIWindow* window = InstanceUIWindowMgr()->CreateWindowById(id);
    // Each window of the login screens, for whoever drives or watches the client from outside:
    // that it opened and where it stands.
    if (window) {
      plat::LogTrace("login: window %d opened", id);
      TracePlace(id, *window);
    } else {
      // No class makes the id: the state that asked goes on without it (ChangeState answers for
      // the windows whose press it waits for).
      plat::LogWarning("login: window %d cannot be made", id);
    }
    return window;
  }
  UIWindow* FindWindow(int id) override { return InstanceUIWindowMgr()->FindWindowById(id); }
  bool CloseWindow(int id) override {
    if (!FindWindow(id)) return false;
    InstanceUIWindowMgr()->CloseWindowById(id);
    return true;
  }
  void DeleteWindowLater(int id) override { InstanceUIWindowMgr()->PostDeleteWindow(FindWindow(id)); }
  void RemoveAllWindows() override { InstanceUIWindowMgr()->RemoveAllWindows(); }
  void InvalidateAllWindows() override { InstanceUIWindowMgr()->InvalidateAll(); }
  int64_t SendToWindow(int id, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) override {
    UIWindow* w = FindWindow(id);
    return w ? w->HandleMessage(nullptr, message, a1, a2, a3, a4) : 0;
  }
  void SetWindowText(int id, const std::string& text) override {
    // Message 29 sets a window's text.
    SendToWindow(id, kWndMsgSetText, reinterpret_cast<intptr_t>(text.c_str()), 0, 0, 0);
  }
  void MoveWindow(int id, int x, int y) override {
    if (UIWindow* w = FindWindow(id)) {
      w->Move(x, y);
      TracePlace(id, *w);
    }
  }
  void ResizeWindow(int id, int width, int height) override {
    if (UIWindow* w = FindWindow(id)) {
      w->Create(width, height);
      TracePlace(id, *w);
    }
  }
  void AddListRow(int id, const std::string& text, const std::string& balloon) override {
    UIWindow* w = FindWindow(id);
    if (auto* chooser = dynamic_cast<UISelectServerWnd*>(w)) chooser->AddRow(text, balloon);
    else if (auto* replays = dynamic_cast<UISelectReplayDataWnd*>(w)) replays->AddRow(text);
  }

  int MessageBox(const std::string& text, int kind, const char* caption) override {
    // Every question of the login screens is the window system's own modal box: the mode's frames
    // go on under it, and Enter answers yes in a yes/no box.
    plat::LogTrace("login: box \"%s\"", text.c_str());
    return InstanceUIWindowMgr()->MessageBox(text.c_str(), kind, 1, 0, 0, caption, kBoxWidth, kBoxHeight, 0);
  }
  bool IsModalBoxOpen() override { return InstanceUIWindowMgr()->GetModalWindow() != nullptr; }
  int AskEmailAddress() override {
    // The box holds no id of its own: its question and answer are traced by name.
    plat::LogTrace("login: e-mail box asked");
    const int answer = InstanceUIWindowMgr()->AskEmailAddress();
    plat::LogTrace("login: e-mail box answered %d", answer);
    return answer;
  }
  void ErrorBox(const std::string& text) override { ShowErrorBox(text.c_str()); }

  // The centred picture behind the login windows (none when the name loads nothing).
  void SetLoginBackground(const std::string& name) override {
    CResourceCache* cache = InstanceCResourceCache();
    const bool exists = cache && !name.empty() && cache->IsResExist(name);
    auto* bitmap = exists ? dynamic_cast<CBitmapRes*>(cache->GetRes(name.c_str())) : nullptr;
    InstanceUIWindowMgr()->SetLoginBackground(bitmap);
    // The window manager draws from its own copy: the decoded picture, the largest thing the login
    // screen would hold, goes back unless someone else uses it.
    if (bitmap && bitmap->UseCount() == 0) cache->UnloadRes(bitmap);
  }
  void RedrawLoginBackground() override {}
  void ProcessWindows() override { InstanceUIWindowMgr()->OnProcess(); }
  void DrawLoginBackground(bool tiled, bool centred) override {
    if (centred) InstanceUIWindowMgr()->CenterLoginBackground();
    if (tiled) InstanceUIWindowMgr()->DrawLoginBackground();
  }
  // The window manager draws no end-of-frame overlay yet.
  void RenderWindows() override { InstanceUIWindowMgr()->Render(); }
  void DrawEndOfFrameOverlay() override {}
  void OpenWebPage(const std::string& address) override { plat::OpenAddressInBrowser(address); }
  void GetMouse(int& x, int& y) override {
    x = ShellState.Mouse.GetXPos();
    y = ShellState.Mouse.GetYPos();
  }
  void GetScreenSize(int& width, int& height) override {
    if (CFrameRenderer* r = InstanceCFrameRenderer()) {
      width = r->GetWidth();
      height = r->GetHeight();
    } else {
      width = InstanceUIWindowMgr()->ScreenWidth();
      height = InstanceUIWindowMgr()->ScreenHeight();
    }
  }
};

WindowMgrScreens g_windowMgrScreens;
ILoginScreens* g_screens = &g_windowMgrScreens;

}  // namespace

ILoginScreens& LoginScreens() { return *g_screens; }

void SetLoginScreens(ILoginScreens* screens) { g_screens = screens ? screens : &g_windowMgrScreens; }
