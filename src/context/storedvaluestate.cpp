#include "context/storedvaluestate.h"

StoredValueState StoredValues;
