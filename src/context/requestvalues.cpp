#include "context/requestvalues.h"

RequestValuesData RequestValues;
