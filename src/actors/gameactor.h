#pragma once
// An actor of the map: a player character, the local player, a monster, a non-player character, a
// companion. To an effect owner it adds the job and the job it is drawn with, movement along a
// timed cell path, a state machine, the body, option and health states with their looks, the
// windows over its head and the numbered actor messages. Each kind steps itself in its own Update
// (ProcessState and its drawing preparation).
//
// gameactor.cpp: construction, jobs, attached effects, picking; gameactor_state.cpp: states and
// movement; gameactor_status.cpp: body, option and health states; gameactor_messages.cpp: the
// message dispatch; gameactor_hits.cpp: attacks, hits and damage numbers; gameactor_skills.cpp:
// skill actions on actors and on cells.
#include <array>
#include <cstdint>
#include <list>
#include <string>
#include <vector>

#include "actors/abletomakeeffect.h"
#include "actors/actormessages.h"
#include "actors/delayedmsgqueue.h"
#include "context/contextactor.h"
#include "core/keyedvaluemap.h"
#include "world/cellpath.h"

class CHalluPC;
class CView;
class CWorld;
class UIWindow;

// Kinds of actor (m_objectType).
enum ActorObjectType : uint8_t {
  kObjectTypeCharacter = 0,
  kObjectTypeDefault = 4,
  kObjectTypeMonster = 5,
  kObjectTypePet = 7,
  kObjectTypeHomunculus = 8,
  kObjectTypeMercenary = 9,
  kObjectTypeOther = 10,
};

// A companion command record (six values; the first says what it carries).
using ActorRecord = std::array<int32_t, 6>;
// A companion record whose first value 9 makes the companion's state start over.
inline constexpr int32_t kCompanionRecordReset = 9;

class CGameActor : public CAbleToMakeEffect, public IContextActor {
 public:
  using DelayedMsg = ::DelayedMsg;
  // A queued record is a hit record long, so that a hit message never reads past it.
  static constexpr size_t kDelayedRecordWords = DelayedMsg::kRecordWords;

  CGameActor();
  ~CGameActor() override;

  // Every kind steps itself: ProcessState and its own drawing preparation.
  bool Update() override = 0;
  intptr_t HandleMessage(CGameObject* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) override;
  int GetDirection8(float angle) const final;
  void AddToPickTree(const ObjectBounds& bounds, float screenX, float screenY) override;
  // No actor kind places itself otherwise: the pick entry's caller writes the place inline.
  void SetOffset2d(float x, float y) final;
  void SetAction(int action, int ignored, int motionType) override;
  // The shade flags take part: the first holds the frame, the second darkens the layers.
  void ProcessMotion() override;
  bool ComputeLayerQuad(const CActDrawRecord& record, const CSpriteLayer& layer, float anchorX, float anchorY,
                        float rhw, float s, int layerIndex, bool flatDepth, LayerQuad& out) override;

  // The game id; the world's actor list files the actor under the new id at once.
  void SetGid(int32_t gid);

  // Slots 13 to 53.
  virtual bool ProcessState();
  virtual void ChangeState(int state, int flag);
  virtual void ReportStop();
  virtual void ReportMove();
  virtual void SetJobAndSex(int32_t, int32_t, int32_t) {}
  virtual void SetPcAppearance(const int32_t (&)[11]) {}
  virtual void SetPcAppearance2(const int32_t (&)[11]) {}
  virtual void SetJobSprite(int32_t) {}
  virtual void SetHead(int32_t) {}
  virtual void SetWeapon(int32_t, int32_t) {}       // weapon type, left hand
  virtual void SetWeaponItems(int32_t, int32_t) {}  // item id, left hand
  virtual void SetAccessoryBottom(int32_t) {}
  virtual void SetAccessoryTop(int32_t) {}
  virtual void SetAccessoryMid(int32_t) {}
  virtual void SetShield(int32_t) {}
  virtual void SetPcValue28(int32_t) {}
  virtual void UpdateImfName() {}
  virtual void UpdateHeadPaletteName() {}
  virtual void UpdateBodyPaletteName() {}
  virtual void SetBodyPalette(int32_t) {}
  virtual void SetHeadPalette(int32_t) {}
  virtual int64_t GetWeaponShield() const { return -1; }
  virtual void UpdateWalkMotion();
  virtual int GetAttackMotion() const;
  virtual void CreateCorpse();
  // A standing image of a player character of that look at the position, alpha -1 keeping the
  // full one; the world's lists own it. Null without a world.
  CHalluPC* CreateIllusion(int32_t job, int32_t sex, int32_t head, int32_t weapon, int32_t bodyPalette,
                           int32_t headPalette, int32_t costume, const CVec3& position, int32_t alpha);
  virtual void SetMotionSpeed(int32_t ms);
  virtual void SetPcValue39(int32_t) {}
  virtual void SetPcValue40(int32_t, int32_t) {}
  virtual void SetRobe(int32_t) {}
  virtual void SetCostume(int32_t, int32_t) {}
  virtual int32_t GetLocationRadius() const;
  virtual void SetIsBaby(int32_t n) { m_isBaby = n; }
  virtual void SetGuildId(int32_t n) { m_guildId = n; }
  virtual void SetGuildInfo(int32_t id, int32_t value);
  virtual int32_t GetGuildId() const { return m_guildId; }
  virtual const ActorRecord* GetRecordA(int32_t i) const;
  virtual void SetRecordA(const ActorRecord& record, int32_t i);
  virtual const ActorRecord* GetRecordB(int32_t i) const;
  virtual void SetRecordB(const ActorRecord& record, int32_t i);
  virtual bool GetSkipArrow() const { return false; }
  // Whether the cast of state 13 plays the second attack row (88) instead of the first (80): the
  // client context's layer rule for the job, sex and weapon pair of a player character, which
  // answers it from its equipment. An actor without equipment casts with the first.
  virtual bool CastsWithSecondMotion() const { return false; }
  virtual void SetSkipArrow(int32_t) {}
  // Whether the companion script host of the homunculus or of the mercenary exists and runs: a
  // companion takes the player's orders only then. An actor without hosts has none (npc.h).
  virtual bool HasHomunculusAI() const { return false; }
  virtual bool HasMercenaryAI() const { return false; }

  // Jobs.
  void SetJob(int32_t job);
  // The server's delay for the actor ends ms from now.
  void SetDelayEndTime(int32_t ms);
  int32_t GetSpriteJob() const final;
  static int32_t GetSpriteJobFor(int32_t job, uint32_t option);
  int32_t GetMountKind() const;
  static bool IsMonsterJob(int32_t job);
  static bool IsPlayerJob(int32_t job);
  static bool IsNpcSpriteJob(int32_t job);
  static bool IsHomunculusJob(int32_t job) { return job >= 6001 && job <= 6052; }
  bool IsPlayer() const;
  bool IsHomunculus() const { return m_objectType == kObjectTypeHomunculus; }
  bool IsMercenary() const { return m_objectType == kObjectTypeMercenary; }
  // The appearance override in force (-1: none): the fourth, else the player's own (kept by the
  // client context), else the third, second, first (gameactor_appearance.cpp).
  int32_t GetAppearanceJob() const;
  // Overrides 0..2, and the fourth; each shows the job (the drawing job for 0 or less) at once.
  void SetAppearanceJob(int32_t job, int32_t which);
  void SetAppearanceJob4(int32_t job);
  void SetAppearanceLimit(int32_t n);
  // A missile from this actor toward the target for the jobs that shoot one.
  void LaunchSkillProjectile(int32_t targetGid, float delay);
  static bool IsMissileJob(int32_t job);
  int32_t GetNameOffset() const;
  int32_t GetShadowScale() const;

  // Attached effects.
  void ResetAttachedEffects();
  void CheckMarkerState();
  void StopEffect(int32_t effectId, bool senderSelf);
  void SetAura(int32_t kind, int32_t level);
  // The server's orb kind and count: the orbs are the actor's aura record.
  void SetOrbEffect(int32_t kind, int32_t count) { SetAura(kind, count); }
  // The effect of a headgear (the server's effect id) started or stopped on the actor, as the
  // scripts' "GetHatEffectID" maps it (gameactor_hat.cpp); ApplyHatEffect finds the actor by id.
  void SetHatEffect(int32_t effectId, bool on);
  void ApplyHatEffect(int32_t gid, int32_t effectId, bool on);
  // Whether the hideable hat effect shows after a change: a player character keeps two words of
  // hidden headgear and answers from them. The base keeps none and shows it while it is on.
  virtual bool UpdateHatHiding(bool on);
  void StopAuraByItem(int32_t itemId);
  // A tetra ball in a slot turned on (state 1) with a ball value, or off: the actor's one ball
  // effect takes, changes or drops the slot's ball, and goes with the last (gameactor_balls.cpp).
  void SetTetraBall(int32_t slot, int32_t state, int32_t value);
  void ShowPartyMark(int32_t gid);
  void ForgetLinkedObject(const CGameObject* object);
  // A status object of the kind made by the game mode for this actor at its position, listed among
  // its status objects and told to follow it (message 50); null without a game mode. The object
  // reports its end with message 48 (gameactor_statusobjects.cpp).
  CGameObject* AttachStatusObject(int32_t kind, uint8_t visible);
  bool HasDelayedMessages() const { return !m_delayedMsgs.empty(); }

  // States and movement (gameactor_state.cpp).
  int ActionForState(int state) const;
  static int MonsterActionForState(int state);
  bool FindPath(int32_t startX, int32_t startY, int32_t startSubX, int32_t startSubY, int32_t goalX, int32_t goalY,
                uint32_t startTime, int32_t cellTime);
  void SetMotionSpeedScaled(float ms);
  // A short movement a frame script asks for (gameactor_pendingmove.cpp): five byte values, a flag,
  // a delay in milliseconds and a further value. A flag other than 0 arms its start at now plus the
  // delay. It waits there for the movement code that carries it out.
  struct PendingMove {
    std::array<uint8_t, 5> values{};
    int32_t flag = 0;
    int32_t delayMs = 0;
    int32_t extra = 0;
    bool armed = false;
    uint32_t startTime = 0;
  };
  void SetPendingMove(int32_t v0, int32_t v1, int32_t v2, int32_t v3, int32_t v4, int32_t flag, int32_t delayMs,
                      int32_t extra);
  const PendingMove& GetPendingMove() const { return m_pendingMove; }
  void SetStatus(int32_t bodyState, uint32_t option, uint32_t healthState, bool withSounds);
  void IsFrozenByBodyState();
  void UpdateOptionEffects();
  // The windows over the head placed from the last draw (gameactor_windows.cpp): the chat balloon
  // for five seconds, the title windows, the timed bar until its end; and the gauge below the feet,
  // hidden with the actor.
  void UpdateStatusWindows();
  void UpdateGauge();
  void ProcessDelayedMessages();
  bool UpdateVanish();
  void PlaySoundAtActor(const char* wave) const;
  // The game mode's emblem window over the actor, on maps that show emblems; and its removal.
  void UpdateEmblemWnd();
  void RemoveEmblemWnd();
  // The local player's status display after a status change. The base has none: the local player
  // overrides it with its status restore.
  virtual void RefreshStatusDisplay() {}
  // Queues a message for this actor at a due time (record: source id, value, ...; the words past a
  // hit record's are not kept).
  void QueueDelayedMessage(int32_t message, const std::vector<int32_t>& record, uint32_t dueTime, int32_t targetGid);
  // Queues a copy of a hit record: its message at its hit time, its attacker and damage for the
  // combat line (gameactor_hits.cpp).
  void QueueHitRecord(const HitRecord& record);
  // The timed messages waiting, the one being delivered counted.
  size_t QueuedMessageCount() const { return m_delayedMsgs.size() + (m_deliveringDelayed ? 1u : 0u); }

  // Plain stores.
  void SetSex(int32_t n) { m_sex = n & 1; }
  void SetHonor(int32_t n) { m_honorValue = n; }
  void SetTicksPerStep(int32_t n) { m_scriptTicksPerStep = static_cast<uint8_t>(n); }

  // What every logic step and every draw of an actor reads, together (after the render object's own
  // front fields): the path and the walk along it, the step's times, what the sprite job, the pick
  // entry and the shading read.
  CCellPath m_path;
  int32_t m_pathStep = -1;
  float m_walkDistance = 0;
  uint32_t m_lastProcessTime = 0;
  uint32_t m_lastServerTime = 0;
  uint32_t m_freezeUntil = 0;
  uint32_t m_vanishEndTime = 0;
  uint32_t m_idleTalkTime = 0;
  int32_t m_isCasting = 0;
  int32_t m_job = 0;
  uint32_t m_option = 0;
  int32_t m_spriteSwitch = 0;
  int32_t m_guildId = 0;
  int32_t m_honorValue = 0;
  // The summoned spheres the actor shows: their kind (1 water, 2 stone, 3 fire, 4 lightning) and
  // how many.
  int32_t m_sphereKind = 0;
  int32_t m_sphereCount = 0;
  uint8_t m_keepDirection = 0;
  uint8_t m_objectType = kObjectTypeDefault;
  uint8_t m_isUnpickable = 0;
  // Drawn shaded: the first holds the frame shown, the second keeps red, green and blue at most
  // kShadeLevel whatever the colour says.
  static constexpr uint32_t kShadeLevel = 64;
  uint8_t m_shadeFlags[2] = {};

 protected:
  // The walk's angle toward the point it last walked to, and where that tick left the actor
  // (valid: it came from such a walk).
  struct WalkHeading {
    float x = 0, z = 0;
    float lastX = 0, lastZ = 0;
    float direction = 0;
    bool valid = false;
  };
  // The world point of the cell the walk's current step goes to, worked out once for the step:
  // the step as the path gives it (its cell, direction and time) in the world it was worked out
  // in, and the point (found: the conversion gave one). Only the walk's interpolation is left for
  // each tick.
  struct WalkTarget {
    CellStep step;  // the whole step (its direction too)
    const CWorld* world = nullptr;
    float x = 0, z = 0;
    bool known = false;
    bool found = false;
  };
  WalkHeading m_heading;
  WalkTarget m_walkTarget;
  // The direction index GetDirection8 last worked out and what from: the angle, the camera's
  // longitude, and the fields the rounding follows (the base action and the job, option word and
  // sprite switch the drawing job comes of); index -1: none yet. A walk along one line and a
  // standing actor ask the same every tick.
  struct DirectionMemo {
    float angle = 0, longitude = 0;
    int32_t baseAction = 0, job = 0;
    uint32_t option = 0;
    int32_t spriteSwitch = 0;
    int8_t index = -1;
  };
  mutable DirectionMemo m_directionMemo;
  // GetDirection8 through the memo, inline where a tick asks it (gameactor_direction.h), with the
  // camera ActorView() gives; the index worked out anew and kept.
  inline int MemoDirection8(float angle, const CView* view) const;
  int WorkOutDirection8(float angle) const;

 public:
  // The rest.
  int32_t m_tetraBallKinds[6] = {};
  int32_t m_isStateLocked = 0;
  int32_t m_hasPendingSound = 0;
  int32_t m_playArrivalSequence = 0;
  UIWindow* m_emblemWnd = nullptr;
  UIWindow* m_extraWnd = nullptr;
  std::string m_pendingSoundName;
  int16_t m_level = 0;
  std::vector<CVec3> m_pathPoints;
  uint32_t m_chatBalloonTime = 0;
  int32_t m_targetGid = 0;
  float m_attackMotion = -1.0f;
  int32_t m_sex = 0;
  UIWindow* m_chatBalloon = nullptr;
  UIWindow* m_titleWnd1 = nullptr;
  UIWindow* m_titleWnd2 = nullptr;
  UIWindow* m_timedBar = nullptr;
  UIWindow* m_titleWnd3 = nullptr;
  uint32_t m_castEndTime = 0;
  uint32_t m_castStartTime = 0;
  // When the delay the server gave the actor ends (timeGetTime).
  uint32_t m_delayEndTime = 0;
  // The motion-state number effects set for their movements (27 or 37, then 2).
  int32_t m_motionState = 0;
  PendingMove m_pendingMove;
  int32_t m_chatBalloonWidth = 0;
  int32_t m_chatBalloonLift = 0;
  CDelayedMsgQueue m_delayedMsgs;
  int32_t m_markerCheck = 0;
  uint8_t m_markerFlag = 0;
  int32_t m_bodyState = 0;
  uint32_t m_healthState = 0;
  int32_t m_isBaby = 0;
  // The body style the server set: a styled body floats its overhead soul higher.
  int32_t m_bodyStyle = 0;
  float m_slideTo[2] = {};
  int32_t m_statusCounter = 3600;
  int32_t m_hideNameMode = 0;
  int32_t m_cartLook = 0;
  UIWindow* m_gauge = nullptr;
  // The gauge's display switch (1 shows it; the status visuals clear it while status 360 holds).
  int32_t m_gaugeSwitch = 1;
  // Set once by the first appearance packet that asks for a health gauge; a replay keeps it.
  uint8_t m_gaugeFlag = 0;
  // A clan member shows its clan's emblem by the clan id.
  uint8_t m_hasClanEmblem = 0;
  int32_t m_clanEmblemId = 0;
  ActorRecord m_records[4] = {};
  CGameObject* m_linkedObjects[12] = {};
  std::list<CGameObject*> m_statusObjects;
  int32_t m_appearanceJob[4] = {-1, -1, -1, -1};
  int32_t m_appearanceLimit = 0;
  int32_t m_auraKind = 0;
  int32_t m_auraLevel = 0;
  // Set by the packets that announce a character as a stall: only an administrator gets its menu.
  uint8_t m_isStall = 0;
  // The character id of a player character (the friend and party lists name characters by it).
  int32_t m_charId = 0;
  // Where the entry and move messages put the actor (gameactor_entry.cpp).
  int32_t m_cellX = 0;  // the cell it stands on or walks to
  int32_t m_cellY = 0;
  int32_t m_walkSpeed = 0;       // ms per cell
  uint32_t m_moveStartTime = 0;  // server time at which the current path starts
  int32_t m_areaWidth = 0;       // cells a non-player character covers
  int32_t m_areaHeight = 0;
  int32_t m_entryHead = 0;
  int32_t m_entryExtra = 0;     // companions keep the entry's extra value
  int32_t m_dieAfterQueue = 0;  // the last queued hit ends in death
  uint8_t m_deliveringDelayed = 0;  // a timed message is being delivered
  // The hits (gameactor_hits.cpp): the last damage the local player dealt this actor, and the miss
  // signs shown over it since another attacker hit it.
  int32_t m_lastPlayerDamage = 0;
  int32_t m_missSignCount = 0;
  // The attack motion factor SetMotionSpeed writes (the 3D model actors read it).
  float m_attackSpeedFactor = 1.0f;

 protected:
  // Handlers of the message families (gameactor_messages.cpp), each filled by its own family's
  // code: entry, movement and death; attacks and hits; attached status objects; status visuals;
  // windows over the head; skills. Ids that share a handler arrive as the id they act as.
  virtual intptr_t OnEntryMessage(CGameObject* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4);
  virtual intptr_t OnAttackMessage(CGameObject* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3,
                                   intptr_t a4);
  virtual intptr_t OnStatusObjectMessage(CGameObject* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3,
                                         intptr_t a4);
  virtual intptr_t OnStatusVisualMessage(CGameObject* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3,
                                         intptr_t a4);
  virtual intptr_t OnOverheadMessage(CGameObject* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3,
                                     intptr_t a4);
  virtual intptr_t OnSkillMessage(CGameObject* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4);

 public:
  using MessageHandler = intptr_t (CGameActor::*)(CGameObject*, int, intptr_t, intptr_t, intptr_t, intptr_t);
  // The handler of an id and the id it passes on (the id itself, or the id it acts as); a null
  // handler is the effect owner's.
  struct MessageRoute {
    MessageHandler handler = nullptr;
    int passedId = 0;
  };
  static MessageRoute RouteOf(int message);

 protected:
  // The actor this one targets: the player or a world actor, never itself.
  CGameActor* FindTarget(int32_t gid) const;
  // Takes the source's place, pose and way of being drawn (a copy standing where the source stands).
  void CopyPoseOf(const CGameActor& source);
  void StartScriptedState(int state, int action);
  void ProcessWalk(uint32_t serverTime);
  void ProcessSlide(uint32_t now);
  bool ProcessDead();
  void ProcessIdle();
  void ProcessCast(uint32_t now);
  // A hat effect of the manager where it serves the id, else a scripted one.
  void StartHatEffect(int32_t effectId);
  void LeaveBodyState(int32_t oldState);
  void EnterBodyState(int32_t newState, bool withSounds);
  void ApplyHealthState(bool withSounds);
  void ApplyHidingChange(uint32_t oldOption, bool withSounds);
  // What a hidden actor stops showing over its head (the cart, the two signs, the emblem unless a
  // guild mate's, the extra window), and what it shows again.
  void HideOverheadParts(uint32_t option);
  void ShowOverheadParts(uint32_t option);
  // The signs and marks attached to the actor shown or hidden with it (a player hidden the third
  // way still sees its own).
  void ShowStatusObjects(bool shown);
  void LockColor(int r, int g, int b);
  void ApplyAppearanceJob(int32_t job);
  void UnlockColorWhite();

  // The entry, movement and death messages (gameactor_entry.cpp).
  void EnterStanding(ActorStandRecord& r);
  // The cell, direction and area of a standing record: where entering and spawning both start.
  void TakeStandingPlace(const ActorStandRecord& r);
  void SpawnStanding(ActorStandRecord& r, intptr_t style);
  void SpawnWalking(ActorMoveRecord& r);
  void EnterWalking(ActorMoveRecord& r);
  void MoveAlong(const MoveRecord& m);
  void SlideToCell(int32_t x, int32_t y, int32_t speed, int32_t mode);
  void JumpToCell(int32_t x, int32_t y);
  void DieOwned();
  void Revive();
  void Vanish();
  // The walking entries' shared fields: status, honour, guild and looks.
  void TakeWalkingLooks(const ActorMoveRecord& r);
  // The path of a walking entry from its start; true when the actor walks.
  bool WalkFromEntry(const ActorMoveRecord& r);
  // Stands the actor on the middle of a cell at the ground's height; false without a map.
  bool PlaceOnCell(int32_t x, int32_t y);
  float GroundHeight(float x, float z) const;

  // The world point of the cell the step goes to (reached at its time) in that world through
  // m_walkTarget; false without a conversion (nothing written).
  bool WalkTargetPoint(const CellStep& step, const CWorld* world, float& x, float& z);

 public:
  // The per-dispatch visibility value of the frozen-object messages (58, 62).
  int32_t m_visibilityValue = 1;

  // What the appearance and movement packets keep in the actor.
  void SetMarked(int32_t marked) { m_isMarked = marked ? 1 : 0; }
  void SetClanMembership(int32_t member, int32_t clanId) {
    m_hasClanEmblem = member ? 1 : 0;
    m_clanEmblemId = clanId;
  }
  // Values kept per actor by key (key 3: linked to another actor by a server link).
  KeyedValueMap m_keyedValues;
  // A held pose drawn in place of the state's action: the pair sequence of the action and frames,
  // ending after its duration when timed.
  void SetPoseOverride(int32_t action, int32_t firstFrame, int32_t lastFrame, int32_t secondAction, int32_t secondFrame,
                       int32_t timed, uint32_t durationMs, int32_t repeat);
  // The frames between two steps of a held pose (at least 1).
  void SetPoseFramePeriod(int32_t frames);
  int16_t m_titleStyle = 0;
  uint8_t m_isMarked = 0;            // a mini-map marker follows the actor's moves
  uint8_t m_isNamedPlacement = 0;    // placed by a named-character packet, not an appearance
  uint8_t m_isEmblemSuppressed = 0;  // no guild emblem window over it
  uint8_t m_isAway = 0;              // a party or guild member on another map
  uint8_t m_groupByte = 0;           // others than the player's group show a word window
  uint16_t m_fontNumber = 0;         // the font of the texts over the actor (1 to 9)
  // The tint of message 127 (gameactor_statusvisuals.cpp): the colour before the first tint
  // (alpha, red, green, blue; all 0: none saved) and the tint's own.
  uint8_t m_savedColor[4] = {};
  uint8_t m_tintColor[4] = {};
  // Set while status 933 holds the actor as a statue: status 893's end does not stand it up.
  uint8_t m_isStatueHeld = 0;
};
