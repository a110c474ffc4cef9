#pragma once
// The roulette's state: the prize table the server sends (a prize per stage and slot), the stage
// and the player's three point counters, the prize and result the server names, and where the
// wheel's marker stands and when the spin began. The wheel's drawing reads it.
#include <cstdint>
#include <vector>

#include "core/syslib/singleton.h"
#include "data/itemrecord.h"

struct RoulettePrize {
  uint16_t stage = 0;
  uint16_t slot = 0;
  CItemRecord item;
};

class CRoulletteMgr : public CSingleton<CRoulletteMgr> {
 public:
  static constexpr int kPointKinds = 3;
  static constexpr int32_t kSpinSpeed = 35;
  // The marker quad's half size and its drop below the given point.
  static constexpr int32_t kMarkerHalf = 18;
  static constexpr int32_t kMarkerDrop = 17;

  // Forgets the table, counters, prize, result, marker and spin.
  void Reset();
  // One prize: stage in the low 16 bits of key, slot in the next 16, item number in the high 32.
  void AddPrize(uint64_t key, uint16_t count);
  bool HasPrizeTable() const { return !m_prizes.empty(); }
  // The prize of that item number becomes the current one; -1 (or a number not in the table)
  // clears it.
  void SelectPrize(int32_t itemNumber);
  // The prize of the current stage and that slot becomes the result.
  void SetResult(uint16_t slot, uint8_t flag1, uint8_t flag2);
  // The marker at (x, y) with the screen offset; an 800 x 600 display draws it 3 + 3 lower.
  void PlaceMarker(int32_t x, int32_t y, int32_t offsetX, int32_t offsetY);
  // Places the marker and starts the wheel at now; the window waits until the spin is shown.
  void StartSpin(int32_t x, int32_t y, int32_t offsetX, int32_t offsetY, uint32_t now);

  const std::vector<RoulettePrize>& Prizes() const { return m_prizes; }

  uint32_t m_value = 0;  // the open packet's value, the window's own
  int32_t m_stage = 0;
  uint32_t m_points[kPointKinds] = {};
  int32_t m_currentPrizeNumber = -1;
  CItemRecord m_currentPrize;
  uint16_t m_resultSlot = 0;
  uint8_t m_resultFlag1 = 0;
  uint8_t m_resultFlag2 = 0;
  CItemRecord m_resultPrize;
  bool m_markerShown = false;
  int32_t m_markerX = 0;
  int32_t m_markerY = 0;
  int32_t m_markerOffsetX = 0;
  int32_t m_markerOffsetY = 0;
  bool m_spinning = false;
  uint32_t m_spinStart = 0;
  int32_t m_spinSpeed = 0;

 private:
  std::vector<RoulettePrize> m_prizes;
};

inline CRoulletteMgr* InstanceCRoulletteMgr() { return CRoulletteMgr::GetInstance(); }
