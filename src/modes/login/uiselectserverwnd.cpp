#include "modes/login/uiselectserverwnd.h"

#include "core/config/clientinfo.h"
#include "core/shell/loginmessageids.h"
#include "core/shell/messagenumbers.h"
#include "data/msgstringtable.h"
#include "modes/login/loginmode.h"
#include "modes/login/loginwndparts.h"
#include "platform/registry.h"
#include "ui/controls/listbox.h"
#include "ui/controls/uibutton.h"
#include "ui/uipath.h"
#include "ui/uiwindowfactory.h"
#include "ui/uiwindows.h"

REGISTER_WINDOW(UISelectServerWnd::kWindowId, UISelectServerWnd);

namespace {

constexpr int kButtonRise = 24;

// A dialog button of "유저인터페이스\" + base + ".bmp", "_a.bmp" and "_b.bmp".
UIBitmapButton* AddDialogButton(UIWindow* parent, int id, int x, int y, const char* base) {
  const std::string b = std::string(kUIFolder) + base;
  return loginwnd::AddButton(parent, new UIBitmapButton(), id, x, y, b + ".bmp", b + "_a.bmp", b + "_b.bmp");
}

}  // namespace

void UISelectServerWnd::OnCreate(int width, int height) {
  m_list = new UIServerListBox();
  m_list->Init(12, 22, width - 24, height - 55, 0);
  m_list->SetId(kBtnOk);
  m_list->m_backRed = m_list->m_backGreen = m_list->m_backBlue = 240;
  AddChild(m_list);
  AddDialogButton(this, kBtnOk, 189, height - kButtonRise, "btn_ok");
  AddDialogButton(this, kBtnCancel, 234, height - kButtonRise, "btn_cancel");
  // Outside the window until the list holds server groups (message 89).
  m_quit = AddDialogButton(this, kCmdQuit, 434, height - kButtonRise, "login_interface\\btn_exit");
}

void UISelectServerWnd::AddRow(const std::string& text, const std::string& balloon) {
  if (!m_list) return;
  m_list->AddString(text.c_str());
  if (!balloon.empty()) m_list->SetRowTooltip(m_list->GetRowCount() - 1, balloon);
}

void UISelectServerWnd::OnDraw() {
  const CLoginMode* mode = GetLoginMode();
  const bool zones = mode && mode->m_state == CLoginMode::kStateMapZones;
  DrawTitleBar(true, GetMsgString(zones ? kMsgZoneCaption : kMsgCaption), 0);
  DrawBackground(17, 0, nullptr);
  DrawButtonBar(2, 0, 1);
}

int64_t UISelectServerWnd::HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3,
                                         intptr_t a4) {
  switch (message) {
    case kWndMsgResultMessage: {
      m_resultMessage = static_cast<int32_t>(a1);
      m_valueName = a2 ? reinterpret_cast<const char*>(a2) : "";
      // Without a remembered row the service type's row is chosen.
      m_rememberedRow = ClientInfo.ServiceType;
      DWORD row = 0;
      if (plat::CRegistryStore::Instance().GetDword(HKEY_LOCAL_MACHINE, ClientInfo.ClientRegistryKey, m_valueName, row))
        m_rememberedRow = static_cast<int32_t>(row);
      return 0;
    }
    case kWndMsgSelectRow:
      if (m_list) m_list->HandleMessage(this, kWndMsgSelectRow, m_rememberedRow, 0, 0, 0);
      return 0;
    case kWndMsgUp:
    case kWndMsgDown:
      if (m_list) m_list->HandleMessage(this, message, 0, 0, 0, 0);
      return 0;
    case kWndMsgGroupListFilled:
      if (m_quit) m_quit->Move(kQuitX, m_quit->GetY());
      Invalidate();
      return 0;
    case kWndMsgCommand:
      switch (a1) {
        case kBtnOk: Choose(); return 0;
        case kBtnCancel:
          InstanceUIWindows()->PostDeleteWindow(this);
          loginwnd::SendToMode(kLoginMsgCancel, 0);
          return 0;
        case kCmdQuit:
          if (loginwnd::AskQuit()) InstanceUIWindows()->PostDeleteWindow(this);
          return 0;
        default: break;
      }
      break;
    default: break;
  }
  return UIFrameWnd::HandleMessage(sender, message, a1, a2, a3, a4);
}

void UISelectServerWnd::Choose() {
  const int row = m_list ? m_list->GetCurSel() : -1;
  if (row == -1) return;
  InstanceUIWindows()->PostDeleteWindow(this);
  loginwnd::SendToMode(m_resultMessage, row);
  loginwnd::PlayButtonSound();
  m_rememberedRow = row;
  if (m_valueName.empty()) return;
  plat::CRegistryStore::Instance().SetDword(HKEY_LOCAL_MACHINE, ClientInfo.ClientRegistryKey, m_valueName,
                                            static_cast<DWORD>(row));
}
