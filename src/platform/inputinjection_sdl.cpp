#include <SDL.h>

#include <cstring>

#include "platform/inputinjection.h"

namespace plat {

bool InjectTextEditing(const std::string& utf8, int cursor) {
  if (!SDL_WasInit(SDL_INIT_EVENTS)) return false;
  SDL_Event e;
  SDL_zero(e);
  e.type = SDL_TEXTEDITING;
  e.edit.timestamp = SDL_GetTicks();
  SDL_strlcpy(e.edit.text, utf8.c_str(), sizeof(e.edit.text));
  e.edit.start = cursor;
  e.edit.length = 0;
  return SDL_PushEvent(&e) == 1;
}

bool InjectTextInput(const std::string& utf8) {
  if (!SDL_WasInit(SDL_INIT_EVENTS)) return false;
  SDL_Event e;
  SDL_zero(e);
  e.type = SDL_TEXTINPUT;
  e.text.timestamp = SDL_GetTicks();
  SDL_strlcpy(e.text.text, utf8.c_str(), sizeof(e.text.text));
  return SDL_PushEvent(&e) == 1;
}

}  // namespace plat
