#pragma once
// What the companion windows (homunculus, mercenary, pet) share: their base with the saved
// rectangle they are bound to, the intimacy words, the rename questions and the modal questions
// they ask.
#include <cstdint>
#include <span>
#include <string>

#include "ui/uiframewnd.h"
#include "ui/uiwindow.h"
#include "ui/windowparts.h"

class CClientContext;
struct CompanionState;
class UIEditCtrl;
class UIEditCtrl2;
class UINormalMB;
class UIWindows;
struct UIRectInfo;

namespace companion {

// The companions' state the companion windows read and change.
CompanionState& Context();

inline constexpr int kDefaultX = 150;
inline constexpr int kDefaultY = 100;
inline constexpr int kDefaultWidth = 280;
// A name of this many bytes or more is refused.
inline constexpr size_t kNameLimitBytes = 24;

// The background of the homunculus and mercenary windows.
void DrawCompanionBackground(UIWindow& window);
// Their common first rows over it: the title, the name and level labels and the value column
// (seven values, then the attack speed).
void DrawCompanionBase(UIWindow& window, const char* title, const int32_t* combat, int32_t attackDelay);
// The homunculus' and mercenary's shown attack speed.
inline int32_t ShownAttackSpeed(int32_t attackDelay) { return (2000 - attackDelay) / 10; }
// A name from the context, or the job's name when it has none.
std::string NameOrJobName(const std::string& name, int32_t job);

// The homunculus' intimacy word: the message text of 0 .. 1000, "알수 없음" outside.
int HomunIntimacyMessage(int32_t intimacy);

// The rename questions of a typed name: refused (too long, an item link, a forbidden word: an OK
// box says why) or asked and answered no (false; the box shows the current name again), else
// true. The messages: too long, and the question with "%s" for the name.
bool AskRename(UIEditCtrl& box, const std::string& currentName, int tooLongMessage, int questionMessage);

// The modal questions and the game-mode requests are every window's (ui/windowparts.h).
using wndparts::AskYesNo;
using wndparts::SendToMode;
using wndparts::ShowOkBox;
void RedChatLine(int message);

// The labels and the feed question the homunculus and pet windows both show.
inline constexpr int kMsgFullnessLabel = 585;
inline constexpr int kMsgIntimacyLabel = 586;
inline constexpr int kMsgFeedQuestion = 601;
// The action of the homunculus and pet action requests that feeds.
inline constexpr intptr_t kActionFeed = 1;

// The window opens only while the player has the companion: the context's actor id of it (one of
// its members) is known.
UIWindow* OpenWhileKnown(UIWindows& mgr, int id, int32_t CompanionState::*actorId);

// The name box at (135, y) with the name in it, added to the window.
UIEditCtrl2* AddNameBox(UIWindow& window, int y, const std::string& name);

// A button of the UI folder's three pictures (name, name_a, name_b) at x, y.
struct PictureButton {
  int32_t id;
  const char* name;
  int x;
  int y;
};
void AddPictureButtons(UIWindow& window, std::span<const PictureButton> buttons);

// The bar, of the size at x, y, showing the value of the maximum, added to the window.
template <class Bar>
Bar* AddValueBar(UIWindow& window, Bar* bar, int width, int height, int x, int y, const int32_t* value,
                 const int32_t* maximum) {
  bar->Create(width, height);
  bar->Move(x, y);
  bar->BindValues(value, maximum);
  window.AddChild(bar);
  return bar;
}

// The rename of the name box's text: asked (AskRename), then sent as the mode's message and kept as
// the name. False when refused or not asked for.
bool Rename(UIEditCtrl& box, std::string& name, int tooLongMessage, int questionMessage, int modeMessage);

// The feed question, a top-level window of its own owned by the window; the box's answer comes to
// the window as its command.
UINormalMB* OpenFeedBox(int ownerWindowId);
// Deletes an open feed box and forgets it.
void ForgetFeedBox(UINormalMB*& box);
// A yes to the feed question feeds (the mode's action request), unless an exchange is open: the
// refusal's chat line instead.
void AnswerFeed(intptr_t button, int refusedMessage, int modeMessage);

// Opens the window of the id, or closes it when open (the skill list buttons).
void ToggleWindow(UIWindows& mgr, int id);

}  // namespace companion

// The base of the three windows: Enter and Esc press close, Enter typed in a child stays there, and
// the window keeps its place in the window manager's record (bound by the set-up message).
class UICompanionInfoWnd : public UIFrameWnd {
 public:
  explicit UICompanionInfoWnd(int defaultHeight);
  // The window's place and size into the bound record.
  void SaveLayout() override;

 protected:
  // Takes the messages the three windows answer alike (true, and the message is done): Enter from a
  // child, and the set-up, which binds the window to the record; a record that is not on the screen
  // (or has no size) is set to the default place with the default height, then the window moves
  // there.
  bool TakeCommonMessage(UIWindow* sender, int message, intptr_t a1);

 private:
  int m_defaultHeight;
  UIRectInfo* m_savedRect = nullptr;  // the window manager's
};
