#include "ui/uiwindowmgr.h"

#include <algorithm>

#include "3dlib/surface.h"
#include "3dlib/texture.h"
#include "3dlib/texturecache.h"
#include "context/interfacestate.h"
#include "core/shell/messagenumbers.h"
#include "core/shell/mode.h"
#include "core/shell/moderunner.h"
#include "core/syslib/singleton.h"
#include "platform/log.h"
#include "resources/bitmapres.h"
#include "ui/controls/balloontext.h"
#include "ui/hostedbrowser.h"
#include "ui/minimapsettings.h"
#include "ui/minipartybase.h"
#include "ui/selfopening.h"
#include "ui/snaprect.h"
#include "ui/uihooks.h"
#include "ui/uistate.h"
#include "ui/uiwindow.h"
#include "ui/uiwindowfactory.h"
#include "ui/windowids.h"

namespace {

// The navigation window's command that its navigation button gives.
constexpr int kNavigationCommand = 185;

template <class Map>
void EraseValues(Map& map, const UIWindow* window) {
  std::erase_if(map, [&](const auto& entry) { return entry.second == window; });
}

bool InSubtree(const UIWindow* ref, const UIWindow* window) {
  return ref && (ref == window || ref->IsDescendantOf(window));
}

}  // namespace

UIWindowMgr::UIWindowMgr() {
  ResetMembers();
  ResetActionTable();
}

UIWindowMgr::~UIWindowMgr() {
  RemoveAllWindows();
  delete m_loginBackground;
  m_loginBackground = nullptr;
}

void UIWindowMgr::Reset() {
  m_modal = nullptr;
  ScheduleWindowDeletion(nullptr, false);
  m_loginLayout = LoginBackgroundLayout();
  RemoveAllWindows();
  m_snapMgr.Clear();
  ReleaseHeldObject();
  m_invalidateLater.clear();
  m_activationOrder.clear();
  m_lastTouchedId = -1;
  m_whisperWindows.clear();
  m_miniPartyRemovals.clear();
  m_miniPartyCellWidth = 151;
  m_miniPartyCellHeight = 37;
  m_modalOwner = nullptr;
  m_modalOwnerKept = false;
  m_modalResult = 0;
  m_curHoverSerial = m_prevHoverSerial = 0;
  m_enteredWindow = nullptr;
  m_dataRefreshDone = false;
  m_keyPassFlag = 1;
  m_keyCode = m_modifier = 0;
  m_chatInputShown = 0;
  m_chatInputActive = 0;
  m_itemCompareOn = 0;
  m_mailBodyFocused = 0;
  m_escClosesChatInput = 1;
  m_lastMouseX = m_lastMouseY = 0;
  m_chatHeight = 98;
  m_chatShown = 1;
  m_minimapColor = 0xAAFFFFFF;
  MinimapSettings.Reset();
  m_iconWindowsShown = 1;
  m_interfaceState = 0;
  m_savedVisible.clear();
  m_savedStateValue = 0;
  m_cursorKind = m_cursorFrame = 0;
  m_chatLines.clear();
  m_chatLineColors.clear();
  m_closedRects.clear();
  m_kept.fill(nullptr);
  m_keptWindows.clear();
  m_replayMessageBox = nullptr;
  m_macroReporterReopen = 0;
  m_shownFlag46 = m_shownFlag276 = 0;
  m_rectInfo.Reset();
  m_defaultRectsSet = false;
  ResetActionTable();
  m_chatMessageEdit = m_chatNameEdit = m_chatPanel = nullptr;
  m_lastKeyPress = 0;
  m_hotKeyLock = 0;
  m_minimapAllowed = 1;
  m_minimapHasEntries = 1;
  m_hasMercenary = 0;
  m_window69Mode = 0;
  m_whisperNames.clear();
  m_whisperNameSelected = 0;
  m_whisperPlacement = UIWindowRect{};
  SelfOpening::Forget();
  m_shortcutShown = 1;
  m_skillDescribeShown = 0;
  m_roundBoxTooltipShown = 0;
  SetScreenSize(0, 0);
}

void UIWindowMgr::AddWindow(UIWindow* window) {
  if (!window) return;
  m_windows.push_back(window);
  NoteListChanged();
}

void UIWindowMgr::AddTopLevelWindow(UIWindow* window) {
  if (!window) return;
  m_windows.push_front(window);
  NoteListChanged();
}

void UIWindowMgr::BringToFront(UIWindow* window) {
  if (!window) return;
  if (FindWindowById(kWindowIdKsMap) && window->GetId() != kWindowIdNavigationV4) return;
  for (int id : {kWindowIdNewMakeChar, kWindowIdMakeChar, kWindowIdSecondPasswordInput, kWindowIdSecondPasswordEdit}) {
    if (FindWindowById(id)) return;
  }
  // The comparison companion goes up first, so that the raised window ends right above it.
  const int companionId = window->GetId() == kWindowIdCombinedCardCollection ? kWindowIdCombinedCardComparison
                          : window->GetId() == kWindowIdItemCollection       ? kWindowIdItemCollectionComparison
                                                                             : 0;
  if (UIWindow* companion = companionId ? FindWindowById(companionId) : nullptr) {
    auto it = std::find(m_windows.begin(), m_windows.end(), companion);
    if (it != m_windows.end()) m_windows.splice(m_windows.end(), m_windows, it);
  }
  auto it = std::find(m_windows.begin(), m_windows.end(), window);
  if (it != m_windows.end()) m_windows.splice(m_windows.end(), m_windows, it);
  NoteListChanged();
}

void UIWindowMgr::PostDeleteWindow(UIWindow* window) {
  if (!window) return;
  for (int id : {kWindowIdNewSelectChar, kWindowIdSelCharForUServer, kWindowIdChangeName}) {
    if (GetKeptWindow(id) == window) SetKept(id, nullptr);
  }
  if (m_hovered == window) m_hovered = nullptr;
  m_pendingDelete.push_back(window);
}

void UIWindowMgr::HandOverScheduledDeletion() {
  UIWindow* window = m_scheduledDelete;
  const bool deleteIt = m_scheduledDeleteFlag;
  m_scheduledDelete = nullptr;
  m_scheduledDeleteFlag = false;
  if (window && deleteIt) PostDeleteWindow(window);
}

void UIWindowMgr::DeletePendingWindows() {
  // Not again from inside a deletion (a dying window running frames of a modal loop).
  if (m_modal || m_pendingDelete.empty() || !m_deleting.empty()) return;
  // The windows being deleted; a window that goes while this runs (queued twice, or inside another
  // queued window) has its entries cleared here by its destructor.
  m_deleting.swap(m_pendingDelete);
  m_pendingDelete.clear();
  for (size_t i = 0; i < m_deleting.size(); ++i) {
    UIWindow* window = m_deleting[i];
    if (!window) continue;
    if (m_messageBox == window) m_messageBox = nullptr;
    for (UIWindow** ref : {&m_capture, &m_focus, &m_modal, &m_hovered}) {
      if (InSubtree(*ref, window)) *ref = nullptr;
    }
    // A queued child is left to its parent.
    DestroyTopLevelWindow(window);
  }
  m_deleting.clear();
}

void UIWindowMgr::DestroyTopLevelWindow(UIWindow* window) {
  if (!window) return;
  auto it = std::find(m_windows.begin(), m_windows.end(), window);
  if (it == m_windows.end()) return;
  if (ContextInterface()->m_rectTracking) m_windowRects.erase(window);
  m_snapMgr.Unregister(window);
  window->SaveLayout();
  m_windows.erase(it);
  NoteListChanged();
  delete window;
}

void UIWindowMgr::RemoveListedWindows(const std::function<bool(UIWindow*)>& keep) {
  // Taken before anything goes: the modal box itself may be among the windows deleted.
  const bool modal = m_modal != nullptr;
  UIWindow* const owner = m_modalOwner;
  if (modal) m_modalResult = kModalResultNo;
  std::list<UIWindow*> kept;
  while (!m_windows.empty()) {
    UIWindow* window = m_windows.front();
    m_windows.pop_front();
    NoteListChanged();
    if (keep(window)) {
      kept.push_back(window);
      continue;
    }
    // The modal owner is spared and stays listed: it is alive and shown until its modal loop ends.
    if (modal && window == owner) {
      m_modalOwnerKept = true;
      kept.push_back(window);
      continue;
    }
    m_snapMgr.Unregister(window);
    window->SaveLayout();
    delete window;
  }
  m_windows.swap(kept);
  NoteListChanged();
}

void UIWindowMgr::RemoveAllWindows() {
  RemoveListedWindows([](UIWindow*) { return false; });
  RemoveAllBrowsers();
  m_pendingDelete.clear();
  m_windowRects.clear();
  m_messageBoxes.clear();
  ResetMembers();
  m_miniPartyWindows.clear();
  m_miniPartyDrag = nullptr;
}

void UIWindowMgr::RemoveAllWindowsExceptChat() {
  UIWindow* chat = FindWindowById(kWindowIdNewChat);
  if (!chat) {
    RemoveAllWindows();
    return;
  }
  auto isSubChat = [&](const UIWindow* w) {
    return std::any_of(m_subChatWindows.begin(), m_subChatWindows.end(), [&](const auto& e) { return e.second == w; });
  };
  UIWindow* macroDetector = FindWindowById(kWindowIdMacroDetector);
  UIWindow* memorial = FindWindowById(kWindowIdMemorialDun);
  InterfaceState* context = ContextInterface();
  RemoveListedWindows([&](UIWindow* window) {
    if (isSubChat(window) || window == chat || window == macroDetector || window->GetId() == kWindowIdWhisper) {
      return true;
    }
    // The memorial window comes back where it was on the next map.
    if (window == memorial && context->m_memorialWndPosFlag) {
      context->m_memorialWndX = window->GetX();
      context->m_memorialWndY = window->GetY();
    }
    return false;
  });
  std::erase_if(m_pendingDelete, [&](UIWindow* w) { return !isSubChat(w) && w != chat; });
  std::erase_if(m_windowRects, [&](const auto& entry) { return entry.first != chat; });
  // The chat family keeps its kept windows and map entries across the reset.
  std::map<int, UIWindow*> keptWindows;
  std::map<int, UIWindow*> keptEntries;
  for (int id : {kWindowIdSubChatSt, kWindowIdSubChatBt, kWindowIdSubChatMini, kWindowIdNewChat}) {
    if (UIWindow* w = GetKeptWindow(id)) keptWindows[id] = w;
    auto it = m_byId.find(id);
    if (it != m_byId.end()) keptEntries[id] = it->second;
  }
  std::map<int, UIWindow*> subChats = m_subChatWindows;
  ResetMembers();
  for (const auto& [id, w] : keptWindows) SetKept(id, w);
  m_byId = keptEntries;
  m_subChatWindows = subChats;
  m_miniPartyWindows.clear();
  m_miniPartyDrag = nullptr;
}

void UIWindowMgr::ResetMembers() {
  m_byId.clear();
  m_capture = m_focus = m_modal = m_hovered = nullptr;
  // The macro detector outlives a map change's remove-all; a full remove-all that deleted it has
  // cleared its slot already.
  UIWindow* const macroDetector = GetKeptWindow(kWindowIdMacroDetector);
  m_kept.fill(nullptr);
  m_keptWindows.clear();
  SetKept(kWindowIdMacroDetector, macroDetector);
  m_subChatWindows.clear();
  m_activeTopWindow = nullptr;
  m_macroDetectorControl = nullptr;
  m_miniPartyDrag = nullptr;
  m_messageBox = nullptr;
  m_messageBoxes.clear();
  m_savedVisible.clear();
  m_interfaceState = 0;
}

void UIWindowMgr::RegisterWindowOnce(UIWindow* window) {
  if (window && std::find(m_invalidateLater.begin(), m_invalidateLater.end(), window) == m_invalidateLater.end()) {
    m_invalidateLater.push_back(window);
  }
}

void UIWindowMgr::UnregisterWindow(UIWindow* window) { std::erase(m_invalidateLater, window); }

void UIWindowMgr::InvalidateRegisteredWindows() {
  std::vector<UIWindow*> windows;
  windows.swap(m_invalidateLater);
  for (UIWindow* w : windows) w->Invalidate();
}

void UIWindowMgr::ClearReferencesInto(UIWindow* window, bool subtree) {
  // A window without children is its whole subtree: the plain comparisons are enough.
  if (subtree && window->GetChildren().empty()) subtree = false;
  auto hit = [&](const UIWindow* ref) { return subtree ? InSubtree(ref, window) : ref == window; };
  for (UIWindow** ref :
       {&m_capture, &m_focus, &m_modal, &m_hovered, &m_activeTopWindow, &m_modalOwner, &m_messageBox, &m_routeTarget,
        &m_enteredWindow, &m_leaveTarget, &m_chatMessageEdit, &m_chatNameEdit, &m_chatPanel}) {
    if (*ref && hit(*ref)) *ref = nullptr;
  }
  if (m_miniPartyDrag && hit(m_miniPartyDrag)) m_miniPartyDrag = nullptr;
  std::erase_if(m_pendingDelete, hit);
  for (UIWindow*& w : m_deleting) {
    if (w && hit(w)) w = nullptr;
  }
  std::erase_if(m_invalidateLater, hit);
  std::erase_if(m_messageBoxes, hit);
  std::erase_if(m_savedVisible, hit);
  std::erase_if(m_miniPartyWindows, [&](UIMiniPartyBase* w) { return hit(w); });
  std::erase_if(m_byId, [&](const auto& e) { return hit(e.second); });
  if (subtree) {
    for (UIWindow*& w : m_kept) {
      if (w && hit(w)) w = nullptr;
    }
    std::erase_if(m_keptWindows, hit);
  } else if (std::erase(m_keptWindows, window) > 0) {
    std::replace(m_kept.begin(), m_kept.end(), window, static_cast<UIWindow*>(nullptr));
  }
  if (m_replayMessageBox && hit(m_replayMessageBox)) m_replayMessageBox = nullptr;
  if (m_macroDetectorControl && hit(m_macroDetectorControl)) m_macroDetectorControl = nullptr;
  std::erase_if(m_subChatWindows, [&](const auto& e) { return hit(e.second); });
  std::erase_if(m_whisperWindows, [&](const auto& e) { return hit(e.second); });
  if (subtree) std::erase_if(m_windowRects, [&](const auto& e) { return hit(e.first); });
  else m_windowRects.erase(window);
}

void UIWindowMgr::ForgetWindowSubtree(UIWindow* window) {
  if (window) ClearReferencesInto(window, true);
}

void UIWindowMgr::ForgetDeletedWindow(UIWindow* window) {
  if (!window) return;
  ++m_deletions;
  ClearReferencesInto(window, false);
  // A window deleted before its scheduled hand-over is not handed over again.
  if (m_scheduledDelete == window) ScheduleWindowDeletion(nullptr, false);
  // The running mode's balloon notice goes with everything else on a remove-all: the mode makes a
  // new one when it shows the next notice.
  CMode* mode = CModeRunner::CurrentMode();
  if (mode && mode->m_balloon && static_cast<UIWindow*>(mode->m_balloon) == window) mode->m_balloon = nullptr;
  // A listed window deleted by someone else leaves the list as well.
  if (std::erase(m_windows, window) != 0) NoteListChanged();
}

void UIWindowMgr::TouchWindowId(int32_t id) {
  if (IsOrderExcludedId(id)) return;
  auto it = std::find(m_activationOrder.begin(), m_activationOrder.end(), id);
  if (it != m_activationOrder.end()) m_activationOrder.erase(it);
  m_activationOrder.push_front(id);
}

void UIWindowMgr::ForgetWindowId(int32_t id) {
  if (IsOrderExcludedId(id)) return;
  auto it = std::find(m_activationOrder.begin(), m_activationOrder.end(), id);
  if (it != m_activationOrder.end()) m_activationOrder.erase(it);
}

bool UIWindowMgr::IsOrderExcludedId(int32_t id) {
  if (id == kWindowIdOrderedWhenShown) {
    UIWindow* w = FindWindowById(id);
    return !(w && w->GetShow() != 0);
  }
  return IsWindowIdOutOfActivationOrder(id);
}

int UIWindowMgr::GetWindowIds(int32_t* ids, int capacity) const {
  int count = 0;
  for (const UIWindow* w : m_windows) {
    if (count >= capacity || !ids) break;
    ids[count++] = w->GetId();
  }
  return count;
}

std::vector<int32_t> UIWindowMgr::GetWindowIds() const {
  std::vector<int32_t> ids;
  ids.reserve(m_windows.size());
  for (const UIWindow* w : m_windows) ids.push_back(w->GetId());
  return ids;
}

UIWindow* UIWindowMgr::OpenSubChatWindow(int index, int x, int y, int width, int height) {
  if (x == -1 && y == -1) {
    x = index * 10 + 100;
    y = index * 20 + 100;
  }
  if (width == 0 || width > m_screenWidth) width = 300;
  if (height == 0 || height > m_screenHeight) height = 95;
  if (x > m_screenWidth) x = m_screenWidth - width;
  if (y > m_screenHeight) y = 100;
  UIWindow*& slot = m_subChatWindows[index];
  if (!slot) {
    UIWindow* window = GetUIHooks().makeSubChatWindow(index);
    if (!window) {
      // No sub-chat window in this build: the index stays free.
      m_subChatWindows.erase(index);
      return nullptr;
    }
    window->Create(width, height);
    window->Move(x, y);
    AddWindow(window);
    slot = window;
  }
  slot->SetShow(1);
  return slot;
}

void UIWindowMgr::PostDeleteSubChatWindow(int index) {
  auto it = m_subChatWindows.find(index);
  if (it == m_subChatWindows.end()) return;
  PostDeleteWindow(it->second);
  m_subChatWindows.erase(it);
}

void UIWindowMgr::RenumberSubChatWindows() {
  std::map<int, UIWindow*> renumbered;
  int key = 0;
  for (const auto& [former, window] : m_subChatWindows) renumbered[key++] = window;
  m_subChatWindows = std::move(renumbered);
}

void UIWindowMgr::RememberWindowRect(UIWindow* window) {
  if (!window || dynamic_cast<UIMiniPartyBase*>(window)) return;
  if (!ContextInterface()->m_rectTracking) return;
  m_windowRects[window] = {window->GetX(), window->GetY(), window->GetWidth(), window->GetHeight()};
}

void UIWindowMgr::ForgetWindowRect(UIWindow* window) {
  if (ContextInterface()->m_rectTracking) m_windowRects.erase(window);
}

void UIWindowMgr::GetSnapOffset(UIWindow* window, int& dx, int& dy, bool groupFlag) {
  dx = 0;
  dy = 0;
  if (!window) return;
  SnapRect moving;
  moving.Set(window->GetX(), window->GetY(), window->GetWidth(), window->GetHeight());
  SnapRect screen;
  screen.Set(0, 0, m_screenWidth, m_screenHeight);
  screen.Mirror();
  int ox = 0, oy = 0;
  screen.GetSnapOffset(moving, ox, oy);
  bool takenX = ox != 0, takenY = oy != 0;
  dx = ox;
  dy = oy;
  const bool isAnchor = m_snapMgr.IsAnchor(window);
  for (const auto& [other, rect] : m_windowRects) {
    if (takenX && takenY) break;
    if (other == window) continue;
    if (groupFlag) {
      if (m_snapMgr.IsAnchor(other) || m_snapMgr.AreAttached(window, other) || m_snapMgr.IsAttachedToAnchor(other)) {
        continue;
      }
    } else if (isAnchor && (m_snapMgr.AreAttached(window, other) ||
                            m_snapMgr.AreAttached(other, window) != m_snapMgr.IsAttachedToAnchor(other))) {
      continue;
    }
    SnapRect target;
    target.Set(rect.x, rect.y, rect.width, rect.height);
    target.GetSnapOffset(moving, ox, oy);
    if (!takenX && ox != 0) {
      dx = ox;
      takenX = true;
    }
    if (!takenY && oy != 0) {
      dy = oy;
      takenY = true;
    }
  }
}

void UIWindowMgr::SetScreenSize(int width, int height) {
  m_screenWidth = width;
  m_screenHeight = height;
  LayoutChatWindow();
}

void UIWindowMgr::LayoutChatWindow() {
  m_chatX = 0;
  m_chatY = m_screenHeight - m_chatHeight;
}

void UIWindowMgr::InvalidateAll() {
  for (UIWindow* w : m_windows) w->InvalidateTree();
}

void UIWindowMgr::RefreshDataWindows() {
  if (m_dataRefreshDone) return;
  m_dataRefreshDone = true;
  for (UIWindow* w : m_windows) {
    if (w->WantsDataRefresh()) w->InvalidateTree();
  }
}

void UIWindowMgr::RefreshGuildWindows() {
  for (int id = kWindowIdGuildFirst; id <= kWindowIdGuildLast; ++id) {
    if (UIWindow* w = FindWindowById(id)) w->HandleMessage(nullptr, kWndMsgRefresh, 0, 0, 0, 0);
  }
}

UIWindow* UIWindowMgr::GetOpenGuildWindow() {
  for (int id = kWindowIdGuildFirst; id <= kWindowIdGuildLast; ++id) {
    if (UIWindow* w = FindWindowById(id)) return w;
  }
  return nullptr;
}

void UIWindowMgr::RefreshClanWindow() {
  if (UIWindow* w = FindWindowById(kWindowIdClanInfoManage)) w->HandleMessage(nullptr, kWndMsgRefresh, 0, 0, 0, 0);
}

void UIWindowMgr::RefreshRouletteWindow() {
  if (UIWindow* w = FindWindowById(kWindowIdRoullette)) w->HandleMessage(nullptr, kWndMsgRefresh, 0, 0, 0, 0);
}

void UIWindowMgr::MarkRouletteWindow() {
  if (UIWindow* w = FindWindowById(kWindowIdRoullette)) GetUIHooks().markRouletteWindow(*w);
}

void UIWindowMgr::RefreshItemWindows() {
  for (int id : {kWindowIdItem, kWindowIdShortCut, kWindowIdQuikSlot, kWindowIdBartermarket}) {
    if (UIWindow* w = FindWindowById(id)) w->HandleMessage(nullptr, kWndMsgRefreshData, 0, 0, 0, 0);
  }
}

void UIWindowMgr::SetIconWindowsShown(int shown) {
  m_iconWindowsShown = shown;
  for (UIWindow* w : m_windows) {
    if (w->GetId() == kWindowIdMerchantShopTitle) w->SetShow(shown);
  }
}

void UIWindowMgr::ShowIconWindows(int show) {
  for (UIWindow* w : m_windows) {
    if (w->GetId() == kWindowIdMerchantShopTitle) w->SetShow(show == 1 && m_iconWindowsShown ? 1 : 0);
  }
}

void UIWindowMgr::SetShownById(int32_t id, int shown) {
  for (UIWindow* w : m_windows) {
    if (w->GetId() == id) w->SetShow(shown);
  }
}

void UIWindowMgr::PressNavigationButton() {
  UIWindow* navigation = FindWindowById(kWindowIdNavigationV4);
  if (!navigation || UIState.NavigationSearchPending || !GetUIHooks().canPressNavigationButton(*navigation)) return;
  navigation->HandleMessage(nullptr, kWndMsgCommand, kNavigationCommand, 0, 0, 0);
}

void UIWindowMgr::AddWebBrowser(HWND window, IHostedBrowser* browser) {
  if (!browser) return;
  auto [it, added] = m_browsers.emplace(window, browser);
  if (!added && it->second != browser) {
    DestroyBrowser(it->second);
    it->second = browser;
  }
}

IHostedBrowser* UIWindowMgr::FindWebBrowser(HWND window) {
  auto it = m_browsers.find(window);
  if (it != m_browsers.end()) return it->second;
  return m_mainBrowser && m_mainBrowser->m_window == window ? m_mainBrowser : nullptr;
}

void UIWindowMgr::DestroyBrowser(IHostedBrowser* browser) {
  if (!browser) return;
  if (m_mainBrowser == browser) m_mainBrowser = nullptr;
  browser->Destroy();
  delete browser;
}

void UIWindowMgr::RemoveAllBrowsers() {
  std::map<HWND, IHostedBrowser*> browsers;
  browsers.swap(m_browsers);
  for (auto& [handle, browser] : browsers) DestroyBrowser(browser);
  DestroyBrowser(m_mainBrowser);
  m_mainBrowser = nullptr;
  m_browserDeletes.clear();
}

void UIWindowMgr::DeleteQueuedBrowsers() {
  if (m_browserDeletes.empty()) return;
  std::vector<HWND> queue;
  queue.swap(m_browserDeletes);
  for (HWND handle : queue) DeleteWebBrowser(handle);
}

void UIWindowMgr::SetFocus(UIWindow* window) {
  // A window that opens unasked leaves the keys where they are, unless it is the modal one.
  if (!SelfOpening::MayTakeKeys(*this, window)) {
    plat::LogTrace("game: keys left where they are, not given to a control of window %d",
                   window && window->GetRootWindow() ? window->GetRootWindow()->GetId() : -1);
    return;
  }
  // Giving the focus to the control that has it runs both again (an edit selects its text anew).
  if (m_focus) m_focus->OnKillFocus();
  m_focus = window;
  if (!window) return;
  window->OnSetFocus();
  // Walks type into a control only once it holds the keys.
  plat::LogTrace("game: keys given to a control of window %d",
                 window->GetRootWindow() ? window->GetRootWindow()->GetId() : -1);
}

void UIWindowMgr::SetActiveTopWindow(UIWindow* window) { m_activeTopWindow = GetRootWindow(window); }

void UIWindowMgr::BeginModal(UIWindow* window) {
  m_modalOwner = GetRootWindow(m_capture);
  m_modalOwnerKept = false;
  m_capture = nullptr;
  m_modal = window;
  m_modalResult = 0;
}

void UIWindowMgr::EndModal() { m_modal = nullptr; }

void UIWindowMgr::ReleaseHeldObject() {
  delete m_loginBackground;
  m_loginBackground = nullptr;
  m_bitmapTexture.reset();
  m_bitmapOfTexture = nullptr;
}

void UIWindowMgr::DrawBitmapAt(int x, int y, CBitmapRes* bitmap) {
  if (!bitmap || !bitmap->GetData() || bitmap->GetWidth() <= 0 || bitmap->GetHeight() <= 0) return;
  const int w = bitmap->GetWidth(), h = bitmap->GetHeight();
  if (!m_bitmapTexture || m_bitmapOfTexture != bitmap || static_cast<int>(m_bitmapTexture->GetUsedWidth()) != w ||
      static_cast<int>(m_bitmapTexture->GetUsedHeight()) != h) {
    // Magenta is the bitmap's transparent colour (the 16-bit upload leaves it out).
    m_bitmapTexture.reset(CreateTextureByDetail(w, h, bitmap->GetData(), kTextureA1R5G5B5, 0, 1));
    m_bitmapOfTexture = bitmap;
  }
  if (m_bitmapTexture) m_bitmapTexture->Draw(x, y, w, h, 0xFFFFFFFF);
}

UIWindowMgr* InstanceUIWindowMgr() { return CSingleton<UIWindowMgr>::GetInstance(); }

UIWindows* InstanceUIWindows() { return InstanceUIWindowMgr(); }
