#pragma once
// The sprite path builder: turns a character's appearance numbers (job, sex, head style, palette,
// costume, headgear, garment, shield and weapon) into the resource names of its sprite, action,
// palette and layer-order files, from the client context's name tables. It keeps nothing between
// calls. An empty name means there is no such layer.
//
// The mode of a builder says which file of the layer it names: kSpritePathSpr (0) the sprite sheet
// (".spr"), kSpritePathAct (1) the action file (".act"). It is the one rule of every caller: the
// client context's Spr and Act wrappers pass these constants, and the character previews
// (FuncDrawWNDChar, the character renders) reach the builders only through those wrappers.
//
// A number outside the tables it indexes names no file: a mode other than 0 and 1, a sex other
// than 0 and 1 (the head sprite alone counts every non-zero sex as male), a folded job outside the
// job tables, a head style outside 0..31 where the human head table is read directly, an
// accessory outside 0..1999, a shield class outside 0..4, a weapon outside the weapon table and a
// light kind other than 0 and 1 all give the empty name.
//
// Headgear 185 is the hair band that takes the wearer's hair style: its file is "<sex>_머리띠" and
// the style's head number in the sex's headgear folder, not a word of the headgear table.
#include <cstdint>
#include <string>

#include "core/syslib/singleton.h"

inline constexpr int32_t kSpritePathSpr = 0;
inline constexpr int32_t kSpritePathAct = 1;

class CUIResourceMgr : public CSingleton<CUIResourceMgr> {
 public:
  static const char* GetRaceFolderName(int32_t job);
  std::string& GetAccessoryPath(std::string& out, int32_t mode, int32_t job, int32_t sex, int32_t headStyle,
                                int32_t accessory) const;
  std::string& GetAccessorySpritePath(std::string& out, int32_t mode, int32_t sex, const char* word) const;
  std::string& GetBodyPalettePath(std::string& out, int32_t job, int32_t sex, int32_t palette, int32_t costume,
                                  int32_t unused) const;
  // values[0] is the sex.
  std::string& GetBodySpritePath(std::string& out, int32_t mode, int32_t raceJob, int32_t bodyJob,
                                 const int32_t* values, int32_t costume) const;
  std::string& GetBodySpritePathByRace(std::string& out, int32_t mode, int32_t job, int32_t sex, int32_t costume,
                                       int32_t unused) const;
  // A head style outside the race's styles is replaced, in the caller's variable too.
  std::string& GetHeadSpritePath(std::string& out, int32_t mode, int32_t job, int32_t sex, int32_t* headStyle) const;
  std::string& GetHeadPalettePath(std::string& out, int32_t headStyle, int32_t job, int32_t sex, int32_t palette) const;
  std::string& GetImfPath(std::string& out, int32_t job, int32_t sex, int32_t unused) const;
  std::string& GetRobePath(std::string& out, int32_t mode, int32_t job, int32_t sex, int32_t robe,
                           int32_t alternate) const;
  std::string& GetShieldPath(std::string& out, int32_t mode, int32_t job, int32_t sex, int32_t shieldItem) const;
  std::string& GetWeaponPath(std::string& out, int32_t mode, int32_t job, int32_t sex, int32_t weapon,
                             int32_t weaponItem, int32_t light) const;
  std::string& GetWeaponPathPlain(std::string& out, int32_t mode, int32_t job, int32_t sex, int32_t weapon,
                                  int32_t weaponItem) const;
  // The garment's sprite word from "ReqRobSprName"; empty when the scripts cannot say.
  static std::string GetRobeSpriteName(int32_t robe);
};

inline CUIResourceMgr* InstanceCUIResourceMgr() { return CUIResourceMgr::GetInstance(); }
