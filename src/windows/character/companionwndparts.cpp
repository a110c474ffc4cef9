#include "windows/character/companionwndparts.h"

#include <string>

#include "context/appearancequeries.h"
#include "context/companionblocks.h"
#include "context/companionstate.h"
#include "context/contextaccess.h"
#include "core/shell/messagenumbers.h"
#include "data/msgformat.h"
#include "data/msgstringtable.h"
#include "ui/controls/controlbitmap.h"
#include "ui/controls/editctrl.h"
#include "ui/forbiddenwordfilter.h"
#include "ui/uiframewnd.h"
#include "ui/uipath.h"
#include "ui/uirectinfo.h"
#include "ui/uiwindows.h"
#include "ui/windowrectrecord.h"

namespace companion {

CompanionState& Context() { return *ContextCompanions(); }

namespace {

constexpr uint32_t kRed = 255;
constexpr int kMsgItemLinkName = 2812;
constexpr int kMsgForbiddenName = 2948;

struct IntimacyWord {
  int32_t high;  // the last intimacy of the word
  int message;
};
constexpr IntimacyWord kHomunIntimacyWords[] = {{3, 1022},  {10, 1021}, {100, 672}, {250, 673},
                                                {750, 669}, {910, 674}, {1000, 675}};
constexpr int kMsgUnknown = 676;
constexpr int kMsgNameLabel = 407;
constexpr int kMsgLevelLabel = 408;
constexpr int kValueColumnRight = 79;
constexpr int kValueRows[kCompanionCombatValues] = {24, 42, 60, 78, 96, 114, 132};
constexpr int kAttackSpeedRow = 150;

}  // namespace

void DrawCompanionBackground(UIWindow& window) {
  window.DrawBitmap(0, 0, LoadUIBitmap(std::string(kUIFolder) + "basic_interface\\homuninfo_bg.bmp"), false);
}

void DrawCompanionBase(UIWindow& window, const char* title, const int32_t* combat, int32_t attackDelay) {
  window.TextOut(5, 2, title, 0, 0, 12, 0, 0);
  window.TextOut(100, 24, GetMsgString(kMsgNameLabel), 0, 0, 12, 0, 0);
  window.TextOut(100, 47, GetMsgString(kMsgLevelLabel), 0, 0, 12, 0, 0);
  for (int i = 0; i < kCompanionCombatValues; ++i)
    window.TextOutRight(kValueColumnRight, kValueRows[i], std::to_string(combat[i]).c_str(), 0, 1, 14, 0, 0);
  window.TextOutRight(kValueColumnRight, kAttackSpeedRow, std::to_string(ShownAttackSpeed(attackDelay)).c_str(), 0, 1,
                      14, 0, 0);
}

std::string NameOrJobName(const std::string& name, int32_t job) {
  if (!name.empty()) return name;
  const char* jobName = HasClientContext() ? ContextGetJobName(job, -1) : nullptr;

  return jobName ? jobName : "";
}

int HomunIntimacyMessage(int32_t intimacy) {
  if (intimacy < 0) return kMsgUnknown;
  for (const IntimacyWord& word : kHomunIntimacyWords) {
    if (intimacy <= word.high) return word.message;
  }
  return kMsgUnknown;
}

void RedChatLine(int message) {
  if (UIWindows* manager = InstanceUIWindows())
    manager->OnManagerMessage(kMgrMsgChatLine, reinterpret_cast<intptr_t>(GetMsgString(message)), kRed, 0, 0);
}

bool AskRename(UIEditCtrl& box, const std::string& currentName, int tooLongMessage, int questionMessage) {
  const std::string typed = box.GetText();
  if (typed.size() >= kNameLimitBytes) {
    ShowOkBox(GetMsgString(tooLongMessage));
    return false;
  }
  if (typed.find("<ITEML>") != std::string::npos || typed.find("</ITEML>") != std::string::npos) {
    ShowOkBox(GetMsgString(kMsgItemLinkName));
    return false;
  }
  if (!AskYesNo(FormatMessageText(GetMsgString(questionMessage), {typed}))) {
    box.SetText(currentName.c_str());
    return false;
  }
  CForbiddenWordFilter* filter = InstanceCForbiddenWordFilter();
  if (filter && filter->HasForbiddenWord(typed.c_str())) {
    ShowOkBox(GetMsgString(kMsgForbiddenName));
    box.SetText(currentName.c_str());
    return false;
  }
  return true;
}

}  // namespace companion

UICompanionInfoWnd::UICompanionInfoWnd(int defaultHeight) : m_defaultHeight(defaultHeight) {
  m_enterCommandId = kCloseButtonId;
  m_escCommandId = 545;
}

void UICompanionInfoWnd::SaveLayout() { SaveWindowRect(m_savedRect, *this); }

bool UICompanionInfoWnd::TakeCommonMessage(UIWindow* sender, int message, intptr_t a1) {
  // Enter typed in the name box stays there; the manager's Enter (no sender) presses close.
  if (message == kWndMsgEnter && sender) return true;
  if (message != kWndMsgSetUp) return false;
  m_savedRect = reinterpret_cast<UIRectInfo*>(a1);
  UIRectInfo* record = m_savedRect;
  if (!record) return true;
  if (record->width <= 0 || record->height <= 0 || !RecordOnScreen(*record)) {
    PlaceRecord(*record, companion::kDefaultX, companion::kDefaultY, companion::kDefaultWidth, m_defaultHeight);
  }
  Move(record->x, record->y);
  return true;
}
