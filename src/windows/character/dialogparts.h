#pragma once
// What the small dialog windows of this family share: their picture buttons, the modal box they ask
// with, the message to the current mode, and the process-wide values that outlive the windows (the
// repeat guard of the conversation buttons, the loading pictures' turn, the automatic reply text).
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "ui/windowparts.h"

class CBitmapRes;
class UIBitmapButton;
class UITextViewer;
class UIWindow;

struct CharacterDialogState {
  // When the last press of a conversation button (the NPC text's next or close, the menu's OK) was
  // taken; a press within kRepeatGuardMs of it is dropped.
  uint32_t lastConversationPress = 0;
  bool conversationPressTaken = false;
  // The loading pictures: the next one in turn, whether they come at random, and the airplane map
  // change that shows its own picture.
  int32_t nextLoadingPicture = 0;
  uint8_t loadingAtRandom = 0;
  int32_t airplaneLoading = 0;
  // What goes back to whispers while away.
  std::string autoReplyText;
  // Where the packets these windows send themselves go instead of the connection (tests).
  std::function<void(const std::vector<uint8_t>&)> packetSink;

  void Reset() { *this = CharacterDialogState(); }
};
extern CharacterDialogState CharacterDialogs;

namespace dialogparts {

inline constexpr uint32_t kRepeatGuardMs = 300;
// The dialogs' boxes.
inline constexpr int kBoxOk = 0;
inline constexpr int kBoxYesNo = 2;

// A picture button of "유저인터페이스\" + base + ".bmp", "_a.bmp" (hover) and "_b.bmp" (pressed),
// at the size of its pictures, placed, given the command and added to the parent.
UIBitmapButton* AddDialogButton(UIWindow& parent, int id, int x, int y, const std::string& base);
// The same with the letters "a", "b" and "c" after the base name.
UIBitmapButton* AddLetterButton(UIWindow& parent, int id, int x, int y, const std::string& base);
// "btn_ok" (OK) at (189, 96) and "btn_cancel" (cancel) at (234, 96): the buttons of the 280 x 120 boxes.
void AddOkAndCancel(UIWindow& parent);
// One row of a menu of letter-look picture buttons: its command, picture base and place.
struct LetterButtonRow {
  int32_t id;
  const char* base;
  int x;
  int y;
};
// The rows' buttons, made in order.
void AddLetterButtons(UIWindow& parent, std::span<const LetterButtonRow> rows);
// The message box picture the system windows stand on, at the window's corner.
void DrawMessagePanel(UIWindow& window);
// The panel's text viewer, added to the window of that size: below the caption, above the buttons,
// in the chip's text colour, showing the text in rows of rowBytes.
UITextViewer* AddMessagePanelText(UIWindow& window, int width, int height, const char* text, int rowBytes);
// "유저인터페이스\" + name as a loaded picture, or null.
CBitmapRes* InterfacePicture(const std::string& name);
// A message to the current mode (0 without one), and the window manager's modal box with the
// dialogs' caption (the button that closed it): every window's (ui/windowparts.h).
using wndparts::Box;
using wndparts::SendToMode;
// The item count window (15), opened and raised, asks how many: message 13 with the purpose (the
// amount mode of the window a stack is dropped on) and a value.
void AskItemAmount(int32_t purpose, intptr_t value = 0);
// A chat line in the colour (0x00BBGGRR).
void ChatLine(const std::string& text, uint32_t colour);
// Sends a packet the window built itself (its id scrambled on the connection).
void SendPacket(std::vector<uint8_t> packet);
// As SendPacket for a packet that carries a secret (a PIN): the bytes are wiped once sent.
void SendSecretPacket(std::vector<uint8_t>& packet);
// The repeat guard of the conversation buttons: true (and the time taken) when a press counts.
bool TakeConversationPress();
// While the mail compose window is open the NPC windows refuse every message with this line.
bool RefusedWhileComposingMail();
// A remembered place that is not of the dialog's size or leaves the screen becomes the default place.
void FitSavedRect(int32_t* rect, int width, int height, int defaultX, int defaultY);

}  // namespace dialogparts
