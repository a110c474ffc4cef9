#include "modes/login/uihomuninfownd.h"

#include <cstdio>
#include <string>

#include "context/clientcontext.h"
#include "core/shell/messagenumbers.h"
#include "data/msgstringtable.h"
#include "modes/login/companionwndparts.h"
#include "modes/login/loginwndparts.h"
#include "ui/controls/bargraph.h"
#include "ui/controls/checkbox.h"
#include "ui/controls/editvariants.h"
#include "ui/controls/uibutton.h"
#include "ui/uipath.h"
#include "ui/uirectinfo.h"
#include "ui/uiwindowfactory.h"
#include "ui/uiwindowmgr.h"
#include "windows/content/uinormalmb.h"

namespace {

constexpr int kMsgHomunTitle = 936;
constexpr int kMsgNameTooLong = 938;
constexpr int kMsgDeleteQuestion = 955;
constexpr int kMsgRenameQuestion = 2977;
constexpr int kMsgFeedQuestion = 601;
constexpr int kMsgFeedRefused = 3551;
constexpr int kMsgExpLabel = 1019;
constexpr int kMsgFullnessLabel = 585;
constexpr int kMsgIntimacyLabel = 586;
constexpr int kMsgSelfFeeding = 3279;
constexpr int kMsgExpShare = 3284;
constexpr intptr_t kActionFeed = 1;
constexpr intptr_t kActionDelete = 2;
// "메세지": the feed box's own caption, unlike the other boxes' "메시지".
constexpr const char* kFeedCaption = "\xB8\xDE\xBC\xBC\xC1\xF6";

struct HomunButton {
  int32_t id;
  const char* name;
  int x;
  int y;
};
constexpr HomunButton kHomunButtons[] = {{UIHomunInfoWnd::kCmdDelete, "btn_del", 187, 44},
                                         {UIHomunInfoWnd::kCmdSkills, "btn_skill", 232, 44},
                                         {UIHomunInfoWnd::kCmdFeed, "btn_feed", 210, 105},
                                         {UIHomunInfoWnd::kCmdRename, "btn_rewrite", 232, 21}};

// The window opens only while the player has a homunculus (its actor id is known).
UIWindow* OpenWithHomunculus(UIWindowMgr& mgr, int id) {
  const CClientContext* context = InstanceCClientContext();
  if (!context || context->m_homunId == -1) return nullptr;
  return mgr.CreateWindowByRow(id);
}

using companion::Context;

}  // namespace

REGISTER_WINDOW(UIHomunInfoWnd::kWindowId, UIHomunInfoWnd);
WINDOW_OPEN_RULE(UIHomunInfoWnd::kWindowId, OpenWithHomunculus);

UIHomunInfoWnd::UIHomunInfoWnd() {
  m_enterCommandId = kCloseButtonId;
  m_escCommandId = 545;
}

UIHomunInfoWnd::~UIHomunInfoWnd() { ForgetFeedBox(); }

void UIHomunInfoWnd::SaveLayout() { companion::SaveRect(*this, m_savedRect); }

void UIHomunInfoWnd::OnCreate(int, int) {
  AddCloseButton("", 0);
  HomunBlock& homun = Context().m_homun;
  std::string& name = Context().m_homunName;
  name = companion::NameOrJobName(name, homun.job);
  m_nameBox = new UIEditCtrl2();
  m_nameBox->Create(80, 16);
  m_nameBox->Move(135, 22);
  m_nameBox->SetText(name.c_str());
  m_nameBox->m_maxLength = 50;
  m_nameBox->SetBackColor(232, 232, 232);
  AddChild(m_nameBox);
  const std::string folder = kUIFolder;
  for (const HomunButton& b : kHomunButtons) {
    loginwnd::AddButton(this, new UIBitmapButton(), b.id, b.x, b.y, folder + b.name + ".bmp",
                        folder + b.name + "_a.bmp", folder + b.name + "_b.bmp");
  }
  m_hpBar = new UIBarGraphHomun();
  m_hpBar->Create(85, 9);
  m_hpBar->Move(117, 73);
  m_hpBar->BindValues(&homun.hp, &homun.maxHp);
  AddChild(m_hpBar);
  m_spBar = new UIBarGraphHomun();
  m_spBar->Create(85, 9);
  m_spBar->Move(117, 88);
  m_spBar->BindValues(&homun.sp, &homun.maxSp);
  AddChild(m_spBar);
  m_expBar = new UIBarGraph4();
  m_expBar->Create(102, 6);
  m_expBar->Move(101, 119);
  m_expBar->m_keepColor = 1;
  m_expBar->BindValues(&homun.exp, &homun.nextExp);
  AddChild(m_expBar);
  m_fullnessBar = new UIBarGraph4();
  m_fullnessBar->Create(102, 6);
  m_fullnessBar->Move(101, 145);
  m_fullnessBar->m_keepColor = 0;
  m_fullnessBar->BindValues(&homun.fullness, &homun.maxFullness);
  AddChild(m_fullnessBar);
  m_enterCommandId = kCloseButtonId;
  m_selfFeeding = new UICheckBox();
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
  TextOut(100, 131, GetMsgString(kMsgFullnessLabel), 0, 0, 12, 0, 0);
  TextOut(100, 159, GetMsgString(kMsgIntimacyLabel), 0, 0, 12, 0, 0);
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
  // Enter typed in the name box stays there; the manager's Enter (no sender) presses close.
  if (message == kWndMsgEnter && sender) return 0;
  if (message == kWndMsgSetUp) {
    companion::BindSavedRect(*this, m_savedRect, reinterpret_cast<UIRectInfo*>(a1), kDefaultHeight);
    return 0;
  }
  if (message != kWndMsgCommand) return UIFrameWnd::HandleMessage(sender, message, a1, a2, a3, a4);
  RecordEvent(static_cast<int32_t>(a1), static_cast<int32_t>(a2), static_cast<int32_t>(a3), static_cast<int32_t>(a4));
  UIWindowMgr* manager = InstanceUIWindowMgr();
  switch (a1) {
    case kCmdRename: Rename(); break;
    case kCloseButtonId: manager->CloseWindowById(kWindowId); break;
    case kCmdSelfFeeding: Context().SendConfigPacketKind3(a2 > 0 ? 1 : 0); break;
    case kCmdSkills:
      if (!manager->CloseWindowById(kWindowIdHomunSkillList)) manager->CreateWindowById(kWindowIdHomunSkillList);
      break;
    case kCmdFeed: Feed(); break;
    case kCmdDelete: Delete(); break;
    case kCmdFeedAnswer: OnFeedAnswer(a2); break;
    default: break;
  }
  return 0;
}

void UIHomunInfoWnd::Rename() {
  std::string& name = Context().m_homunName;
  if (!companion::AskRename(*m_nameBox, name, kMsgNameTooLong, kMsgRenameQuestion)) return;
  const std::string typed = m_nameBox->GetText();
  companion::SendToMode(kModeMsgHomunRename, reinterpret_cast<intptr_t>(typed.c_str()));
  name = typed;
  Invalidate();
}

void UIHomunInfoWnd::Feed() {
  if (m_feedBox) return;
  m_feedBox = new UINormalMB();
  m_feedBox->Setup(this, GetMsgString(kMsgFeedQuestion), UIMessageBox::kKindYesNo, 1, kFeedCaption, 280, 120, 0);
  InstanceUIWindowMgr()->AddWindow(m_feedBox);
}

void UIHomunInfoWnd::OnFeedAnswer(intptr_t button) {
  if (button == kBtnYes) {
    if (InstanceUIWindowMgr()->FindWindowById(kWindowIdExchange)) companion::RedChatLine(kMsgFeedRefused);
    else companion::SendToMode(kModeMsgHomunAction, kActionFeed);
  }
  ForgetFeedBox();
}

void UIHomunInfoWnd::ForgetFeedBox() {
  if (!m_feedBox) return;
  if (UIWindowMgr* manager = InstanceUIWindowMgr()) manager->PostDeleteWindow(m_feedBox);
  m_feedBox = nullptr;
}

void UIHomunInfoWnd::Delete() {
  if (!companion::AskYesNo(GetMsgString(kMsgDeleteQuestion))) return;
  companion::SendToMode(kModeMsgHomunAction, kActionDelete);
  CClientContext& context = Context();
  context.ResetHomunCounters();
  // No homunculus now: its hot key opens nothing until the server sends one again.
  context.m_homunId = -1;
  UIWindowMgr* manager = InstanceUIWindowMgr();
  manager->CloseWindowById(kWindowIdHomunSkillList);
  manager->CloseWindowById(kWindowId);
}
