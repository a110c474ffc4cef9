#pragma once
// The state the PIN keypads share: three PIN buffers (wiped when the window goes and never written
// anywhere else), the stage, and the rows where the marks go.
#include <array>
#include <cstdint>

#include "ui/uiframewnd.h"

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
