#pragma once
// The windows that the window manager opens by id, as data: per live id its class, whether the
// manager keeps the window in the id's slot, its default size and position, the saved-rectangle
// record or set-up value it is handed, what a call does while it is open, its layer and the
// protocol variations. The manager's CreateWindowById, CloseWindowById and FindWindowById read it
// (uiwindowmgr_byid.cpp, uiwindowmgr_close.cpp); the windows register their constructors and the
// steps of their own for their ids in their own files (uiwindowfactory.h). Beside the rows: the
// per-id lists that reach ids without a row too (the activation order, the window action table).
#include <cstdint>
#include <optional>
#include <span>

#include "ui/windowids.h"

// How a coordinate is computed from the screen size W x H: value = f(a) + b.
enum class WindowCoordKind : uint8_t {
  kNone,     // not moved by creation
  kAbs,      // a
  kCx,       // a + (W - 640) / 2
  kCy,       // a + (H - 480) / 2
  kSy,       // a * H / 480
  kMidW,     // (W - a) / 2
  kMidH,     // (H - a) / 2
  kFromW,    // W (a unused)
  kFromH,    // H
  kHalfW,    // W / 2
  kHalfH,    // H / 2
  kSpecial,  // the id's own steps place it
};

struct WindowCoord {
  WindowCoordKind kind = WindowCoordKind::kNone;
  int16_t a = 0;
  int16_t b = 0;
  int Resolve(int screenWidth, int screenHeight) const;
};

// What a call does while the id's window is open.
enum class WindowWhenOpen : uint8_t {
  kShow,      // S: shown and registered again
  kRegister,  // R: registered again only
  kNull,      // N: null at once
  kAgain,     // A: no test, a further window every call
  kToggle,    // closed instead, null
  kNewOne,    // an open one goes first (99) or several live side by side (230)
  kSpecial,   // the id's own steps decide
};

// What message 34 hands the new window.
enum class WindowSetUp : uint8_t {
  kNone,
  kRecord,  // the named saved-rectangle record
  kValue,   // the number in setUpValue
};

// Sizes taken from elsewhere.
inline constexpr int16_t kWindowSizeScreen = -2;   // the screen's width or height
inline constexpr int16_t kWindowSizeSpecial = -1;  // the id's own steps size it

// Protocol variations (bit flags).
inline constexpr uint32_t kWindowNoShowCall = 1 << 0;          // keeps the visibility its constructor gave it
inline constexpr uint32_t kWindowSetUpBeforeAdd = 1 << 1;      // message 34 before AddWindow
inline constexpr uint32_t kWindowHidden = 1 << 2;              // always left hidden
inline constexpr uint32_t kWindowShowPerFlag = 1 << 3;         // its show step sets its visibility (a flag)
inline constexpr uint32_t kWindowLuaDescribed = 1 << 4;        // size and place from the data scripts
inline constexpr uint32_t kWindowSnapMember = 1 << 5;          // handed to the snapping groups
inline constexpr uint32_t kWindowRecordsOpen = 1 << 6;         // writes a window-open replay record when new
inline constexpr uint32_t kWindowSetsShow = 1 << 7;            // its record's SHOW value: 1 when shown, 0 closed
inline constexpr uint32_t kWindowFrameOnly = 1 << 8;           // an open window counts only when framed
inline constexpr uint32_t kWindowNoMapEntry = 1 << 9;          // not registered: reached through its slot only
inline constexpr uint32_t kWindowRecordsEveryOpen = 1 << 10;   // the window-open record on every call
inline constexpr uint32_t kWindowFoundByKept = 1 << 11;        // FindWindowById answers its kept window
inline constexpr uint32_t kWindowCloseAnswersFalse = 1 << 12;  // closing answers false, its window goes
inline constexpr uint32_t kWindowSaveLayoutFirst = 1 << 13;    // closing saves its layout first
inline constexpr uint32_t kWindowRecordsClose = 1 << 14;       // closing writes a window-close record
inline constexpr uint32_t kWindowSetUpAsChatRoom = 1 << 15;    // takes its record with message 53, not 34
inline constexpr uint32_t kWindowSetUpWhenShown = 1 << 16;     // message 34 at every show, not at making
inline constexpr uint32_t kWindowIdBeforeAdd = 1 << 17;        // gets its id before message 34 and listing
inline constexpr uint32_t kWindowShownBeforeAdd = 1 << 18;     // shown before it is moved and listed
inline constexpr uint32_t kWindowAtBottom = 1 << 19;           // listed below every window, then re-sorted

struct WindowIdRow {
  int16_t id = 0;
  const char* className = "";
  bool kept = false;  // the manager keeps the window in the id's slot (else the id-to-window map only)
  int16_t width = 0;
  int16_t height = 0;
  WindowCoord x;
  WindowCoord y;
  WindowSetUp setUp = WindowSetUp::kNone;
  const char* record = nullptr;  // the record's registry prefix, or its role for unsaved records
  int32_t setUpValue = 0;
  WindowWhenOpen whenOpen = WindowWhenOpen::kShow;
  uint32_t flags = 0;
  int32_t layer = 0;  // a new window's layer when not 0; the top-level list is then re-sorted by layer
};

// The kept-window slots: one per id of the table's range.
inline constexpr int kWindowKeptSlots = kWindowIdLast + 1;

// The row of an id, or null for an id without one (they open nothing).
const WindowIdRow* FindWindowIdRow(int id);
std::span<const WindowIdRow> WindowIdRows();
// The kept-window slot of an id: ids that share a window answer the same slot; -1 for an id reached
// through the id-to-window map only.
int WindowMemberSlot(int id);
// Puts a row in place of the id's (null: none) and answers the one it replaced; for ids of the
// table's range only (else nothing changes and nothing is answered). Tests give their own windows a
// row this way and put the old one back after (tests/support/window_makers.h).
std::optional<WindowIdRow> ReplaceWindowIdRow(int id, const WindowIdRow* row);

// Ids that never enter the activation order (the manager decides 145 by its window being shown).
bool IsWindowIdOutOfActivationOrder(int id);
// The ids whose entry of the window action table differs from the default, per action kind.
std::span<const int> WindowIdsNotOperableInPlayback();
std::span<const int> WindowIdsRecordingItemEvents();
std::span<const int> WindowIdsRecordingEditTexts();
std::span<const int> WindowIdsRecordingState();
