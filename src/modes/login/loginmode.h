#pragma once
// The login mode: account login, server and character selection, up to the first map.
//
// Its windows and states are not built yet: it shows the empty login scene (fade-in, cursor) at
// the frame rate until the window is closed or another mode is requested.
#include "core/shell/mode.h"

class CLoginMode : public CMode {
 public:
  // Texts of the login screens are drawn without charset prefixes; the option comes back after.
  CLoginMode();
  ~CLoginMode() override;
  int RunLoop() override;
  void Initialize(const char* sceneName) override;
  // Frees every resource that nobody holds.
  void Shutdown() override;
  void UpdateFrame() override;
  int64_t FrameCount() const { return m_frames; }

 private:
  int64_t m_frames = 0;
  bool m_savedCharsetPrefixOption = false;
};

// The running mode when it is the login mode, else null.
CLoginMode* GetLoginMode();
