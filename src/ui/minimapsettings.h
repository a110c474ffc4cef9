#pragma once
// The window manager's settings of the corner minimap besides its colour: the zoom (its frame's
// buttons step it, the layout record keeps it) and whether it shows the town's service icons. The
// zoom stays within its range whatever it is given, as the minimap divides by it; a value that is
// not a number gives the least. The window manager starts them over with itself.
#include <cstdint>

struct MinimapSettingsData {
  static constexpr float kZoomMin = 1.0f;
  static constexpr float kZoomMax = 4.0f;

  void SetZoom(float zoom);
  float GetZoom() const { return m_zoom; }
  uint8_t isTownIconShown = 1;

  void Reset() { *this = MinimapSettingsData(); }

 private:
  float m_zoom = kZoomMin;
};
extern MinimapSettingsData MinimapSettings;
