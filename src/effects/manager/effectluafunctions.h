#pragma once
// The effect tool's setting functions: global Lua functions that a map's effect-tool readers call
// back to set one setting of the n-th map effect of a kind (effecttool.h). They act only while the
// readers run; a number that is not finite or a texture name that leaves the data folder is an
// argument error.
struct lua_State;

int SetEmitterInfo(lua_State* state);
int SetMagicFloorInfo(lua_State* state);
int SetEvilsPawInfo(lua_State* state);
int SetOtherEffectInfo(lua_State* state);
int SetAnimatedEmitterInfo(lua_State* state);
