#pragma once
// The string library's functions whose work a script's argument can make unbounded, as the data
// scripts get them: find, match, gmatch and gsub with Lua 5.1's patterns (the same results), whose
// matching counts its steps against the script budget (a backtracking pattern on a long subject is
// stopped like an endless loop) and refuses a pattern longer than its bound (the matcher recurses
// once per pattern item); a plain find searches in linear time; rep of an empty text answers at
// once, whatever the count.
struct lua_State;

// Replaces those functions in the state's string table (opened before).
void BoundStringFunctions(lua_State* state);
