#include <cstring>

#include "core/config/clientinfo.h"
#include "core/shell/loginmessageids.h"
#include "core/shell/messagenumbers.h"
#include "data/msgformat.h"
#include "data/msgstringtable.h"
#include "network/replayfilemgr.h"
#include "network/replaymgr.h"
#include "ui/controls/uistatictext.h"
#include "ui/uiwindowfactory.h"
#include "ui/uiwindows.h"
#include "ui/windowparts.h"
#include "windows/character/dialogparts.h"
#include "windows/replay/uireplaywnds.h"

REGISTER_WINDOW(UISelectReplayDataWnd::kWindowId, UISelectReplayDataWnd);

namespace {

constexpr int kMsgChooserTitle = 2084;
constexpr int kMsgChooserFileInfo = 2085;
constexpr int kMsgChooserFileList = 2086;
constexpr int kMsgServiceInfo = 1964;
constexpr int kMsgCharacterName = 1965;
constexpr int kMsgMapName = 1966;
constexpr int kMsgRecordTime = 1967;
constexpr int kMsgPlayTime = 1968;
constexpr int kMsgNoReplayFile = 1969;
constexpr int kMsgServerNoMatching = 1970;
constexpr int kChooserButtonRise = 25;
constexpr uint32_t kChooserInfoBox = 0xFFE7E7E7;
// The login mode's replay kind while the server list is shown again.
constexpr int kReplayKindServerList = 1;

std::string FieldText(const char* field, size_t size) { return std::string(field, strnlen(field, size)); }

}  // namespace

// ---- UIReplayListBox ----

void UIReplayListBox::OnLButtonDown(int x, int y) {
  SetCurSel(HitTestRow(x, y));
  Invalidate();
  if (m_parent) m_parent->HandleMessage(this, kWndMsgResultMessage, 0, 0, 0, 0);
}

// ---- UISelectReplayDataWnd ----

void UISelectReplayDataWnd::OnCreate(int width, int height) {
  m_list = new UIReplayListBox();
  m_list->Init(6, 127, width - 12, height - 170, 0);
  m_list->SetId(kBtnOk);
  m_list->m_backRed = m_list->m_backGreen = m_list->m_backBlue = 240;
  AddChild(m_list);
  dialogparts::AddDialogButton(*this, kBtnOk, 189, height - kChooserButtonRise, "btn_ok");
  dialogparts::AddDialogButton(*this, kBtnCancel, replaywnd::kHidden, replaywnd::kHidden, "btn_cancel");
  m_exit =
      dialogparts::AddDialogButton(*this, kCmdExit, kExitX, height - kChooserButtonRise, "login_interface\\btn_exit");
  dialogparts::AddDialogButton(*this, kCmdSelectServer, replaywnd::kHidden, replaywnd::kHidden,
                               "replay_interface\\btn_selectserver");
  m_enterCommandId = kBtnOk;
  for (size_t i = 0; i < m_lines.size(); ++i) {
    m_lines[i] = wndparts::AddText(this, 12, 35 + 15 * static_cast<int>(i), width - 12, 15, "");
    m_lines[i]->SetTextColor(100, 100, 200);
  }
}

void UISelectReplayDataWnd::AddRow(const std::string& text) {
  if (m_list) m_list->AddString(text.c_str());
}

void UISelectReplayDataWnd::OnDraw() {
  DrawTitleBar(true, GetMsgString(kMsgChooserTitle), 0);
  DrawBackground(17, 0, nullptr);
  DrawButtonBar(2, 0, 1);
  FillRect(6, 32, 268, 77, kChooserInfoBox);
  TextOut(6, 19, GetMsgString(kMsgChooserFileInfo), 0, 0, 12, 0, 0);
  TextOut(6, 112, GetMsgString(kMsgChooserFileList), 0, 0, 12, 0, 0);
}

void UISelectReplayDataWnd::SetInfo(int index, const std::string& text) {
  m_info[static_cast<size_t>(index)] = text;
  m_lines[static_cast<size_t>(index)]->SetTextEllipsis(text.c_str());
}

void UISelectReplayDataWnd::RefreshInfo() {
  for (int i = 0; i < kInfoLines; ++i) SetInfo(i, "");
  CReplayFileMgr* files = InstanceCReplayFileMgr();
  const int row = m_list ? m_list->GetCurSel() : -1;
  if (!files->SelectEntry(row) || files->GetSelectedIndex() < 0) return;
  CReplayMgr* replay = InstanceCReplayMgr();
  const bool opened = files->OpenReplay(CReplayMgr::kFileRead) == 1;
  replay->CloseFile();  // only the header is read here
  const ReplayHeaderFields& header = replay->Header();
  const char* serverName = replaywnd::ServerTypeName(header.serverType);
  if (!opened || !serverName) {
    SetInfo(1, GetMsgString(kMsgNoReplayFile));
    return;
  }
  const uint32_t date = header.date, time = header.time, total = replay->GetElapsedHms();
  SetInfo(0, FormatMessageText(GetMsgString(kMsgServiceInfo), {serverName}));
  SetInfo(1, FormatMessageText(GetMsgString(kMsgCharacterName), {FieldText(header.charName, sizeof header.charName)}));
  SetInfo(2, FormatMessageText(GetMsgString(kMsgMapName), {FieldText(header.mapName, sizeof header.mapName)}));
  SetInfo(3, FormatMessageText(GetMsgString(kMsgRecordTime), {date & 0xFFFF, date >> 16 & 0xFF, date >> 24,
                                                              time >> 8 & 0xFF, time >> 16 & 0xFF, time >> 24}));
  SetInfo(4, FormatMessageText(GetMsgString(kMsgPlayTime), {total & 0xFFFF, total >> 16 & 0xFF, total >> 24}));
}

void UISelectReplayDataWnd::OpenChosen() {
  if (!m_list || m_list->GetCurSel() < 0) return;
  RefreshInfo();
  Invalidate();
  CReplayFileMgr* files = InstanceCReplayFileMgr();
  CReplayMgr* replay = InstanceCReplayMgr();
  if (files->OpenReplay(CReplayMgr::kFileRead) != 1) {
    wndparts::ShowOkBox(GetMsgString(kMsgNoReplayFile));
    return;
  }
  if (!replay->IsServerTypeAllowed(ClientInfo.ServerType)) {
    replay->CloseFile();
    wndparts::ShowOkBox(GetMsgString(kMsgServerNoMatching));
    return;
  }
  wndparts::SendToMode(kLoginMsgStartReplay);
  InstanceUIWindows()->PostDeleteWindow(this);
  wndparts::PlayButtonSound();
}

int64_t UISelectReplayDataWnd::HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3,
                                             intptr_t a4) {
  switch (message) {
    case kWndMsgCommand:
      switch (a1) {
        case kBtnOk: OpenChosen(); return 0;
        case kBtnCancel:
        case kCmdSelectServer:
          InstanceCReplayMgr()->SetKind(kReplayKindServerList);
          InstanceUIWindows()->PostDeleteWindow(this);
          wndparts::SendToMode(kLoginMsgNothing);
          return 0;
        case kCmdExit:
          if (wndparts::AskQuit()) InstanceUIWindows()->PostDeleteWindow(this);
          return 0;
        default: break;
      }
      break;
    case kWndMsgUp:
    case kWndMsgDown:
    case kWndMsgSelectRow:
      if (m_list) m_list->HandleMessage(this, message, message == kWndMsgSelectRow ? a1 : 0, 0, 0, 0);
      RefreshInfo();
      Invalidate();
      return 0;
    case kWndMsgResultMessage:
      RefreshInfo();
      Invalidate();
      return 0;
    case kWndMsgGroupListFilled:
      if (m_exit) m_exit->Move(kExitX, m_exit->GetY());
      return 0;
    default: break;
  }
  return UIFrameWnd::HandleMessage(sender, message, a1, a2, a3, a4);
}
