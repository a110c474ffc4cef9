#include "windows/content/minimapzoomwnd.h"

#include <cstdio>
#include <limits>

#include "context/chatstate.h"
#include "context/playerstate.h"
#include "core/shell/messagenumbers.h"
#include "data/msgstringids.h"
#include "data/msgstringtable.h"
#include "data/towninfomgr.h"
#include "ui/controls/uibutton.h"
#include "ui/minimapsettings.h"
#include "ui/uihooks.h"
#include "ui/uipath.h"
#include "ui/uiwindowfactory.h"
#include "ui/uiwindows.h"
#include "ui/windowparts.h"

REGISTER_WINDOW(UIMinimapZoomWnd::kWindowId, UIMinimapZoomWnd);

namespace {

constexpr uint32_t kStripBlack = 0xFF000000;
constexpr uint32_t kStripWhite = 0xFFFFFFFF;
constexpr int32_t kStripNaviKind = 0;
constexpr int32_t kStripNaviBits = 5;
constexpr int32_t kStripNaviFlag = 1;
constexpr int32_t kStripNaviValue = 1002;

// The control buttons: command, picture word, x from the right (0: at x 1) and tool-tip text.
struct StripButton {
  int32_t command;
  const char* word;
  int fromRight;
  int tip;
};
constexpr StripButton kStripButtons[] = {{UIMinimapZoomWnd::kCmdTownMarks, "object", 0, 2855},
                                         {UIMinimapZoomWnd::kCmdZoomIn, "plus", 55, 2856},
                                         {UIMinimapZoomWnd::kCmdZoomOut, "minus", 41, 2857},
                                         {UIMinimapZoomWnd::kCmdMiniMap, "mini", 27, 2858},
                                         {UIMinimapZoomWnd::kCmdWorldMap, "viewon", 13, 2859}};

std::string StripMapName() {
  const PlayerState* player = ContextPlayer();
  return player ? player->m_currentMapName : std::string();
}

void ToggleStripWindow(UIWindows& mgr, int id) {
  if (mgr.FindWindowById(id)) mgr.CloseWindowById(id);
  else mgr.CreateWindowById(id);
}

}  // namespace

float UIMinimapZoomWnd::ZoomedIn(float zoom) {
  const float next = (zoom / 3.0f + zoom) * 0.25f + zoom;
  return next > 4.0f ? 4.0f : next;
}

float UIMinimapZoomWnd::ZoomedOut(float zoom) {
  const float next = zoom - zoom * 0.25f;
  return next < 1.0f ? 1.0f : next;
}

std::string UIMinimapZoomWnd::CellText(int32_t x, int32_t y) {
  char text[32];
  std::snprintf(text, sizeof text, " %d  %d", x, y);
  return text;
}

UIBitmapButton* UIMinimapZoomWnd::Marker(int32_t index) const {
  const auto it = m_markers.find(index);
  return it == m_markers.end() ? nullptr : it->second;
}

void UIMinimapZoomWnd::OnCreate(int width, int) {
  m_controls.clear();
  for (const StripButton& b : kStripButtons) {
    const std::string base = std::string(kUIFolder) + "minimap\\i_" + b.word;
    m_controls.push_back(wndparts::AddTipButton(this, b.command, b.fromRight == 0 ? 1 : width - b.fromRight, kButtonRow,
                                                base + "_1.bmp", base + "_2.bmp", base + "_3.bmp",
                                                GetMsgString(b.tip)));
  }
  HandleMessage(this, kWndMsgCommand, kCmdShowButtons, 0, 0, 0);
  AddMarkers();
}

// One hidden marker per town entry of the map current now; the list ends at an entry without a
// picture.
void UIMinimapZoomWnd::AddMarkers() {
  const CTownInfoMgr* towns = InstanceCTownInfoMgr();
  if (!towns) return;
  const std::string map = StripMapName();
  for (int32_t index = 0;; ++index) {
    const TownInfo entry = towns->GetTownInfo(map, index);
    if (entry.iconPath.empty()) break;
    UIBitmapButton* marker = wndparts::AddTipButton(this, kMarkerBase + index, 0, 0, entry.iconPath, entry.iconPath,
                                                    entry.iconPath, entry.name.c_str());
    marker->SetActive(false);
    m_markers[index] = marker;
  }
}

void UIMinimapZoomWnd::OnDraw() {
  ClearDC(kColorKey);  // only the buttons and the cell show over the mini map
  int32_t x = 0, y = 0;
  if (!GetUIHooks().playerCell(x, y)) return;
  const std::string text = CellText(x, y);
  TextOut(kCellTextX, kButtonRow, text.c_str(), 0, 0, 12, kStripBlack, 0);
  TextOut(kCellTextX + 1, kButtonRow, text.c_str(), 0, 0, 12, kStripWhite, 0);
}

int64_t UIMinimapZoomWnd::HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3,
                                        intptr_t a4) {
  if (message != kWndMsgCommand) return UIWindow::HandleMessage(sender, message, a1, a2, a3, a4);
  Command(a1, a2, a3, a4);
  return 0;
}

void UIMinimapZoomWnd::Command(intptr_t command, intptr_t a2, intptr_t a3, intptr_t a4) {
  UIWindows* mgr = InstanceUIWindows();
  switch (command) {
    case kCmdMiniMap:
      if (!mgr) return;
      if (mgr->m_minimapHasEntries) {
        ToggleStripWindow(*mgr, kWindowIdMiniMap);
      } else {
        const char* text = GetMsgString(kMsgNoMinimapEntries);
        wndparts::ShowOkBox(text ? text : "");
      }
      return;
    case kCmdZoomIn: MinimapSettings.SetZoom(ZoomedIn(MinimapSettings.GetZoom())); return;
    case kCmdZoomOut: MinimapSettings.SetZoom(ZoomedOut(MinimapSettings.GetZoom())); return;
    case kCmdTownMarks:
      MinimapSettings.isTownIconShown = !MinimapSettings.isTownIconShown;
      for (auto& [index, marker] : m_markers) marker->SetActive(MinimapSettings.isTownIconShown != 0);
      Invalidate();
      return;
    case kCmdPlaceMarker:
      PlaceMarker(static_cast<int32_t>(a2), static_cast<int>(a3) - m_x, static_cast<int>(a4) - m_y);
      return;
    case kCmdHideMarker:
      // The game hides its markers at every drawn frame: the strip is redrawn only when one goes.
      if (UIBitmapButton* marker = Marker(static_cast<int32_t>(a2)); marker && MarkerShown(*marker)) {
        marker->SetActive(false);
        Invalidate();
      }
      return;
    case kCmdWorldMap:
      if (mgr) ToggleStripWindow(*mgr, kWindowIdKsMap);
      return;
    case kCmdShowButtons: {
      const ChatState* chat = ContextChat();
      const bool shown = !chat || chat->m_chatSwitches.m_isMinimapShown != 0;
      for (UIBitmapButton* button : m_controls) button->SetActive(shown);
      Invalidate();
      return;
    }
    default: NavigateToEntry(command); return;
  }
}

bool UIMinimapZoomWnd::MarkerShown(const UIBitmapButton& marker) { return marker.GetShow() != 0 && !marker.m_disabled; }

// The game places its markers at every drawn frame, mostly where they were: the strip is redrawn
// only when one shows or moves.
void UIMinimapZoomWnd::PlaceMarker(int32_t index, int x, int y) {
  UIBitmapButton* marker = Marker(index);
  if (!marker || (MarkerShown(*marker) && marker->GetX() == x && marker->GetY() == y)) return;
  marker->SetActive(true);
  marker->Move(x, y);
  Invalidate();
}

// A marker's command names its town entry; commands below the markers' find none.
void UIMinimapZoomWnd::NavigateToEntry(intptr_t command) {
  const uint32_t index = static_cast<uint32_t>(command - kMarkerBase);
  const CTownInfoMgr* towns = InstanceCTownInfoMgr();
  if (!towns || index > static_cast<uint32_t>(std::numeric_limits<int32_t>::max())) return;
  std::string map = StripMapName();
  const TownInfo entry = towns->GetTownInfo(map, static_cast<int32_t>(index));
  if (entry.iconPath.empty()) return;
  map = map.substr(0, map.find('.'));
  GetUIHooks().startNaviByLink(map, kStripNaviKind, kStripNaviBits, kStripNaviFlag, entry.x, entry.y, kStripNaviValue);
}
