#include "context/guildrights.h"

GuildRightsState GuildRights;
