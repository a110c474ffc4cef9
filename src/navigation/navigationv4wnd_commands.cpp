// The navigation window's commands: its buttons, lists and check boxes.
#include <cstdint>
#include <string>

#include "core/shell/messagenumbers.h"
#include "core/shell/shellstate.h"
#include "data/msgstringtable.h"
#include "data/worldviewdata.h"
#include "navigation/navigationv4wnd.h"
#include "navigation/navilistbox.h"
#include "navigation/navimgr.h"
#include "navigation/privateairplanewnd.h"
#include "platform/clock.h"
#include "platform/log.h"
#include "ui/controls/checkbox.h"
#include "ui/controls/editvariants.h"
#include "ui/uimessagebox.h"
#include "ui/uiwindows.h"
#include "windows/mapchat/worldviewsync.h"

namespace {

constexpr int kMsgCloseWhileGuiding = 2239;
constexpr int kConfirmWidth = 280;
constexpr int kConfirmHeight = 120;

UIWindow* WorldMapWindow() {
  UIWindows* windows = InstanceUIWindows();
  return windows ? windows->FindWindowById(kWindowIdKsMap) : nullptr;
}

}  // namespace

void UINavigationV4Wnd::HandleCommand(int32_t command, intptr_t value, intptr_t a3, intptr_t a4) {
  CNaviMgr* navi = InstanceCNaviMgr();
  UIWindows* windows = InstanceUIWindows();
  if (!navi || !windows) return;
  if (command != kGroupListId && command != kEntryListId) {
    RecordEvent(command, static_cast<int32_t>(value), static_cast<int32_t>(a3), static_cast<int32_t>(a4));
  }
  NaviRouteState& route = navi->GetRouteState();
  switch (command) {
    case kCmdMarkerStyle: ToggleWindow(kWindowIdNavigationRoadIcon); break;
    case kCmdRouteFiles: OnRouteFiles(); break;
    case kCmdNormalMode:
      route.simpleMode = 0;
      route.docked = 0;
      FadeTo(kAlphaNormal);
      Relayout();
      break;
    case kCmdClose: OnClose(); break;
    case kCmdSimpleMode:
      route.simpleMode = 1;
      FadeTo(kAlphaSimple);
      Relayout();
      break;
    case kCmdService:
      route.options[0] = value != 0 ? 1 : 0;
      route.options[1] = 0;
      route.options[2] = value != 0 ? 1 : 0;
      break;
    case kCmdPage: OnPageToggle(); break;
    case kCmdSearch: OnSearch(); break;
    case kGroupListId: OnGroupRow(value); break;
    case kCmdHelp: ToggleWindow(kWindowIdNavigationHelp); break;
    case kCmdShare: OnShare(); break;
    case kCmdGuide: OnGuide(); break;
    case kEntryListId: OnEntryRow(value); break;
    case kCmdRouteList: OnRouteList(); break;
    case kCmdAirplane: OnAirplane(); break;
    default: break;
  }
}

void UINavigationV4Wnd::ToggleWindow(int id) {
  UIWindows* windows = InstanceUIWindows();
  if (windows->FindWindowById(id)) windows->CloseWindowById(id);
  else windows->CreateWindowById(id);
}

void UINavigationV4Wnd::OnClose() {
  CNaviMgr* navi = InstanceCNaviMgr();
  UIWindows* windows = InstanceUIWindows();
  NaviRouteState& route = navi->GetRouteState();
  CWorldViewData& view = InstanceCWorldViewData();
  if (route.guidanceState == NaviRouteState::kGuiding) {
    const int answer = windows->MessageBox(GetMsgString(kMsgCloseWhileGuiding), UIMessageBox::kKindYesNo, 0, 0, 0,
                                           UIMessageBox::kKoreanCaption, kConfirmWidth, kConfirmHeight, 0);
    if (answer != kBtnYes) return;
    navi->SetRouteState(NaviRouteState::kPreview);
    route.page = kPageSearch;
    navi->StopGuidance();
    windows->CloseWindowById(kWindowIdNavigationRuide);
    Relayout();
    view.ClearRouteMarks();
    return;
  }
  if (WorldMapWindow()) HandleMessage(this, kWndMsgCommand, kCmdSimpleMode, 0, 0, 0);
  route.page = kPageSearch;
  route.simpleMode = 0;
  navi->ResetRoute(true);
  view.ClearRouteMarks();
  view.ClearResultMarks();
  view.ClearSelection();
  windows->CloseWindowById(kWindowIdNavigationRuide);
  windows->CloseWindowById(kWindowId);
}

void UINavigationV4Wnd::ActivateCurrentLeg() {
  CNaviMgr* navi = InstanceCNaviMgr();
  navi->SelectLeg(navi->GetLegIndex());
}

void UINavigationV4Wnd::OnPageToggle() {
  CNaviMgr* navi = InstanceCNaviMgr();
  NaviRouteState& route = navi->GetRouteState();
  const bool guiding = route.guidanceState == NaviRouteState::kGuiding;
  const CNaviTargetRecord& request = navi->GetRequestTarget();
  const bool hasRequest = request.Map() || request.Target();
  if (!hasRequest) {
    if (route.page != kPageMapPick) return;
    if (guiding) {
      route.page = kPageRoute;
      ActivateCurrentLeg();
    } else {
      route.page = kPageSearch;
      navi->SelectEntry();
    }
  } else if (route.page == kPageRoute || (route.page == kPageMapPick && !guiding)) {
    route.page = kPageSearch;
    navi->SelectEntry();
  } else {
    route.page = kPageRoute;
    ActivateCurrentLeg();
  }
  Relayout();
}

void UINavigationV4Wnd::OnSearch() {
  CNaviMgr* navi = InstanceCNaviMgr();
  if (!m_searchEdit || m_searchEdit->GetTextLength() <= 0) return;
  NaviRouteState& route = navi->GetRouteState();
  route.searchText = m_searchEdit->GetText();
  navi->SearchByName();
  plat::LogTrace("game: navigation window searched \"%s\", %d groups", route.searchText.c_str(),
                 static_cast<int>(navi->GetGroups().size()));
  if (m_entryList) m_entryList->ResetContent();
  navi->SelectGroupMember(-1, -1);
  navi->ClearActiveTarget();
  navi->PreparePreview();
  RefreshGroupList();
  route.page = kPageSearch;
  if (UIWindow* map = WorldMapWindow()) {
    RefreshRoute(map);
    ShowSearchHighlights(map);
  }
  Relayout();
}

void UINavigationV4Wnd::OnGroupRow(intptr_t value) {
  CNaviMgr* navi = InstanceCNaviMgr();
  const int32_t row =
      ShellState.ReplayPlaybackActive ? static_cast<int32_t>(value) : (m_groupList ? m_groupList->GetCurSel() : -1);
  RecordEvent(kGroupListId, row, 0, 0);
  plat::LogTrace("game: navigation window picks group %d", static_cast<int>(row));
  RefreshEntryList(row);
  if (row < 0) {
    Invalidate();
    return;
  }
  navi->SelectGroupMember(row, 0);
  navi->SelectEntry();
  if (m_entryList) m_entryList->SetCurSel(0);
  if (UIWindow* map = WorldMapWindow()) ShowTargetMap(map);
  Invalidate();
}

void UINavigationV4Wnd::OnEntryRow(intptr_t value) {
  const int32_t row =
      ShellState.ReplayPlaybackActive ? static_cast<int32_t>(value) : (m_entryList ? m_entryList->GetCurSel() : -1);
  RecordEvent(kEntryListId, row, 0, 0);
  if (row < 0) {
    Invalidate();
    return;
  }
  SelectEntryRow(row);
}

void UINavigationV4Wnd::SelectEntryRow(int32_t row) {
  CNaviMgr* navi = InstanceCNaviMgr();
  if (!navi) return;
  const int32_t group = navi->GetSelectedGroup();
  navi->SelectGroupMember(group, row);
  if (!navi->SelectEntry()) {
    row = 0;
    navi->SelectGroupMember(group, 0);
    navi->SelectEntry();
  }
  if (m_entryList) m_entryList->SetCurSel(row);
  if (UIWindow* map = WorldMapWindow()) ShowTargetMap(map);
  Invalidate();
}

void UINavigationV4Wnd::OnGuide() {
  CNaviMgr* navi = InstanceCNaviMgr();
  UIWindows* windows = InstanceUIWindows();
  Invalidate();
  int32_t code = navi->PrepareRequest();
  if (code == 0) {
    const CNaviTargetRecord& request = navi->GetRequestTarget();
    code = navi->FindRoute(request.x, request.y);
    if (code >= 0) {
      navi->GetRouteState().page = kPageRoute;
      ActivateCurrentLeg();
      if (UIWindow* map = WorldMapWindow()) {
        RefreshRoute(map);
        ShowRouteMarks(map);
      }
    }
  }
  plat::LogTrace("game: navigation window guides, result %d", static_cast<int>(code));
  navi->ShowResult(code, CNaviMgr::kShowChat);
  Relayout();
  if (UIWindow* guide = windows->FindWindowById(kWindowIdNavigationRuide)) {
    guide->HandleMessage(this, kWndMsgRefresh, 0, 0, 0, 0);
  }
}

void UINavigationV4Wnd::OnShare() {
  CNaviMgr* navi = InstanceCNaviMgr();
  const CNaviTargetRecord& active = navi->GetActiveTarget();
  const std::string mapName = navi->GetTargetMapName();
  if (mapName.empty()) return;
  if (active.kind == navikind::kMapCell || active.kind == navikind::kWholeMap) {
    navi->GetRouteState().page = kPageMapPick;
    m_hintUntil = timeGetTime() + kHintMs;
    Relayout();
    return;
  }
  const CNavi_Object* object = active.Target();
  if (active.kind == navikind::kNpc && object) InsertNaviLink(mapName, object->GetX(), object->GetY());
  else InsertNaviLink(mapName, CNaviMgr::kWholeMapX, CNaviMgr::kWholeMapX);
}

void UINavigationV4Wnd::OnRouteList() {
  CNaviMgr* navi = InstanceCNaviMgr();
  UIWindows* windows = InstanceUIWindows();
  if (windows->FindWindowById(kWindowIdNavigationRuide)) windows->CloseWindowById(kWindowIdNavigationRuide);
  else if (navi->GetRouteLegCount() > 0) windows->CreateWindowById(kWindowIdNavigationRuide);
}

void UINavigationV4Wnd::OnAirplane() { UIPrivateAirplaneWnd::Open(); }
