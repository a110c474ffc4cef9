#include "ui/minimapsettings.h"

#include <algorithm>
#include <cmath>

MinimapSettingsData MinimapSettings;

void MinimapSettingsData::SetZoom(float zoom) {
  m_zoom = std::isnan(zoom) ? kZoomMin : std::clamp(zoom, kZoomMin, kZoomMax);
}
