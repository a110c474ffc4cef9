#pragma once
// The number spaces of jobs and their sprites: which family a job id belongs to, the jobs that share
// sprites, body scale and palette, and which weapons and shields a job takes.
#include <cstdint>

#include "context/chatcommandswitch.h"

class IContextActor;

struct JobRules {
  // A monster's sprite job; false for null.
  static bool IsMonster(const IContextActor* actor);
  static bool IsPlayerJob(int32_t job) { return IsPlayerJobRange(job); }
  static bool IsHomunJob(int32_t job);
  static bool IsHomunBaseJob(int32_t job);
  static bool IsHomunEvolvedJob(int32_t job);
  static bool IsHomunJob6048To6052(int32_t job);
  static bool IsJob1285To1287(int32_t job);
  static bool IsJob4190To4193(int32_t job);
  static bool IsSuperNoviceJob(int32_t job);
  static bool IsSpecialLevelJob(int32_t job);
  static bool IsJob4211Group(int32_t job);
  static bool IsJob4211Subset(int32_t job);
  static bool IsSmallBodyJob(int32_t job);
  static bool IsSexBoundJob(int32_t job, int32_t sex);
  static bool IsDoramJob(int32_t job);
  // The lower headgears that cover the whole head (331, 1931): the head is not drawn under them.
  static bool IsSpecialHeadgearPair(int32_t top, int32_t middle, int32_t bottom);
  static float GetSmallBodyScale(int32_t job);
  static int32_t GetPaletteJobId(int32_t job);
  // The job whose sprites, skill tabs and name a job shares; the job itself when it shares none.
  static int32_t GetBaseJobForSprite(int32_t job);
  // at program literals or at the copies the tables keep of the scripts' answers.
  static constexpr int kJobSlotCount = 28051;
  static constexpr int kJobSpriteNameCount = 4266;
  static constexpr int kAccessoryNameCount = 2000;
  static constexpr int kJobNameCount = 32001;
  // The index of the per-job tables: the id up to 3950, the id minus 3950 above.
  static int32_t JobSlot(int32_t job) { return job > 3950 ? job - 3950 : job; }
  static float GetKindFactor(int32_t job, int32_t a, int32_t b, int32_t mode);
  // Whether a character of the sprite job with this right-hand weapon and left-hand item attacks
  // (and casts) with its second motion: the assassin line with a katar or with two weapons.
  static bool CheckActorLayerRule(int32_t job, int32_t sex, int32_t weapon, int32_t leftHand);
  static int32_t GetItemClassNum(int32_t itemNumber);
  static int32_t GetWeaponClassNum(int32_t itemNumber);
  static int32_t GetAlternateJobId(int32_t job);
  static bool IsJobAllowedForKind(int32_t job, uint64_t weaponKind);
  static bool IsJobAllowedForShieldKind(int32_t job, int32_t shieldKind);
  static int32_t GetWeaponPairKind(int32_t first, int32_t second);
  static bool IsNpcSpriteJob(int32_t job);
  static bool IsPlayerJobRange(int32_t job);
  static bool IsJobInGroupA(int32_t job);
  static bool IsJobInGroupB(int32_t job);
  // The actor of the id is a non-player kind (1, 6, 12), or else the job is an NPC sprite's.
  bool CompareActorKind(int32_t id, int32_t job) const;
};
