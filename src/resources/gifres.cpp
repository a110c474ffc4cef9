#include "resources/gifres.h"

#include <cstring>
#include <new>

#include "platform/clock.h"

bool CGifRes::DecodeImage(const char* name, const uint8_t* data, uint32_t size, bool only24x24) {
  if (data && size >= 3 && std::memcmp(data, "GIF", 3) == 0) return DecodeGif(data, size, only24x24);
  return CBitmapRes::DecodeImage(name, data, size, only24x24);
}

void CGifRes::Reset() {
  m_frames.clear();
  m_data = nullptr;
  m_loopCount = 0;
  m_currentFrame = 0;
  m_animated = 0;
  m_changed = 0;
  CBitmapRes::Reset();
  m_isAlpha = 0;
}

void CGifRes::UpdateAnimation() {
  if (m_frames.size() < 2 || m_currentFrame >= m_frames.size()) {
    m_changed = 0;
    return;
  }
  uint32_t now = timeGetTime();
  if (now - m_lastSwitchTime < uint32_t{m_frames[m_currentFrame].delay} * 10) {
    m_changed = 0;
    return;
  }
  m_lastSwitchTime = now;
  m_currentFrame = static_cast<uint16_t>((m_currentFrame + 1) % m_frames.size());
  m_data = m_frames[m_currentFrame].canvas.get();
  m_changed = 1;
}

void CGifRes::MakeBlank(int width, int height) {
  Reset();
  if (width <= 0 || height <= 0) return;
  size_t count = static_cast<size_t>(width) * height;
  Frame frame;
  frame.canvas.reset(new (std::nothrow) uint32_t[count]);
  if (!frame.canvas) return;
  std::memset(frame.canvas.get(), 0xFF, count * sizeof(uint32_t));
  m_width = width;
  m_height = height;
  m_data = frame.canvas.get();
  m_frames.push_back(std::move(frame));
}
