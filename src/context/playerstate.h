#pragma once
// The player as the context keeps it: the account, the scrambled character name, the appearance the
// job and path queries read, and the values the status packets and the defaults give.
#include <cstdint>
#include <string>
#include <string_view>

#include "context/achievementprogress.h"

struct PlayerState {
  // Player block.
  uint32_t m_accountId = 0;  // the logged-in account, 0 before login
  // The player character's name (CP949), kept scrambled in its 64 bytes (zero-padded; a name of
  // 64 bytes has no terminator). The getter answers a copy of the plain text.
  static constexpr size_t kCharacterNameBytes = 64;
  void SetCharacterName(std::string_view name);
  std::string GetCharacterName() const;
  // Whether the name is the character's, compared in place (every chat line asks).
  bool IsCharacterName(std::string_view name) const;
  uint8_t m_characterName[kCharacterNameBytes] = {};
  int32_t m_identityValue = 0;
  uint32_t m_snapValue1010 = 0;      // the player's id as the status packet carries it
  int32_t m_characterListCount = 0;  // entries of the character list last received
  int32_t m_charSlotNum = 0;         // the chosen character's slot
  std::string m_selectedServerName;  // the server chosen at login
  // Player values that the defaults give.
  float m_snapValue1013 = 0.0f;
  int32_t m_maxHp = 0;
  int32_t m_hp = 0;
  int32_t m_money = 0;
  int32_t m_baseLevel = 0;
  int32_t m_statusVar55 = 0;
  int32_t m_statusVar4 = 0;  // the conduct value
  int64_t m_expValues[4] = {};
  int32_t m_statusPointCosts[6] = {};
  int32_t m_statusValues[15] = {};
  int32_t m_ammoInventoryIndex = 0;
  uint8_t m_playerFlagA = 0;
  int32_t m_playerIdA = 0;
  int32_t m_playerIdB = 0;
  uint8_t m_playerFlagB = 0;
  int32_t m_playerValues[8] = {};
  int16_t m_vitalsWord = 0;  // the 16-bit value just before the vitality values
  int32_t GetSex();
  void SetSex(int32_t sex) { m_sexMaster = m_sexCopy = sex & 1; }
  std::string m_currentMapName;  // without ".rsw"
  // The player's sex (0 female, 1 male) is kept twice; GetSex brings the copy in line first.
  int32_t m_job = 0;
  int32_t m_sexMaster = 0;
  int32_t m_sexCopy = 0;
  int32_t m_headStyle = 0;
  int32_t m_bodyPalette = 0;
  int32_t m_headPalette = 0;
  int32_t m_robe = 0;
  uint32_t m_optionWord = 0;
  int32_t m_snapValue1099 = 0;  // 1 once skill 336 joined the player's skills

  void SetAmmoIndex(int32_t index);
  // The player's job (a sprite job stands for its base job), sex, name and a value that comes
  // with them.
  void SetPlayerIdentity(int32_t job, int32_t sex, std::string_view name, int32_t value);
  int32_t MakePetTalkCode(int32_t a, int32_t b, int32_t c);
  // Shows an administrator's extra; the server decides what the account may do.
  bool IsJobSevenWithFlag(int32_t value) const;
  int32_t GetPlayerDisplayJob() const;

  void Reset() { *this = PlayerState(); }
};

// The context's own, null before the context is made (contextaccess.cpp); for code that needs no
// more of the context.
PlayerState* ContextPlayer();
