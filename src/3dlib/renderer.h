#pragma once
// The frame renderer: render lists flushed once per frame.
//
// Minimal form: knows the screen size; drawing and presenting do nothing.

class CFrameRenderer {
 public:
  CFrameRenderer(int width, int height) : m_width(width), m_height(height) {}
  void Clear() {}
  bool DrawScene() { return true; }
  void DrawOverlays() {}
  void Flip(bool waitForVerticalBlank) { (void)waitForVerticalBlank; }
  int GetWidth() const { return m_width; }
  int GetHeight() const { return m_height; }

 private:
  int m_width;
  int m_height;
};

// The process's frame renderer, made by the graphics device at start-up; null before and after.
CFrameRenderer* InstanceCFrameRenderer();
void SetInstanceCFrameRenderer(CFrameRenderer* renderer);
