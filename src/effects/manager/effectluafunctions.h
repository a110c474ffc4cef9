#pragma once
// The data-script functions that set properties of running class effects.
//
// Missing: class effects do not run yet, so each function checks its effect id and applies nothing.
struct lua_State;

int SetEmitterInfo(lua_State* state);
int SetMagicFloorInfo(lua_State* state);
int SetEvilsPawInfo(lua_State* state);
int SetOtherEffectInfo(lua_State* state);
int SetAnimatedEmitterInfo(lua_State* state);
