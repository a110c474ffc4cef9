#pragma once
// The mini-map strip (window 14) over the corner where the game draws the mini map: five small
// buttons (town marks, zoom in, zoom out, the mini-map window, the world map), the player's cell,
// and one hidden marker per town entry of the map, which the game places while it draws the mini
// map and which start navigation to that place. Clicks beside the buttons pass to the map below,
// and the strip cannot be dragged.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "ui/uiwindow.h"
#include "ui/windowids.h"

class UIBitmapButton;

class UIMinimapZoomWnd : public UIWindow {
 public:
  static constexpr int kWindowId = kWindowIdMinimapZoom;
  static constexpr int32_t kCmdTownMarks = 435;
  static constexpr int32_t kCmdZoomIn = 199;
  static constexpr int32_t kCmdZoomOut = 200;
  static constexpr int32_t kCmdMiniMap = 172;
  static constexpr int32_t kCmdWorldMap = 437;
  static constexpr int32_t kCmdPlaceMarker = 436;  // a2 entry, a3 and a4 the screen place
  static constexpr int32_t kCmdHideMarker = 438;   // a2 entry
  static constexpr int32_t kCmdShowButtons = 485;
  static constexpr int32_t kMarkerBase = 1000;
  static constexpr int kButtonRow = 128;
  static constexpr int kCellTextX = 19;

  bool IsClickThrough() override { return true; }
  // A left press belongs to the map under the window.
  void OnLButtonDown(int, int) override {}
  void OnCreate(int width, int height) override;
  void OnDraw() override;
  int64_t HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) override;

  // One zoom step in single precision, held to 1.0 to 4.0.
  static float ZoomedIn(float zoom);
  static float ZoomedOut(float zoom);
  // " x  y" of the player's cell.
  static std::string CellText(int32_t x, int32_t y);

  const std::vector<UIBitmapButton*>& ControlButtons() const { return m_controls; }
  UIBitmapButton* Marker(int32_t index) const;
  size_t MarkerCount() const { return m_markers.size(); }

 private:
  void Command(intptr_t command, intptr_t a2, intptr_t a3, intptr_t a4);
  void NavigateToEntry(intptr_t command);
  void PlaceMarker(int32_t index, int x, int y);
  static bool MarkerShown(const UIBitmapButton& marker);
  void AddMarkers();

  std::map<int32_t, UIBitmapButton*> m_markers;  // children, by town entry
  std::vector<UIBitmapButton*> m_controls;       // children, in the order made
};
