#include "windows/mapchat/escoptionwnd.h"

#include <string>

#include "contents/characterlinkeduserdata/characterlinkeduserdatamgr.h"
#include "context/loginvalues.h"
#include "context/textrules.h"
#include "core/shell/gamerequestids.h"
#include "core/shell/messagenumbers.h"
#include "data/msgstringtable.h"
#include "ui/controls/uibutton.h"
#include "ui/uimessagebox.h"
#include "ui/uiwindowfactory.h"
#include "ui/uiwindows.h"
#include "windows/character/companionwndparts.h"
#include "windows/character/dialogparts.h"
#include "windows/character/restartwnd.h"

REGISTER_WINDOW(UIEscOptionWnd::kWindowId, UIEscOptionWnd);
REGISTER_WINDOW(UIRebirthWnd::kWindowId, UIRebirthWnd);

namespace {

constexpr int kEscMsgTitle = 1483;            // the menu's title, before the character's id code
constexpr int kEscMsgRestartQuestion = 1548;  // asks before restarting at the save point
constexpr int kEscButtonX = 29;
constexpr int kEscUnusedPlace = -100;
// Below the title: the first row, and the step from row to row.
constexpr int kEscFirstRowBelowTitle = 5;
constexpr int kEscRowStep = 23;
// The body's height under the title in each mode.
constexpr int kEscBodyAlive = 122;
constexpr int kEscBodyDead = 53;
constexpr int kEscBodyRevivable = 76;

// The buttons in their fixed order, and the row (0 first, -1 unused) each takes in modes 0, 1, 2.
struct EscButtonRow {
  int32_t id;
  const char* base;
  int rows[3];
};
constexpr EscButtonRow kEscButtons[UIEscOptionWnd::kButtonCount] = {
    {UIEscOptionWnd::kCmdCharacterSelect, "esc_01", {0, -1, -1}},
    {UIEscOptionWnd::kCmdGraphicSettings, "esc_001", {1, -1, -1}},
    {UIEscOptionWnd::kCmdKeyBindings, "esc_08", {2, -1, -1}},
    {UIEscOptionWnd::kCmdLeaveGame, "esc_09", {3, -1, -1}},
    {UIEscOptionWnd::kCmdClose, "esc_02", {4, 1, 2}},
    {UIEscOptionWnd::kCmdReviveHere, "esc_05", {-1, -1, 0}},
    {UIEscOptionWnd::kCmdRestartAtSavePoint, "esc_10", {-1, 0, 1}},
};
constexpr int kEscBodyHeights[3] = {kEscBodyAlive, kEscBodyDead, kEscBodyRevivable};

constexpr dialogparts::LetterButtonRow kRebirthButtons[] = {
    {UIRebirthWnd::kCmdReviveHere, "esc_05", 29, 22},      {UIRebirthWnd::kCmdRestartAtSavePoint, "esc_04", 29, 45},
    {UIRebirthWnd::kCmdCharacterSelect, "esc_01", 29, 68}, {UIRebirthWnd::kCmdLeaveGame, "esc_03", 29, 91},
    {UIRebirthWnd::kCmdClose, "esc_02", 29, 119},
};

std::optional<EscMenuFacts> EscGameFacts() {
  const EscOptionHooks& hooks = GetEscOptionHooks();
  return hooks.gameFacts ? hooks.gameFacts() : std::nullopt;
}

// Both menus read the game mode's state: outside the game they do not open. Neither opens while
// the macro detector asks its question.
UIWindow* OpenDeathMenu(UIWindows& mgr, int id) {
  if (!EscGameFacts() || mgr.FindWindowById(kWindowIdMacroDetector)) return nullptr;
  return mgr.CreateWindowByRow(id);
}

}  // namespace

WINDOW_OPEN_RULE(kWindowIdEscOption, OpenDeathMenu);
WINDOW_OPEN_RULE(kWindowIdRebirth, OpenDeathMenu);

EscOptionHooks& GetEscOptionHooks() {
  static EscOptionHooks hooks;
  return hooks;
}

UIEscOptionWnd::UIEscOptionWnd() {
  const EscMenuFacts facts = EscGameFacts().value_or(EscMenuFacts());
  if (facts.dead) m_menuMode = facts.canRevive ? kModeDeadRevivable : kModeDead;
}

void UIEscOptionWnd::OnCreate(int, int) {
  for (int i = 0; i < kButtonCount; ++i) {
    m_buttons[i] =
        dialogparts::AddLetterButton(*this, kEscButtons[i].id, kEscUnusedPlace, kEscUnusedPlace, kEscButtons[i].base);
  }
  Resize(kWidth, kDefaultTitleHeight + kEscBodyHeights[m_menuMode]);
  for (int i = 0; i < kButtonCount; ++i) {
    const int row = kEscButtons[i].rows[m_menuMode];
    if (row >= 0 && m_buttons[i])
      m_buttons[i]->Move(kEscButtonX, kDefaultTitleHeight + kEscFirstRowBelowTitle + kEscRowStep * row);
  }
}

UIBitmapButton* UIEscOptionWnd::ButtonOf(int32_t command) const {
  for (int i = 0; i < kButtonCount; ++i) {
    if (kEscButtons[i].id == command) return m_buttons[i];
  }
  return nullptr;
}

void UIEscOptionWnd::OnDraw() {
  std::string code;
  if (const LoginContextValues* login = ContextLogin()) TextRules::FormatIdCode(code, login->charId);
  const std::string title = std::string(GetMsgString(kEscMsgTitle)) + " (" + code + ")";
  m_titleHeight = DrawTitleBar(true, title.c_str(), m_w);
  DrawBackground(m_titleHeight, m_w, nullptr);
}

int64_t UIEscOptionWnd::HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3,
                                      intptr_t a4) {
  if (message != kWndMsgCommand) return UIFrameWnd::HandleMessage(sender, message, a1, a2, a3, a4);
  UIWindows* manager = InstanceUIWindows();
  switch (a1) {
    case kCmdCharacterSelect:
      if (auto* linked = InstanceCCharacterLinkedUserDataMgr()) linked->Save();
      dialogparts::SendToMode(kReqRestart, 1);
      manager->CloseWindowById(kWindowId);
      manager->CloseWindowById(kWindowIdSeekParty);
      manager->CloseWindowById(kWindowIdRoullette);
      break;
    case kCmdGraphicSettings: companion::ToggleWindow(*manager, kWindowIdGraphicSetting); break;
    case kCmdKeyBindings: companion::ToggleWindow(*manager, kWindowIdKeyBinding); break;
    case kCmdLeaveGame:
      // The menu goes before the mode hears of it.
      manager->CloseWindowById(kWindowId);
      dialogparts::SendToMode(kReqQuitRequest);
      break;
    case kCmdClose: manager->CloseWindowById(kWindowId); break;
    case kCmdReviveHere:
      dialogparts::SendToMode(kReqRequest292);
      manager->CloseWindowById(kWindowId);
      break;
    case kCmdRestartAtSavePoint:
      // Enter answers no: a restart leaves the place the character fell.
      if (!wndparts::AskYesNo(GetMsgString(kEscMsgRestartQuestion))) break;
      dialogparts::SendToMode(kReqRestart, 0);
      manager->CloseWindowById(kWindowId);
      break;
    default: break;
  }
  return 0;
}

void UIRebirthWnd::OnCreate(int, int) { dialogparts::AddLetterButtons(*this, kRebirthButtons); }

void UIRebirthWnd::OnDraw() { DrawBitmap(0, 0, dialogparts::InterfacePicture("win_msgbox1.bmp"), false); }

int64_t UIRebirthWnd::HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) {
  if (message != kWndMsgCommand) return UIFrameWnd::HandleMessage(sender, message, a1, a2, a3, a4);
  if (a1 == kCmdReviveHere) {
    dialogparts::SendToMode(kReqRequest292);
    InstanceUIWindows()->CloseWindowById(kWindowId);
    return 0;
  }
  // The rest are the restart menu's own choices, without a question.
  RunRestartChoice(kWindowId, a1);
  return 0;
}
