#pragma once
// The windows that the window manager opens by id, as data: per live id its class, whether the
// manager keeps a member for it, its default size and position, the saved-rectangle record or
// set-up value it is handed, what a call does while it is open, and the protocol variations. The
// manager's CreateWindowById reads it (uiwindowmgr_byid.cpp); the classes themselves register
// their constructors for their ids in their own files (uiwindowfactory.h).
#include <cstdint>
#include <span>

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
inline constexpr uint16_t kWindowNoShowCall = 1 << 0;      // keeps the visibility its constructor gave it
inline constexpr uint16_t kWindowSetUpBeforeAdd = 1 << 1;  // message 34 before AddWindow
inline constexpr uint16_t kWindowHidden = 1 << 2;          // always left hidden
inline constexpr uint16_t kWindowShowPerFlag = 1 << 3;     // shown per a client-context flag
inline constexpr uint16_t kWindowLuaDescribed = 1 << 4;    // size and place from the data scripts
inline constexpr uint16_t kWindowSnapMember = 1 << 5;      // handed to the snapping groups
inline constexpr uint16_t kWindowRecordsOpen = 1 << 6;     // writes a window-open replay record
inline constexpr uint16_t kWindowSetsShow = 1 << 7;        // sets its record's SHOW value when shown
inline constexpr uint16_t kWindowFrameOnly = 1 << 8;       // an open window counts only when framed
inline constexpr uint16_t kWindowNoMapEntry = 1 << 9;      // not entered in the id-to-window map

struct WindowIdRow {
  int16_t id = 0;
  const char* className = "";
  bool member = false;  // the manager keeps a member (else reached through the id-to-window map)
  int16_t width = 0;
  int16_t height = 0;
  WindowCoord x;
  WindowCoord y;
  WindowSetUp setUp = WindowSetUp::kNone;
  const char* record = nullptr;  // the record's registry prefix, or its role for unsaved records
  int32_t setUpValue = 0;
  WindowWhenOpen whenOpen = WindowWhenOpen::kShow;
  uint16_t flags = 0;
};

inline constexpr int kWindowIdFirst = 0;
inline constexpr int kWindowIdLast = 335;

// The row of an id, or null for an id without one (they open nothing).
const WindowIdRow* FindWindowIdRow(int id);
std::span<const WindowIdRow> WindowIdRows();
// The member slot of an id: ids that share a member answer the same slot; -1 for an id reached
// through the id-to-window map only.
int WindowMemberSlot(int id);
