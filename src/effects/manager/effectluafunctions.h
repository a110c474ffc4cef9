#pragma once
// The data-script functions that set properties of running class effects.
//
// Minimal form: no class effect runs yet, so each checks its effect id and applies nothing.
struct lua_State;

int SetEmitterInfo(lua_State* state);
int SetMagicFloorInfo(lua_State* state);
int SetEvilsPawInfo(lua_State* state);
int SetOtherEffectInfo(lua_State* state);
int SetAnimatedEmitterInfo(lua_State* state);
