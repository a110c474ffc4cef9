#pragma once
// What the mode shell, the mouse and the error box ask of the display. The renderer implements it
// and gives it from its own file before main (3dlib/shelldisplay.cpp), so that core includes no
// renderer header; until then the display draws nothing and its sizes are 0.
#include <cstdint>

class CActRes;
class CBitmapRes;
class CSprRes;

class IShellDisplay {
 public:
  virtual ~IShellDisplay() = default;
  // The graphics device's size in pixels.
  virtual void DeviceSize(int& width, int& height) = 0;
  // The frame renderer's size; false while there is no renderer.
  virtual bool RendererSize(int& width, int& height) = 0;
  // Brings the desktop's surface to the front, so that a message box is seen.
  virtual void FlipToGdi() = 0;
  // Keeps the frame shown and puts it back (a fade draws each step over the same frame).
  virtual void SaveFrame() = 0;
  virtual void RestoreFrame() = 0;
  // Draws the queued scene and shows it at the vertical blank.
  virtual void PresentScene() = 0;
  virtual void DrawFilledRect(int x, int y, int width, int height, uint32_t argb) = 0;
  virtual void DrawText(int x, int y, const char* text, uint32_t rgb) = 0;
  virtual void DrawActFrame(int x, int y, const CActRes* act, const CSprRes* spr, int action, int motion, float scale,
                            float angle, uint32_t argb, uint32_t rendererFlags) = 0;
  // Saves the frame as a JPEG file with the logo over it.
  virtual void SaveScreenshotJpeg(const char* path, CBitmapRes* logo) = 0;
};

// The display in use (the renderer's once it gave it).
IShellDisplay& ShellDisplay();
// Sets the display (the caller keeps ownership; null: the one that draws nothing) and answers the
// one it replaces, for a test to put back.
IShellDisplay* SetShellDisplay(IShellDisplay* display);
