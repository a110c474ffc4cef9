#pragma once
// Resource paths that need no context: item icons and sprites, monster files, hit sounds, the
// animated headgear's frame.
#include <cstdint>
#include <string>

#include "context/chatcommandswitch.h"

class CActFrame;
class CActRes;
class CRes;

struct ItemPaths {
  // "유저인터페이스\item\%s.bmp" of the item's resource name; the length written.
  static int32_t GetItemIconPath(const char* itemNumber, std::string& out, bool identified);
  static std::string& FormatItemIconPath(std::string& out, const char* name);
  // One static text each, valid until the next call of the same operation.
  static const char* GetItemSpritePath(const char* itemNumber, bool identified);
  static const char* GetItemActPath(const char* name);
  static const char* GetItemResourceNameByNumber(const char* itemNumber, bool identified);
  static const char* GetMonsterRmaPath(int32_t unused);
  static const char* GetRandomEnemyHitSound(int32_t kind);
  static const char* GetDragonModelPath() { return "\xC4\xB3\xB8\xAF\xC5\xCD\\mdragon.w3d"; }  // 캐릭터\mdragon.w3d
  // The accessory motion of an animated headgear for the base body's motion now; null when the
  // two actions do not pair up.
  static const CActFrame* GetAnimatedAccessoryFrame(const CActRes* base, const CActRes* accessory, int32_t action,
                                                    int32_t frameIndex, uint32_t startTime, int32_t* motionOut);
  static std::string& GetRobeSprPath(std::string& out, int32_t job, int32_t sex, int32_t robe, int32_t alternate);
  static std::string& GetRobeActPath(std::string& out, int32_t job, int32_t sex, int32_t robe, int32_t alternate);
  static std::string& GetWeaponSprPath(std::string& out, int32_t job, int32_t sex, int32_t weapon, int32_t item,
                                       int32_t light);
  static std::string& GetWeaponActPath(std::string& out, int32_t job, int32_t sex, int32_t weapon, int32_t item,
                                       int32_t light);
  static std::string& GetWeaponSprPathPlain(std::string& out, int32_t job, int32_t sex, int32_t weapon, int32_t item);
  static std::string& GetWeaponActPathPlain(std::string& out, int32_t job, int32_t sex, int32_t weapon, int32_t item);
  static CRes* GetAccessorySprRes(int32_t sex, const char* name);
  static CRes* GetAccessoryActRes(int32_t sex, const char* name);
  // The sprite path builder's forwarders fill the caller's text and return it: the Spr forwarders with its mode
  // kSpritePathSpr, the Act ones with kSpritePathAct; GetFamilyPaletteSprPath hands its kind on as that mode.
  static std::string& GetAccessorySprPath(std::string& out, int32_t job, int32_t sex, int32_t head, int32_t accessory);
  static std::string& GetAccessoryActPath(std::string& out, int32_t job, int32_t sex, int32_t head, int32_t accessory);
  static std::string& GetBodySprPath(std::string& out, int32_t job, int32_t sex, int32_t costume, int32_t extra);
  static std::string& GetBodyActPath(std::string& out, int32_t job, int32_t sex, int32_t costume, int32_t extra);
  static std::string& GetFamilyPaletteSprPath(std::string& out, int32_t kind, int32_t raceJob, int32_t bodyJob,
                                              const int32_t* values, int32_t costume);
  static std::string& GetBodyPalettePath(std::string& out, int32_t job, int32_t sex, int32_t palette, int32_t costume,
                                         int32_t extra);
  static std::string& GetHeadSprPath(std::string& out, int32_t job, int32_t sex, int32_t* headStyle);
  static std::string& GetHeadActPath(std::string& out, int32_t job, int32_t sex, int32_t* headStyle);
  static std::string& GetHeadPalettePath(std::string& out, int32_t head, int32_t job, int32_t sex, int32_t palette);
  static std::string& GetImfPath(std::string& out, int32_t job, int32_t sex, int32_t head);
  static std::string& GetShieldSpritePath(std::string& out, int32_t job, int32_t sex, int32_t shield);
  static std::string& GetShieldActionPath(std::string& out, int32_t job, int32_t sex, int32_t shield);
};
