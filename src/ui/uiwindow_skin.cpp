// Skinned child controls of any window and the 12-pixel text measure.
#include <string>

#include "ui/controls/checkbox.h"
#include "ui/controls/uibutton.h"
#include "ui/uipath.h"
#include "ui/uiwindow.h"
#include "ui/windowparts.h"

int UIWindow::GetTextWidth12(const char* text, int length) {
  if (!text || length <= 0) return 0;
  return GetTextWidth(text, length, 0, 12, 0);
}

UIBitmapButton* UIWindow::AddSkinButton(int id, int x, int y, const char* name, const char* tooltip) {
  if (!name) return nullptr;
  const std::string base = std::string(kUIFolder) + name;
  return wndparts::AddTipButton(this, id, x, y, base + "_out.bmp", base + "_over.bmp", base + "_press.bmp", tooltip);
}

UIBitmapButton* UIWindow::AddNumberedSkinButton(int id, int x, int y, const char* name, const char* tooltip,
                                                bool uiFolder) {
  if (!name) return nullptr;
  const std::string base = (uiFolder ? std::string(kUIFolder) : std::string()) + name;
  return wndparts::AddTipButton(this, id, x, y, base + "_1.bmp", base + "_2.bmp", base + "_3.bmp", tooltip);
}

UICheckBox* UIWindow::AddCheckBox(int id, int width, int height, const char* caption, int x, int y, int checked,
                                  const char* tooltip, int captionHeight, uint32_t captionColour,
                                  const char* checkedBitmap, const char* uncheckedBitmap) {
  auto* box = new UICheckBox();
  box->Create(width, height);
  box->SetBitmapsAndCaption(checkedBitmap ? checkedBitmap : std::string(kUIFolder) + "checkbox_1.bmp",
                            uncheckedBitmap ? uncheckedBitmap : std::string(kUIFolder) + "checkbox_0.bmp", caption);
  box->Move(x, y);
  box->SetId(id);
  box->SetCheck(checked);  // not attached yet: the window hears nothing
  box->SetToolTip(tooltip);
  box->m_captionHeight = captionHeight;
  box->m_captionColor = captionColour;
  AddChild(box);
  return box;
}

UICheckBox* UIWindow::AddDefaultCheckBox(int id, int width, int height, const char* caption, int x, int y, int checked,
                                         const char* tooltip) {
  return AddCheckBox(id, width, height, caption, x, y, checked, tooltip, UICheckBox::kDefaultCaptionHeight,
                     UICheckBox::kDefaultCaptionColor, nullptr, nullptr);
}
