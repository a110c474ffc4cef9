#include "windows/character/storepasswordinputwnd.h"

#include <cstring>

#include "context/loginvalues.h"

UIStorePasswordInputWnd::UIStorePasswordInputWnd() {
  // A first PIN starts at the new PIN's row.
  const LoginContextValues* context = ContextLogin();
  if (context && context->secondPasswordEditMode != 0) m_stage = 2;
  m_currentRow = m_rows[m_stage >= 2 ? m_stage - 1 : 0];
}

UIStorePasswordInputWnd::~UIStorePasswordInputWnd() { EmptyAllBuffers(); }

void UIStorePasswordInputWnd::BeginStage(int32_t stage) {
  m_stage = stage;
  m_currentRow = m_rows[stage >= 2 ? stage - 1 : 0];
  m_digitCount = 0;
  m_markOffset = 0;
}

void UIStorePasswordInputWnd::EmptyBuffer(int index) {
  // Volatile, so that the wipe of a PIN is not left out as a dead store.
  volatile char* p = m_buffers[static_cast<size_t>(index)].data();
  for (int i = 0; i < kBufferBytes; ++i) p[i] = 0;
}

void UIStorePasswordInputWnd::EmptyAllBuffers() {
  for (int i = 0; i < 3; ++i) EmptyBuffer(i);
}

char* UIStorePasswordInputWnd::StageBuffer() {
  return m_buffers[static_cast<size_t>(m_stage <= 1 ? 0 : m_stage - 1)].data();
}

int UIStorePasswordInputWnd::BufferLength(int index) const {
  return static_cast<int>(strnlen(m_buffers[static_cast<size_t>(index)].data(), kBufferBytes));
}
