#include "platform/gl_subpresent.h"

#include <SDL.h>

#include <cstring>
#include <initializer_list>

namespace plat::gl {

namespace {

// The GLX entry points, named without the X11 headers (their macros would reach every file of a
// unity build): a display is a pointer, a drawable an XID.
using GetCurrentDisplayFunction = void* (*)();
using GetCurrentDrawableFunction = unsigned long (*)();
using QueryExtensionsStringFunction = const char* (*)(void* display, int screen);

bool HasWord(const char* list, const char* word) {
  const size_t length = std::strlen(word);
  for (const char* at = list; (at = std::strstr(at, word)) != nullptr; at += length) {
    const bool starts = at == list || at[-1] == ' ';
    const bool ends = at[length] == ' ' || at[length] == '\0';
    if (starts && ends) return true;
  }
  return false;
}

}  // namespace

bool IsSoftwareRenderer(const char* rendererName) {
  if (!rendererName) return false;
  for (const char* name : {"llvmpipe", "softpipe", "swrast"}) {
    if (std::strstr(rendererName, name)) return true;
  }
  return false;
}

bool SubBufferPresenter::Attach(SDL_Window* window, const char* rendererName) {
  Detach();
  const char* driver = SDL_GetCurrentVideoDriver();
  if (!window || !driver || std::strcmp(driver, "x11") != 0 || !IsSoftwareRenderer(rendererName)) return false;
  auto display = reinterpret_cast<GetCurrentDisplayFunction>(SDL_GL_GetProcAddress("glXGetCurrentDisplay"));
  auto drawable = reinterpret_cast<GetCurrentDrawableFunction>(SDL_GL_GetProcAddress("glXGetCurrentDrawable"));
  auto extensions = reinterpret_cast<QueryExtensionsStringFunction>(SDL_GL_GetProcAddress("glXQueryExtensionsString"));
  auto copy = reinterpret_cast<CopyFunction>(SDL_GL_GetProcAddress("glXCopySubBufferMESA"));
  if (!display || !drawable || !extensions || !copy) return false;
  m_display = display();
  m_drawable = drawable();
  // The screen the window is on is not known without the X11 headers; a display of one screen (the
  // common case, and every virtual display) answers for it.
  const char* list = m_display ? extensions(m_display, 0) : nullptr;
  if (!m_drawable || !list || !HasWord(list, "GLX_MESA_copy_sub_buffer")) return false;
  m_copy = copy;
  return true;
}

void SubBufferPresenter::Copy(int x, int y, int width, int height) const {
  if (m_copy && width > 0 && height > 0) m_copy(m_display, m_drawable, x, y, width, height);
}

}  // namespace plat::gl
