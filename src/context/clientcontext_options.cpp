// The options store. Only options set by name and the display size as configured exist yet; the
// option files are missing.
#include "context/clientcontext.h"

void CClientContext::LoadOptions() {
  g_clientWidth = g_screenWidth;
  g_clientHeight = g_screenHeight;
}

int CClientContext::GetOptionValue(const std::string& name, int defaultValue) const {
  auto it = m_options.find(name);
  return it == m_options.end() ? defaultValue : it->second;
}
