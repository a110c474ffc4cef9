#pragma once
// Resource paths that need no context: item icons and sprites, monster files, hit sounds, the
// animated headgear's frame.
#include <cstdint>
#include <string>

#include "context/chatcommandswitch.h"

class CActFrame;
class CActRes;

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
};
