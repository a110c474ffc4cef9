#pragma once
// What windows of every family build and ask alike: picture buttons sized to their pictures, text
// labels, scroll bars, the button sound, a message to the current mode, the closing of a window by
// its id and the window manager's modal boxes (280 x 120 under the caption "메시지").
#include <cstdint>
#include <span>
#include <string>

class UIBitmapButton;
class UIResizer;
class UIScrollBar;
class UIStaticText;
class UITextViewer;
class UIWindow;

namespace wndparts {

inline constexpr int kBoxWidth = 280;
inline constexpr int kBoxHeight = 120;
// The quit question.
inline constexpr int kMsgQuitQuestion = 17;

// "버튼소리.wav" at no offset, volume 250, range 40.
void PlayButtonSound();
// A message to the current mode (0 without one).
intptr_t SendToMode(int message, intptr_t a1 = 0, intptr_t a2 = 0, intptr_t a3 = 0, intptr_t a4 = 0);
// A text argument of a mode message.
inline intptr_t TextArg(const char* text) { return reinterpret_cast<intptr_t>(text); }

// The window manager's modal box of the kind (UIMessageBox::kKind...); the button that closed it.
// With enterSaysYes unset, Enter in a yes/no box answers no.
int Box(const std::string& text, int kind, bool enterSaysYes = true);
void ShowOkBox(const std::string& text);
// A yes/no question whose Enter answers no: true on yes.
bool AskYesNo(const std::string& text);
// The quit question; on yes the current mode is told to quit and true comes back.
bool AskQuit();

// Sizes the button to its largest state bitmap (plus extraHeight), places it and gives it the
// command.
UIBitmapButton* MakeButton(UIBitmapButton* button, int id, int x, int y, const std::string& normal,
                           const std::string& hover, const std::string& pressed, int extraHeight = 0);
// MakeButton, then adds the button to the parent.
UIBitmapButton* AddButton(UIWindow* parent, UIBitmapButton* button, int id, int x, int y, const std::string& normal,
                          const std::string& hover, const std::string& pressed, int extraHeight = 0);
// AddButton with the tool tip (none for null).
UIBitmapButton* AddTipButton(UIWindow* parent, int id, int x, int y, const std::string& normal,
                             const std::string& hover, const std::string& pressed, const char* tip);
// MakeButton with up to four looks (normal, hover, pressed, disabled; an empty name is no look),
// added to the parent.
UIBitmapButton* AddLookButton(UIWindow* parent, UIBitmapButton* button, int id, int x, int y,
                              std::span<const std::string> looks);
// A vertical scroll bar of the length at x, y, added to the parent.
UIScrollBar* AddVerticalBar(UIWindow* parent, int x, int y, int length);
// The skin's resize grip ("btn_resize.bmp", side by side until its picture sizes it) for the edge
// (UIResizer::kEdge...) at x, y, added to the parent.
UIResizer* AddResizeGrip(UIWindow* parent, int side, int edge, int x, int y);
// A text label of the size at x, y, added to the parent.
UIStaticText* AddText(UIWindow* parent, int x, int y, int width, int height, const char* text);
// The open window of the id (the window manager's), or null.
UIWindow* OpenWindowOf(int id);
// Closes the window of the id through the window manager (its close steps run); nothing without one.
void CloseWindowOf(int id);
// A window's close button: true, with the window of windowId closed, when the message is the
// button's command.
bool ClosedByButton(int message, intptr_t a1, int buttonId, int windowId);
// The open window of the id as its class, or null.
template <class Window>
Window* OpenAs(int id) {
  return dynamic_cast<Window*>(OpenWindowOf(id));
}
// A text viewer of the size at x, y on the skin's dialog colour (colour-chip cell (2, 2)), added to
// the parent.
UITextViewer* AddDialogViewer(UIWindow* parent, int x, int y, int width, int height);

}  // namespace wndparts
