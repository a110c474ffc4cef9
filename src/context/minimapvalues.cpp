#include "context/minimapvalues.h"

MinimapValuesData MinimapValues;
