#pragma once
// Page up and page down (messages 3 and 4) sent to a window that shows a list box of lines: the
// box scrolls a row up or down, and only while it has more rows than it shows.
#include "core/shell/messagenumbers.h"
#include "ui/controls/listbox.h"

// Nothing without a box.
inline void PageListBox(UIWindow* owner, UIListBox* box, int pageMessage) {
  if (box && box->m_vertScrollEnabled)
    box->HandleMessage(owner, pageMessage == kWndMsgPageUp ? kWndMsgScrollUp : kWndMsgScrollDown, 0, 0, 0, 0);
}
