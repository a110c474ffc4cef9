#pragma once
// The grid the window manager lays the mini-party windows out in: columns from the left edge,
// starting at the launcher's lower edge while it is open (else at three tenths of the screen), one
// cell pitch across and down. A window let go on the screen lands on the slot of the point.
class UIWindowMgr;

namespace miniparty {

inline constexpr int kGridLeft = 20;
inline constexpr int kCellGap = 3;

int GridTop(UIWindowMgr& windows);
int PitchX(const UIWindowMgr& windows);
int PitchY(const UIWindowMgr& windows);
// The rows a column holds; a screen too low for four rows still gets one.
int Rows(UIWindowMgr& windows);
// The slot a window let go at the screen point lands on: the row under it, in the column under it
// once the point is past the first column.
int SlotAt(UIWindowMgr& windows, int screenX, int screenY);
// The slots the grid holds: its rows in the columns that fit nine tenths of the screen's width.
int SlotCount(UIWindowMgr& windows);

}  // namespace miniparty
