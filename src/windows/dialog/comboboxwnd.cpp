#include "windows/dialog/comboboxwnd.h"

#include "ui/controls/combobox.h"
#include "ui/uiwindowfactory.h"

REGISTER_WINDOW(kWindowIdComboBox, UIComboBoxWnd);

void UIComboBoxWnd::OnCreate(int width, int height) { AdoptList(new UIComboBox(), width, height); }
