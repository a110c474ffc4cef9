#include "navigation/naviguidewnds.h"

#include <cstdio>
#include <string>

#include "core/shell/messagenumbers.h"
#include "data/msgstringtable.h"
#include "navigation/navigationv4wnd.h"
#include "navigation/navilistbox.h"
#include "navigation/navimgr.h"
#include "ui/controls/controlbitmap.h"
#include "ui/controls/uistatictext.h"
#include "ui/uipath.h"
#include "ui/uiwindowfactory.h"
#include "ui/uiwindows.h"

namespace {

constexpr const char* kGuideFolder = "navigation_interface3\\";
constexpr int kGuideMsgCloseTip = 3045;
constexpr int kMsgGuideTitle = 3204;
constexpr int kMsgStyleTitle = 3203;
constexpr int kGuideListX = 2;
constexpr int kGuideListY = 20;
constexpr int kGuideListHeight = 293;
constexpr uint32_t kGuideBack = 0xcccccc;
// Without the navigation window the guides take their places beside this point.
constexpr int kDefaultNavigationX = 200;
constexpr int kDefaultNavigationY = 200;
// The marker style sits inside the navigation window, the guide right of it.
constexpr int kRoadIconDx = 113;
constexpr int kRoadIconDy = 211;
constexpr int kGuideDx = 272;
// The style picture's cells: two rows, four columns.
constexpr int kRowTop[] = {25, 63};
constexpr int kRowBottom[] = {55, 91};
constexpr int kColumnLeft[] = {11, 47, 83, 119};
constexpr int kColumnRight[] = {41, 77, 113, 149};

void PlaceBesideNavigation(UIWindows& mgr, int id, UIWindow&, WindowLayout& layout) {
  int x = kDefaultNavigationX, y = kDefaultNavigationY;
  if (UIWindow* navigation = mgr.FindWindowById(kWindowIdNavigationV4)) x = navigation->GetX(), y = navigation->GetY();
  const bool roadIcon = id == kWindowIdNavigationRoadIcon;
  layout.x = x + (roadIcon ? kRoadIconDx : kGuideDx);
  layout.y = y + (roadIcon ? kRoadIconDy : 0);
}

std::string LegRow(const std::string& name, int32_t x, int32_t y) {
  char cell[32];
  std::snprintf(cell, sizeof cell, " (%d %d)", static_cast<int>(x), static_cast<int>(y));
  return UINavigationV4Wnd::CutWhole(name + cell, UINavigationV4Wnd::kRowBytes);
}

}  // namespace

REGISTER_WINDOW(UINavigationRuideWnd::kWindowId, UINavigationRuideWnd);
WINDOW_MADE(UINavigationRuideWnd::kWindowId, PlaceBesideNavigation);
REGISTER_WINDOW(UINavigationroadiconWnd::kWindowId, UINavigationroadiconWnd);
WINDOW_MADE(UINavigationroadiconWnd::kWindowId, PlaceBesideNavigation);

UINavigationRuideWnd::~UINavigationRuideWnd() {
  if (m_list) m_list->ResetContent();
}

void UINavigationRuideWnd::OnCreate(int width, int) {
  AddCloseButton(GetMsgString(kGuideMsgCloseTip), 0);
  m_list = new UIListBox_NaviSearch();
  m_list->Init(kGuideListX, kGuideListY, width - 4, kGuideListHeight, 0);
  m_list->SetId(kListId);
  AddChild(m_list);
  Fill();
}

void UINavigationRuideWnd::Fill() {
  CNaviMgr* navi = InstanceCNaviMgr();
  if (!m_list || !navi) return;
  m_list->ResetContent();
  for (int32_t i = 0; i < navi->GetRouteLegCount(); ++i) {
    const CNavi_Link* leg = navi->GetRouteLeg(i);
    const CNaviMapInfo* map = leg ? leg->GetMap() : nullptr;
    if (!leg) continue;
    const std::string row = LegRow(map ? map->GetName() : std::string(), leg->GetX(), leg->GetY());
    m_list->AddRow(row.c_str(), i == 0 ? UIListBox_NaviSearch::kKindStart : UIListBox_NaviSearch::kKindLeg);
  }
  const CNaviMapInfo* dest = navi->GetDestinationMap();
  const std::string name = dest ? dest->GetName() : std::string();
  const std::string row = navi->GetDestinationX() >= 1
                              ? LegRow(name, navi->GetDestinationX(), navi->GetDestinationY())
                              : UINavigationV4Wnd::CutWhole(name, UINavigationV4Wnd::kRowBytes);
  m_list->AddRow(row.c_str(), UIListBox_NaviSearch::kKindDestination);
}

void UINavigationRuideWnd::OnDraw() {
  FillRect(0, 0, UINavigationV4Wnd::kNormalWidth, UINavigationV4Wnd::kNormalHeight, kGuideBack);
  DrawBackground(DrawTitleBar(true, GetMsgString(kMsgGuideTitle), 0), 0, nullptr);
  DrawButtonBar(0, 0, 1);
}

int64_t UINavigationRuideWnd::HandleMessage(UIWindow*, int message, intptr_t a1, intptr_t, intptr_t, intptr_t) {
  if (message == kWndMsgCommand && a1 == kBtnClose) {
    if (UIWindows* windows = InstanceUIWindows()) windows->CloseWindowById(kWindowId);
  } else if (message == kWndMsgCommand || message == kWndMsgRefresh) {
    Fill();
    Invalidate();
  }
  return 0;
}

int32_t UINavigationroadiconWnd::StyleAt(int x, int y) {
  for (int row = 0; row < 2; ++row) {
    if (y < kRowTop[row] || y > kRowBottom[row]) continue;
    for (int column = 0; column < 4; ++column) {
      if (x >= kColumnLeft[column] && x <= kColumnRight[column]) return column + 1 + row * 4;
    }
  }
  return 0;
}

void UINavigationroadiconWnd::FramePlace(int32_t style, int& x, int& y) {
  if (style < 1 || style > 8) {
    x = 0;
    y = 24;
    return;
  }
  const int column = style <= 4 ? style : style - 4;
  x = 36 * column - 26;
  y = style <= 4 ? 24 : 60;
}

void UINavigationroadiconWnd::OnCreate(int, int) {
  AddCloseButton(GetMsgString(kGuideMsgCloseTip), 0);
  m_frame = new UIStaticBitmap();
  m_frame->SetBitmap((std::string(kUIFolder) + kGuideFolder + "img_roadIocn_bg_select.bmp").c_str());
  m_frame->Create(m_frame->GetWidth(), m_frame->GetHeight());
  AddChild(m_frame);
  int x = 0, y = 0;
  const CNaviMgr* navi = InstanceCNaviMgr();
  FramePlace(navi ? navi->GetMarkerStyle() : 1, x, y);
  m_frame->Move(x, y);
  m_frame->SetShow(1);
}

void UINavigationroadiconWnd::OnDraw() {
  const int title = DrawTitleBar(true, GetMsgString(kMsgStyleTitle), 0);
  DrawBitmap(0, title, LoadUIBitmap(std::string(kUIFolder) + kGuideFolder + "bg_roadIocn_select.bmp"), false);
}

void UINavigationroadiconWnd::OnLButtonUp(int x, int y) {
  const int32_t style = StyleAt(x, y);
  if (style > 0) {
    UIWindows* windows = InstanceUIWindows();
    if (UIWindow* navigation = windows ? windows->FindWindowById(kWindowIdNavigationV4) : nullptr) {
      navigation->HandleMessage(this, UINavigationV4Wnd::kMsgMarkerStyle, style, 0, 0, 0);
    }
    int fx = 0, fy = 0;
    FramePlace(style, fx, fy);
    if (m_frame) m_frame->Move(fx, fy);
  }
  Invalidate();
  UIFrameWnd::OnLButtonUp(x, y);
}

int64_t UINavigationroadiconWnd::HandleMessage(UIWindow*, int message, intptr_t a1, intptr_t, intptr_t, intptr_t) {
  if (message == kWndMsgCommand && a1 == kBtnClose) {
    if (UIWindows* windows = InstanceUIWindows()) windows->CloseWindowById(kWindowId);
  }
  return 0;
}
