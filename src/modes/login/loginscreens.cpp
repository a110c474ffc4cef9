#include "modes/login/loginscreens.h"

#include "3dlib/renderer.h"
#include "core/shell/errorbox.h"
#include "core/shell/messagepump.h"
#include "core/shell/mouse.h"
#include "platform/msgbox.h"
#include "platform/process.h"
#include "ui/uiwindow.h"
#include "ui/uiwindowmgr.h"

namespace {

// The login screens on the window manager. Until the message boxes of the window system exist, a
// question is a system box, which answers at once when there is no display.
class WindowMgrScreens final : public ILoginScreens {
 public:
  UIWindow* OpenWindow(int id) override { return InstanceUIWindowMgr()->CreateWindowById(id); }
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
    SendToWindow(id, 29, reinterpret_cast<intptr_t>(text.c_str()), 0, 0, 0);
  }
  void MoveWindow(int id, int x, int y) override {
    if (UIWindow* w = FindWindow(id)) w->Move(x, y);
  }
  void ResizeWindow(int id, int width, int height) override {
    if (UIWindow* w = FindWindow(id)) w->Create(width, height);
  }
  void AddListRow(int, const std::string&, const std::string&) override {}

  int MessageBox(const std::string& text, int kind, const char* caption) override {
    if (m_modal) return kBtnCancel;
    m_modal = true;
    const UINT style = kind == loginui::kBoxYesNo ? MB_YESNO : MB_OK;
    const int answer = MessageBoxA(MainWindow, text.c_str(), caption, style);
    m_modal = false;
    if (kind == loginui::kBoxYesNo) return answer == IDYES ? kBtnYes : kBtnNo;
    return kind == loginui::kBoxCancelOnly ? kBtnCancel : kBtnOk;
  }
  bool IsModalBoxOpen() override { return m_modal; }
  void ErrorBox(const std::string& text) override { ShowErrorBox(text.c_str()); }

  void SetLoginBackground(const std::string& name) override { m_background = name; }
  void RedrawLoginBackground() override {}
  void ProcessWindows() override { InstanceUIWindowMgr()->OnProcess(); }
  // The window manager draws neither the login background nor an end-of-frame overlay yet.
  void DrawLoginBackground(bool, bool) override {}
  void RenderWindows() override { InstanceUIWindowMgr()->Render(); }
  void DrawEndOfFrameOverlay() override {}
  void OpenWebPage(const std::string& address) override { plat::OpenAddressInBrowser(address); }
  void GetMouse(int& x, int& y) override {
    x = Mouse.GetXPos();
    y = Mouse.GetYPos();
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

 private:
  bool m_modal = false;
  std::string m_background;
};

WindowMgrScreens g_windowMgrScreens;
ILoginScreens* g_screens = &g_windowMgrScreens;

}  // namespace

ILoginScreens& LoginScreens() { return *g_screens; }

void SetLoginScreens(ILoginScreens* screens) { g_screens = screens ? screens : &g_windowMgrScreens; }
