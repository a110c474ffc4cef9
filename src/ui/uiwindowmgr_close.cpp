// Closing windows by id, finding open windows and the per-id window members.
#include <algorithm>

#include "context/clientcontext.h"
#include "core/shell/messagenumbers.h"
#include "core/shell/mode.h"
#include "core/shell/moderunner.h"
#include "core/shell/modetypes.h"
#include "core/shell/shellstate.h"
#include "navigation/navigationv4wnd.h"
#include "network/connection.h"
#include "network/replaymgr.h"
#include "ui/uireplayrecords.h"
#include "ui/uistate.h"
#include "ui/uiwindow.h"
#include "ui/uiwindowmgr.h"
#include "ui/windowidtable.h"
#include "windows/social/minipartywnd.h"

namespace {

// The id-only packets that closing some windows sends.
constexpr uint16_t kPacketCloseMailCompose = 0x0A03;
constexpr uint16_t kPacketCloseRoulette = 0x0A1D;
constexpr uint16_t kPacketCloseCashShop = 0x084A;

// Ids that answer their member in FindWindowById.
constexpr int kFoundByMember[] = {1,   3,   27,  28,  30,  33,  34,  37,  60,  61,  63,  88,
                                  103, 113, 114, 125, 126, 180, 196, 203, 204, 237, 253, 273,
                                  274, 275, 277, 284, 285, 286, 287, 288, 315, 318, 325};
// Ids whose close answers false even when the window was queued.
constexpr int kCloseAnswersFalse[] = {79, 80, 81, 85, 107, 111};
// Ids whose window saves its layout first.
constexpr int kSaveLayoutFirst[] = {60, 61, 62, 63, 64, 65, 66, 130, 131, 212, 237};
// Ids whose close writes a window-close replay record.
constexpr int kRecordsClose[] = {315, 321, 322};
constexpr int kMiniPartyId = 301;
// The inbox's button that tells the menu icons the mail is read.
constexpr int kMenuIconMailButton = 269;
constexpr int kMenuIconMailValue = 459;

template <size_t N>
bool In(const int (&ids)[N], int id) {
  return std::find(std::begin(ids), std::end(ids), id) != std::end(ids);
}

void SendModeMessage(int message, intptr_t a1 = 0) {
  if (CMode* mode = CModeRunner::CurrentMode()) mode->HandleMessage(message, a1, 0, 0, 0);
}

void SendIdOnlyPacket(uint16_t id) {
  uint8_t packet[2] = {static_cast<uint8_t>(id & 0xFF), static_cast<uint8_t>(id >> 8)};
  InstanceCKesConnection()->SendPacket(2, packet);
}

void SetShowValue(const char* record, int32_t value) {
  if (UIRectInfo* r = InstanceUIWindowMgr()->RectInfo().Find(record)) r->show = value;
}

}  // namespace

UIWindow* UIWindowMgr::GetMember(int id) const {
  const int slot = WindowMemberSlot(id);
  if (slot < 0) return nullptr;
  auto it = m_members.find(slot);
  return it == m_members.end() ? nullptr : it->second;
}

void UIWindowMgr::SetMember(int id, UIWindow* window) {
  const int slot = WindowMemberSlot(id);
  if (slot < 0) return;
  if (window) m_members[slot] = window;
  else m_members.erase(slot);
}

void UIWindowMgr::SetWindowOfId(int id, UIWindow* window) {
  if (!window) {
    m_byId.erase(id);
    SetMember(id, nullptr);
    return;
  }
  window->SetId(id);
  m_byId[id] = window;
  SetMember(id, window);
}

UIWindow* UIWindowMgr::FindWindowById(int id) {
  if (ShellState.ReplayPlaybackActive && id == kWindowIdNone) return m_replayMessageBox;
  if (In(kFoundByMember, id)) return GetMember(id);
  if (id == kMiniPartyId) return m_miniPartyWindows.empty() ? nullptr : m_miniPartyWindows.front();
  auto it = m_byId.find(id);
  return it == m_byId.end() ? nullptr : it->second;
}

bool UIWindowMgr::CloseWindowById(int id) {
  UIWindow* open = FindWindowById(id);
  if (open) m_closedRects[id] = {open->GetX(), open->GetY(), open->GetWidth(), open->GetHeight()};
  if (m_modal) return false;
  if (open && open == m_lastClickedRoot) m_lastClickedRoot = nullptr;
  if (In(kRecordsClose, id)) uirecord::RecordWindowClose(id);
  const bool result = RunCloseStep(id);
  m_byId.erase(id);
  if (result) ForgetWindowId(id);
  return result;
}

bool UIWindowMgr::RunCloseStep(int id) {
  CClientContext* context = InstanceCClientContext();
  // The usual step: the member's window, or for ids without a member the open window of the id.
  auto usual = [&]() -> bool {
    if (WindowMemberSlot(id) >= 0) {
      UIWindow* w = GetMember(id);
      if (!w) return false;
      PostDeleteWindow(w);
      SetMember(id, nullptr);
      return true;
    }
    UIWindow* w = FindWindowById(id);
    if (!w) return false;
    PostDeleteWindow(w);
    return true;
  };

  // Steps before the window goes.
  switch (id) {
    case 1: CloseWindowById(kWindowIdComboBox); break;
    case 23:
    case 24:
    case 25: SendModeMessage(kModeMsgShopWindowClosed); break;
    case 37: CloseWindowById(46); break;
    case 41: CloseWindowById(42); break;
    case 174: CloseWindowById(175); break;
    case 255: SendModeMessage(kModeMsgParaShopClosed); break;
    case 256:
      if (CModeRunner::CurrentType() == kModeGame) SendModeMessage(kModeMsgParaShopClosed);
      break;
    case 264: SendIdOnlyPacket(kPacketCloseMailCompose); break;
    case 265: break;
    case 269: SendIdOnlyPacket(kPacketCloseRoulette); break;
    case 305: CloseWindowById(kWindowIdComboBox); break;
    case 335: SendModeMessage(kModeMsgWindow335Closed); break;
    case 137: context->m_memorialDunName.clear(); break;
    default: break;
  }
  if (In(kSaveLayoutFirst, id)) {
    if (UIWindow* w = FindWindowById(id)) w->SaveLayout();
  }

  bool result = false;
  switch (id) {
    case 59: {
      // The guild window of the saved tab is one of the seven tab windows.
      for (int tab = kWindowIdGuildFirst; tab <= kWindowIdGuildLast; ++tab) result = CloseWindowById(tab) || result;
      return result;
    }
    case 69: {
      if (UIWindow* messenger = GetMember(34)) messenger->SaveLayout();
      result = CloseWindowById(34);
      ClearMiniPartyDragWindow();
      return result;
    }
    case 187: {
      PostDeleteWindow(GetMember(id));
      SetMember(id, nullptr);
      return true;
    }
    case 207: {
      CloseWindowById(53);
      return true;
    }
    default: result = usual(); break;
  }
  if (In(kCloseAnswersFalse, id)) result = false;

  // Steps after the window went. "When open" asks the member where the id has one: the window
  // just closed has lost it already, so two windows that close each other stop after one round.
  switch (id) {
    case 1:
      m_chatShown = 0;
      m_rectInfo.Get("M_CHATWNDSHOW").value = 0;
      break;
    case 8: SetShowValue("ITEMWNDINFO", 0); break;
    case 10: SetShowValue("EQUIPWNDINFO", 0); break;
    case 11: SetShowValue("STATUSWNDINFO", 0); break;
    case 12:
      if (OpenWindowOfId(kWindowIdItemCollectionComparison)) CloseWindowById(kWindowIdItemCollectionComparison);
      break;
    case 34:
      SetShowValue("MESSENGERGROUPWNDINFO", 0);
      CloseWindowById(53);
      CloseWindowById(68);
      ClearMiniPartyDragWindow();
      break;
    case 37: SetShowValue("SKILLLISTWNDINFO", 0); break;
    case 40: SetShowValue("MERCHANTITEMWNDINFO", 0); break;
    case 46: m_shownFlag46 = 0; break;
    case 90: SendModeMessage(kModeMsgPetEggListClosed, -1); break;
    case 114: SetShowValue("HOMUNSKILL", 0); break;
    case 126: SetShowValue("MERSKILL", 0); break;
    case 137: context->m_memorialWndFlag = 0; break;
    case 140:
      if (OpenWindowOfId(kWindowIdNavigationV4)) UIState.NavigationSearchPending = 0;
      break;
    case 164: context->m_party.m_partyBookingFlag = 0; break;
    case 181: context->ResetSelectionState(); break;
    case 234:
      if (OpenWindowOfId(kWindowIdItemCollection)) CloseWindowById(kWindowIdItemCollection);
      break;
    case 263:
      if (OpenWindowOfId(262)) CloseWindowById(262);
      if (UIWindow* icons = FindWindowById(kWindowIdMenuIcon)) {
        icons->HandleMessage(nullptr, kWndMsgCommand, kMenuIconMailButton, kMenuIconMailValue, 0, 0);
      }
      break;
    case 276: m_shownFlag276 = 0; break;
    case 285: m_macroDetectorControl = nullptr; break;
    case 286: m_macroReporterReopen = 0; break;
    case 318: SendIdOnlyPacket(kPacketCloseCashShop); break;
    case 321: SetShowValue("QUESTWNDINFO", 0); break;
    default: break;
  }
  return result;
}
