#pragma once
// The window manager: owns every top-level window in one list that is the drawing order (first at
// the bottom) and the reverse of the hit-test order; holds the capture, focus, modal and hovered
// windows; deletes windows only at the start of the next input step; routes the mouse each frame
// (uiwindowmgr_input.cpp), steps and draws the windows (uiwindowmgr_render.cpp) and keeps the side
// lists several windows share: the activation order of window ids, sub-chat and whisper windows,
// the rectangles used for snapping, the mini-party windows (uiwindowmgr_miniparty.cpp) and the
// hosted web browsers. Drawing notes the source position before each step for the crash report
// (NoteCrashSourcePosition, core/crash/crashstate.h).
#include <algorithm>
#include <cstdint>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/shell/messagenumbers.h"
#include "platform/wintypes.h"
#include "ui/snapmgr.h"

class UIWindow;
class CBitmapRes;
class CSurface;
class CTexture;
class CWebBrowser;
class UIMiniPartyWnd;

// The letter-key shortcut mode: on, and suspended while a text field is typed into.
struct LetterShortcutModeFlags {
  bool on = false;
  bool suspended = false;
};
extern LetterShortcutModeFlags LetterShortcutMode;

// A window rectangle of the snapping map.
struct UIWindowRect {
  int32_t x = 0;
  int32_t y = 0;
  int32_t width = 0;
  int32_t height = 0;
};

class UIWindowMgr {
 public:
  // ProcessInput's answers.
  static constexpr int kPointerOverNothing = 0;
  static constexpr int kPointerTaken = 1;
  static constexpr int kPointerClickThrough = 2;
  // The modal result that ends a modal loop when everything is removed.
  static constexpr int32_t kModalResultNo = 171;

  UIWindowMgr();
  ~UIWindowMgr();
  UIWindowMgr(const UIWindowMgr&) = delete;
  UIWindowMgr& operator=(const UIWindowMgr&) = delete;
  // Removes every window and puts every list, reference and setting back to how the manager
  // starts (a fresh process; tests).
  void Reset();
  // Manager messages (core/shell/messagenumbers.h): a chat line, the cursor's kind and frame.
  int OnManagerMessage(int message, intptr_t value, intptr_t a1, intptr_t a2, intptr_t a3);

  // Lists and lifecycle.
  // Appends (drawn on top); a window is added once.
  void AddWindow(UIWindow* window);
  // Inserts at the front (drawn below every other window): balloons and signs over characters.
  void AddTopLevelWindow(UIWindow* window);
  void BringToFront(UIWindow* window);
  // Queues a window for deletion at the next input step; it stays listed and drawn until then.
  void PostDeleteWindow(UIWindow* window);
  // The deletion step: runs the queue unless a modal window is set.
  void DeletePendingWindows();
  void DestroyTopLevelWindow(UIWindow* window);
  void RemoveAllWindows();
  void RemoveAllWindowsExceptChat();
  void RegisterWindowOnce(UIWindow* window);
  void UnregisterWindow(UIWindow* window);
  void InvalidateRegisteredWindows();
  // Drops every reference the manager holds to a window or into its subtree (capture, focus,
  // modal, hovered, last clicked root, modal owner, message box, queues, maps), before the window
  // is deleted outside the deletion step.
  void ForgetWindowSubtree(UIWindow* window);
  // The same for the window alone, as it is being destroyed.
  void ForgetDeletedWindow(UIWindow* window);

  // Activation order.
  void TouchWindowId(int32_t id);
  void ForgetWindowId(int32_t id);
  bool IsOrderExcludedId(int32_t id);
  const std::list<int32_t>& GetActivationOrder() const { return m_activationOrder; }
  int32_t m_lastTouchedId = -1;
  // The window ids of the top-level windows in list order, at most capacity of them into ids;
  // returns how many were written.
  int GetWindowIds(int32_t* ids, int capacity) const;
  std::vector<int32_t> GetWindowIds() const;

  // Sub-chat and whisper windows.
  UIWindow* OpenSubChatWindow(int index, int x, int y, int width, int height);
  void PostDeleteSubChatWindow(int index);
  const std::map<int, UIWindow*>& SubChatWindows() const { return m_subChatWindows; }
  std::map<std::string, UIWindow*> m_whisperWindows;

  // Rectangle map (kept while the client context's tracking switch is on).
  void RememberWindowRect(UIWindow* window);
  void ForgetWindowRect(UIWindow* window);
  // How far a dragged window must move to touch the screen border or a recorded window within the
  // snapping distance; 0 per axis when nothing is near. With groupFlag the anchor's group is left
  // out (it moves along), without it the anchor's own attached windows are.
  void GetSnapOffset(UIWindow* window, int& dx, int& dy, bool groupFlag);
  CSnapMgr& GetSnapMgr() { return m_snapMgr; }
  const std::map<UIWindow*, UIWindowRect>& WindowRects() const { return m_windowRects; }

  // Screen layout for windows designed for 640 x 480.
  void SetScreenSize(int width, int height);
  int ScaleX(int v) const { return v * m_screenWidth / 640; }
  int CenterX(int v) const { return v + (m_screenWidth - 640) / 2; }
  int CenterY(int v) const { return v + (m_screenHeight - 480) / 2; }
  int ScreenWidth() const { return m_screenWidth; }
  int ScreenHeight() const { return m_screenHeight; }

  // Refresh operations.
  void InvalidateAll();
  void RefreshDataWindows();
  void ClearDataRefreshFlag() { m_dataRefreshDone = false; }
  void RefreshGuildWindows();
  UIWindow* GetOpenGuildWindow();
  void RefreshClanWindow();
  void RefreshRouletteWindow();
  void MarkRouletteWindow();
  void RefreshItemWindows();
  void SetIconWindowsShown(int shown);
  void ShowIconWindows(int show);
  void SetShownById(int32_t id, int shown);
  void PressNavigationButton();

  // Mini-party windows (uiwindowmgr_miniparty.cpp).
  void LayoutMiniPartyWindows();
  void AddMiniPartyWindow(UIMiniPartyWnd* window);
  int FindFreeMiniPartySlot() const;
  void ShiftMiniPartySlots(int slot, int32_t member);
  UIMiniPartyWnd* FindMiniPartyWindowByMember(int32_t member) const;
  UIMiniPartyWnd* FindMiniPartyWindowBySlot(int slot) const;
  bool HasMiniPartyWindow(int32_t member) const { return FindMiniPartyWindowByMember(member) != nullptr; }
  void NotifyMiniPartyWindow(int32_t member, intptr_t a, intptr_t b);
  void QueueMiniPartyRemoval(int32_t member);
  void CreateMiniPartyWindows();
  void RebuildMiniPartyWindows();
  void SetMiniPartyDragWindow(UIMiniPartyWnd* window);
  void MoveMiniPartyDragWindow(int x, int y);
  bool IsMiniPartyDragActive() const;
  void CloseSpecialWindow();
  void ClearMiniPartyDragWindow();
  const std::list<UIMiniPartyWnd*>& MiniPartyWindows() const { return m_miniPartyWindows; }
  UIMiniPartyWnd* MiniPartyDragWindow() const { return m_miniPartyDrag; }
  int32_t m_miniPartyCellWidth = 151;
  int32_t m_miniPartyCellHeight = 37;

  // Mouse routing (uiwindowmgr_input.cpp).
  int ProcessInput();
  UIWindow* HitTest(int x, int y);
  void SetCapture(UIWindow* window) { m_capture = window; }
  UIWindow* GetCapture() const { return m_capture; }
  void ReleaseCapture() { m_capture = nullptr; }
  void SetLastClickedRoot(UIWindow* window);
  UIWindow* GetLastClickedRoot() const { return m_lastClickedRoot; }
  UIWindow* GetHovered() const { return m_hovered; }

  // Focus and modal windows (the keyboard and message-box parts build on these).
  void SetFocus(UIWindow* window);
  UIWindow* GetFocus() const { return m_focus; }
  // A modal window opens: the capture is released and the top-level window that held it is kept
  // as the modal owner.
  void BeginModal(UIWindow* window);
  void EndModal();
  UIWindow* GetModalWindow() const { return m_modal; }
  UIWindow* GetModalOwner() const { return m_modalOwner; }
  bool IsModalOwnerKept() const { return m_modalOwnerKept; }
  int32_t m_modalResult = 0;

  // Per-frame processing and rendering (uiwindowmgr_render.cpp).
  void OnProcess();
  void Render();

  // Hosted web browsers by window handle.
  void AddWebBrowser(HWND window, CWebBrowser* browser);
  void QueueBrowserDeletion(HWND window) { m_browserDeletes.push_back(window); }
  CWebBrowser* FindWebBrowser(HWND window);
  CWebBrowser* m_mainBrowser = nullptr;  // owned
  const std::map<HWND, CWebBrowser*>& WebBrowsers() const { return m_browsers; }

  // Windows by id (the window-creation part builds on these).
  UIWindow* CreateWindowById(int id);
  void CloseWindowById(int id);
  UIWindow* FindWindowById(int id);
  // Makes a listed window the open window of its id (null forgets the id's window).
  void SetWindowOfId(int id, UIWindow* window);

  // Services of the engine and the shell.
  bool LoadRectInfo() { return true; }
  bool SaveRectInfo() { return true; }
  // Deletes what the manager holds for drawing outside windows (the login background, the last
  // bitmap drawn); the first step of shutdown.
  void ReleaseHeldObject();
  // Draws a bitmap at a screen position (nothing for null).
  void DrawBitmapAt(int x, int y, CBitmapRes* bitmap);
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

  const std::list<UIWindow*>& Windows() const { return m_windows; }
  const std::vector<UIWindow*>& PendingDeletes() const { return m_pendingDelete; }
  int LastCursorKind() const { return m_cursorKind; }
  int LastCursorFrame() const { return m_cursorFrame; }
  // The chat lines and their colours (0x00BBGGRR) that reached the manager, until a chat window
  // shows them.
  const std::vector<std::string>& ChatLines() const { return m_chatLines; }
  const std::vector<uint32_t>& ChatLineColors() const { return m_chatLineColors; }

  // Interface state the keyboard, chat and message-box parts read.
  int32_t m_keyCode = 0;
  int32_t m_modifier = 0;
  uint8_t m_chatInputShown = 0;
  uint8_t m_escClosesChatInput = 1;
  int32_t m_lastMouseX = 0;
  int32_t m_lastMouseY = 0;
  int32_t m_chatX = 0;
  int32_t m_chatY = 0;
  int32_t m_chatHeight = 98;
  int32_t m_chatShown = 1;
  uint32_t m_minimapColor = 0xAAFFFFFF;
  int32_t m_iconWindowsShown = 1;
  int32_t m_interfaceState = 0;
  std::vector<UIWindow*> m_savedVisible;
  int32_t m_savedStateValue = 0;          // state record 25010
  UIWindow* m_messageBox = nullptr;       // the box MessageBox shows now
  std::vector<UIWindow*> m_messageBoxes;  // non-modal boxes shown at once

 private:
  // Calls fn on every top-level window of the list as it is now, first to last or last to first; a
  // window deleted by an earlier call is skipped.
  template <class Fn>
  void ForEachTopLevel(bool lastFirst, Fn&& fn) {
    // One buffer per nesting level (a modal loop runs whole frames inside a window's call).
    if (m_walkDepth == m_walkBuffers.size()) m_walkBuffers.emplace_back();
    std::vector<UIWindow*>& windows = m_walkBuffers[m_walkDepth++];
    windows.assign(m_windows.begin(), m_windows.end());
    if (lastFirst) std::reverse(windows.begin(), windows.end());
    const uint64_t deletions = m_deletions;
    for (size_t i = 0; i < windows.size(); ++i) {
      UIWindow* w = windows[i];
      if (m_deletions != deletions && std::find(m_windows.begin(), m_windows.end(), w) == m_windows.end()) continue;
      fn(w);
    }
    --m_walkDepth;
  }
  void ResetMembers();
  void ClearReferencesInto(UIWindow* window, bool subtree);
  void DestroyBrowser(CWebBrowser* browser);
  void RemoveAllBrowsers();
  void DeleteMarkedMiniPartyWindows();
  void DeleteQueuedBrowsers();
  void RouteCaptured(int x, int y, uint32_t left, int wheel);
  int RouteToPointer(int x, int y, uint32_t left, uint32_t right, int wheel);
  bool DoubleClicksIgnored() const;
  void LayoutChatWindow();

  std::list<UIWindow*> m_windows;
  std::vector<std::vector<UIWindow*>> m_walkBuffers;
  size_t m_walkDepth = 0;
  std::vector<UIWindow*> m_pendingDelete;
  std::vector<UIWindow*> m_deleting;  // the queue the deletion step works through
  std::vector<UIWindow*> m_invalidateLater;
  std::map<int, UIWindow*> m_byId;
  std::list<int32_t> m_activationOrder;
  std::map<int, UIWindow*> m_subChatWindows;
  std::map<UIWindow*, UIWindowRect> m_windowRects;
  CSnapMgr m_snapMgr;

  std::list<UIMiniPartyWnd*> m_miniPartyWindows;
  std::vector<int32_t> m_miniPartyRemovals;
  UIMiniPartyWnd* m_miniPartyDrag = nullptr;

  std::map<HWND, CWebBrowser*> m_browsers;  // owned
  std::vector<HWND> m_browserDeletes;

  // The window a routing step is calling; cleared when it is deleted, so that the step stops.
  UIWindow* m_routeTarget = nullptr;
  uint64_t m_deletions = 0;  // windows deleted so far
  UIWindow* m_capture = nullptr;
  UIWindow* m_focus = nullptr;
  UIWindow* m_modal = nullptr;
  UIWindow* m_hovered = nullptr;
  UIWindow* m_lastClickedRoot = nullptr;
  UIWindow* m_modalOwner = nullptr;
  bool m_modalOwnerKept = false;
  int32_t m_curHoverSerial = 0;
  int32_t m_prevHoverSerial = 0;
  // The window of the current serial when it is a top-level window or a direct child of one (the
  // windows a leave notice can reach), so that the notice needs no search.
  UIWindow* m_enteredWindow = nullptr;
  UIWindow* m_leaveTarget = nullptr;  // the window a leave notice goes to, while its enter runs

  int m_screenWidth = 0;
  int m_screenHeight = 0;
  bool m_dataRefreshDone = false;

  CSurface* m_loginBackground = nullptr;      // owned
  std::unique_ptr<CTexture> m_bitmapTexture;  // the last bitmap DrawBitmapAt drew
  const CBitmapRes* m_bitmapOfTexture = nullptr;

  int m_cursorKind = 0;
  int m_cursorFrame = 0;
  std::vector<std::string> m_chatLines;
  std::vector<uint32_t> m_chatLineColors;  // 0x00BBGGRR, parallel to the lines
  std::string m_chatInputText;
};

UIWindowMgr* InstanceUIWindowMgr();
