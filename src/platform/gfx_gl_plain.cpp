#include "platform/gfx_gl_plain.h"

#include <SDL.h>

#include "platform/sdl_subsystems.h"

namespace plat::gl {

bool PlainWindow::Open(uint32_t width, uint32_t height, std::string& why) {
  Close();
  if (!StartSdlSubsystem(SDL_INIT_VIDEO)) {
    why = std::string("no video: ") + SDL_GetError();
    return false;
  }
  m_sdlStarted = true;
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);  // as the device's render area
  m_window = SDL_CreateWindow("plain OpenGL", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, static_cast<int>(width),
                              static_cast<int>(height), SDL_WINDOW_OPENGL | SDL_WINDOW_SHOWN);
  if (!m_window) {
    why = std::string("no window: ") + SDL_GetError();
    Close();
    return false;
  }
  m_context = SDL_GL_CreateContext(m_window);
  if (!m_context || !m_gl.Load()) {
    why = std::string("no OpenGL 3.3 core context: ") + SDL_GetError();
    Close();
    return false;
  }
  SDL_GL_SetSwapInterval(0);
  const auto* renderer = reinterpret_cast<const char*>(m_gl.glGetString(GL_RENDERER));
  m_renderer = renderer ? renderer : "?";
  m_parts.Attach(m_window, m_renderer.c_str());
  return true;
}

void PlainWindow::Close() {
  m_parts.Detach();
  if (m_context) SDL_GL_DeleteContext(static_cast<SDL_GLContext>(m_context));
  m_context = nullptr;
  if (m_window) SDL_DestroyWindow(m_window);
  m_window = nullptr;
  if (m_sdlStarted) StopSdlSubsystem(SDL_INIT_VIDEO);
  m_sdlStarted = false;
}

void PlainWindow::Swap() {
  if (m_window) SDL_GL_SwapWindow(m_window);
}

}  // namespace plat::gl
