#pragma once
// A window's place and size written back into the layout record it was handed: what every window
// that keeps one does when it closes.
#include <cstdint>
#include <string>

#include "ui/uirectinfo.h"
#include "ui/uiwindow.h"

// Whether the record lies wholly on the screen the window manager shows (a screen of 0 x 0 without a
// manager). In 64 bits: a saved record holds any values the registry gave.
bool RecordOnScreen(const UIRectInfo& record);

// The window class's rule (CheckRectRule) for the record on the screen the window manager shows.
bool CheckRectRuleOnScreen(const std::string& windowClass, UIRectInfo& record, int variant = 0);

// The record's place and size set; its other fields stay as they are.
inline void PlaceRecord(UIRectInfo& record, int32_t x, int32_t y, int32_t width, int32_t height) {
  record.x = x;
  record.y = y;
  record.width = width;
  record.height = height;
}

// Nothing without a record (a UIRectInfo, or another record of the same four fields).
template <class Record>
void SaveWindowRect(Record* record, const UIWindow& window) {
  if (!record) return;
  record->x = window.GetX();
  record->y = window.GetY();
  record->width = window.GetWidth();
  record->height = window.GetHeight();
}

// The windows that fold keep their unfolded height too.
inline void SaveWindowRect(UIRectInfo* record, const UIWindow& window, int32_t unfoldedHeight) {
  if (!record) return;
  SaveWindowRect(record, window);
  record->orgHeight = unfoldedHeight;
}

// The small dialogs' record of four numbers: x, y, width, height.
inline void SaveWindowRect(int32_t* rect, const UIWindow& window) {
  if (!rect) return;
  rect[0] = window.GetX();
  rect[1] = window.GetY();
  rect[2] = window.GetWidth();
  rect[3] = window.GetHeight();
}
