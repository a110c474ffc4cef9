#pragma once
// What the combo boxes' drop-down windows share (windows 26 and 260): a top-level framed window
// whose only child is a list filling it. The control that opens the window becomes its owner and
// hears the pick (message 39); every other message goes to the list.
#include <cstdint>

#include "ui/controls/combobox.h"
#include "ui/uiframewnd.h"

class UIListBoxBase;

class UIComboBoxWndBase : public UIFrameWnd, public IComboDropDown {
 public:
  ~UIComboBoxWndBase() override;
  // The list takes the window's size and updates its range.
  void Resize(int width, int height) override;
  int64_t HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) override;

  void SetOwnerControl(UIWindow* owner) override { m_owner = owner; }
  UIWindow* GetOwnerControl() const override { return m_owner; }
  void ForgetOwner(const UIWindow* owner) override;
  UIListBoxBase* GetList() const { return m_list; }

 protected:
  // Makes the list the window's one child, filling it.
  void AdoptList(UIListBoxBase* list, int width, int height);

  UIListBoxBase* m_list = nullptr;  // a child
  UIWindow* m_owner = nullptr;
};
