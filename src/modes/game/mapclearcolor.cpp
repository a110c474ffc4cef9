#include "modes/game/mapclearcolor.h"

#include <initializer_list>

#include "modes/game/gamemodeapi.h"

namespace {

struct ColorRow {
  std::initializer_list<const char*> raw;   // the scene name as given
  std::initializer_list<const char*> base;  // the scene name without its instance number
  uint32_t color;
};

// The first row that names the map decides; a map that none names is cleared to 0.
const ColorRow kSkyRows[] = {
    {{"yuno.rsw",       "valkyrie.rsw",   "kwc01.rsw",      "himinn.rsw",     "airplane.rsw",   "airplane_01.rsw",
      "sch_gld.rsw",    "bat_fild02.rsw", "que_qsch01.rsw", "que_qsch02.rsw", "que_qsch03.rsw", "que_qsch04.rsw",
      "que_qsch05.rsw", "gld2_ald.rsw",   "que_qaru01.rsw", "que_qaru02.rsw", "que_qaru03.rsw", "que_qaru04.rsw",
      "que_qaru05.rsw", "bat_b01.rsw",    "bat_b02.rsw",    "bat_b03.rsw",    "bat_b04.rsw",    "bat_b05.rsw",
      "2009kwc_03.rsw", "2009kwc_07.rsw"},
     {"air_evt.rsw"},
     0xFF99CCFF},
    {{"gonryun.rsw", "gon_dun02.rsw", "ra_temsky.rsw", "que_temsky.rsw", "sky1.rsw", "defence02.rsw"}, {}, 0xFF6699CC},
    {{"thana_boss.rsw"}, {}, 0xFFE0D5C2},
    {{"bif_dun01.rsw"}, {}, 0xFF290086},
    {{"bif_fild01.rsw"}, {}, 0xFF0F3A93},
    {{"ecl_fild01.rsw", "dali.rsw", "dali02.rsw"}, {}, 0xFF061523},
    {{"bif_fild02.rsw"}, {}, 0xFF13003B},
};

// Instance copies named by the part after their three-character number.
struct InstanceRow {
  const char* part;
  uint32_t color;
};
const InstanceRow kInstanceRows[] = {{"5@tower", 0xFF330033}, {"1@mist", 0xFF290086}};

struct SingleRow {
  const char* raw;
  uint32_t color;
};
const SingleRow kLateRows[] = {{"t_crack.rsw", 0xFF172A48}};

bool Names(std::initializer_list<const char*> names, const std::string& name) {
  for (const char* n : names) {
    if (name == n) return true;
  }
  return false;
}

}  // namespace

uint32_t GetMapClearColor(const std::string& mapName) {
  const std::string base = GetBaseMapName(mapName);
  uint32_t color = 0;
  for (const ColorRow& row : kSkyRows) {
    if (Names(row.raw, mapName) || Names(row.base, base)) {
      color = row.color;
      break;
    }
  }
  for (const InstanceRow& row : kInstanceRows) {
    const std::string part = row.part;
    if (mapName.size() >= 3 + part.size() && mapName.compare(3, part.size(), part) == 0) return row.color;
  }
  for (const SingleRow& row : kLateRows) {
    if (mapName == row.raw) color = row.color;
  }
  return color;
}
