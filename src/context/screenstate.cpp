#include "context/screenstate.h"

ScreenStateData ScreenState;
