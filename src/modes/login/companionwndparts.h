#pragma once
// What the companion windows (homunculus, mercenary, pet) share: the saved rectangle they are
// bound to, the intimacy words, the rename questions and the modal questions they ask.
#include <cstdint>
#include <string>

class CClientContext;
class UIEditCtrl;
class UIFrameWnd;
class UIWindow;
struct UIRectInfo;

namespace companion {

// The client context the companion windows read and change.
CClientContext& Context();

inline constexpr int kDefaultX = 150;
inline constexpr int kDefaultY = 100;
inline constexpr int kDefaultWidth = 280;
// A name of this many bytes or more is refused.
inline constexpr size_t kNameLimitBytes = 24;

// Binds the window to the window manager's record; a record that is not on the screen (or has no
// size) is set to the default place with the default height, then the window moves there.
void BindSavedRect(UIFrameWnd& window, UIRectInfo*& slot, UIRectInfo* record, int defaultHeight);
// The window's place and size into the bound record.
void SaveRect(const UIFrameWnd& window, UIRectInfo* slot);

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

// A modal yes/no question: true on yes.
bool AskYesNo(const std::string& text);
void ShowOkBox(const std::string& text);
void RedChatLine(int message);
// A game-mode request (the current mode's message).
void SendToMode(int message, intptr_t a1);

}  // namespace companion
