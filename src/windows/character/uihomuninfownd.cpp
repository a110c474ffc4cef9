#include "windows/character/uihomuninfownd.h"

#include <cstdio>
#include <string>

#include "context/companionstate.h"
#include "context/petoperations.h"
#include "core/shell/gamerequestids.h"
#include "core/shell/messagenumbers.h"
#include "data/msgstringtable.h"
#include "ui/controls/bargraph.h"
#include "ui/controls/checkbox.h"
#include "ui/controls/editvariants.h"
#include "ui/recordedcommand.h"
#include "ui/uipath.h"
#include "ui/uirectinfo.h"
#include "ui/uiwindowfactory.h"
#include "ui/uiwindows.h"
#include "windows/character/companionwndparts.h"
#include "windows/content/uinormalmb.h"

namespace {

constexpr int kMsgHomunTitle = 936;
constexpr int kMsgHomunNameTooLong = 938;
constexpr int kMsgHomunDeleteQuestion = 955;
constexpr int kMsgHomunRenameQuestion = 2977;
constexpr int kMsgHomunFeedRefused = 3551;
constexpr int kMsgExpLabel = 1019;
constexpr int kMsgSelfFeeding = 3279;
constexpr int kMsgExpShare = 3284;
constexpr intptr_t kActionDelete = 2;

constexpr companion::PictureButton kHomunButtons[] = {{UIHomunInfoWnd::kCmdDelete, "btn_del", 187, 44},
                                                      {UIHomunInfoWnd::kCmdSkills, "btn_skill", 232, 44},
                                                      {UIHomunInfoWnd::kCmdFeed, "btn_feed", 210, 105},
                                                      {UIHomunInfoWnd::kCmdRename, "btn_rewrite", 232, 21}};

UIWindow* OpenWithHomunculus(UIWindows& mgr, int id) {
  return companion::OpenWhileKnown(mgr, id, &CompanionState::m_homunId);
}

using companion::Context;

}  // namespace

REGISTER_WINDOW(UIHomunInfoWnd::kWindowId, UIHomunInfoWnd);
WINDOW_OPEN_RULE(UIHomunInfoWnd::kWindowId, OpenWithHomunculus);

UIHomunInfoWnd::UIHomunInfoWnd() : UICompanionInfoWnd(kDefaultHeight) {}

UIHomunInfoWnd::~UIHomunInfoWnd() { companion::ForgetFeedBox(m_feedBox); }

void UIHomunInfoWnd::OnCreate(int, int) {
  AddCloseButton("", 0);
  HomunBlock& homun = Context().m_homun;
  std::string& name = Context().m_homunName;
  name = companion::NameOrJobName(name, homun.job);
  m_nameBox = companion::AddNameBox(*this, 22, name);
  companion::AddPictureButtons(*this, kHomunButtons);
  m_hpBar = companion::AddValueBar(*this, new UIBarGraphHomun(), 85, 9, 117, 73, &homun.hp, &homun.maxHp);
  m_spBar = companion::AddValueBar(*this, new UIBarGraphHomun(), 85, 9, 117, 88, &homun.sp, &homun.maxSp);
  m_expBar = companion::AddValueBar(*this, new UIBarGraph4(), 102, 6, 101, 119, &homun.exp, &homun.nextExp);
  m_expBar->m_keepColor = 1;
  m_fullnessBar =
      companion::AddValueBar(*this, new UIBarGraph4(), 102, 6, 101, 145, &homun.fullness, &homun.maxFullness);
  m_fullnessBar->m_keepColor = 0;
  m_enterCommandId = kCloseButtonId;
  m_selfFeeding = new UICheckBox();
  const std::string folder = kUIFolder;
  m_selfFeeding->SetBitmaps(folder + "checkbox_1.bmp", folder + "checkbox_0.bmp");
  m_selfFeeding->Create(12, 12);
  m_selfFeeding->Move(210, 142);
  m_selfFeeding->SetCheckQuiet(homun.selfFeeding ? 1 : 0);
  AddChild(m_selfFeeding);
}

void UIHomunInfoWnd::OnDraw() {
  const HomunBlock& homun = Context().m_homun;
  companion::DrawCompanionBackground(*this);
  // The white box under everything else: a short window's value column is written over it.
  DrawFrameBox(0, m_h - 40, m_w, 40, 0xFFFFFF);
  companion::DrawCompanionBase(*this, GetMsgString(kMsgHomunTitle), homun.combat, homun.attackDelay);
  TextOut(100, 105, GetMsgString(kMsgExpLabel), 0, 0, 12, 0, 0);
  TextOut(100, 131, GetMsgString(companion::kMsgFullnessLabel), 0, 0, 12, 0, 0);
  TextOut(100, 159, GetMsgString(companion::kMsgIntimacyLabel), 0, 0, 12, 0, 0);
  TextOut(140, 159, ":", 0, 0, 12, 0, 0);
  const std::string& name = Context().m_homunName;
  if (homun.stateFlags & 1) {
    TextOut(135, 24, name.c_str(), 0, 0, 12, 0x00FF00, 0);
    TextOut(136, 24, name.c_str(), 0, 0, 12, 0x1E1E1E, 0);
  }
  TextOut(135, 47, std::to_string(homun.level).c_str(), 0, 0, 12, 0, 0);
  if (homun.job == -1) return;
  DrawDetails();
}

void UIHomunInfoWnd::DrawDetails() {
  const HomunBlock& homun = Context().m_homun;
  TextOutRight(200, 104, std::to_string(homun.nextExp).c_str(), 0, 1, 14, 0, 0);
  char fullness[32];
  std::snprintf(fullness, sizeof(fullness), "%d / %d", homun.fullness, 100);
  TextOutRight(200, 130, fullness, 0, 1, 14, 0, 0);
  TextOut(150, 159, GetMsgString(companion::HomunIntimacyMessage(homun.intimacy)), 0, 0, 12, 0, 0);
  TextOutMarkup(225, 136, GetMsgString(kMsgSelfFeeding), m_w - 225, 0, 0, 0, 12, 0, 0);
  TextOutMarkup(8, 180, GetMsgString(kMsgExpShare), m_w - 8, 0, 0, 0, 12, 255, 0);
}

int64_t UIHomunInfoWnd::HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3,
                                      intptr_t a4) {
  // While the feed question is open only its answer counts.
  if (m_feedBox && sender != m_feedBox) return 0;
  if (TakeCommonMessage(sender, message, a1)) return 0;
  if (message != kWndMsgCommand) return UIFrameWnd::HandleMessage(sender, message, a1, a2, a3, a4);
  RecordCommandValues(*this, a1, a2, a3, a4);
  UIWindows* manager = InstanceUIWindows();
  switch (a1) {
    case kCmdRename: Rename(); break;
    case kCloseButtonId: manager->CloseWindowById(kWindowId); break;
    case kCmdSelfFeeding: ContextSendConfigPacketKind3(a2 > 0 ? 1 : 0); break;
    case kCmdSkills: companion::ToggleWindow(*manager, kWindowIdHomunSkillList); break;
    case kCmdFeed: Feed(); break;
    case kCmdDelete: Delete(); break;
    case kCmdFeedAnswer: OnFeedAnswer(a2); break;
    default: break;
  }
  return 0;
}

void UIHomunInfoWnd::Rename() {
  if (companion::Rename(*m_nameBox, Context().m_homunName, kMsgHomunNameTooLong, kMsgHomunRenameQuestion,
                        kReqHomunRename))
    Invalidate();
}

void UIHomunInfoWnd::Feed() {
  if (!m_feedBox) m_feedBox = companion::OpenFeedBox(kWindowId);
}

void UIHomunInfoWnd::OnFeedAnswer(intptr_t button) {
  companion::AnswerFeed(button, kMsgHomunFeedRefused, kReqHomunCommand);
  companion::ForgetFeedBox(m_feedBox);
}

void UIHomunInfoWnd::Delete() {
  if (!companion::AskYesNo(GetMsgString(kMsgHomunDeleteQuestion))) return;
  companion::SendToMode(kReqHomunCommand, kActionDelete);
  CompanionState& context = Context();
  context.ResetHomunCounters();

  // No homunculus now: its hot key opens nothing until the server sends one again.
  context.m_homunId = -1;
  UIWindows* manager = InstanceUIWindows();
  manager->CloseWindowById(kWindowIdHomunSkillList);
  manager->CloseWindowById(kWindowId);
}
