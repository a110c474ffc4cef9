#pragma once
// What the map-entry packets keep for the whole run: the temporary marks of the mini
// map (0x09C1). The mini map draws each as a red mark and counts its updates down; a map change
// does not clear them.
#include <cstdint>
#include <map>

struct TempMapMark {
  int32_t updatesLeft = 0;
  int32_t x = 0;
  int32_t y = 0;
};

struct TempMapMarkStateData {
  // A new or moved mark lasts this many mini-map updates.
  static constexpr int32_t kUpdates = 120;
  std::map<uint32_t, TempMapMark> marks;

  void Reset() { *this = TempMapMarkStateData(); }
};
extern TempMapMarkStateData TempMapMarkState;
