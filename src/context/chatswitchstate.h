#pragma once
// The switches of the chat commands that no other part of the client keeps (CClientContext::
// m_chatSwitches): the commands flip them, the option script sets them through the command-option
// map, and the input rules, the chat and the windows read them. The others live with their owners
// (the sound manager, the world, the renderer options, the context's own groups).
#include <cstdint>

struct ChatSwitchState {
  int32_t m_isNoShift = 0;         // "/noshift": a friendly skill is cast on monsters without Shift
  int32_t m_isAuraHidden = 0;      // "/aura2": no level auras at all
  int32_t m_isNoCtrl = 0;          // "/noctrl": attacks go on without Ctrl
  int32_t m_isSkillFailShown = 0;  // "/skillfail": skill failure lines in the chat
  int32_t m_isTalkHidden = 0;      // "/notalkmsg": chat lines hidden
  int32_t m_isTalkHidden2 = 0;     // "/notalkmsg2": chat lines hidden, guild chat too
  int32_t m_isLightMapOff = 0;     // "/lightmap": the renderer's light-map flag is its opposite
  int32_t m_isQuickSpell = 0;      // "/quickspell": the right button casts the F9 skill
  int32_t m_isQuickSpell2 = 0;     // "/quickspell2": the wheel casts the F7 and F8 skills
  int32_t m_isTradeRefused = 0;    // "/notrade": trade and friend requests refused
  int32_t onHoUserAI = 0;          // "/hoai": the homunculus runs the user's AI script
  int32_t onMerUserAI = 0;         // "/merai": the mercenary runs the user's AI script
  int32_t m_isStateInfoOn = 0;     // "/stateinfo": status icons describe themselves
  int32_t m_isMonsterHpShown = 0;  // "/monsterhp": the HP of attacked monsters
  int32_t m_isCashShopShown = 1;   // "/cashshop": the cash-shop button
  int32_t m_isGoldPcShown = 1;     // "/goldpc": the premium PC-room mileage window
  int32_t m_isRouletteShown = 1;   // "/roulette": the roulette opener
  int32_t m_isQuakeOn = 1;         // "/quake": the screen shakes
  int32_t m_isMinimapShown = 1;    // "/minimap": the minimap button
  int32_t m_isMinEffect2 = 0;      // "/mineffect": the second copy of the simplified effects
  int32_t m_isSoulOrbShown = 1;    // "/mable": soul orbs
  // Two byte switches side by side: a store into one must leave the other as it was.
  uint8_t m_nameDisplayStyle = 0;    // "/showname"
  uint8_t m_isRandomLoadingOff = 0;  // "/loading", kept inverted: 1 is off
  uint8_t m_isEmblemShown = 1;       // "/emblem": guild emblems over players
  // Values the commands read: the player's equipment is open to others ("/eqopen" asks for the
  // other state), and calls are refused ("/call").
  int32_t m_isEquipOpen = 0;
  int32_t m_isCallRefused = 0;

  void Reset() { *this = ChatSwitchState(); }
};
