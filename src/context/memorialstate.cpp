#include "context/memorialstate.h"

MemorialState Memorial;
