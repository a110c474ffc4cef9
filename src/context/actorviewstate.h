#pragma once
// What the actors read of the client context about how they are shown (CClientContext::m_actorView):
// the player's own appearance override, the level markers and their numbers by job group, the
// pick-priority option that decides which kinds of actor a click prefers, the seasonal disguise,
// the hidden actors' settings and the player's poison and blindness flags.
#include <cstdint>
#include <unordered_map>
#include <vector>

struct ActorViewState {
  // The player's appearance override (-1: none); the player's actor reads it in place of its own.
  int32_t m_playerAppearanceJob = -1;
  // Set: no actor checks its level marker.
  int32_t m_markerSuppress = 0;
  // The levels that show a marker: group A jobs, jobs 4190..4193, the third job group, homunculus
  // base jobs and jobs 4217..4221; and the general one of every other job (0: no marker).
  int32_t m_markerNumbers[5] = {};
  int32_t m_generalMarkerNumber = 0;
  // The level auras (actor messages 125, 146, 147, 150): 1 makes the aura's first effect beside its
  // second ("/aura", full aura); the second is always made.
  int32_t m_auraFirstEffect = 1;
  // The class-effect variant switch (0 or 1) that picks the newer look of some skills' effects.
  int32_t m_classEffectVariant = 0;
  // The actors that status 755 gives no class effect 1061.
  std::vector<int32_t> m_effect1061ExcludedIds;
  // Two option values; exactly one set picks the second pick-priority table.
  int32_t m_pickPriorityOptions[2] = {};

  // 1: the server shows every actor as one of three seasonal monsters (by the day of the month).
  int32_t m_disguiseSwitch = 0;
  // Settings 7 and 8: hidden actors lose their shadow (7 clear); actors hidden the third way stay
  // visible (8 set).
  int32_t m_shadowForHidden = 0;
  int32_t m_showThirdHidden = 0;
  // The player's poison and blindness as the status display shows them.
  uint8_t m_playerPoisoned = 0;
  uint8_t m_playerBlind = 0;
  // Set while the player's status visuals are being restored: a status change then does not
  // refresh them once more.
  uint8_t m_statusRefreshHeld = 0;
  // The damage numbers' abbreviation switch: set, a number of a million or more shows in thousands
  // or millions with a symbol after it; clear, numbers stop at 999,999.
  int32_t m_abbreviateNumbers = 0;
  // The scripted-sequence time (ms) the server last set for an actor id.
  std::unordered_map<int32_t, int32_t> m_actorScriptTimes;

  // The actor's scripted-sequence time, -1 when none is stored (CClientContext::GetActorScriptTime).
  int32_t ActorScriptTime(int32_t actorId) const {
    const auto found = m_actorScriptTimes.find(actorId);
    return found == m_actorScriptTimes.end() ? -1 : found->second;
  }

  bool UsesSecondPickTable() const { return (m_pickPriorityOptions[0] != 0) != (m_pickPriorityOptions[1] != 0); }
  void Reset() { *this = ActorViewState(); }
};

// The context's m_actorView, null before the context is made (contextaccess.cpp).
ActorViewState* ContextActorView();
