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
#include <array>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <list>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "core/shell/messagenumbers.h"
#include "platform/wintypes.h"
#include "ui/loginbackgroundlayout.h"
#include "ui/snapmgr.h"
#include "ui/uirectinfo.h"
#include "ui/uiwindows.h"
#include "ui/windowidtable.h"

class UIWindow;
class CBitmapRes;
class CSurface;
class CTexture;
class IHostedBrowser;
class UIMiniPartyBase;
struct MiniPartyEntry;
struct UIDraggedItem;

// Tags of the manager's state records in a replay.
inline constexpr uint16_t kStateTagManagerBegin = 25000;
inline constexpr uint16_t kStateTagManagerValue = 25010;
inline constexpr uint16_t kStateTagManagerEnd = 25001;
inline constexpr uint16_t kStateTagWindowsBegin = 20000;
inline constexpr uint16_t kStateTagWindowsEnd = 20001;
inline constexpr uint16_t kStateTagWindowFirst = 20100;  // + window id
inline constexpr uint16_t kStateTagWindowLast = 20449;
inline constexpr uint16_t kStateTagEmptyBegin = 26000;
inline constexpr uint16_t kStateTagEmptyEnd = 26001;

class UIWindowMgr : public UIWindows {
 public:
  // ProcessInput's answers.
  static constexpr int kPointerOverNothing = 0;
  static constexpr int kPointerTaken = 1;
  static constexpr int kPointerClickThrough = 2;

  UIWindowMgr();
  ~UIWindowMgr() override;
  UIWindowMgr(const UIWindowMgr&) = delete;
  UIWindowMgr& operator=(const UIWindowMgr&) = delete;
  // Removes every window and puts every list, reference and setting back to how the manager
  // starts (a fresh process; tests).
  void Reset();
  // Manager messages (core/shell/messagenumbers.h): a chat line, the cursor's kind and frame.
  int OnManagerMessage(int message, intptr_t value, intptr_t a1, intptr_t a2, intptr_t a3) override;

  // Lists and lifecycle.
  // Appends (drawn on top); a window is added once.
  void AddWindow(UIWindow* window) override;
  // Inserts at the front (drawn below every other window): balloons and signs over characters.
  void AddTopLevelWindow(UIWindow* window) override;
  void BringToFront(UIWindow* window) override;
  // Queues a window for deletion at the next input step; it stays listed and drawn until then.
  void PostDeleteWindow(UIWindow* window) override;
  // The deletion step: runs the queue unless a modal window is set.
  void DeletePendingWindows();
  // One window that the game loop hands to the deletion queue between frames while no modal box is
  // open; with deleteIt false the slot is only emptied then. A later call replaces the slot.
  void ScheduleWindowDeletion(UIWindow* window, bool deleteIt) {
    m_scheduledDelete = window;
    m_scheduledDeleteFlag = deleteIt;
  }
  UIWindow* ScheduledDeletion() const { return m_scheduledDelete; }
  void HandOverScheduledDeletion();
  void DestroyTopLevelWindow(UIWindow* window) override;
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
  void TouchWindowId(int32_t id) override;
  void ForgetWindowId(int32_t id);
  bool IsOrderExcludedId(int32_t id);
  const std::list<int32_t>& GetActivationOrder() const { return m_activationOrder; }
  // The window ids of the top-level windows in list order, at most capacity of them into ids;
  // returns how many were written.
  int GetWindowIds(int32_t* ids, int capacity) const;
  std::vector<int32_t> GetWindowIds() const;

  // Sub-chat and whisper windows.
  UIWindow* OpenSubChatWindow(int index, int x, int y, int width, int height);
  void PostDeleteSubChatWindow(int index);
  // After a detached window went: the open windows take the keys 0.. in their order (the list of
  // detached records is renumbered the same way); the new key of each, old key order kept.
  void RenumberSubChatWindows();
  const std::map<int, UIWindow*>& SubChatWindows() const { return m_subChatWindows; }
  std::map<std::string, UIWindow*> m_whisperWindows;

  // Rectangle map (kept while the client context's tracking switch is on).
  void RememberWindowRect(UIWindow* window) override;
  void ForgetWindowRect(UIWindow* window) override;
  // How far a dragged window must move to touch the screen border or a recorded window within the
  // snapping distance; 0 per axis when nothing is near. With groupFlag the anchor's group is left
  // out (it moves along), without it the anchor's own attached windows are.
  void GetSnapOffset(UIWindow* window, int& dx, int& dy, bool groupFlag) override;
  CSnapMgr& GetSnapMgr() override { return m_snapMgr; }
  const std::map<UIWindow*, UIWindowRect>& WindowRects() const { return m_windowRects; }

  // Screen layout for windows designed for 640 x 480.
  void SetScreenSize(int width, int height);
  int ScreenWidth() const override { return m_screenWidth; }
  int ScreenHeight() const override { return m_screenHeight; }

  // Refresh operations.
  void InvalidateAll() override;
  void RefreshDataWindows();
  void ClearDataRefreshFlag() { m_dataRefreshDone = false; }
  void RefreshGuildWindows();
  UIWindow* GetOpenGuildWindow();
  void RefreshClanWindow();
  void RefreshRouletteWindow();
  void MarkRouletteWindow();
  void RefreshItemWindows() override;
  void SetIconWindowsShown(int shown);
  void ShowIconWindows(int show);
  void SetShownById(int32_t id, int shown) override;
  void PressNavigationButton();

  // Mini-party windows (uiwindowmgr_miniparty.cpp).
  void LayoutMiniPartyWindows();
  void AddMiniPartyWindow(UIMiniPartyBase* window);
  int FindFreeMiniPartySlot() const;
  void ShiftMiniPartySlots(int slot, int32_t member);
  UIMiniPartyBase* FindMiniPartyWindowByMember(int32_t member) const;
  UIMiniPartyBase* FindMiniPartyWindowBySlot(int slot) const;
  bool HasMiniPartyWindow(int32_t member) const { return FindMiniPartyWindowByMember(member) != nullptr; }
  void NotifyMiniPartyWindow(int32_t member, intptr_t a, intptr_t b);
  // A party member's hit points to every mini-party window; each takes the values of its own
  // member.
  void NotifyKeyedWindows(int32_t member, intptr_t hp, intptr_t maxHp) override;
  void QueueMiniPartyRemoval(int32_t member);
  void CreateMiniPartyWindows();
  void RebuildMiniPartyWindows();
  void SetMiniPartyDragWindow(UIMiniPartyBase* window);
  void MoveMiniPartyDragWindow(int x, int y);
  bool IsMiniPartyDragActive() const;
  void CloseSpecialWindow();
  void ClearMiniPartyDragWindow();
  const std::list<UIMiniPartyBase*>& MiniPartyWindows() const { return m_miniPartyWindows; }
  UIMiniPartyBase* MiniPartyDragWindow() const { return m_miniPartyDrag; }
  int32_t m_miniPartyCellWidth = 151;
  int32_t m_miniPartyCellHeight = 37;

  // Mouse routing (uiwindowmgr_input.cpp).
  int ProcessInput();
  UIWindow* HitTest(int x, int y);
  void SetCapture(UIWindow* window) override { m_capture = window; }
  UIWindow* GetCapture() const override { return m_capture; }
  void ReleaseCapture() override { m_capture = nullptr; }
  // The top-level ancestor of the window (null clears it) takes the Page Up and Page Down keys; a
  // left press makes the window under the pointer the active one.
  void SetActiveTopWindow(UIWindow* window);
  UIWindow* GetActiveTopWindow() const { return m_activeTopWindow; }
  UIWindow* GetHovered() const { return m_hovered; }

  // Focus and modal windows (the keyboard and message-box parts build on these).
  void SetFocus(UIWindow* window) override;
  UIWindow* GetFocus() const override { return m_focus; }
  // The focused control redraws at the next step even if its caret and input look as they do now
  // (what it set while it was drawn is taken in at its next redraw).
  void RedrawFocusAtNextStep() override { m_focusLook = FocusLook(); }
  // A modal window opens: the capture is released and the top-level window that held it is kept
  // as the modal owner.
  void BeginModal(UIWindow* window);
  void EndModal();
  UIWindow* GetModalWindow() const override { return m_modal; }
  UIWindow* GetModalOwner() const { return m_modalOwner; }
  bool IsModalOwnerKept() const { return m_modalOwnerKept; }

  // Per-frame processing and rendering (uiwindowmgr_render.cpp).
  void OnProcess();
  void Render();

  // Hosted web browsers by window handle.
  void AddWebBrowser(HWND window, IHostedBrowser* browser);
  void QueueBrowserDeletion(HWND window) { m_browserDeletes.push_back(window); }
  IHostedBrowser* FindWebBrowser(HWND window);
  // The most browsers the map holds before an extra one is refused.
  static constexpr size_t kMaxWebBrowsers = 5;
  // The main browser, made once and registered under its handle; null when it cannot be made.
  IHostedBrowser* CreateWebBrowser(intptr_t first, intptr_t second);
  // A browser for a page that opens a new window; null (with a chat notice) while 5 are registered.
  IHostedBrowser* CreateExtraWebBrowser(intptr_t first, intptr_t second);
  bool RegisterWebBrowser(HWND window, IHostedBrowser* browser);
  IHostedBrowser* FindWebBrowserByOwner(intptr_t owner);
  void DeleteWebBrowser(HWND window);
  void QueueWebBrowserDelete(HWND window) { QueueBrowserDeletion(window); }
  IHostedBrowser* m_mainBrowser = nullptr;  // owned
  const std::map<HWND, IHostedBrowser*>& WebBrowsers() const { return m_browsers; }

  // Windows by id (uiwindowmgr_byid.cpp: creation; uiwindowmgr_close.cpp: closing and finding;
  // uiwindowmgr_lua.cpp: the windows the data scripts describe).
  UIWindow* CreateWindowById(int id) override;
  // True when a window of the id was queued for deletion; false when none was open or a modal
  // window is set.
  bool CloseWindowById(int id) override;
  UIWindow* FindWindowById(int id) override;
  // Makes a listed window the open window of its id (its kept slot and its map entry); null forgets
  // it.
  void SetWindowOfId(int id, UIWindow* window);
  UIWindow* MakeLuaWindow(int id);

  // The kept windows: one slot per id of the table (ids that share a window share a slot; ids whose
  // row keeps none have no slot: null, and setting does nothing).
  UIWindow* GetKeptWindow(int id) const override;
  void SetKept(int id, UIWindow* window) override;

  // The steps of the common protocol that the windows' own rules build on (ui/uiwindowfactory.h).
  // The common steps of CreateWindowById for an id with a row, after its open rule (null for an id
  // without a row).
  UIWindow* CreateWindowByRow(int id) override;
  // The window of the id that creation counts as open: the kept one, else the map's; for an id that
  // counts framed windows only, null for any other.
  UIWindow* GetOpenWindow(int id) override;
  // The last step of creation: the window gets the id, enters the id-to-window map and becomes the
  // last clicked root.
  UIWindow* RegisterWindowOfId(int id, UIWindow* window) override;
  // Message 34 with what the id's row hands its window (its record or value); nothing for a row
  // without one.
  void SendSetUp(int id, UIWindow& window) override;
  // The usual close step: the window saves its layout first when the row says so; the kept window
  // (or for an id without a slot the open one) is queued for deletion and its slot cleared; the
  // record's SHOW value is cleared for a row that sets it. True when a window was queued, unless the
  // row answers false.
  bool RunUsualCloseStep(int id) override;
  // The rectangles windows were closed at, by id.
  const std::map<int, UIWindowRect>& ClosedWindowRects() const { return m_closedRects; }
  // The keypad windows' random place on the screen (x, y); centred when the screen leaves no
  // admissible place.
  void PlaceKeypad(int& x, int& y) const override;
  UIWindow* m_replayMessageBox = nullptr;  // the modal box shown while a replay plays back

  // The window action table (uiwindowmgr_actions.cpp): 1 allowed, 0 not.
  int IsActionAllowed(int kind, int id) const override;
  void ResetActionTable();

  // Replay records of the windows (uiwindowmgr_states.cpp).
  void RecordWindowOpen(int id);
  // The manager block (25000, 25010, 25001), the window block (20000, a record per recorded
  // window, 20001) and the empty block (26000, 26001).
  std::vector<uint8_t> CollectManagerState() const;
  std::vector<uint8_t> CollectWindowStates();
  static std::vector<uint8_t> MakeEmptyStateBlock();
  // Readers of those blocks, from bytes of a replay: each walks whole records only. The manager
  // and empty blocks answer the bytes consumed (0 when the block does not start there); the
  // window-state stream answers the offset where reading stopped (behind its 20001, at the end of
  // the bytes, or before a record that runs past them), or -1 when it does not start with 20000.
  // Each window record opens its window by id and hands it a copy of a non-empty payload with
  // message 123.
  size_t RestoreManagerState(const uint8_t* data, size_t size);
  int64_t RestoreWindowStates(const uint8_t* data, size_t size);
  static size_t SkipEmptyStateBlock(const uint8_t* data, size_t size);

  // The saved layout (uiwindowmgr_layout.cpp): read once after the display mode is known, written
  // once at exit; a missing key gives the defaults.
  bool LoadRectInfo();
  bool SaveRectInfo();
  // The data's own first-start places, read when none are saved.
  static constexpr const char* kShippedPlacesFile = "windowplaces.txt";
  void ApplyShippedPlaces();
  // The defaults of every record; only the first call of a process does anything.
  void SetDefaultRects();
  UIRectInfo& GetRectInfo(const std::string& name) override { return m_rectInfo.Get(name); }
  UIRectInfoSet& RectInfo() { return m_rectInfo; }
  // The shortcut slots of the chosen character on the selected server, and back.
  void LoadShortcutSlots();
  void SaveShortcutSlots();
  // The older per-skill use levels, when the web store of character settings has none.
  void LoadSkillUseLevelInfo();

  // Services of the engine and the shell.
  // Deletes what the manager holds for drawing outside windows (the login background, the last
  // bitmap drawn); the first step of shutdown.
  void ReleaseHeldObject();
  // Draws a bitmap at a screen position (nothing for null).
  void DrawBitmapAt(int x, int y, CBitmapRes* bitmap);
  // The login screen's background: a surface made once at the bitmap's size and filled with its
  // pixels (null deletes it); drawn centred in the main window's client area at the screen size.
  void SetLoginBackground(CBitmapRes* bitmap);
  void CenterLoginBackground();
  void DeleteLoginBackground();
  CSurface* GetLoginBackground() const { return m_loginBackground; }
  // The tiled login background of a frame, queued as screen rectangles; its pieces follow the
  // mouse while the left button holds one (uiwindowmgr_loginbg.cpp).
  void DrawLoginBackground();
  LoginBackgroundLayout m_loginLayout;

  // Keyboard and hot keys (uiwindowmgr_keys.cpp).
  // TranslateKey's codes.
  static constexpr int kKeyEsc = 0;
  static constexpr int kKeyGrabbed = 1;      // the key-binding window takes it under a modal box
  static constexpr int kKeyLone = 2;         // a lone modifier or Tab
  static constexpr int kKeyNeverHotKey = 3;  // a combination that is never a hot key
  static constexpr int kKeyMayBeHotKey = 4;
  static constexpr int kNoBehavior = -1;
  // Entry of the window procedure for key-down and system-key-down; true when the key was consumed.
  bool OnKeyDown(WPARAM virtualKey, LPARAM keyData, bool firstPress);
  // Sets the current key and modifier.
  int TranslateKey(WPARAM virtualKey, LPARAM keyData);
  // The letter of the physical key for 229 (the input method composing) with key data of a scan code
  // and a repeat count of 1; any other key as it is.
  static WPARAM RemapProcessKey(WPARAM virtualKey, LPARAM keyData);
  bool OnSpecialKey(WPARAM virtualKey, bool firstPress);
  bool OnEnterKey();
  bool OnHotKeyCommand(int translation);
  int GetHotKeyBehavior();
  // Whether a behaviour may run while a replay plays.
  static bool IsAllowedDuringReplay(int behavior);
  // The command of a behaviour; true for every listed behaviour.
  bool RunHotKeyCommand(int behavior);
  // Uses the shortcut slot of a letter key while the letter-shortcut mode is on; always false.
  bool UseShortcutSlotByScanCode(LPARAM keyData);
  // The slot of a letter key's scan code (repeat count 1); false for other keys.
  static bool ShortcutSlotOfScanCode(LPARAM keyData, int& column, int& row);
  void KillFocusNow();
  void FocusNext();
  void FocusPrev();
  void FocusFirstSibling();
  void FocusLastSibling();
  void FocusFirst() override;
  bool IsChatEditFocused() override;
  bool IsFocusInOtherWindow();
  static bool IsModifierOrFunctionKey(WPARAM virtualKey);
  bool IsLastFocusable(UIWindow* window);
  bool IsFirstFocusable(UIWindow* window);
  void CommitChatEdit();
  void FocusChatInput() override;
  void RunChatMacro(int index);
  void RunEmotionCommand(int behavior);
  // The emotion number of behaviours 210-218 for a service type; -1 when none.
  static int EmotionOf(int behavior, int serviceType);
  void CycleInterface();
  // The chat window's message and whisper-name edits and its own child panel (the chat window sets
  // them).
  UIWindow* m_chatNameEdit = nullptr;
  UIWindow* m_chatPanel = nullptr;
  int32_t m_lastKeyPress = 0;
  uint8_t m_hotKeyLock = 0;
  int32_t m_window69Mode = 0;
  // The minimap colours that hot key 113 cycles through.
  static constexpr uint32_t kMinimapOpaque = 0xFFFFFFFF;
  static constexpr uint32_t kMinimapTranslucent = 0xAAFFFFFF;
  // Manager messages and message boxes (uiwindowmgr_messages.cpp).
  static constexpr size_t kMaxQueuedMessageBoxes = 6;
  static constexpr int kWhisperCascade = 17;
  // A modal box in a nested frame loop; answers the pressed button's id (or 168 while another modal
  // window is open).
  int MessageBox(const char* text, int kind, int defaultFlag, int append, uint32_t timeoutMs, const char* caption,
                 int width, int height, int noAppend) override;
  // The box that answers by itself when its time is up (170), modal as MessageBox.
  int MessageBoxAutoReturn(const char* text, uint32_t timeoutMs);
  void QueueMessageBox(const char* text, int kind, int defaultFlag, uint32_t timeoutMs, const char* caption, int width,
                       int height, UIWindow* owner) override;
  // Runs whole frames of the current mode until the modal result is set; queues the window.
  int RunModal(UIWindow* window);
  int RunModalWindow(UIWindow* window) override;
  int AskEmailAddress();
  bool OnWhisper(const char* senderName, const char* text, intptr_t a, int32_t senderId) override;
  void AddWhisperName(const std::string& name) override;
  void ForgetWhisperWindow(const std::string& name) override;
  void NotifyWhisperWindow(const std::string& name) override;
  void FillChoiceList(const char* text) override;
  bool IsFriend(const std::string& name) override;
  // Packet 0x0202 with the name NUL-padded to 24 bytes.
  void SendNamePacket(const char* name) override;
  bool OpenAndRaise(int id, int show) override;
  // The window under the point takes the dragged item (recorded for replays first); false when no
  // window lies there.
  bool DropOnWindow(int x, int y, UIDraggedItem* item);
  // The per-window flags start over for a login; bytes 6 and 7 of the login record are the chat
  // and the shortcut bar shown flags (a shorter record leaves those two as they are).
  void ResetLoginFlags(std::span<const uint8_t> record);
  bool CloseWindowUnless251(int id);
  void HideChatWindow();
  const std::vector<std::string>& WhisperNames() const { return m_whisperNames; }
  int32_t m_whisperNameSelected = 0;
  UIWindowRect m_whisperPlacement;  // saved by the whisper windows
  uint8_t m_shortcutShown = 1;
  uint8_t m_skillDescribeShown = 0;
  uint8_t m_roundBoxTooltipShown = 0;

  // The text that the chat input line shows next (a copy; null empties it).
  void SetChatInputText(const char* text) override { m_chatInputText = text ? text : ""; }
  const std::string& GetChatInputText() const override { return m_chatInputText; }

  // 1 while keys pass on to the language object's text input (OnKeyDown sets it).
  int m_keyPassFlag = 1;

  const std::list<UIWindow*>& Windows() const override { return m_windows; }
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
  uint8_t m_escClosesChatInput = 1;
  int32_t m_chatX = 0;
  int32_t m_chatY = 0;
  int32_t m_chatHeight = 98;
  int32_t m_chatShown = 1;
  int32_t m_iconWindowsShown = 1;
  std::vector<UIWindow*> m_savedVisible;
  int32_t m_savedStateValue = 0;          // state record 25010
  UIWindow* m_messageBox = nullptr;       // the box MessageBox shows now
  std::vector<UIWindow*> m_messageBoxes;  // non-modal boxes shown at once

 private:
  // Calls fn on every top-level window of the list as it is now, first to last or last to first; a
  // window deleted by an earlier call is skipped.
  template <class Fn>
  void ForEachTopLevel(bool lastFirst, Fn&& fn) {
    // The outermost walk reads the kept order of the list; a walk inside a window's call (a modal
    // loop runs whole frames there) takes a copy of its own, one buffer per nesting level.
    const std::vector<UIWindow*>* order = nullptr;
    if (m_walkDepth == 0) {
      order = &ListedOrder();
    } else {
      if (m_walkDepth > m_walkBuffers.size()) m_walkBuffers.resize(m_walkDepth);
      std::vector<UIWindow*>& copy = m_walkBuffers[m_walkDepth - 1];
      copy.assign(m_windows.begin(), m_windows.end());
      order = &copy;
    }
    ++m_walkDepth;
    const std::vector<UIWindow*>& windows = *order;
    const uint64_t deletions = m_deletions;
    for (size_t k = 0, n = windows.size(); k < n; ++k) {
      UIWindow* w = windows[lastFirst ? n - 1 - k : k];
      if (m_deletions != deletions && std::find(m_windows.begin(), m_windows.end(), w) == m_windows.end()) continue;
      fn(w);
    }
    --m_walkDepth;
  }
  // The listed windows in list order, kept from one walk to the next while the list stays as it
  // is: the interface walks them several times a frame, and the list's nodes lie apart in memory.
  // Made again only outside a walk, so that a walk's order never changes under it.
  const std::vector<UIWindow*>& ListedOrder() {
    if (m_orderVersion != m_listVersion) {
      m_listedOrder.assign(m_windows.begin(), m_windows.end());
      m_orderVersion = m_listVersion;
    }
    return m_listedOrder;
  }
  // Every change of m_windows goes through here, so that the kept order is made again.
  void NoteListChanged() { ++m_listVersion; }
  void ResetMembers();
  // Deletes every listed window but those keep answers true for and the modal owner (kept listed
  // while its modal loop runs); windows that a dying window adds go in the same pass.
  void RemoveListedWindows(const std::function<bool(UIWindow*)>& keep);
  // Creation steps (uiwindowmgr_byid.cpp).
  UIWindow* ReopenWindow(const WindowIdRow& row, UIWindow* open, UIRectInfo* record);
  UIWindow* MakeNewWindow(const WindowIdRow& row, UIRectInfo* record);
  void SendSetUp(const WindowIdRow& row, UIRectInfo* record, UIWindow& window);
  // The show step of a row: hidden, per the id's step, or shown with its record's SHOW value, its
  // message 34 when it takes it at every show, and the id's step.
  void ShowByRow(const WindowIdRow& row, UIRectInfo* record, UIWindow& window);
  void SortByLayer();
  bool RunCloseStep(int id);
  void ClearReferencesInto(UIWindow* window, bool subtree);
  void DestroyBrowser(IHostedBrowser* browser);
  void RemoveAllBrowsers();
  void DeleteMarkedMiniPartyWindows();
  void DeleteQueuedBrowsers();
  void RouteCaptured(int x, int y, uint32_t left, int wheel);
  int RouteToPointer(int x, int y, uint32_t left, uint32_t right, int wheel);
  bool DoubleClicksIgnored() const;
  void LayoutChatWindow();

  std::list<UIWindow*> m_windows;
  std::vector<UIWindow*> m_listedOrder;  // m_windows as of m_orderVersion (ListedOrder)
  uint64_t m_listVersion = 0, m_orderVersion = ~uint64_t{0};
  std::vector<std::vector<UIWindow*>> m_walkBuffers;
  size_t m_walkDepth = 0;
  std::vector<UIWindow*> m_pendingDelete;
  UIWindow* m_scheduledDelete = nullptr;
  bool m_scheduledDeleteFlag = false;
  std::vector<UIWindow*> m_deleting;  // the queue the deletion step works through
  std::vector<UIWindow*> m_invalidateLater;
  std::map<int, UIWindow*> m_byId;
  std::array<UIWindow*, kWindowKeptSlots> m_kept{};  // the kept windows, by slot
  // The distinct windows of m_kept: every deleted control is looked for among these few, not in
  // every slot.
  std::vector<UIWindow*> m_keptWindows;
  std::map<int, UIWindowRect> m_closedRects;
  int32_t m_actionTable[kActionTableIds][kActionTableKinds] = {};
  UIRectInfoSet m_rectInfo;
  bool m_defaultRectsSet = false;
  std::list<int32_t> m_activationOrder;
  std::map<int, UIWindow*> m_subChatWindows;
  std::map<UIWindow*, UIWindowRect> m_windowRects;
  CSnapMgr m_snapMgr;

  std::list<UIMiniPartyBase*> m_miniPartyWindows;
  std::vector<int32_t> m_miniPartyRemovals;
  UIMiniPartyBase* m_miniPartyDrag = nullptr;
  // A mini-party window of a saved entry, laid out by its slot and told its member.
  UIMiniPartyBase* MakeMiniPartyWindow(const MiniPartyEntry& entry);

  std::map<HWND, IHostedBrowser*> m_browsers;  // owned
  std::vector<HWND> m_browserDeletes;

  // The window a routing step is calling; cleared when it is deleted, so that the step stops.
  UIWindow* m_routeTarget = nullptr;
  uint64_t m_deletions = 0;  // windows deleted so far
  UIWindow* m_capture = nullptr;
  UIWindow* m_focus = nullptr;
  // What the focused control showed when it was last redrawn for its caret: it redraws again when
  // the caret's blink step or the typed input differs, not at every step.
  struct FocusLook {
    const UIWindow* focus = nullptr;
    uint32_t blinkStep = 0;
    std::string text, composition, keyStroke;
    int caret = 0, anchor = 0, compositionCursor = 0;
    bool operator==(const FocusLook&) const = default;
  };
  FocusLook m_focusLook;
  // Takes the focused control's look of now; true when it differs from the last one taken.
  bool TakeFocusLook();
  UIWindow* m_modal = nullptr;
  UIWindow* m_hovered = nullptr;
  UIWindow* m_activeTopWindow = nullptr;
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
  std::vector<std::string> m_whisperNames;  // the chat window's whisper names
  int OpenWhisperWindow(const char* name, const char* label, const char* text);
  void OnEscapeKey();
  // The hot-key behaviours that no table of uiwindowmgr_keys.cpp covers; basic: the basic window is open.
  bool RunOtherHotKey(int behavior, bool basic);
  // Up, Down, Left and Right: the first open window of the ids, else (for Up and Down) the focus,
  // else every framed top-level window.
  void SendArrow(int message, std::initializer_list<int> ids, bool thenFocus);
  bool IsKeptByGameMode(UIWindow* window);
  static bool GetGameModeType();
  void ShowChatLine(int message, const char* text, intptr_t a1, intptr_t a2, intptr_t a3);
};

UIWindowMgr* InstanceUIWindowMgr();
