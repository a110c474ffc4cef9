#include "windows/mapchat/mapchatscripttables.h"

MapChatScriptTablesData MapChatScriptTables;
