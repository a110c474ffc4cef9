#include "ui/greyedit.h"

#include "ui/controls/editctrl.h"

namespace wndparts {

UIEditCtrl* AddGreyEdit(UIWindow* parent, int x, int y, int width, int height, int maxLength, int grey) {
  auto* edit = new UIEditCtrl();
  edit->Create(width, height);
  edit->Move(x, y);
  edit->m_maxLength = maxLength;
  edit->SetBackColor(grey, grey, grey);
  parent->AddChild(edit);
  return edit;
}

}  // namespace wndparts
