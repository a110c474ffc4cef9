#pragma once
// The context's job, sprite and path queries for code that needs no more of the context; each calls
// the one context's own (contextaccess.cpp), which must be made.
#include <cstdint>
#include <string>

class CRes;

// The name of a job or monster id (sex -1: the player's own, 99: the replaced names); never null.
const char* ContextGetJobName(int32_t job, int32_t sex);
int32_t ContextGetPlayerDisplayJob();
std::string& ContextGetBodyActPath(std::string& out, int32_t job, int32_t sex, int32_t costume, int32_t extra);
std::string& ContextGetBodySprPath(std::string& out, int32_t job, int32_t sex, int32_t costume, int32_t extra);
std::string& ContextGetHeadActPath(std::string& out, int32_t job, int32_t sex, int32_t* headStyle);
std::string& ContextGetHeadSprPath(std::string& out, int32_t job, int32_t sex, int32_t* headStyle);
std::string& ContextGetHeadPalettePath(std::string& out, int32_t head, int32_t job, int32_t sex, int32_t palette);
std::string& ContextGetBodyPalettePath(std::string& out, int32_t job, int32_t sex, int32_t palette, int32_t costume,
                                       int32_t extra);
std::string& ContextGetImfPath(std::string& out, int32_t job, int32_t sex, int32_t head);
std::string& ContextGetRobeActPath(std::string& out, int32_t job, int32_t sex, int32_t robe, int32_t alternate);
std::string& ContextGetRobeSprPath(std::string& out, int32_t job, int32_t sex, int32_t robe, int32_t alternate);
std::string ContextGetMonsterActName(int32_t job);
// Empty when the resource cache has no such file.
std::string ContextGetMonsterSprName(int32_t job);
float ContextGetNpcLocationRadius(int32_t job, int32_t alternate);
// path builder and return it: the Spr forwarders with its mode kSpritePathSpr, the Act ones with
// kSpritePathAct; GetFamilyPaletteSprPath hands its kind on as that mode.
std::string& ContextGetAccessorySprPath(std::string& out, int32_t job, int32_t sex, int32_t head, int32_t accessory);
std::string& ContextGetAccessoryActPath(std::string& out, int32_t job, int32_t sex, int32_t head, int32_t accessory);
// The actor of the id is a non-player kind (1, 6, 12), or else the job is an NPC sprite's.
bool ContextCompareActorKind(int32_t id, int32_t job);
// The sound of a hit on a target of that job; null for no sound.
const char* ContextGetWeaponHitSound(int32_t targetJob);
const char* ContextGetWeaponHitSoundB(int32_t weaponId);
bool ContextIsDrawOnTop(int32_t a, int32_t b, bool alternate);
