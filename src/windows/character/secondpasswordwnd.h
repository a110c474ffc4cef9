#pragma once
// The character PIN keypad that enters the PIN or changes it (window 199); the one that sets a
// first PIN (window 200) is its kind. Ten digit buttons stand in an arrangement made from the
// server's seed; a pressed digit goes into the PIN buffer as the index of the slot where its button
// was first placed, never as the digit, and only those indices leave the client, in the PIN
// packets. The buffers are wiped when the window goes and are never written anywhere else.
#include <array>
#include <cstdint>
#include <vector>

#include "ui/keypadwindow.h"
#include "ui/windowids.h"
#include "windows/character/storepasswordinputwnd.h"

class UIBitmapButton;
class UIStaticText;
class UIWindows;
struct WindowLayout;

class UISecondPasswordInputWnd : public UIStorePasswordInputWnd, public IKeypadWindow {
 public:
  static constexpr int kWindowId = kWindowIdSecondPasswordInput;
  static constexpr int kWidth = 540;
  static constexpr int kHeight = 365;
  static constexpr int32_t kRequiredLength = 4;
  // Commands.
  static constexpr int32_t kCmdChange = 275;
  static constexpr int32_t kCmdFirstDigit = 276;
  static constexpr int32_t kCmdReset = 286;
  static constexpr int32_t kCmdConfirmAlias = 287;
  static constexpr int32_t kCmdUnused = 402;
  static constexpr int32_t kCmdNext = 201;
  // Message-table texts.
  static constexpr int kMsgTitle = 1899;
  static constexpr int kMsgTooFewDigits = 1887;
  static constexpr int kMsgPinsDiffer = 1016;
  static constexpr int kMsgCancelQuestion = 17;
  static constexpr int kMsgFirstLine = 1905;
  static constexpr int kMsgFirstLineInput = 2566;
  static constexpr int kMsgSecondLine = 1906;
  // The ten slots of the digit buttons.
  static constexpr int kSlotX[10] = {219, 279, 339, 219, 279, 339, 219, 279, 339, 219};
  static constexpr int kSlotY[10] = {78, 78, 78, 138, 138, 138, 198, 198, 198, 258};

  ~UISecondPasswordInputWnd() override;
  void OnCreate(int, int) override {}
  void OnDraw() override;
  int64_t HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) override;

  // The buttons and the encoding arrangement from the seed.
  void Setup(int32_t seed) override;
  void SetMode(int32_t kind) override;
  // The slot of a digit in the encoding arrangement, -1 when none holds it.
  int GetDigitSlot(int digit) const;
  // Moves the digit buttons to an arrangement from the clock (the encoding stays).
  void ShuffleButtons();
  void DisableAllButtons();
  // The children of the last set-up go before a new one makes its own.
  void RemoveSetupChildren();
  const std::array<uint8_t, 10>& GetEncoding() const { return m_encoding; }
  UIBitmapButton* GetDigitButton(int slot) const { return m_digitButtons[static_cast<size_t>(slot)]; }
  UIBitmapButton* GetCommandButton(int32_t id) const;

  // The window manager's steps of both keypads: placed at random in the screen's lower right part,
  // and set up with the server's seed in the id's mode at every show.
  static void PlaceKeypad(UIWindows& mgr, int id, UIWindow& window, WindowLayout& layout);
  static void SetUpKeypad(UIWindows& mgr, int id, UIWindow& window);

 protected:
  // The packets of the kind: stage 0's confirm and the agreeing new PINs'.
  virtual void SendEnterPin();
  virtual void SendNewPin();
  // Window 200 moves on from stage 1 without looking at the buffer.
  virtual bool ChecksCurrentPin() const { return true; }
  std::vector<uint8_t> PinPacket(uint16_t id, std::initializer_list<int> buffers) const;
  // Sends the PIN packet of the buffers, then wipes the packet and every buffer: no PIN stays in
  // memory after it left.
  void SendPinPacket(uint16_t id, std::initializer_list<int> buffers);

 private:
  void Confirm();
  void PressDigit(int digit);
  void Reset();
  void Cancel();
  void ShowConfirm(bool confirm);
  void ClearRowBox(int row);
  void TooFew(int32_t stage, bool all);

  int32_t m_requiredLength = kRequiredLength;
  std::array<uint8_t, 10> m_encoding{};
  int32_t m_kind = 0;
  std::array<UIBitmapButton*, 10> m_digitButtons{};
  UIBitmapButton* m_resetButton = nullptr;
  std::array<UIBitmapButton*, 5> m_commandButtons{};
  UIStaticText* m_firstLine = nullptr;
  UIStaticText* m_secondLine = nullptr;
};
