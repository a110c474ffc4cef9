#pragma once
// Sign boards: pictures, sprites and small text boards standing at fixed cells of a map (above
// shops and non-player characters). The script table "SignBoardList" is read once into the
// manager; each map load builds that map's boards as scene objects of the new world, which owns
// them and drops them with the map.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/syslib/singleton.h"

class CLuaBridge;
class CWorld;
struct CVec3;

struct SignBoardEntry {
  enum Kind : int32_t { kPicture = 1, kSprite = 2, kText = 3 };
  int32_t x = 0, y = 0;
  // The script's height less 3: how far above the ground the board floats.
  int32_t height = 0;
  std::string mapName;
  int32_t kind = kPicture;
  std::string text;
  std::string image;
  std::string colour;
};

class CSignBoardMgr : public CSingleton<CSignBoardMgr> {
 public:
  // The centre of a cell of the current map, with the ground height there; false off the grid.
  using CellPlace = std::function<bool(int32_t x, int32_t y, CVec3& out)>;

  // Start-up: reads the list (no map is loaded yet, so nothing is built).
  void Reload();
  // Appends the boards of the script table: entry 1 holds the defaults, the boards follow.
  void ReadList(CLuaBridge* bridge);
  // Builds the boards of the map (its scene name; what follows its first ".rsw" is left out) in
  // the world, in list order; answers how many were built. An empty name builds none.
  int BuildForMap(const std::string& sceneName, CWorld& world, const CellPlace& place) const;

  const std::vector<SignBoardEntry>& Entries() const { return m_entries; }

 private:
  std::vector<SignBoardEntry> m_entries;
};

inline CSignBoardMgr* InstanceCSignBoardMgr() { return CSignBoardMgr::GetInstance(); }

// Whether an entry's map is the scene's: the scene name cut before its first ".rsw", both compared
// without letter case.
bool IsSignBoardMap(const std::string& entryMap, const std::string& sceneName);
