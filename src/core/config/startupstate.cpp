#include "core/config/startupstate.h"

StartupStateData StartupState;
