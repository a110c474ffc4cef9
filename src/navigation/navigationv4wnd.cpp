#include "navigation/navigationv4wnd.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "core/shell/messagenumbers.h"
#include "core/shell/shellstate.h"
#include "data/msgstringtable.h"
#include "navigation/navilistbox.h"
#include "navigation/navimgr.h"
#include "platform/clock.h"
#include "platform/log.h"
#include "ui/controls/checkbox.h"
#include "ui/controls/combobox.h"
#include "ui/controls/editvariants.h"
#include "ui/controls/uibutton.h"
#include "ui/controls/uistatictext.h"
#include "ui/uipath.h"
#include "ui/uirectinfo.h"
#include "ui/uistate.h"
#include "ui/uiwindowfactory.h"
#include "ui/uiwindows.h"
#include "windows/mapchat/worldmaphooks.h"

namespace {

constexpr const char* kNaviFolder = "navigation_interface3\\";
constexpr const char* kAirplaneFolder = "private_airplane\\";
constexpr int kHidden = -1000;
constexpr int kMsgCloseTip = 3045;
constexpr int kMsgSimpleTip = 2204;
constexpr int kMsgNormalTip = 2203;
constexpr int kMsgHelpTip = 2205;
constexpr int kMsgMarkerTip = 3211;
constexpr int kMsgFilesTip = 2201;
constexpr int kMsgPageTip = 3208;
constexpr int kMsgRouteListTip = 3205;
constexpr int kMsgSearchTip = 2196;
constexpr int kMsgResultCount = 3207;
constexpr int kMsgServiceTip = 3212;
constexpr int kMsgShareTip = 3206;
constexpr int kMsgGuideTip = 2197;
constexpr int kMsgKindAll = 2206;
constexpr int kSearchEditBytes = 30;
constexpr int kFilterWidth = 61;
constexpr int kFilterHeight = 18;
constexpr int kFilterListHeight = 67;
constexpr int kEditWidth = 113;
constexpr int kEditHeight = 18;
constexpr int kCheckWidth = 110;
constexpr int kCheckHeight = 12;
constexpr int kCountWidth = 100;
constexpr int kCountHeight = 20;
constexpr int kGroupListWidth = 138;
constexpr int kGroupListHeight = 244;
constexpr int kEntryListWidth = 132;
constexpr int kEntryListHeight = 80;
constexpr uint32_t kEntryListBack = 0xFDF4F0;  // (240, 244, 253)

std::string NaviBitmap(const char* name) { return std::string(kUIFolder) + kNaviFolder + name; }

UIBitmapButton* StateButton(UIWindow& parent, const std::string& normal, const std::string& over,
                            const std::string& press, int32_t id, int tip) {
  auto* button = new UIBitmapButton();
  button->SetBitmapName(normal.c_str(), UIButton::kStateNormal);
  button->SetBitmapName(over.c_str(), UIButton::kStateHover);
  button->SetBitmapName(press.c_str(), UIButton::kStatePressed);
  button->Create(button->m_bitmapWidth, button->m_bitmapHeight);
  button->SetId(id);
  if (tip > 0) button->SetToolTip(GetMsgString(tip));
  parent.AddChild(button);
  return button;
}

UIBitmapButton* NaviButton(UIWindow& parent, const std::string& base, int32_t id, int tip) {
  return StateButton(parent, base + "_normal.bmp", base + "_over.bmp", base + "_press.bmp", id, tip);
}

UICheckBox* NaviCheck(UIWindow& parent, const char* caption, int tip) {
  auto* check = new UICheckBox();
  check->SetBitmapsAndCaption(std::string(kUIFolder) + "checkbox_1.bmp", std::string(kUIFolder) + "checkbox_0.bmp",
                              caption);
  check->Create(kCheckWidth, kCheckHeight);
  check->SetToolTip(GetMsgString(tip));
  parent.AddChild(check);
  return check;
}

void Place(UIWindow* window, int x, int y) {
  if (window) window->Move(x, y);
}

// Asked for, the navigation window waits for no search and stands beside the world map.
UIWindow* OpenNavigation(UIWindows& mgr, int id) {
  UIState.NavigationSearchPending = 0;
  if (CNaviMgr* navi = InstanceCNaviMgr()) navi->SetHiddenForWorldMap(false);
  return mgr.CreateWindowByRow(id);
}

}  // namespace

REGISTER_WINDOW(UINavigationV4Wnd::kWindowId, UINavigationV4Wnd);
WINDOW_OPEN_RULE(UINavigationV4Wnd::kWindowId, OpenNavigation);

UINavigationV4Wnd::~UINavigationV4Wnd() = default;

void UINavigationV4Wnd::OnCreate(int, int) {
  m_closeButton = AddCloseButton(GetMsgString(kMsgCloseTip), 0);
  m_minimizeButton = AddMinimizeButton(GetMsgString(kMsgSimpleTip), 0);
  m_simpleClose = NaviButton(*this, NaviBitmap("btn_close"), kCmdClose, kMsgCloseTip);
  m_restore = NaviButton(*this, NaviBitmap("btn_maximize"), kCmdNormalMode, kMsgNormalTip);
  const std::string helpOff = std::string(kUIFolder) + "navigation_interface\\NaviHelp_off.bmp";
  const std::string helpOn = std::string(kUIFolder) + "navigation_interface\\NaviHelp_on.bmp";
  m_help = StateButton(*this, helpOff, helpOn, helpOn, kCmdHelp, kMsgHelpTip);
  m_markerButton = NaviButton(*this, NaviBitmap("btn_roadIocn_select1"), kCmdMarkerStyle, kMsgMarkerTip);
  m_fileButton = NaviButton(*this, NaviBitmap("btn_Navidata_Open"), kCmdRouteFiles, kMsgFilesTip);
  m_pageButton = StateButton(*this, NaviBitmap("bt_back.bmp"), NaviBitmap("bt_back_on.bmp"),
                             NaviBitmap("bt_back_on.bmp"), kCmdPage, kMsgPageTip);
  m_minimizeCheck = NaviCheck(*this, "Minimize", kMsgSimpleTip);
  // Left with a check box's own id, a tick would reach the window as the route options' command
  // (196) and allow paid warps; the box does what its tip says and switches to the simple window.
  m_minimizeCheck->SetId(kCmdSimpleMode);
  m_routeListButton = NaviButton(*this, NaviBitmap("btn_roadlistwnd"), kCmdRouteList, kMsgRouteListTip);

  m_kindFilter = new UIComboBox_BmpWnd();
  m_kindFilter->m_listHeight = kFilterListHeight;
  m_kindFilter->Create(kFilterWidth, kFilterHeight, NaviBitmap("dropdown_on").c_str(),
                       NaviBitmap("bg_combo.bmp").c_str());
  AddChild(m_kindFilter);
  for (int kind = 0; kind < 4; ++kind) m_kindFilter->AddItem(GetMsgString(kMsgKindAll + kind), 0);

  m_searchEdit = new UIBitmapEditCtrl();
  m_searchEdit->Create(kEditWidth, kEditHeight);
  m_searchEdit->SetBitmap(NaviBitmap("bg_search.bmp").c_str());
  m_searchEdit->m_maxLength = kSearchEditBytes;
  m_searchEdit->SetId(kSearchEditId);
  AddChild(m_searchEdit);
  m_searchButton = StateButton(*this, NaviBitmap("btn_searchbar_normal.bmp"), NaviBitmap("btn_searchbar_over.bmp"),
                               NaviBitmap("btn_searchbar_press.bmp"), kCmdSearch, kMsgSearchTip);

  m_resultCount = new UIStaticText();
  m_resultCount->Create(kCountWidth, kCountHeight);
  m_resultCount->SetText(GetMsgString(kMsgResultCount), 0);
  AddChild(m_resultCount);

  m_groupList = new UIListBox_NaviSearch();
  m_groupList->Init(0, 0, kGroupListWidth, kGroupListHeight, 0);
  m_groupList->SetId(kGroupListId);
  AddChild(m_groupList);
  m_entryList = new UIListBox_NaviSearch();
  m_entryList->Init(0, 0, kEntryListWidth, kEntryListHeight, 0);
  m_entryList->m_backRed = kEntryListBack & 0xFF;
  m_entryList->m_backGreen = (kEntryListBack >> 8) & 0xFF;
  m_entryList->m_backBlue = (kEntryListBack >> 16) & 0xFF;
  m_entryList->SetId(kEntryListId);
  AddChild(m_entryList);

  m_serviceCheck = NaviCheck(*this, "service", kMsgServiceTip);
  m_serviceCheck->SetId(kCmdService);
  const std::string airplane = std::string(kUIFolder) + kAirplaneFolder;
  m_shareButton = NaviButton(*this, airplane + "btn_share", kCmdShare, kMsgShareTip);
  m_guideButton = NaviButton(*this, airplane + "btn_find", kCmdGuide, kMsgGuideTip);
  m_airplaneButton = NaviButton(*this, airplane + "btn_move", kCmdAirplane, 0);

  if (CNaviMgr* navi = InstanceCNaviMgr()) {
    NaviRouteState& route = navi->GetRouteState();
    m_kindFilter->SelectIndex(route.kindFilter);
    m_serviceCheck->SetCheckQuiet(route.options[0]);
    m_searchEdit->SetText(route.searchText.c_str());
    SetMarkerStyle(navi->GetMarkerStyle());
  }
  // What the manager holds is shown as it stands: the preview is made by whoever set the target.
  Relayout(false);
}

void UINavigationV4Wnd::LayoutCommon() {
  Place(m_simpleClose, kHidden, kHidden);
  Place(m_restore, kHidden, kHidden);
  Place(m_help, m_w - 42, 3);
  Place(m_closeButton, m_w - 14, 3);
  Place(m_minimizeButton, m_w - 28, 3);
  Place(m_kindFilter, 29, 21);
  Place(m_searchEdit, 94, 21);
  Place(m_searchButton, 207, 21);
  Place(m_fileButton, 236, 21);
  Place(m_pageButton, 4, 21);
  Place(m_markerButton, 237, 317);
  Place(m_minimizeCheck, 9, 321);
  // Back in the normal window the box shows unticked: a tick is the way into the simple one.
  if (m_minimizeCheck) m_minimizeCheck->SetCheckQuiet(0);
  Place(m_routeListButton, 203, 317);
}

void UINavigationV4Wnd::LayoutSearch(bool shown) {
  struct Spot {
    UIWindow* window;
    int x;
    int y;
  };
  const Spot spots[] = {{m_resultCount, 20, 48},     {m_groupList, 1, 70},      {m_entryList, 139, 166},
                        {m_serviceCheck, 146, 247},  {m_shareButton, 145, 263}, {m_guideButton, 207, 263},
                        {m_airplaneButton, 145, 288}};
  for (const Spot& spot : spots) Place(spot.window, shown ? spot.x : kHidden, shown ? spot.y : kHidden);
}

void UINavigationV4Wnd::Relayout(bool refresh) {
  CNaviMgr* navi = InstanceCNaviMgr();
  if (!navi) return;
  NaviRouteState& route = navi->GetRouteState();
  if (route.simpleMode) {
    Resize(kSimpleWidth, kSimpleHeight);
    for (UIWindow* child : m_children) child->Move(kHidden, kHidden);
    Place(m_simpleClose, m_w - 15, 2);
    Place(m_restore, m_w - 32, 2);
  } else {
    Resize(kNormalWidth, kNormalHeight);
    LayoutCommon();
    LayoutSearch(route.page == kPageSearch);
  }
  SetShow(route.docked == 0);
  ReleaseHiddenSearchKeys();
  RefreshGroupList();
  RefreshEntryList(navi->GetSelectedGroup());
  if (!refresh) return;
  navi->PreparePreview();
  navi->GetLegMapTitle();
  navi->GetLegCellText();
  navi->GetDestinationTitle();
  navi->GetLegCellTextEllipsis();
  navi->GetDestinationArrowText();
  Invalidate();
}

// The search field gone from sight (the simple box, or the window stepping aside for the world map)
// lets the keys go: else the chat's Enter and letters would land in a field no one sees.
void UINavigationV4Wnd::ReleaseHiddenSearchKeys() {
  CNaviMgr* navi = InstanceCNaviMgr();
  UIWindows* windows = InstanceUIWindows();
  if (!navi || !windows || !m_searchEdit || windows->GetFocus() != m_searchEdit) return;
  const NaviRouteState& route = navi->GetRouteState();
  if (route.simpleMode == 0 && route.docked == 0) return;
  windows->SetFocus(nullptr);
  plat::LogTrace("game: navigation search field lets the keys go");
}

void UINavigationV4Wnd::OnProcess() {
  UIWindows* windows = InstanceUIWindows();
  const bool editFocused = windows && m_searchEdit && windows->GetFocus() == m_searchEdit;
  if (editFocused && !m_editFocused) plat::LogTrace("game: navigation search field has the keys");
  m_editFocused = editFocused;
  CNaviMgr* navi = InstanceCNaviMgr();
  if (navi && navi->GetRouteState().page == kPageMapPick) Invalidate();
}

void UINavigationV4Wnd::OnLButtonUp(int x, int y) {
  UIFrameWnd::OnLButtonUp(x, y);
  CNaviMgr* navi = InstanceCNaviMgr();
  if (!navi) return;
  const NaviRouteState& route = navi->GetRouteState();
  if (route.simpleMode) {
    FadeTo(kAlphaClicked);
    return;
  }
  if (route.page != kPageMapPick) return;
  const CNaviMapInfo* map = navi->GetActiveTarget().Map();
  if (!map && navi->GetActiveTarget().Target()) map = navi->GetActiveTarget().Target()->GetMap();
  int32_t cellX = 0, cellY = 0;
  if (map && PickCell(x, y, map->GetWidth(), map->GetHeight(), cellX, cellY))
    InsertNaviLink(map->GetName(), cellX, cellY);
}

void UINavigationV4Wnd::SaveLayout() {
  UIWindows* windows = InstanceUIWindows();
  if (!m_record || !windows) return;
  m_record->width = m_w;
  m_record->height = m_h;
  const int x = std::clamp(m_x, 0, std::max(0, windows->ScreenWidth() - kNormalWidth));
  const int y = std::clamp(m_y, 0, std::max(0, windows->ScreenHeight() - kNormalHeight));
  m_record->x = x;
  m_record->y = y;
  Move(x, y);
}

void UINavigationV4Wnd::OnSetUp(UIRectInfo* record) {
  m_record = record;
  UIWindows* windows = InstanceUIWindows();
  if (!record || !windows) return;
  record->height = kNormalHeight;
  record->width = kNormalWidth;
  record->x = std::clamp(record->x, 0, std::max(0, windows->ScreenWidth() - kNormalWidth));
  record->y = std::clamp(record->y, 0, std::max(0, windows->ScreenHeight() - kNormalHeight));
  Move(record->x, record->y);
  plat::LogTrace("game: navigation window at %d %d", m_x, m_y);
  Invalidate();
}

void UINavigationV4Wnd::SetMarkerStyle(int32_t style) {
  if (style < 1 || style > 8) return;
  if (CNaviMgr* navi = InstanceCNaviMgr()) navi->SetMarkerStyle(style);
  if (m_markerButton) {
    char base[64];
    std::snprintf(base, sizeof base, "btn_roadIocn_select%d", static_cast<int>(style));
    const std::string name = NaviBitmap(base);
    m_markerButton->SetBitmapName((name + "_normal.bmp").c_str(), UIButton::kStateNormal);
    m_markerButton->SetBitmapName((name + "_over.bmp").c_str(), UIButton::kStateHover);
    m_markerButton->SetBitmapName((name + "_press.bmp").c_str(), UIButton::kStatePressed);
    m_markerButton->Invalidate();
  }
  if (CNaviMgr* navi = InstanceCNaviMgr()) navi->RebuildGridImageNames();
}

int64_t UINavigationV4Wnd::HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3,
                                         intptr_t a4) {
  switch (message) {
    case kWndMsgEnter:
      if (sender == m_searchEdit && m_searchEdit && m_searchEdit->GetTextLength() > 0) {
        HandleMessage(this, kWndMsgCommand, kCmdSearch, 0, 0, 0);
      }
      break;
    case kWndMsgCommand: HandleCommand(static_cast<int32_t>(a1), a2, a3, a4); break;
    case kWndMsgSetUp: OnSetUp(reinterpret_cast<UIRectInfo*>(a1)); break;
    case kWndMsgEntryPicked:
      if (sender == m_kindFilter || (m_kindFilter && sender == m_kindFilter->GetList()))
        OnKindFilter(static_cast<int32_t>(a1));
      else LoadRouteFile(static_cast<int32_t>(a1));
      break;
    case kMsgMarkerStyle: SetMarkerStyle(static_cast<int32_t>(a1)); break;
    default: break;
  }
  return 0;
}

void UINavigationV4Wnd::OnKindFilter(int32_t kind) {
  CNaviMgr* navi = InstanceCNaviMgr();
  if (!navi) return;
  navi->GetRouteState().kindFilter = kind;
  navi->BuildGroups();
  RefreshGroupList();
  Invalidate();
  if (ShellState.ReplayPlaybackActive && m_kindFilter) m_kindFilter->SelectIndex(kind);
}

// The group row is selected as a click would, then handled as its click (which reads the selection
// outside a playback).
void UINavigationV4Wnd::ShowResultGroup(int32_t group) {
  if (m_groupList) m_groupList->SetCurSel(group);
  HandleMessage(this, kWndMsgCommand, kGroupListId, group, 0, 0);
}

void UINavigationV4Wnd::SelectResult(int32_t index) { SelectEntryRow(index); }
