#pragma once
// The client context: what outlives a mode switch (options, display settings, text tables, the
// player's lists).
//
// Minimal form: the display options at their defaults, the runtime-state and option calls empty.
#include <cstdint>
#include <map>
#include <string>

// Display settings of the option file.
extern int32_t g_isFullScreenMode;
extern int32_t g_screenWidth;
extern int32_t g_screenHeight;
extern int32_t g_oldScreenWidth;   // the client size the saved window position belongs to
extern int32_t g_oldScreenHeight;
extern int32_t g_bitPerPixel;
extern int32_t g_trilinearFilter;
// The main window's client size.
extern int32_t g_clientWidth;
extern int32_t g_clientHeight;

class CClientContext {
 public:
  void InitRuntimeState() {}
  bool Init();
  void SaveOptions() {}
  bool LoadMapInfoTable() { return true; }

  // The integer option of that name, or the default.
  int GetOptionValue(const std::string& name, int defaultValue) const;
  void SetOptionValue(const std::string& name, int value) { m_options[name] = value; }

  // Sends the pending shortcut notice (entry 2 of the hot-key state) and clears it.
  void SendPendingShortcutPacket();
  void SetHotKeyState(int entry, int value) { m_hotKeyState[entry] = value; }
  int GetHotKeyState(int entry) const;

  static std::string UnderscoreToBlank(const std::string& text);

  uint8_t m_bLockMouse = 0;  // keep the mouse inside the window (the cursor-clip option)

 private:
  std::map<std::string, int> m_options;
  std::map<int, int> m_hotKeyState;
};

CClientContext* InstanceCClientContext();
