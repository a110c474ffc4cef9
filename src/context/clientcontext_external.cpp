// The external settings and the navigation scripts.
#include "context/clientcontext.h"

// Not built yet: the navigation scripts of the edition are not loaded.
void CClientContext::LoadNavigationScripts() {}

// Not built yet: the external-settings script is not loaded.
void CClientContext::LoadExternalSettings() {}
