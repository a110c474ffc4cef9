#pragma once
// The roulette's state for the whole run: the prizes the server lists for every stage and slot,
// the current stage, the last spin's result and its prize, the item the server names as selected,
// the three counters it reports, and the spin: a highlight square of six screen vertices that runs
// along the stage's slots, lap after lap, slower each lap, until it stops on the won slot. The
// packets fill it, the roulette window reads it, and the window manager steps and draws it while
// that window is open.
#include <cstdint>
#include <map>
#include <utility>

#include "core/syslib/singleton.h"
#include "data/itemrecord.h"
#include "platform/gfx_types.h"

struct RoulettePrize {
  int16_t stage = 0;
  int16_t slot = 0;
  int32_t itemNumber = 0;
  uint16_t count = 0;
  CItemRecord item;
};

class CRoulletteMgr : public CSingleton<CRoulletteMgr> {
 public:
  static constexpr int kCounterKinds = 3;
  static constexpr int kVertexCount = 6;
  static constexpr int32_t kStageCount = 7;
  static constexpr int32_t kLastCell = 8;  // every stage's last slot lies in cell 8
  static constexpr int32_t kCellStep = 36;
  static constexpr int32_t kStageStep = 40;
  // The result slot's quad: its cell's x and the stage's y on the 640 x 480 board.
  static constexpr int32_t kResultLeft = 173;
  static constexpr int32_t kResultBottom = 341;
  // Spins start on the last slot of the stage.
  static constexpr int32_t kSpinStartX = 461;
  static constexpr uint32_t kFirstStepInterval = 35;
  static constexpr int32_t kFullLaps = 7;
  static constexpr uint32_t kHighlightColour = 0x44FFFFFF;
  static constexpr float kHighlightZ = 0.000001f;
  static constexpr float kHighlightRhw = 0.999999f;

  // Ordered by stage, then slot; equal keys are all kept in the order they came.
  using PrizeKey = std::pair<int16_t, int16_t>;
  using PrizeTable = std::multimap<PrizeKey, RoulettePrize>;

  CRoulletteMgr();
  ~CRoulletteMgr();
  CRoulletteMgr(const CRoulletteMgr&) = delete;
  CRoulletteMgr& operator=(const CRoulletteMgr&) = delete;

  // Keeps the instance only once it is fully built.
  static bool CreateInstance();

  // Ends the spin: zeroes the vertices, the counts, the stage and the timing; the result, the
  // selection, the counters and the table stay.
  void Reset();
  void AddPrize(int16_t stage, int16_t slot, int32_t itemNumber, uint16_t count);
  // -1 clears the selected record (the number stays); another number is selected with the first
  // prize that has it (none: the record keeps what it had).
  void SelectPrize(int32_t itemNumber);
  // The result slot and flags; the result record is the prize at (stage, slot), the last of them.
  void SetResult(uint16_t slot, bool held, bool final);
  // The highlight square around (x + ox, y + oy) on the shown vertices.
  void PlaceHighlight(int32_t x, int32_t y, int32_t ox, int32_t oy);
  // Lays the highlight on the stage's last slot and starts the laps at the clock's now.
  void StartSpin(int32_t x, int32_t y, int32_t ox, int32_t oy);
  // Queues the shown square for the frame, then steps the spin by the clock.
  void StepAndDraw();
  // The board's screen origin as the game screen centres it.
  static int32_t ScreenOffsetX();
  static int32_t ScreenOffsetY();
  static bool IsPlayableCell(int32_t stage, int32_t slot) {
    return stage >= 0 && stage < kStageCount && slot >= 0 && slot <= kLastCell - stage;
  }

  const PrizeTable& Prizes() const { return m_prizes; }
  bool HasPrizeTable() const { return !m_prizes.empty(); }
  // The record of the first prize at (stage, slot); null when the table has none.
  const CItemRecord* FindPrize(int32_t stage, int32_t slot) const;

  uint8_t m_created = 0;
  uint32_t m_openValue = 0;  // the open answer's value, as it came
  int32_t m_stepCount = 0;
  int32_t m_lapCount = 0;
  uint8_t m_spinning = 0;
  int32_t m_stage = 0;
  gfx::ScreenVertex m_shown[kVertexCount];
  gfx::ScreenVertex m_start[kVertexCount];
  gfx::ScreenVertex m_stop[kVertexCount];
  uint32_t m_lastStepTime = 0;
  uint32_t m_stepInterval = 0;
  uint32_t m_resultSlot = 0;
  int32_t m_selectedItemNumber = 0;
  int32_t m_counters[kCounterKinds] = {};
  uint8_t m_resultHeld = 0;
  uint8_t m_finalResult = 0;

 private:
  void Step(uint32_t now);
  void EndSpin();
  void ClearSpin();

  PrizeTable m_prizes;

 public:
  CItemRecord m_resultItem;
  CItemRecord m_selectedItem;
};

inline CRoulletteMgr* InstanceCRoulletteMgr() { return CRoulletteMgr::GetInstance(); }
