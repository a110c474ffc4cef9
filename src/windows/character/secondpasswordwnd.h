#pragma once
// The character PIN keypads: window 199 enters the PIN or changes it, window 200 sets a first PIN.
// Ten digit buttons stand in an arrangement made from the server's seed; a pressed digit goes into
// the PIN buffer as the index of the slot where its button was first placed, never as the digit,
// and only those indices leave the client, in the PIN packets. The buffers are wiped when the
// window goes and are never written anywhere else.
#include <array>
#include <cstdint>
#include <vector>

#include "ui/keypadwindow.h"
#include "ui/uiframewnd.h"
#include "ui/windowids.h"

class UIBitmapButton;
class UIStaticText;

// The keypad's state: three PIN buffers, the stage, the rows where the marks go.
class UIStorePasswordInputWnd : public UIFrameWnd {
 public:
  static constexpr int kBufferBytes = 9;
  UIStorePasswordInputWnd();
  ~UIStorePasswordInputWnd() override;

  // Stage 0 enters the PIN; 1 the current PIN, 2 the new one, 3 the new one again (changing).
  int32_t GetStage() const { return m_stage; }
  const char* GetBuffer(int index) const { return m_buffers[static_cast<size_t>(index)].data(); }

 protected:
  void BeginStage(int32_t stage);
  void EmptyBuffer(int index);
  void EmptyAllBuffers();
  char* StageBuffer();
  int BufferLength(int index) const;

  std::array<std::array<char, kBufferBytes>, 3> m_buffers{};
  int32_t m_digitCount = 0;
  int32_t m_markOffset = 0;
  int32_t m_stage = 0;
  int32_t m_currentRow = 0;
  int32_t m_rows[3] = {91, 130, 168};
  uint8_t m_changing = 0;
};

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

 protected:
  // The packets of the kind: stage 0's confirm and the agreeing new PINs'.
  virtual void SendEnterPin();
  virtual void SendNewPin();
  // Window 200 moves on from stage 1 without looking at the buffer.
  virtual bool ChecksCurrentPin() const { return true; }
  std::vector<uint8_t> PinPacket(uint16_t id, std::initializer_list<int> buffers) const;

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

class UISecondPasswordEditWnd : public UISecondPasswordInputWnd {
 public:
  static constexpr int kWindowId = kWindowIdSecondPasswordEdit;

 protected:
  void SendEnterPin() override;
  void SendNewPin() override;
  bool ChecksCurrentPin() const override { return false; }
};
