#pragma once
// The C functions that data scripts call to hand their tables to the client (skill trees, chat
// sub-window presets, on/off chat commands, box ingredients, cash-shop banners) and a few small
// services (messages, colours, folder moves, error display).
#include <string>

struct lua_State;

// Registers every C function of the data scripts, in the client's fixed order.
void RegisterScriptFunctions(lua_State* state);

// True for a relative path ('\' or '/' separated) that cannot leave the folder it is taken in: no
// root, no drive letter, no ".." component.
bool IsPathInsideClientFolder(const std::string& path);
