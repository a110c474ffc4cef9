#pragma once
// What the world input asks of the macro reporter (286) while it waits for a character or an area
// on the map (the shop set-up window's stall cell goes through its IShopSetupView). Its window class
// implements this; the input finds it by id and asks through these calls only.
#include <cstdint>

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
