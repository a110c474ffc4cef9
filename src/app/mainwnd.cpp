#include "app/mainwnd.h"

#include <algorithm>

#include "3dlib/graphicsdevice.h"
#include "contents/accountlinkeduserdata/accountlinkeduserdatamgr.h"
#include "contents/characterlinkeduserdata/characterlinkeduserdatamgr.h"
#include "context/interfacestate.h"
#include "context/playeroperations.h"
#include "context/screenstate.h"
#include "core/config/clientinfo.h"
#include "core/config/servicetypes.h"
#include "core/shell/framepacing.h"
#include "core/shell/messagenumbers.h"
#include "core/shell/moderunner.h"
#include "core/shell/mouse.h"
#include "core/shell/shellstate.h"
#include "modes/game/gamemodeapi.h"
#include "platform/files.h"
#include "platform/msgbox.h"
#include "platform/process.h"
#include "platform/window.h"
#include "ui/imewindows.h"
#include "ui/language.h"
#include "ui/uiwindow.h"
#include "ui/uiwindowmgr.h"
#include "ui/windowids.h"

namespace {

bool FullScreenDevice() { return InstanceCGraphicsDevice()->IsFullScreen(); }

bool FirstPress(LPARAM lparam) { return (lparam & KF_REPEAT_BIT) == 0; }

void SaveLinkedUserData() {
  if (auto* account = InstanceCAccountLinkedUserDataMgr()) account->Save();
  if (GetGameMode()) {
    if (auto* character = InstanceCCharacterLinkedUserDataMgr()) character->Save();
  }
}

LRESULT OnActivate(HWND window, WPARAM wparam, LPARAM lparam) {
  WORD state = LOWORD(wparam);
  if (state == WA_INACTIVE) {
    if (ShellState.Mouse.IsActive() != 0) {
      ShellState.Mouse.ResetButtons();
      ShellState.Mouse.SetActive(0);
    }
  } else if (ShellState.Mouse.IsActive() != 1) {
    ShellState.Mouse.ResetButtons();
    ShellState.Mouse.SetActive(1);
  }
  if (FullScreenDevice()) {
    if (ShellState.AppActive == 1) {
      ShellState.RestoreSurfacesPending = 1;
      plat::Window().ShowWindow(window, SW_MAXIMIZE);
    } else if (lparam && InstanceUIWindowMgr()->FindWebBrowser(reinterpret_cast<HWND>(lparam))) {
      OnActivateApp(1);
    } else {
      plat::Window().ShowWindow(window, SW_MINIMIZE);
    }
  } else if (ShellState.AppActive == 1) {
    ShellState.RestoreSurfacesPending = 1;
  }
  return 1;
}

LRESULT OnKeyDownMessage(WPARAM wparam, LPARAM lparam) {
  UIWindowMgr* manager = InstanceUIWindowMgr();
  if (UIWindow* w = manager->FindWindowById(kWindowIdVideo)) {
    w->HandleMessage(nullptr, kWndMsgEnter, static_cast<intptr_t>(wparam), 0, 0, 0);
    return 0;
  }
  if (manager->OnKeyDown(wparam, lparam, FirstPress(lparam))) return 0;
  if (manager->m_keyPassFlag == 0) {
    manager->CommitChatEdit();
    return 0;
  }
  if (manager->IsChatEditFocused() && ClientInfo.ServiceType != kServiceVietnam)
    manager->UseShortcutSlotByScanCode(lparam);
  UIWindow* focus = manager->GetFocus();
  if (!focus ||
      focus->HandleMessage(nullptr, kWndMsgKeyDown, static_cast<intptr_t>(wparam), lparam, 0, 0) != kKeyConsumed) {
    CurrentLanguage()->OnNavigationKey(wparam);
  }
  if (ShellState.LetterShortcutMode.on && !ShellState.LetterShortcutMode.suspended) manager->CommitChatEdit();
  return 0;
}

LRESULT OnSysCommand(HWND window, WPARAM wparam, LPARAM lparam) {
  plat::IWindowService& ws = plat::Window();
  switch (wparam & 0xFFF0) {
    case SC_CLOSE:
      return ws.DefWindowProc(window, WM_SYSCOMMAND, wparam, lparam);
    case SC_KEYMENU:
      // Only Alt+Space opens the system menu; Alt alone must not steal the keyboard.
      return lparam == 0x20 ? ws.DefWindowProc(window, WM_SYSCOMMAND, wparam, lparam) : 0;
    case SC_MOVE:
    case SC_MINIMIZE:
    case SC_MOUSEMENU:
    case SC_RESTORE:
    case SC_MONITORPOWER:
      return FullScreenDevice() ? 0 : ws.DefWindowProc(window, WM_SYSCOMMAND, wparam, lparam);
    default:
      return 0;  // sizing, maximising, the screen saver ...
  }
}

}  // namespace

bool CreateMainWindow(HINSTANCE instance, int) {
  ShellState.AppInstance = instance;
  plat::IWindowService& ws = plat::Window();
  int width = ScreenState.g_clientWidth, height = ScreenState.g_clientHeight;
  int x = 0, y = 0;
  if (!ScreenState.g_isFullScreenMode) {
    int screenWidth = 0, screenHeight = 0;
    ws.GetDesktopSize(screenWidth, screenHeight);
    int centredX = (screenWidth - width) / 2;
    int centredY = (screenHeight - height) / 2;
    x = centredX;
    y = centredY;
    if (ScreenState.g_oldScreenWidth == width && ScreenState.g_oldScreenHeight == height) {
      x = ContextGetOptionValue("Window_XPos", centredX);
      y = ContextGetOptionValue("Window_YPos", centredY);
    }
    if (x > screenWidth - width) x = centredX;
    if (y > screenHeight - height) y = centredY;
    x = std::max(x, 0);
    y = std::max(y, 0);
  }
  plat::WindowDesc desc;
  desc.title = ClientInfo.WindowClassName;
  desc.x = x;
  desc.y = y;
  desc.clientWidth = width;
  desc.clientHeight = height;
  desc.fullScreen = ScreenState.g_isFullScreenMode != 0;
  desc.procedure = MainWndProc;
  ShellState.MainWindow = ws.CreateMainWindow(desc);
  if (!ShellState.MainWindow) {
    MessageBoxA(nullptr, "Window Creation Failed", "ERROR", MB_OK);
    return false;
  }
  ws.ShowWindow(ShellState.MainWindow, SW_SHOW);
  ShellState.CurrentDirectory = plat::CurrentDirectory();
  return true;
}

LRESULT MainWndProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  // After a failed start-up the window outlives the managers (the platform ends it last): by then
  // it is a plain window and nothing of the client answers it.
  if (!CurrentLanguage()) return plat::Window().DefWindowProc(window, message, wparam, lparam);
  bool handled = false;
  LRESULT result = CurrentLanguage()->HandleImeMessage(window, message, wparam, lparam, handled);
  if (handled) {
    ShowInputMethodWindows(*CurrentLanguage());
    return result;
  }

  plat::IWindowService& ws = plat::Window();
  switch (message) {
    case WM_CREATE:
      return 0;
    case WM_DESTROY:
      if (ClientInfo.HomePageAddress[0]) plat::OpenAddressInBrowser(ClientInfo.HomePageAddress);
      return 0;
    case WM_MOVE:
      if (!ShellState.AppActive && !FullScreenDevice()) InstanceCGraphicsDevice()->Present(false);
      return 0;
    case WM_ACTIVATE:
      return OnActivate(window, wparam, lparam);
    case WM_PAINT:
      return 0;
    case WM_CLOSE:
      ShellState.QuitRequested = true;
      SaveLinkedUserData();
      if (ClientInfo.ServiceType == kServiceIndia) plat::OpenAddressInBrowser(CModeRunner::kServiceSiteAddress);
      return 0;
    case WM_ERASEBKGND:
      return 1;
    case WM_SETCURSOR:
      if (FullScreenDevice()) return 0;
      if (ContextInterface()->m_bLockMouse || LOWORD(static_cast<uintptr_t>(lparam)) == HTCLIENT) {
        // Over the client area the modes draw their own cursor.
        ws.SetSystemCursorVisible(false);
      } else {
        ws.SetSystemCursorVisible(true);
        ShellState.Mouse.SetX(-100);
        ShellState.Mouse.SetY(-100);
      }
      return 0;
    case WM_NCACTIVATE:
      OnActivateApp(LOWORD(wparam));
      if (wparam) ResetFrameClock();
      return ws.DefWindowProc(window, message, wparam, lparam);
    case WM_KEYDOWN:
      return OnKeyDownMessage(wparam, lparam);
    case WM_KEYUP:
      ContextSendPendingShortcutPacket();
      if (wparam == VK_SNAPSHOT) InstanceUIWindowMgr()->OnKeyDown(wparam, lparam, true);
      return 0;
    case WM_CHAR: {
      UIWindowMgr* manager = InstanceUIWindowMgr();
      if (!manager->FindWindowById(kWindowIdVideo) && manager->m_keyPassFlag != 0) {
        CurrentLanguage()->OnEditChar(wparam);
      }
      return 0;
    }
    case WM_SYSKEYDOWN:
      if (InstanceUIWindowMgr()->OnKeyDown(wparam, lparam, FirstPress(lparam))) return 0;
      return ws.DefWindowProc(window, message, wparam, lparam);
    case WM_SYSCOMMAND:
      return OnSysCommand(window, wparam, lparam);
    case WM_MOUSEMOVE:
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP:
    case WM_RBUTTONDBLCLK:
    case WM_MOUSEWHEEL:
      ShellState.Mouse.OnMessage(window, message, wparam, lparam);
      return ws.DefWindowProc(window, message, wparam, lparam);
    case WM_ENTERMENULOOP:
    case WM_ENTERSIZEMOVE:
      OnActivateApp(0);
      return ws.DefWindowProc(window, message, wparam, lparam);
    case WM_EXITMENULOOP:
    case WM_EXITSIZEMOVE:
      OnActivateApp(ws.GetActiveWindow() == ShellState.MainWindow || !ws.IsMinimized(ShellState.MainWindow) ? 1 : 0);
      return ws.DefWindowProc(window, message, wparam, lparam);
    case WM_IME_SETCONTEXT:
      // The input method shows none of its own windows; the client draws them.
      return ws.DefWindowProc(window, message, 1, 0);
    default:
      return ws.DefWindowProc(window, message, wparam, lparam);
  }
}

void OnActivateApp(int active) {
  ShellState.AppActive = active;
  if (active) {
    // Process priority stays as it is: an unprivileged process cannot raise it back after lowering.
    if (ContextInterface()->m_bLockMouse) plat::Window().ClipCursorToClient(true);
  } else {
    ContextSendPendingShortcutPacket();
  }
}
