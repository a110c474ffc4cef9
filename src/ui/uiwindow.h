#pragma once
// The base of every window and control.
//
// Only position, size, message entry and the redraw mark exist yet; drawing, children, focus and
// the other window operations are missing.
#include <cstdint>

class UIWindow {
 public:
  virtual ~UIWindow() = default;
  virtual void Create(int width, int height) {
    m_w = width;
    m_h = height;
  }
  virtual void Move(int x, int y) {
    m_x = x;
    m_y = y;
  }
  virtual int64_t HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) {
    (void)sender, (void)message, (void)a1, (void)a2, (void)a3, (void)a4;
    return 0;
  }
  void Invalidate() { m_dirty = true; }
  bool IsDirty() const { return m_dirty; }
  int GetX() const { return m_x; }
  int GetY() const { return m_y; }
  int GetWidth() const { return m_w; }
  int GetHeight() const { return m_h; }

 private:
  int m_x = 0, m_y = 0, m_w = 0, m_h = 0;
  bool m_dirty = false;
};
