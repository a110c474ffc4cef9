#pragma once
// A detachable chat window that the window manager opens by index.
//
// Only its index exists yet; its chat lines and tabs are missing.
#include "ui/uiwindow.h"

class UISubChatHisWnd : public UIWindow {
 public:
  explicit UISubChatHisWnd(int index) : m_index(index) {}
  int m_index;
};
