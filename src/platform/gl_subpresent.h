#pragma once
// Platform-internal: showing part of a window's picture without a buffer swap.
//
// A swap sends the whole back buffer to the window; a software rasteriser then spends most of an
// idle frame copying a picture that differs from the last one by a cursor step. Where the driver can
// copy a rectangle of the back buffer to the window instead (Mesa's GLX_MESA_copy_sub_buffer on
// X11), the back buffer is never swapped: it keeps the whole last picture, each present draws only
// what changed into it and copies only that to the window.
//
// Only for software rasterisers: a GPU's swap costs little, and its copy may wait on the GPU.
struct SDL_Window;

namespace plat::gl {

class SubBufferPresenter {
 public:
  // Looks for the copy on the window of the current context; false (and unavailable) when the
  // window system, the driver or the rasteriser (the renderer's name) is not one it can be used on.
  bool Attach(SDL_Window* window, const char* rendererName);
  void Detach() { m_copy = nullptr; }
  bool Available() const { return m_copy != nullptr; }
  // Copies the rectangle of the back buffer to the window; x, y is its lower-left corner, as
  // OpenGL counts window pixels.
  void Copy(int x, int y, int width, int height) const;

 private:
  using CopyFunction = void (*)(void* display, unsigned long drawable, int x, int y, int width, int height);
  CopyFunction m_copy = nullptr;
  void* m_display = nullptr;
  unsigned long m_drawable = 0;
};

// Whether a renderer's name is one of the software rasterisers (llvmpipe, softpipe, swrast).
bool IsSoftwareRenderer(const char* rendererName);

}  // namespace plat::gl
