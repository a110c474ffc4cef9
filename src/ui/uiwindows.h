#pragma once
// What windows and features need of the window manager: making, finding, closing and telling
// windows by id, the kept windows, the common steps the windows' own open and close rules build
// on, the window list, focus and capture, message boxes, the screen layout, and the interface
// state the windows read and set. The manager (ui/uiwindowmgr.h) implements it; a file that needs
// nothing more includes this header, so that a change inside the manager does not rebuild it.
#include <cstdint>
#include <list>
#include <string>

#include "core/shell/messagenumbers.h"
#include "ui/windowids.h"

class CSnapMgr;
class UIWindow;
struct UIRectInfo;

// The action kinds of the window action table.
inline constexpr int kActionOperateInPlayback = 3;  // the user may operate the window while a replay plays
inline constexpr int kActionRecordItemEvents = 5;   // a recording keeps the window's item events
inline constexpr int kActionRecordEditTexts = 6;    // a recording keeps the texts of its edit controls
inline constexpr int kActionRecordState = 7;        // a recording keeps the window's state records
inline constexpr int kActionTableIds = 341;
inline constexpr int kActionTableKinds = 8;

// A window rectangle of the snapping map (and of the places windows keep).
struct UIWindowRect {
  int32_t x = 0;
  int32_t y = 0;
  int32_t width = 0;
  int32_t height = 0;
};

class UIWindows {
 public:
  // The modal result that ends a modal loop when everything is removed.
  static constexpr int32_t kModalResultNo = 171;

  virtual ~UIWindows() = default;

  // Windows by id.
  virtual UIWindow* CreateWindowById(int id) = 0;
  // True when a window of the id was queued for deletion; false when none was open or a modal
  // window is set.
  virtual bool CloseWindowById(int id) = 0;
  virtual UIWindow* FindWindowById(int id) = 0;
  virtual bool OpenAndRaise(int id, int show) = 0;
  // The kept windows: one slot per id of the table (ids that share a window share a slot; ids whose
  // row keeps none have no slot: null, and setting does nothing).
  virtual UIWindow* GetKeptWindow(int id) const = 0;
  template <class T = UIWindow>
  T* GetKept(int id) const {
    return dynamic_cast<T*>(GetKeptWindow(id));
  }
  virtual void SetKept(int id, UIWindow* window) = 0;

  // The steps of the common protocol that the windows' own rules build on (ui/uiwindowfactory.h).
  // The common steps of CreateWindowById for an id with a row, after its open rule (null for an id
  // without a row).
  virtual UIWindow* CreateWindowByRow(int id) = 0;
  // The window of the id that creation counts as open: the kept one, else the map's; for an id that
  // counts framed windows only, null for any other.
  virtual UIWindow* GetOpenWindow(int id) = 0;
  // The last step of creation: the window gets the id, enters the id-to-window map and becomes the
  // last clicked root.
  virtual UIWindow* RegisterWindowOfId(int id, UIWindow* window) = 0;
  // Message 34 with what the id's row hands its window (its record or value); nothing for a row
  // without one.
  virtual void SendSetUp(int id, UIWindow& window) = 0;
  // The usual close step: the window saves its layout first when the row says so; the kept window
  // (or for an id without a slot the open one) is queued for deletion and its slot cleared; the
  // record's SHOW value is cleared for a row that sets it. True when a window was queued, unless the
  // row answers false.
  virtual bool RunUsualCloseStep(int id) = 0;

  // Telling windows: manager messages (core/shell/messagenumbers.h), refreshes.
  virtual int OnManagerMessage(int message, intptr_t value, intptr_t a1, intptr_t a2, intptr_t a3) = 0;
  virtual void RefreshItemWindows() = 0;
  virtual void InvalidateAll() = 0;
  virtual void SetShownById(int32_t id, int shown) = 0;
  // A party member's hit points to every mini-party window; each takes the values of its own
  // member.
  virtual void NotifyKeyedWindows(int32_t member, intptr_t hp, intptr_t maxHp) = 0;

  // The window list.
  // Appends (drawn on top); a window is added once.
  virtual void AddWindow(UIWindow* window) = 0;
  // Inserts at the front (drawn below every other window): balloons and signs over characters.
  virtual void AddTopLevelWindow(UIWindow* window) = 0;
  virtual void BringToFront(UIWindow* window) = 0;
  // Queues a window for deletion at the next input step; it stays listed and drawn until then.
  virtual void PostDeleteWindow(UIWindow* window) = 0;
  virtual void DestroyTopLevelWindow(UIWindow* window) = 0;
  virtual const std::list<UIWindow*>& Windows() const = 0;
  // The activation order of window ids.
  virtual void TouchWindowId(int32_t id) = 0;

  // Focus, capture and modal windows.
  virtual void SetFocus(UIWindow* window) = 0;
  virtual UIWindow* GetFocus() const = 0;
  // The focused control redraws at the next step even if its caret and input look as they do now.
  virtual void RedrawFocusAtNextStep() = 0;
  virtual void FocusFirst() = 0;
  virtual void FocusChatInput() = 0;
  virtual bool IsChatEditFocused() = 0;
  virtual void SetCapture(UIWindow* window) = 0;
  virtual UIWindow* GetCapture() const = 0;
  virtual void ReleaseCapture() = 0;
  virtual UIWindow* GetModalWindow() const = 0;

  // Message boxes.
  // A modal box in a nested frame loop; answers the pressed button's id (or 168 while another modal
  // window is open).
  virtual int MessageBox(const char* text, int kind, int defaultFlag, int append, uint32_t timeoutMs,
                         const char* caption, int width, int height, int noAppend) = 0;
  virtual void QueueMessageBox(const char* text, int kind, int defaultFlag, uint32_t timeoutMs, const char* caption,
                               int width, int height, UIWindow* owner) = 0;
  virtual int RunModalWindow(UIWindow* window) = 0;

  // Chat and whispers.
  // The text that the chat input line shows next (a copy; null empties it).
  virtual void SetChatInputText(const char* text) = 0;
  virtual const std::string& GetChatInputText() const = 0;
  virtual bool OnWhisper(const char* senderName, const char* text, intptr_t a, int32_t senderId) = 0;
  virtual void AddWhisperName(const std::string& name) = 0;
  virtual void ForgetWhisperWindow(const std::string& name) = 0;
  virtual void NotifyWhisperWindow(const std::string& name) = 0;
  // Packet 0x0202 with the name NUL-padded to 24 bytes.
  virtual void SendNamePacket(const char* name) = 0;
  virtual void FillChoiceList(const char* text) = 0;
  virtual bool IsFriend(const std::string& name) = 0;

  // Places: the saved layout, the rectangle map and snapping.
  virtual UIRectInfo& GetRectInfo(const std::string& name) = 0;
  // Rectangle map (kept while the client context's tracking switch is on).
  virtual void RememberWindowRect(UIWindow* window) = 0;
  virtual void ForgetWindowRect(UIWindow* window) = 0;
  // How far a dragged window must move to touch the screen border or a recorded window within the
  // snapping distance; 0 per axis when nothing is near. With groupFlag the anchor's group is left
  // out (it moves along), without it the anchor's own attached windows are.
  virtual void GetSnapOffset(UIWindow* window, int& dx, int& dy, bool groupFlag) = 0;
  virtual CSnapMgr& GetSnapMgr() = 0;
  // The keypad windows' random place on the screen (x, y); centred when the screen leaves no
  // admissible place.
  virtual void PlaceKeypad(int& x, int& y) const = 0;

  // Screen layout for windows designed for 640 x 480.
  virtual int ScreenWidth() const = 0;
  virtual int ScreenHeight() const = 0;
  int ScaleX(int v) const { return v * ScreenWidth() / 640; }
  int CenterX(int v) const { return v + (ScreenWidth() - 640) / 2; }
  int CenterY(int v) const { return v + (ScreenHeight() - 480) / 2; }
  // Layout arithmetic: a * H / 480.
  int ScaleToScreenHeight(int v) const { return v * ScreenHeight() / 480; }

  // The window action table: 1 allowed, 0 not.
  virtual int IsActionAllowed(int kind, int id) const = 0;

  // Interface state the windows read and set.
  int32_t m_modalResult = 0;
  int32_t m_lastTouchedId = -1;
  int32_t m_lastMouseX = 0;
  int32_t m_lastMouseY = 0;
  int32_t m_interfaceState = 0;
  uint8_t m_chatInputShown = 0;
  // Set and cleared by the chat window: its input line takes typing (the edit's caret shows).
  uint8_t m_chatInputActive = 0;
  // The chat window's message edit (the chat window sets it).
  UIWindow* m_chatMessageEdit = nullptr;
  // The inventory's option to compare a clicked item with the worn one.
  uint8_t m_itemCompareOn = 0;
  // The mail compose window's body edit has the focus.
  uint8_t m_mailBodyFocused = 0;
  uint32_t m_minimapColor = 0xAAFFFFFF;
  // Set by the game mode: the map allows the minimap, the context has minimap entries for it, the
  // player has a mercenary.
  uint8_t m_minimapAllowed = 1;
  uint8_t m_minimapHasEntries = 1;
  uint8_t m_hasMercenary = 0;
  uint8_t m_macroReporterReopen = 0;  // the macro reporter opens again with the basic window
  UIWindow* m_macroDetectorControl = nullptr;
  int32_t m_shownFlag46 = 0;
  int32_t m_shownFlag276 = 0;
};

// The window manager as UIWindows.
UIWindows* InstanceUIWindows();
