#pragma once
// The window manager: every top-level window, input routing, focus and the saved layout.
//
// Only the top-level window list and the windows opened by id exist yet; input routing is missing,
// so every routing call reports that it took nothing.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "core/hooks/managermessages.h"
#include "platform/wintypes.h"

class UIWindow;
class CBitmapRes;

// The letter-key shortcut mode: on, and suspended while a text field is typed into.
struct LetterShortcutModeFlags {
  bool on = false;
  bool suspended = false;
};
extern LetterShortcutModeFlags LetterShortcutMode;

class UIWindowMgr {
 public:
  void SetScreenSize(int width, int height);
  bool LoadRectInfo() { return true; }
  bool SaveRectInfo() { return true; }
  void ReleaseHeldObject() {}
  void RemoveAllWindows();

  // Manager messages (core/hooks/managermessages.h): a chat line, the cursor's kind and frame.
  int OnManagerMessage(int message, intptr_t value, intptr_t a1, intptr_t a2, intptr_t a3);

  void AddWindow(UIWindow* window);
  void BringToFront(UIWindow* window);
  void PostDeleteWindow(UIWindow* window);
  // Deletes the windows queued for deletion (start of the next input step).
  void DeletePendingWindows();

  UIWindow* CreateWindowById(int id);
  void CloseWindowById(int id);
  UIWindow* FindWindowById(int id);

  void DrawBitmapAt(int x, int y, CBitmapRes* bitmap) { (void)x, (void)y, (void)bitmap; }
  void* FindWebBrowser(HWND window) {
    (void)window;
    return nullptr;
  }
  UIWindow* GetFocus() { return nullptr; }
  bool GetShortcutSlotOfKey(WPARAM virtualKey, LPARAM keyData) {
    (void)virtualKey, (void)keyData;
    return false;
  }
  bool IsChatEditFocused() { return false; }
  void CommitChatEdit() {}
  bool OnKeyDown(WPARAM virtualKey, LPARAM keyData, bool firstPress);

  // The text that the chat input line shows next (a copy; null empties it).
  void SetChatInputText(const char* text) { m_chatInputText = text ? text : ""; }
  const std::string& GetChatInputText() const { return m_chatInputText; }

  // 1 while keys pass on to the language object's text input (OnKeyDown sets it).
  int m_keyPassFlag = 1;

  int ScreenWidth() const { return m_screenWidth; }
  int ScreenHeight() const { return m_screenHeight; }
  const std::vector<UIWindow*>& Windows() const { return m_windows; }
  int LastCursorKind() const { return m_cursorKind; }
  int LastCursorFrame() const { return m_cursorFrame; }
  const std::vector<std::string>& ChatLines() const { return m_chatLines; }
  const std::vector<uint32_t>& ChatLineColors() const { return m_chatLineColors; }

 private:
  int m_screenWidth = 0;
  int m_screenHeight = 0;
  int m_cursorKind = 0;
  int m_cursorFrame = 0;
  std::vector<UIWindow*> m_windows;
  std::vector<UIWindow*> m_pendingDelete;
  std::map<int, UIWindow*> m_byId;
  std::vector<std::string> m_chatLines;
  std::vector<uint32_t> m_chatLineColors;  // 0x00BBGGRR, parallel to the lines
  std::string m_chatInputText;
};

UIWindowMgr* InstanceUIWindowMgr();
