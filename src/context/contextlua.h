#pragma once
// The data scripts' Lua state the context keeps (contextaccess.cpp); null without a context or
// before start-up made it.
#include "core/lua/luabridge.h"

CLuaBridge* ContextLuaBridge();
