// The options store. Only options set by name and the display size as configured exist yet; the
// option files are missing.
#include "context/clientcontext.h"
#include "context/screenstate.h"

void CClientContext::LoadOptions() {
  ScreenState.g_clientWidth = ScreenState.g_screenWidth;
  ScreenState.g_clientHeight = ScreenState.g_screenHeight;
}

int CClientContext::GetOptionValue(const std::string& name, int defaultValue) const {
  auto it = m_options.find(name);
  return it == m_options.end() ? defaultValue : it->second;
}
