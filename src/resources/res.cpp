#include "resources/res.h"

#include <cstdio>

#include "core/shell/errorbox.h"
#include "platform/clock.h"

void CRes::Release() {
  m_lastUseTime = timeGetTime();
  --m_useCount;
}

void CRes::OnLoadError(const char* path) {
  char text[256];
  std::snprintf(text, sizeof(text), "ResourceError : Can't find file %s\n", path ? path : "");
  ShowErrorBox(text, MB_OK);
}
