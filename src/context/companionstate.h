#pragma once
// The player's companions: pet, homunculus, mercenary and the fourth kind, their ids, names, counters,
// waiting move orders and what their information windows show.
#include <cstdint>
#include <string>

#include "context/achievementprogress.h"
#include "context/chatcommandswitch.h"
#include "context/companionblocks.h"

struct CompanionState {
  void ResetHomunCounters();
  void ResetMercCounters();
  // The companions: pet, homunculus, mercenary and the fourth kind.
  int32_t m_petId = -1;
  std::string m_petName;
  int32_t m_petRatios[4] = {};
  int32_t m_homunId = -1;
  std::string m_homunName;
  int32_t m_homunCounters[6] = {};
  int32_t m_homunMaxima[3] = {};
  int32_t m_homunRatios[3] = {};
  int32_t m_mercId = -1;
  std::string m_mercName;
  int32_t m_mercCounters[6] = {};
  int32_t m_mercMaxima[2] = {};
  int32_t m_companionId4 = -1;
  // The companions' move orders still waiting for their slide: cell x, y and a set flag.
  int32_t m_homunMoveTarget[3] = {};
  int32_t m_mercMoveTarget[3] = {};
  uint8_t m_homunActive = 0;
  uint8_t m_mercActive = 0;
  // What the companions' information windows show (companionblocks.h).
  HomunBlock m_homun;
  MercBlock m_merc;
  PetBlock m_pet;
  // A slide that found no path drops the move orders that were waiting for it.
  void ClearCompanionMoveTargets();
  std::string m_companionName4;
  bool IsOwnHomunId(int32_t id) const { return id != -1 && id == m_homunId; }
  bool IsOwnMercenaryId(int32_t id) const { return id != -1 && id == m_mercId; }
  bool IsOwnPetId(int32_t id) const { return id != -1 && id == m_petId; }
  bool IsOwnUnitId(int32_t id) const;
  void ResetPetValues();
  uint8_t m_petAutoFeeding = 0;
  uint8_t m_homunSelfFeeding = 0;

  // The switches take the value's low byte (1 on, anything else off) and say so in the chat.
  void SetPetAutoFeeding(int32_t value);
  void SetHomunSelfFeeding(int32_t value);
  void RefreshHomunInfoWindow();
  void RefreshMerInfoWindow();
  int32_t GetCompanionTargetId() const;
  // "name : line" for the speaker (a female owner's terms with substitute); empty for a speaker
  // without a name.
  void FormatMonsterTalkLine(const char* text, std::string& out, int32_t speakerId, bool substitute);

  void Reset() { *this = CompanionState(); }
};

// The context's own, null before the context is made (contextaccess.cpp); for code that needs no
// more of the context.
CompanionState* ContextCompanions();
