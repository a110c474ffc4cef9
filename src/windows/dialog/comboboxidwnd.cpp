#include "windows/dialog/comboboxidwnd.h"

#include "ui/controls/combobox.h"
#include "ui/uiwindowfactory.h"

REGISTER_WINDOW(kWindowIdComboBoxId, UIComboBoxIDWnd);

void UIComboBoxIDWnd::OnCreate(int width, int height) { AdoptList(new UIComboBoxID(), width, height); }
