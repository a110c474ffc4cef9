#pragma once
// The plain one-line text field of the dialogs: on a grey, framed as the control draws itself.
class UIEditCtrl;
class UIWindow;

namespace wndparts {

// A text field of the size at x, y taking up to maxLength bytes, its back the grey of the level
// (0 to 255), added to the parent.
UIEditCtrl* AddGreyEdit(UIWindow* parent, int x, int y, int width, int height, int maxLength, int grey);

}  // namespace wndparts
