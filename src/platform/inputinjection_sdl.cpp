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

bool InjectKey(const std::string& keyName, bool down) {
  if (!SDL_WasInit(SDL_INIT_EVENTS)) return false;
  const SDL_Scancode scancode = SDL_GetScancodeFromName(keyName.c_str());
  if (scancode == SDL_SCANCODE_UNKNOWN) return false;
  SDL_Event e;
  SDL_zero(e);
  e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
  e.key.timestamp = SDL_GetTicks();
  e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
  e.key.keysym.scancode = scancode;
  e.key.keysym.sym = SDL_GetKeyFromScancode(scancode);
  return SDL_PushEvent(&e) == 1;
}

bool InjectFocusChange(bool gained) {
  if (!SDL_WasInit(SDL_INIT_EVENTS)) return false;
  SDL_Event e;
  SDL_zero(e);
  e.type = SDL_WINDOWEVENT;
  e.window.timestamp = SDL_GetTicks();
  e.window.event = gained ? SDL_WINDOWEVENT_FOCUS_GAINED : SDL_WINDOWEVENT_FOCUS_LOST;
  return SDL_PushEvent(&e) == 1;
}

bool InjectMouseButton(int button, bool down, int x, int y) {
  if (!SDL_WasInit(SDL_INIT_EVENTS)) return false;
  static const Uint8 kButtons[] = {0, SDL_BUTTON_LEFT, SDL_BUTTON_RIGHT, SDL_BUTTON_MIDDLE};
  if (button < 1 || button > 3) return false;
  SDL_Event e;
  SDL_zero(e);
  e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
  e.button.timestamp = SDL_GetTicks();
  e.button.button = kButtons[button];
  e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
  e.button.clicks = 1;
  e.button.x = x;
  e.button.y = y;
  return SDL_PushEvent(&e) == 1;
}

}  // namespace plat
