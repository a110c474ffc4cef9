// Per-map view points, fog parameters and the world view's map positions.
#include "context/clientcontext.h"

// Not built yet: the view-point, fog and map-position tables are not read.
void CClientContext::LoadViewPointTable() {}
void CClientContext::LoadFogParameterTable() {}
bool CClientContext::LoadMapPosTable() { return false; }
