#pragma once
// The scene objects' messages (CGameObject::HandleMessage: sender, message, a1 to a4), one space
// for every kind of object: the ids the actors handle, by name, the local player's own, those every
// effect owner answers and those of the other objects (effects, signs, numbers, makers); and the
// records a sender passes by address (owned by the sender, valid during the call; the receiver
// copies what it keeps). The records are plain int32 fields in the senders' order.
#include <cstdint>

enum ActorMsg : int {
  kActorMsgMove = 0,
  kActorMsgEnterStanding = 3,
  kActorMsgSpawnStanding = 4,
  kActorMsgEnterWalking = 5,
  kActorMsgSpawnWalking = 6,
  kActorMsgShowChat = 7,
  kActorMsgAction = 11,
  kActorMsgDie = 12,
  kActorMsgSlideToCell = 19,
  kActorMsgPlayEffect7 = 20,
  kActorMsgEmotion = 21,
  kActorMsgHit = 26,
  kActorMsgQueueHit = 27,
  kActorMsgDieOwned = 28,
  kActorMsgChatRoomTitleOn = 32,
  kActorMsgChatRoomTitleOff = 33,
  kActorMsgGaugeOn = 34,  // a player character's or a pet's hit-point gauge: a1, a2 its values
  kActorMsgGaugeOff = 35,
  kActorMsgPlayEffect68 = 36,
  kActorMsgSkillOnActor = 37,
  kActorMsgSkillOnCell = 38,
  kActorMsgHitNoFlinch = 39,
  kActorMsgChangeBodyState = 43,
  kActorMsgStatusObjectGone = 48,
  kActorMsgCartOn = 51,
  kActorMsgCartOff = 52,
  kActorMsgVendingTitleOff = 54,
  kActorMsgVendingTitleOn = 55,
  kActorMsgEmotionObjectOn = 56,
  kActorMsgEmotionObjectOff = 57,
  kActorMsgFrozenOn = 58,
  kActorMsgFrozenOff = 59,
  kActorMsgPlaceAtCell = 61,
  kActorMsgFrozenBurst = 62,
  kActorMsgSmoke = 63,
  kActorMsgCurseOn = 67,
  kActorMsgCurseOff = 68,
  kActorMsgSleepOn = 69,
  kActorMsgSleepOff = 70,
  kActorMsgStunOn = 71,
  kActorMsgStunOff = 72,
  kActorMsgQuestionOn = 73,
  kActorMsgQuestionOff = 74,
  kActorMsgSignAOn = 75,
  kActorMsgSignAOff = 76,
  kActorMsgSwallowed = 77,  // a player character takes it and does nothing
  kActorMsgSignBOn = 78,
  kActorMsgSignBOff = 79,
  kActorMsgSetTarget = 81,
  kActorMsgProgressBarOn = 82,
  kActorMsgProgressBarOff = 83,
  kActorMsgShowNumber = 88,
  kActorMsgShowMiss = 89,
  kActorMsgSignKind12 = 92,
  kActorMsgHitMarked = 93,
  kActorMsgHitNoDamage = 94,
  kActorMsgSignKind13 = 95,
  kActorMsgSkillHit = 96,
  kActorMsgSkillHitNoFlinch = 97,
  kActorMsgRevive = 98,
  kActorMsgVanish = 99,
  kActorMsgHeadDirection = 100,  // a player character standing or sitting: a1 its head's frame
  kActorMsgBirdOn = 101,
  kActorMsgBirdOff = 102,
  kActorMsgMountOn = 105,  // a player character's look rebuilt: a mount bit set
  kActorMsgMountOff = 106,
  kActorMsgFrozenOff2 = 107,
  kActorMsgAttackPose = 108,
  kActorMsgStatusVisual = 110,
  kActorMsgHitRunningTotal = 111,
  kActorMsgStoreValue = 114,  // a player character keeps a1 and a2
  kActorMsgDropEmotion34 = 118,
  kActorMsgSpawnStanding2 = 121,
  kActorMsgSpawnWalking2 = 122,
  kActorMsgEnterWalking2 = 123,
  kActorMsgEnterStanding2 = 124,
  kActorMsgLevelAura = 125,
  kActorMsgPlayEffect336 = 126,
  kActorMsgTintOn = 127,
  kActorMsgTintOff = 128,
  kActorMsgSkillHitBlueSign = 129,
  kActorMsgQueueSkillHitBlueSign = 130,
  kActorMsgSignKind22 = 131,
  kActorMsgSkillHitTotal = 132,
  kActorMsgQueueSkillHitTotal = 133,
  kActorMsgCursorSignOn = 134,
  kActorMsgCursorSignOff = 135,
  kActorMsgRebuildLook = 136,  // a player character's look rebuilt
  kActorMsgWolfOn = 137,
  kActorMsgWolfOff = 138,  // the wolf leaves the cart slot it rides in
  kActorMsgEffect790On = 139,
  kActorMsgEffect790Off = 140,
  kActorMsgBuyingTitleOn = 141,
  kActorMsgBuyingTitleOff = 142,
  kActorMsgJumpToCell = 144,
  kActorMsgMonsterGauge = 145,
  kActorMsgLevelAura2 = 146,
  kActorMsgLevelAura2b = 147,
  kActorMsgMultiHitMarked = 148,
  kActorMsgLevelAura3 = 150,
  kActorMsgLast = 150,  // larger ids go to the effect owner
};

// The messages that carry a hit record (HitRecord) by address.
constexpr bool IsHitMessage(int32_t m) {
  switch (m) {
    case kActorMsgHit:
    case kActorMsgHitNoFlinch:
    case kActorMsgHitMarked:
    case kActorMsgHitNoDamage:
    case kActorMsgSkillHit:
    case kActorMsgSkillHitNoFlinch:
    case kActorMsgHitRunningTotal:
    case kActorMsgSkillHitBlueSign:
    case kActorMsgSkillHitTotal:
    case kActorMsgMultiHitMarked: return true;
    default: return false;
  }
}

// The attached-effect messages every effect owner answers (actors/abletomakeeffect.h).
enum EffectOwnerMsg : int {
  kEffectMsgEnded = 23,       // sender: the effect that ends
  kEffectMsgMasterGone = 24,  // to every attached effect, and from a scripted effect to its primitives
  kEffectMsgPrimEnded = 25,   // to a scripted effect: sender its primitive that ends (a1 not 0: end them all)
  kEffectMsgStopPrimary = 84,
  kEffectMsgStartPrimary = 85,  // a1 effect id, a2 value
  kEffectMsgStartSecondary = 86,
  kEffectMsgStopSecondary = 87,
  kEffectMsgStop = 109,   // a1 effect id
  kEffectMsgQuery = 120,  // a1 address of an int32 effect id, set to -1 when present
  kEffectMsgValue = 143,  // a1 effect id, a2 value
  kEffectMsgSetValue = 80,
};

// The messages of the other scene objects: effects, status and sign objects, numbers, makers.
enum ObjectMsg : int {
  kObjectMsgCopyTint = 0,        // an actor's copy: a1, a2, a3 red, green, blue, at the copy's alpha 180
  kObjectMsgPointerMove = 1,     // the ground pointer: a1, a2 the point (as floats), a3
  kObjectMsgPointerTarget = 2,   // the ground pointer: a1
  kObjectMsgStart = 14,          // its set-up values, per kind (a scripted effect: a1, a2 addresses of 3 floats)
  kObjectMsgBind = 22,           // a message effect: a1 the actor id, a2 the object kind
  kObjectMsgMoveToward = 29,     // a follower: a1 the address of the point to move toward
  kObjectMsgDisplayValues = 44,  // a scripted effect's display values (a1, a2; a3 an address for placement 1058)
  kObjectMsgTint = 127,          // a scripted effect's tint of its primitives: a1, a2, a3 red, green, blue (-1 unset)
  kObjectMsgOwnerGone = 49,      // from the owner of a status object
  kObjectMsgFollow = 50,         // sender: the owner the object follows
  kObjectMsgEnd = 53,            // the object ends
  kObjectMsgStartSecond = 64,    // the second kind's set-up (a number's digits, an arrow at a point)
  kObjectMsgGroundUnit = 45,     // a ground skill unit: a1 the address of its GroundUnitRecord
  kObjectMsgNewJob = 47,         // a ground skill object's look changes: a1 its new job
  kObjectMsgGraffitiText = 117,  // a graffiti unit: a1 its text, a2 x, a3 y (cells)

  // A ground skill unit changes its kind (a1 the kind), a hidden trap is revealed, a graffiti unit
  // takes 115 and does nothing; 46 gives a scripted effect the address of four 32-bit parameters.
  kObjectMsgGroundUnitKind = 47,
  kObjectMsgGroundUnitReveal = 119,
  kObjectMsgGraffitiTaken = 115,
  kObjectMsgEffectParams = 46,
  // A ground cast marker: a1 the end time (ms), and a1 the skill it marks.
  kObjectMsgEndTime = 115,
  kObjectMsgSkillId = 117,
};

// The local player's own messages (actors/player.h); other actors take no notice of them.
enum PlayerMsg : int {
  kActorMsgPlayerStand = 8,
  kActorMsgPlayerWalkRequested = 9,
  kActorMsgPlayerAttack = 10,
  kActorMsgPlayerCancelPlan = 13,
  kActorMsgPlayerAttackReleased = 15,
  kActorMsgPlayerTurnToCell = 16,
  kActorMsgPlayerWalkToCell = 17,
  kActorMsgPlayerPickUp = 18,
  kActorMsgPlayerSendSingleAttack = 29,
  kActorMsgPlayerStandCommand = 30,
  kActorMsgPlayerSitCommand = 31,
  kActorMsgPlayerSendAttack = 40,
  kActorMsgPlayerSkillOnActor = 41,
  kActorMsgPlayerSendSkillOnActor = 42,
  kActorMsgPlayerToggleAttack = 60,
  kActorMsgPlayerSkillOnCell = 65,
  kActorMsgPlayerSendSkillOnCell = 66,
  kActorMsgPlayerSetSkillLevel = 90,
  kActorMsgPlayerSendWalk = 91,
  kActorMsgPlayerSkillOnGroundObject = 103,
  kActorMsgPlayerClearPath = 149,
};

// Message 0.
struct MoveRecord {
  int32_t moveStartTime, startX, startY, subX, subY, goalX, goalY;
};
static_assert(sizeof(MoveRecord) == 7 * 4);

// Messages 3 and 4 (fields the packet does not carry are 0; the id always comes).
struct ActorStandRecord {
  int32_t id, job, sex, cellX, cellY, dir, speed, areaWidth, areaHeight, head;
  int32_t pc11, pc12, pc13;
  int32_t state, bodyState, healthState, option, honor;
  int32_t pc19, pc20, pc21, pc22, pc23, pc24;
  int32_t guildId, emblemVersion, lookA, lookB;
  int32_t pc29, extra, pc31;
};
static_assert(sizeof(ActorStandRecord) == 31 * 4);

// Messages 5, 6, 122 and 123; the player characters read the 32nd field, 0 when the packet has none.
struct ActorMoveRecord {
  int32_t id, job, sex, moveStartTime, startX, startY, subX, subY, goalX, goalY, speed, head;
  int32_t pc13, pc14, pc15;
  int32_t bodyState, healthState, option, honor;
  int32_t pc20, pc21, pc22, pc23, pc24, pc25;
  int32_t guildId, emblemVersion, lookA, lookB;
  int32_t pc30, extra, pc32;
};
static_assert(sizeof(ActorMoveRecord) == 32 * 4);

// Object message 45: a ground skill unit as the packets describe it.
struct GroundUnitRecord {
  int32_t unitId, creatorId, unitType, cellX, cellY;
  int32_t visible;  // 0 or 1
  int32_t range;
  int32_t extra;  // the further value of the last generation; 0 before it
};
static_assert(sizeof(GroundUnitRecord) == 8 * 4);

// Message 43.
struct BodyStateRecord {
  int32_t bodyState, option, healthState, honor;
};
static_assert(sizeof(BodyStateRecord) == 4 * 4);

// Message 11.
struct ActionRecord {
  int32_t damage, damage2, actionType, targetId, startTime, count, cellX, cellY, attackMotion, attackedMotion;
  uint8_t blue;
};
static_assert(sizeof(ActionRecord) == 11 * 4);

// Message 27 and the hit messages.
struct HitRecord {
  int32_t targetId, msg, damage;
  uint32_t hitTime;
  int32_t attackerId, cellX, cellY, effect1, effect2, total;
  float attackedFactor;
  uint8_t blue;
};
static_assert(sizeof(HitRecord) == 12 * 4);

// Message 37.
struct SkillRecord {
  int32_t skill, damage, actionType, targetId, startTime, level, count, cellX, cellY, attackMotion, attackedMotion;
};
static_assert(sizeof(SkillRecord) == 11 * 4);

// Message 38.
struct GroundSkillRecord {
  int32_t skill, startTime, cellX, cellY, level;
};
static_assert(sizeof(GroundSkillRecord) == 5 * 4);
