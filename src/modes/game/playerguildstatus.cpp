#include "modes/game/playerguildstatus.h"

PlayerGuildStatusData PlayerGuildStatus;
