#pragma once
// The local player: the character the user controls, drawn like every other player character. It
// turns the user's intentions into requests to the game mode: an action plan (attack an actor, pick
// up an item, a skill on an actor, on a cell or on a ground-skill object) carried out a step per
// tick (walk closer until in range, then ask once), the walk requests with their throttles, the
// head turn of the standing character, the death notice, and the local start of a walk half an
// average round trip after it was asked for.
//
// The world makes one when it loads a map (and when it is repopulated in place); it stands on the
// world's object list, never on its actor list.
//
// player.cpp: construction, the tick, the state change and the local walk start;
// player_messages.cpp: the message table, the head turn and the skill on a cell;
// player_plan.cpp: the plan step; player_restore.cpp: the status visuals put back.
#include <cstdint>

#include "actors/actormessages.h"
#include "actors/pc.h"

class CKesEffect;
class IPlayerModeLink;

class CPlayer : public CPc {
 public:
  // The plans.
  static constexpr int32_t kPlanNone = 0;
  static constexpr int32_t kPlanAttack = 1;
  static constexpr int32_t kPlanPickUp = 2;
  static constexpr int32_t kPlanSkillOnActor = 3;
  static constexpr int32_t kPlanSkillOnCell = 4;
  static constexpr int32_t kPlanChase = 5;
  static constexpr int32_t kPlanSkillOnGroundObject = 6;
  // The attack mode that sends one attack and ends the plan.
  static constexpr int32_t kAttackOnce = 2;
  // The throttles, in ms.
  static constexpr uint32_t kWalkRequestGapMs = 350;
  static constexpr uint32_t kAttackRequestGapMs = 1200;
  static constexpr uint32_t kChaseWalkGapMs = 1200;
  static constexpr uint32_t kAttackWalkGapMs = 450;

  // Built from the client context's values of the own character (a fresh character's without one).
  CPlayer();

  bool Update() override;
  intptr_t HandleMessage(CGameObject* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) override;
  void ChangeState(int state, int flag) override;
  // The player never reports its own stops and moves to the game mode.
  void ReportStop() override {}
  void ReportMove() override {}

  // The look the client context keeps of the own character (job, sex, hair, equipment, palettes,
  // costume, garment) with its status fields; the constructor takes it, and again whoever changed
  // the context's look.
  void TakeContextLook();
  // An attack plan (attack, or attack while chasing) is being carried out.
  bool HasAttackPlan() const { return m_plan == kPlanAttack || m_plan == kPlanChase; }
  // One step of the action plan.
  void ProcessPlan();
  // Puts the visuals of the game mode's statuses of the player back on it and sets the client
  // context's restored flag (player_restore.cpp). A player restores at most once: the callers ask
  // only while the flag is clear, and a player built while it was set counts as restored.
  void RestoreStatusEffects();
  // A status change on the player restores its status visuals while the context's flag is clear.
  void RefreshStatusDisplay() override;
  // The mark effect the game mode signals (launched at the first tick), while it is still attached
  // to the player.
  CKesEffect* GetMarkEffect() const;
  // Launches effect 164 on the player and keeps it as the mark effect above: the one the game mode
  // signals from then on (the window manager asks for it through its hooks).
  void LaunchEffect164();
  // The first attached effect 164 stops (the kept one names nothing once it was that one).
  void StopEffect164();

  // The player's place in the map's ranking (0 none) and the ranking's second value, as the
  // ranking packet gives them; the game mode's number overlays show both.
  int32_t m_rank = 0;
  int32_t m_rankTotal = 0;
  int32_t m_walkGoalX = -1;
  int32_t m_walkGoalY = -1;
  uint32_t m_lastAttackRequestTime = 0;
  uint32_t m_walkRequestTime = 0;
  int32_t m_plan = kPlanNone;
  int32_t m_isWalkRequestPending = 0;
  int32_t m_attackMode = 0;
  int32_t m_isAttackRequested = 0;
  int32_t m_hasDeferredWalk = 0;
  uint32_t m_planTargetId = 0;
  int32_t m_attackRequestCount = 0;
  uint32_t m_lastChaseWalkTime = 0;
  uint32_t m_lastWalkPacketTime = 0;
  int32_t m_planSkillId = 0;
  int32_t m_planSkillLevel = 0;
  int32_t m_planCellX = 0;
  int32_t m_planCellY = 0;
  int32_t m_deferredWalkX = -1;
  int32_t m_deferredWalkY = -1;

 private:
  void TakeContextValues();
  void StartLocalWalk(uint32_t now);
  void MoveFromRecord(const MoveRecord& record);

  // The message table (player_messages.cpp); false: not one of the player's own.
  bool HandlePlayerMessage(int message, intptr_t a1, intptr_t a2, intptr_t a3);
  bool HandlePlanMessage(int message, intptr_t a1, intptr_t a2, intptr_t a3);
  bool HandleSendMessage(int message, intptr_t a1, intptr_t a2);
  void TurnToCell(int32_t x, int32_t y);
  void SendSkillOnCell();
  void SendWalk(int32_t x, int32_t y);
  void WalkToCell(int32_t x, int32_t y);
  // Sitting (state 6) or hidden (option bit 1).
  bool IsSittingOrHidden() const;

  // The plan step (player_plan.cpp).
  void StepAttackPlan(IPlayerModeLink& mode, uint32_t now);
  void AttackStep(uint32_t now);
  void StepPickUpPlan(IPlayerModeLink& mode);
  void StepSkillOnActorPlan(IPlayerModeLink& mode);
  void StepSkillOnCellPlan(IPlayerModeLink& mode);
  void StepGroundObjectPlan(IPlayerModeLink& mode);
  // The player's cell, and whether it is the walk goal.
  bool PlayerCell(const IPlayerModeLink& mode, int32_t& x, int32_t& y) const;
  bool HasArrived(const IPlayerModeLink& mode) const;

  void LaunchMarkEffect();

  CKesEffect* m_markEffect = nullptr;
  bool m_isMarkLaunched = false;
  // The status visuals were restored on this player, or counted as restored (player_restore.cpp).
  bool m_statusesRestored = false;

  // The restore's steps (player_restore.cpp).
  void RestoreStatus(int32_t status, int32_t value);
  void RestoreTetraBall(int32_t slot, int32_t value, bool hadBalls);
};

// The cell shift of a skill walk toward a target lying at bearing theta (degrees, 0 toward -z,
// growing toward +x) whose body reaches a cells: one of the eight neighbours' offsets times a.
struct CellShift {
  int32_t x = 0, y = 0;
};
CellShift PlanBearingShift(float theta, int32_t a);
