#include "context/mapentrystate.h"

MapEntryStateData MapEntryState;
