#pragma once
// The context's job, sprite and path queries for code that needs no more of the context; each calls
// the one context's own (contextaccess.cpp), which must be made.
#include <cstdint>
#include <string>

class CRes;

// The name of a job or monster id (sex -1: the player's own, 99: the replaced names); never null.
const char* ContextGetJobName(int32_t job, int32_t sex);
std::string ContextGetMonsterActName(int32_t job);
// Empty when the resource cache has no such file.
std::string ContextGetMonsterSprName(int32_t job);
float ContextGetNpcLocationRadius(int32_t job, int32_t alternate);
// The actor of the id is a non-player kind (1, 6, 12), or else the job is an NPC sprite's.
bool ContextCompareActorKind(int32_t id, int32_t job);
// The sound of a hit on a target of that job; null for no sound.
const char* ContextGetWeaponHitSound(int32_t targetJob);
const char* ContextGetWeaponHitSoundB(int32_t weaponId);
bool ContextIsDrawOnTop(int32_t a, int32_t b, bool alternate);
