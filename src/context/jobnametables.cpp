// The Korean job sprite-name tables: the words that turn a job, a sex, a hair style, a weapon or
// shield class or a headgear number into the parts of its sprite paths. Built once at start-up,
// after the data scripts, which name the headgear and weapon words.
#include "context/clientcontext.h"
#include "context/jobspritenamerows.h"

namespace {

constexpr const char* kNoviceName = "\xC3\xCA\xBA\xB8\xC0\xDA";                               // 초보자
constexpr const char* kNoviceFolders = "\xC3\xCA\xBA\xB8\xC0\xDA\\\xC3\xCA\xBA\xB8\xC0\xDA";  // 초보자\초보자
constexpr const char* kChickHatName = "_\xBA\xB4\xBE\xC6\xB8\xAE\xB8\xF0\xC0\xDA";            // _병아리모자
constexpr const char* kFemale = "\xBF\xA9";                                                   // 여
constexpr const char* kMale = "\xB3\xB2";                                                     // 남

constexpr int kHeadStyleCount = 32;
constexpr int kSecondRaceHeadCount = 11;
constexpr int kWeaponNameCount = 105;

constexpr const char* kNumberTexts[] = {"0",  "1",  "2",  "3",  "4",  "5",  "6",  "7",  "8",  "9",  "10",
                                        "11", "12", "13", "14", "15", "16", "17", "18", "19", "20", "21",
                                        "22", "23", "24", "25", "26", "27", "28", "29", "30", "31"};
// The head sprite numbers of hair styles 0 to 12; styles from 13 on are numbered as they stand.
constexpr int kMaleHeadNumbers[] = {2, 2, 1, 7, 5, 4, 3, 6, 8, 9, 10, 12, 11};
constexpr int kFemaleHeadNumbers[] = {2, 2, 4, 7, 1, 5, 3, 6, 12, 10, 9, 11, 8};

void SetRows(std::vector<const char*>& table, std::span<const JobNameRow> rows) {
  for (const JobNameRow& row : rows) {
    if (row.id >= 0 && static_cast<size_t>(row.id) < table.size()) table[static_cast<size_t>(row.id)] = row.text;
  }
}

template <size_t N>
std::vector<const char*> HeadNumbers(const int (&firstStyles)[N]) {
  std::vector<const char*> table(kHeadStyleCount);
  for (int style = 0; style < kHeadStyleCount; ++style) {
    table[static_cast<size_t>(style)] = kNumberTexts[style < static_cast<int>(N) ? firstStyles[style] : style];
  }
  return table;
}

std::vector<const char*> SecondRaceHeads() {
  std::vector<const char*> table(kSecondRaceHeadCount);
  table[0] = kNumberTexts[1];
  for (int style = 1; style < kSecondRaceHeadCount; ++style) table[static_cast<size_t>(style)] = kNumberTexts[style];
  return table;
}

}  // namespace

void CClientContext::LoadJobNamesKorean() {
  m_spriteNameTexts.Clear();
  m_bodySpriteNames.assign(kJobSlotCount, kNoviceName);
  SetRows(m_bodySpriteNames, kBodySpriteRows);
  m_jobTextTable.assign(kJobSlotCount, kNoviceName);
  SetRows(m_jobTextTable, kJobTextRows);
  m_sexFolderNames = {kFemale, kMale};
  m_maleHeadNumbers = HeadNumbers(kMaleHeadNumbers);
  m_femaleHeadNumbers = HeadNumbers(kFemaleHeadNumbers);
  m_sexLetters = {"f", ""};
  m_weaponJobFolders.assign(kJobSlotCount, kNoviceFolders);
  SetRows(m_weaponJobFolders, kWeaponJobFolderRows);

  // The scripts' words are copied: a text of the Lua state may be collected once the next call runs.
  m_weaponNames.assign(kWeaponNameCount, "");
  for (int weapon = 0; weapon < kWeaponNameCount; ++weapon) {
    const char* name = nullptr;
    if (CallLuaFunction(m_luaBridge.get(), "ReqWeaponName", "d>s", weapon, &name) && name) {
      m_weaponNames[static_cast<size_t>(weapon)] = m_spriteNameTexts.Add(name);
    }
  }
  m_accessoryNames.assign(kAccessoryNameCount, kChickHatName);
  m_accessoryNames[0] = "";
  for (int accessory = 1; accessory < kAccessoryNameCount; ++accessory) {
    const char* name = nullptr;
    if (CallLuaFunction(m_luaBridge.get(), "ReqAccName", "d>s", accessory, &name) && name) {
      m_accessoryNames[static_cast<size_t>(accessory)] = m_spriteNameTexts.Add(name);
    }
  }

  m_bodyPaletteNames.assign(kJobSlotCount, kNoviceName);
  SetRows(m_bodyPaletteNames, kBodyPaletteRows);
  m_shieldNames = {"", "_\xB0\xA1\xB5\xE5", "_\xB9\xF6\xC5\xAC\xB7\xAF", "_\xBD\xAF\xB5\xE5",
                   "_\xB9\xCC\xB7\xAF\xBD\xAF\xB5\xE5"};  // "", _가드, _버클러, _쉴드, _미러쉴드
  m_secondRaceMaleHeads = SecondRaceHeads();
  m_secondRaceFemaleHeads = SecondRaceHeads();
  LoadJobSpriteNames();
}

void CClientContext::LoadJobSpriteNames() {
  m_jobSpriteNames.assign(kJobSpriteNameCount, kNoviceName);
  SetRows(m_jobSpriteNames, kJobSpriteRows);
}
