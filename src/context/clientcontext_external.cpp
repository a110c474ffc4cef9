// The external settings and the navigation scripts.
#include "context/clientcontext.h"
#include "core/lua/luabridge.h"

// Not built yet: the navigation scripts of the edition are not loaded.
void CClientContext::LoadNavigationScripts() {}

// The external-settings script itself is not loaded yet; the races that may be made come from the
// data scripts' table "MakeableRace" when one defines it.
void CClientContext::LoadExternalSettings() {
  if (!m_luaBridge) return;
  m_makeableDoram = m_luaBridge->GetTableField("MakeableRace", "Doram") == 1 ? 1 : 0;
}
