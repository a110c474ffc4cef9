// Message boxes shown as SDL dialogs.
#include <SDL.h>

#include <cstdlib>
#include <sstream>

#include "platform/codepage.h"
#include "platform/display.h"
#include "platform/msgbox.h"
#include "platform/signals.h"

namespace plat {

namespace {

class SdlMessageBox final : public IMessageBoxService {
 public:
  int Show(HWND, const std::string& text, const std::string& caption, UINT style) override {
    // Once the client was asked to close, nobody waits at a dialog: what it said goes to standard
    // error and its first button answers (scripts stopped by the request each fail with a box).
    if (TerminationPending()) return m_fallback.Show(nullptr, text, caption, style);
    std::string utf8Text = Cp949ToUtf8(text);
    std::string utf8Caption = Cp949ToUtf8(caption);
    SDL_MessageBoxButtonData buttons[3];
    int count = 0;
    switch (style & MB_TYPEMASK) {
      case MB_OKCANCEL:
        buttons[count++] = {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, IDOK, "OK"};
        buttons[count++] = {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, IDCANCEL, "Cancel"};
        break;
      case MB_YESNO:
        buttons[count++] = {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, IDYES, "Yes"};
        buttons[count++] = {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, IDNO, "No"};
        break;
      case MB_YESNOCANCEL:
        buttons[count++] = {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, IDYES, "Yes"};
        buttons[count++] = {0, IDNO, "No"};
        buttons[count++] = {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, IDCANCEL, "Cancel"};
        break;
      default:
        buttons[count++] = {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT | SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, IDOK,
                            "OK"};
        break;
    }
    Uint32 flags = SDL_MESSAGEBOX_INFORMATION;
    if ((style & 0xF0) == MB_ICONERROR) flags = SDL_MESSAGEBOX_ERROR;
    if ((style & 0xF0) == MB_ICONWARNING) flags = SDL_MESSAGEBOX_WARNING;
    SDL_MessageBoxData data{};
    data.flags = flags;
    data.window = nullptr;
    data.title = utf8Caption.c_str();
    data.message = utf8Text.c_str();
    data.numbuttons = count;
    data.buttons = buttons;
    int pressed = 0;
    if (SDL_ShowMessageBox(&data, &pressed) != 0 || pressed <= 0) {
      // The dialog could not be shown: report on standard error and take the first button.
      return m_fallback.Show(nullptr, text, caption, style);
    }
    return pressed;
  }

 private:
  ScriptedMessageBox m_fallback{true};
};

}  // namespace

std::unique_ptr<IMessageBoxService> CreateDefaultMessageBoxService() {
  const char* mode = std::getenv("KESTRUNE_MSGBOX");
  bool forceStderr = mode && std::string(mode) == "stderr";
  if (forceStderr || !HasDisplay()) {
    auto box = std::make_unique<ScriptedMessageBox>(true);
    if (const char* answers = std::getenv("KESTRUNE_MSGBOX_ANSWERS")) {
      std::stringstream ss(answers);
      std::string word;
      while (std::getline(ss, word, ',')) {
        if (int a = ParseMessageBoxAnswer(word)) box->QueueAnswer(a);
      }
    }
    return box;
  }
  return std::make_unique<SdlMessageBox>();
}

}  // namespace plat
