#pragma once
// What the world input asks of the windows that let the user choose on the map: the vending set-up
// window (41, else 174) while the stall's cell is being chosen, and the macro reporter (286) while
// it waits for a character or an area. Their window classes implement these; the input finds them
// by id and asks through these calls only.
#include <cstdint>

class IStallPlacementWindow {
 public:
  virtual ~IStallPlacementWindow() = default;
  // Waiting for the cell of the stall.
  virtual bool IsPlacing() const = 0;
  // The cell chosen before; false when none is.
  virtual bool GetPlaceCell(int32_t& x, int32_t& y) const = 0;
  // Busy: the window takes no input while the user answers the question on the cell.
  virtual void SetBusy(bool busy) = 0;
  virtual void SetPlaceCell(int32_t x, int32_t y) = 0;
  // The user said yes to the cell: the window sets the stall up there.
  virtual void ConfirmPlacement() = 0;
};

class IMacroReporterWindow {
 public:
  enum class Choice { kNone, kCharacter, kArea };
  virtual ~IMacroReporterWindow() = default;
  // Waiting for the user's choice, and what it waits for.
  virtual bool IsWaiting() const = 0;
  virtual Choice GetChoice() const = 0;
  // The half width of the square of cells an area choice covers.
  virtual int32_t GetRadius() const = 0;
  virtual void TakeActor(int32_t id) = 0;
  virtual void TakeCell(int32_t x, int32_t y) = 0;
};
