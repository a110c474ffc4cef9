// The controls and steps the companion windows build alike: their open rule, name box, picture
// buttons, rename and feed question.
#include <string>

#include "context/companionstate.h"
#include "core/shell/messagenumbers.h"
#include "data/msgstringtable.h"
#include "ui/controls/editvariants.h"
#include "ui/uiwindows.h"
#include "ui/windowids.h"
#include "windows/character/companionwndparts.h"
#include "windows/character/dialogparts.h"
#include "windows/content/uinormalmb.h"

namespace companion {

// "메세지": the feed box's own caption, unlike the other boxes' "메시지".
constexpr const char* kFeedBoxCaption = "\xB8\xDE\xBC\xBC\xC1\xF6";

UIWindow* OpenWhileKnown(UIWindows& mgr, int id, int32_t CompanionState::*actorId) {
  const CompanionState* context = ContextCompanions();
  if (!context || context->*actorId == -1) return nullptr;
  return mgr.CreateWindowByRow(id);
}

UIEditCtrl2* AddNameBox(UIWindow& window, int y, const std::string& name) {
  auto* box = new UIEditCtrl2();
  box->Create(80, 16);
  box->Move(135, y);
  box->SetText(name.c_str());
  box->m_maxLength = 50;
  box->SetBackColor(232, 232, 232);
  window.AddChild(box);
  return box;
}

void AddPictureButtons(UIWindow& window, std::span<const PictureButton> buttons) {
  for (const PictureButton& b : buttons) dialogparts::AddDialogButton(window, b.id, b.x, b.y, b.name);
}

bool Rename(UIEditCtrl& box, std::string& name, int tooLongMessage, int questionMessage, int modeMessage) {
  if (!AskRename(box, name, tooLongMessage, questionMessage)) return false;
  const std::string typed = box.GetText();
  SendToMode(modeMessage, reinterpret_cast<intptr_t>(typed.c_str()));
  name = typed;
  return true;
}

UINormalMB* OpenFeedBox(int ownerWindowId) {
  auto* box = new UINormalMB();
  box->Setup(ownerWindowId, GetMsgString(kMsgFeedQuestion), UIMessageBox::kKindYesNo, 1, kFeedBoxCaption, 280, 120);
  InstanceUIWindows()->AddWindow(box);
  return box;
}

void ForgetFeedBox(UINormalMB*& box) {
  if (!box) return;
  if (UIWindows* manager = InstanceUIWindows()) manager->PostDeleteWindow(box);
  box = nullptr;
}

void AnswerFeed(intptr_t button, int refusedMessage, int modeMessage) {
  if (button != kBtnYes) return;
  if (InstanceUIWindows()->FindWindowById(kWindowIdExchange)) RedChatLine(refusedMessage);
  else SendToMode(modeMessage, kActionFeed);
}

void ToggleWindow(UIWindows& mgr, int id) {
  if (!mgr.CloseWindowById(id)) mgr.CreateWindowById(id);
}

}  // namespace companion
