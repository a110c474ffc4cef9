#pragma once
// The job sprite-name tables and the job and monster names, built once at start-up. Texts point at
// program literals or at the copies the tables keep of the scripts' answers.
#include <cstdint>
#include <map>
#include <vector>

#include "context/textstore.h"

struct SpriteNameTables {
  std::vector<const char*> m_bodySpriteNames;
  std::vector<const char*> m_jobTextTable;
  std::vector<const char*> m_sexFolderNames;
  std::vector<const char*> m_maleHeadNumbers;
  std::vector<const char*> m_femaleHeadNumbers;
  std::vector<const char*> m_sexLetters;
  std::vector<const char*> m_weaponJobFolders;
  std::vector<const char*> m_weaponNames;
  std::vector<const char*> m_accessoryNames;
  std::vector<const char*> m_bodyPaletteNames;
  std::vector<const char*> m_shieldNames;
  std::vector<const char*> m_secondRaceMaleHeads;
  std::vector<const char*> m_secondRaceFemaleHeads;
  std::vector<const char*> m_jobSpriteNames;
  // By job id; the ids the scripts name are asked when first needed (JobNameAt).
  mutable std::vector<const char*> m_jobNames;
  mutable std::vector<bool> m_jobNameAsked;
  std::map<int32_t, const char*> m_jobNameMapA;
  std::map<int32_t, const char*> m_jobNameMapB;
  std::vector<const char*> m_sexLetterCaps;
  // Copies of the scripts' names.
  CTextStore m_spriteNameTexts;       // accessory and weapon names
  mutable CTextStore m_jobNameTexts;  // job and monster names

  std::string GetBodySpriteName(int32_t slot) const;
  std::string GetSexFolderName(int32_t sex) const;
  std::string GetAccessoryNameById(int32_t accessory) const;
  std::string GetShieldSuffix(int32_t shieldType) const;
  // Copies text n of the job text table; an index outside it gives the empty text.
  std::string& GetTextTableEntry(std::string& out, int32_t n) const;

  void Reset() { *this = SpriteNameTables(); }
};
