#pragma once
// What the window manager asks of the second-password keypad windows (199 and 200) after every
// show: the keypad set up with the client context's keypad value, and the window's mode (0 to enter
// the password, 1 to change it). The keypad window classes implement it.
#include <cstdint>

class IKeypadWindow {
 public:
  static constexpr int32_t kModeInput = 0;
  static constexpr int32_t kModeEdit = 1;
  virtual ~IKeypadWindow() = default;
  virtual void Setup(int32_t keypadValue) = 0;
  virtual void SetMode(int32_t mode) = 0;
};
