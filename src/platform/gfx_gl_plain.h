#pragma once
// A bare OpenGL 3.3 core window with a 24-bit depth buffer, with no device, no journal and no game
// behind it: what the floors of the OpenGL benchmarks draw with, the simplest way a program puts
// pictures on this display. It presents the way the device does on a software rasteriser (copying
// rectangles of the back buffer to the window, GLX_MESA_copy_sub_buffer) where it can, else by
// swapping.
#include <cstdint>
#include <string>

#include "platform/gl_functions.h"
#include "platform/gl_subpresent.h"

struct SDL_Window;

namespace plat::gl {

class PlainWindow {
 public:
  PlainWindow() = default;
  ~PlainWindow() { Close(); }
  PlainWindow(const PlainWindow&) = delete;
  PlainWindow& operator=(const PlainWindow&) = delete;

  // Opens a window of the size with its context current on this thread; false with the reason.
  bool Open(uint32_t width, uint32_t height, std::string& why);
  void Close();
  const Functions& Gl() const { return m_gl; }
  std::string RendererName() const { return m_renderer; }
  // Whether rectangles of the back buffer can be shown without a swap.
  bool CopiesParts() const { return m_parts.Available(); }
  // Shows a rectangle of the back buffer (x, y its lower-left corner in window pixels, y up).
  void ShowPart(int x, int y, int width, int height) const { m_parts.Copy(x, y, width, height); }
  // Shows the whole back buffer by a swap.
  void Swap();

 private:
  SDL_Window* m_window = nullptr;
  void* m_context = nullptr;
  bool m_sdlStarted = false;
  Functions m_gl;
  SubBufferPresenter m_parts;
  std::string m_renderer;
};

}  // namespace plat::gl
