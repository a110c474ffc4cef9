#include "windows/dialog/comboboxwndparts.h"

#include "core/shell/messagenumbers.h"
#include "ui/controls/listbox.h"

UIComboBoxWndBase::~UIComboBoxWndBase() = default;

void UIComboBoxWndBase::ForgetOwner(const UIWindow* owner) {
  if (m_owner == owner) m_owner = nullptr;
}

void UIComboBoxWndBase::Resize(int width, int height) {
  UIFrameWnd::Resize(width, height);
  if (!m_list) return;
  m_list->Resize(width, height);
  m_list->UpdateScrollBar();
  m_list->Invalidate();
}

int64_t UIComboBoxWndBase::HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3,
                                         intptr_t a4) {
  if (message == kWndMsgEntryPicked) {
    if (m_owner) m_owner->HandleMessage(this, message, a1, a2, a3, a4);
    return 0;
  }
  return m_list ? m_list->HandleMessage(sender, message, a1, a2, a3, a4) : 0;
}

void UIComboBoxWndBase::AdoptList(UIListBoxBase* list, int width, int height) {
  list->Init(0, 0, width, height, 1);
  m_list = list;
  AddChild(list);
}
