// The shop search's standing.
#include "context/storesearchstate.h"

StoreSearchStateData StoreSearchState;
