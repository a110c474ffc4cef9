// The guild list of the guild window's last tab, one for the process.
#include "context/guildlist.h"

GuildListState GuildList;
