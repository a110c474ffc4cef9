#include "ui/uistate.h"

UIStateData UIState;
