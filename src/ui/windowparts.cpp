#include "ui/windowparts.h"

#include "core/shell/messagenumbers.h"
#include "core/shell/mode.h"
#include "core/shell/moderunner.h"
#include "core/sound/soundmgr.h"
#include "data/msgstringtable.h"
#include "ui/controls/scrollbar.h"
#include "ui/controls/tab.h"
#include "ui/controls/textviewer.h"
#include "ui/controls/uibutton.h"
#include "ui/controls/uistatictext.h"
#include "ui/skinmgr.h"
#include "ui/uimessagebox.h"
#include "ui/uipath.h"
#include "ui/uiwindows.h"

namespace wndparts {

void PlayButtonSound() {
  if (CSoundMgr* sound = InstanceCSoundMgr()) sound->PlaySound(CSoundMgr::kButtonSoundName, 0, 0, 0, 250, 40, 1.0f);
}

intptr_t SendToMode(int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) {
  CMode* mode = CModeRunner::CurrentMode();
  return mode ? mode->HandleMessage(message, a1, a2, a3, a4) : 0;
}

int Box(const std::string& text, int kind, bool enterSaysYes) {
  UIWindows* manager = InstanceUIWindows();
  if (!manager) return kBtnCancel;
  return manager->MessageBox(text.c_str(), kind, enterSaysYes ? 1 : 0, 0, 0, UIMessageBox::kKoreanCaption, kBoxWidth,
                             kBoxHeight, 0);
}

void ShowOkBox(const std::string& text) { Box(text, UIMessageBox::kKindOk); }

bool AskYesNo(const std::string& text) { return Box(text, UIMessageBox::kKindYesNo, false) == kBtnYes; }

bool AskQuit() {
  if (Box(GetMsgString(kMsgQuitQuestion), UIMessageBox::kKindYesNo) != kBtnYes) return false;
  SendToMode(kModeMsgQuit);
  return true;
}

UIBitmapButton* MakeButton(UIBitmapButton* button, int id, int x, int y, const std::string& normal,
                           const std::string& hover, const std::string& pressed, int extraHeight) {
  button->SetBitmapName(normal.c_str(), UIButton::kStateNormal);
  button->SetBitmapName(hover.c_str(), UIButton::kStateHover);
  button->SetBitmapName(pressed.c_str(), UIButton::kStatePressed);
  button->Create(button->m_bitmapWidth, button->m_bitmapHeight + extraHeight);
  button->Move(x, y);
  button->SetId(id);
  return button;
}

UIBitmapButton* AddButton(UIWindow* parent, UIBitmapButton* button, int id, int x, int y, const std::string& normal,
                          const std::string& hover, const std::string& pressed, int extraHeight) {
  parent->AddChild(MakeButton(button, id, x, y, normal, hover, pressed, extraHeight));
  return button;
}

UIBitmapButton* AddLookButton(UIWindow* parent, UIBitmapButton* button, int id, int x, int y,
                              std::span<const std::string> looks) {
  for (size_t look = 0; look < looks.size() && look < UIBitmapButton::kBitmapStates; ++look)
    button->SetBitmapName(looks[look].c_str(), static_cast<int>(look));
  button->Create(button->m_bitmapWidth, button->m_bitmapHeight);
  button->Move(x, y);
  button->SetId(id);
  parent->AddChild(button);
  return button;
}

UIScrollBar* AddVerticalBar(UIWindow* parent, int x, int y, int length) {
  auto* bar = new UIScrollBar();
  bar->Create(x, y, UIScrollBar::kVertical, length);
  parent->AddChild(bar);
  return bar;
}

UIBitmapButton* AddTipButton(UIWindow* parent, int id, int x, int y, const std::string& normal,
                             const std::string& hover, const std::string& pressed, const char* tip) {
  UIBitmapButton* button = AddButton(parent, new UIBitmapButton(), id, x, y, normal, hover, pressed);
  button->SetToolTip(tip);
  return button;
}

UIResizer* AddResizeGrip(UIWindow* parent, int side, int edge, int x, int y) {
  auto* grip = new UIResizer();
  grip->Create(side, side);
  grip->SetEdge(edge);
  grip->SetBitmap(std::string(kUIFolder) + "btn_resize.bmp");
  grip->SetColors(UIWindow::kColorKey, UIWindow::kColorKey);
  grip->Move(x, y);
  parent->AddChild(grip);
  return grip;
}

UIStaticText* AddText(UIWindow* parent, int x, int y, int width, int height, const char* text) {
  auto* label = new UIStaticText();
  label->Create(width, height);
  label->Move(x, y);
  label->SetText(text, 0);
  parent->AddChild(label);
  return label;
}

UIWindow* OpenWindowOf(int id) {
  UIWindows* windows = InstanceUIWindows();
  return windows ? windows->GetOpenWindow(id) : nullptr;
}

void CloseWindowOf(int id) {
  if (UIWindows* windows = InstanceUIWindows()) windows->CloseWindowById(id);
}

bool ClosedByButton(int message, intptr_t a1, int buttonId, int windowId) {
  if (message != kWndMsgCommand || a1 != buttonId) return false;
  CloseWindowOf(windowId);
  return true;
}

UITextViewer* AddDialogViewer(UIWindow* parent, int x, int y, int width, int height) {
  constexpr int kDialogChipX = 2;
  constexpr int kDialogChipY = 2;
  auto* viewer = new UITextViewer();
  viewer->Init(x, y, width, height, 0);
  int red = 0, green = 0, blue = 0;
  GetColorChip(kDialogChipX, kDialogChipY, red, green, blue);
  viewer->m_backRed = static_cast<uint32_t>(red);
  viewer->m_backGreen = static_cast<uint32_t>(green);
  viewer->m_backBlue = static_cast<uint32_t>(blue);
  parent->AddChild(viewer);
  return viewer;
}

}  // namespace wndparts
