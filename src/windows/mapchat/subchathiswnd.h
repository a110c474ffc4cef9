#pragma once
// A detachable chat window that the window manager opens by index.
//
// Minimal form: keeps its index; shows no lines yet.
#include "ui/uiwindow.h"

class UISubChatHisWnd : public UIWindow {
 public:
  explicit UISubChatHisWnd(int index) : m_index(index) {}
  int m_index;
};
