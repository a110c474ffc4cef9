// The external settings and the navigation scripts.
#include "context/clientcontext.h"

// Minimal form: the navigation scripts of the edition are not loaded yet.
void CClientContext::LoadNavigationScripts() {}

// Minimal form: the external-settings script is not loaded yet.
void CClientContext::LoadExternalSettings() {}
