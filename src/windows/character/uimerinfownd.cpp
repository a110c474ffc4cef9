#include "windows/character/uimerinfownd.h"

#include <cstdio>
#include <string>

#include "context/companionstate.h"
#include "core/shell/gamerequestids.h"
#include "core/shell/messagenumbers.h"
#include "data/msgformat.h"
#include "data/msgstringtable.h"
#include "ui/controls/bargraph.h"
#include "ui/recordedcommand.h"
#include "ui/uirectinfo.h"
#include "ui/uiwindowfactory.h"
#include "ui/uiwindows.h"
#include "windows/character/companionwndparts.h"

namespace {

constexpr int kMsgArcherTitle = 1181;
constexpr int kMsgSwordTitle = 1182;
constexpr int kMsgSpearTitle = 1183;
constexpr int kMsgMercenaryMonsterTitle = 1367;
constexpr int kMsgContractLabel = 1184;
constexpr int kMsgTrustLabel = 1185;
constexpr int kMsgSummonLabel = 1186;
constexpr int kMsgKillLabel = 1187;
constexpr int kMsgContractFormat = 1260;
constexpr int kMsgDismissQuestion = 1370;
constexpr intptr_t kActionDismiss = 2;

constexpr companion::PictureButton kMerButtons[] = {{UIMerInfoWnd::kCmdDismiss, "btn_fired", 187, 44},
                                                    {UIMerInfoWnd::kCmdSkills, "btn_skill", 232, 44}};

UIWindow* OpenWithMercenary(UIWindows& mgr, int id) {
  return companion::OpenWhileKnown(mgr, id, &CompanionState::m_mercId);
}

// The mercenary's values, as the context keeps them.
CompanionState& MerInfoCompanions() { return *ContextCompanions(); }

}  // namespace

REGISTER_WINDOW(UIMerInfoWnd::kWindowId, UIMerInfoWnd);
WINDOW_OPEN_RULE(UIMerInfoWnd::kWindowId, OpenWithMercenary);

UIMerInfoWnd::UIMerInfoWnd() : UICompanionInfoWnd(kDefaultHeight) {}

int UIMerInfoWnd::TitleMessage(int32_t job) {
  if (job >= 6017 && job <= 6026) return kMsgArcherTitle;
  if (job >= 6037 && job <= 6046) return kMsgSwordTitle;
  if (job >= 6027 && job <= 6036) return kMsgSpearTitle;
  return kMsgMercenaryMonsterTitle;
}

std::string UIMerInfoWnd::ContractEndText(int32_t end) {
  return FormatLocalTime(end, GetMsgString(kMsgContractFormat));
}

void UIMerInfoWnd::OnCreate(int, int) {
  AddCloseButton("", 0);
  companion::AddPictureButtons(*this, kMerButtons);
  MercBlock& merc = MerInfoCompanions().m_merc;
  m_hpBar = companion::AddValueBar(*this, new UIBarGraphPlayer(), 85, 9, 117, 73, &merc.hp, &merc.maxHp);
  m_spBar = companion::AddValueBar(*this, new UIBarGraphPlayer(), 85, 9, 117, 88, &merc.sp, &merc.maxSp);
  m_enterCommandId = kCloseButtonId;
}

void UIMerInfoWnd::OnDraw() {
  const MercBlock& merc = MerInfoCompanions().m_merc;
  companion::DrawCompanionBackground(*this);
  companion::DrawCompanionBase(*this, GetMsgString(TitleMessage(merc.job)), merc.combat, merc.attackDelay);
  TextOut(100, 111, GetMsgString(kMsgContractLabel), 0, 0, 12, 0, 0);
  TextOut(100, 135, GetMsgString(kMsgTrustLabel), 0, 0, 12, 0, 0);
  TextOut(100, 159, GetMsgString(kMsgSummonLabel), 0, 0, 12, 0, 0);
  TextOut(230, 133, GetMsgString(kMsgKillLabel), 0, 0, 12, 0, 0);
  const std::string& name = MerInfoCompanions().m_mercName;
  TextOut(136, 24, name.c_str(), 0, 0, 12, 0x646464, 0);
  TextOut(135, 24, name.c_str(), 0, 0, 12, 0, 0);
  TextOut(135, 47, std::to_string(merc.level).c_str(), 0, 0, 12, 0, 0);
  if (merc.job == -1) return;
  DrawDetails();
}

void UIMerInfoWnd::DrawDetails() {
  const MercBlock& merc = MerInfoCompanions().m_merc;
  char line[128];
  std::snprintf(line, sizeof(line), "%d / %d", merc.hp, merc.maxHp);
  TextOut(218, 70, line, 0, 1, 14, 0, 0);
  std::snprintf(line, sizeof(line), "%d / %d", merc.sp, merc.maxSp);
  TextOut(218, 85, line, 0, 1, 14, 0, 0);
  const std::string end = ContractEndText(merc.contractEnd);
  if (!end.empty()) TextOut(155, 111, end.c_str(), 0, 0, 12, 255, 0);
  TextOut(170, 133, std::to_string(merc.trust).c_str(), 0, 1, 14, 0, 0);
  TextOut(170, 157, std::to_string(merc.summonCount).c_str(), 0, 1, 14, 0, 0);
  TextOut(245, 157, std::to_string(merc.killCount).c_str(), 0, 1, 14, 0, 0);
}

int64_t UIMerInfoWnd::HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) {
  if (TakeCommonMessage(sender, message, a1)) return 0;
  if (message != kWndMsgCommand) return UIFrameWnd::HandleMessage(sender, message, a1, a2, a3, a4);
  RecordCommandValues(*this, a1, a2, a3, a4);
  UIWindows* manager = InstanceUIWindows();
  switch (a1) {
    case kCmdRedraw: Invalidate(); break;
    case kCloseButtonId: manager->CloseWindowById(kWindowId); break;
    case kCmdSkills: companion::ToggleWindow(*manager, kWindowIdMerSkillList); break;
    case kCmdDismiss: Dismiss(); break;
    default: break;
  }
  return 0;
}

void UIMerInfoWnd::Dismiss() {
  if (!companion::AskYesNo(GetMsgString(kMsgDismissQuestion))) return;
  companion::SendToMode(kReqMercenaryCommand, kActionDismiss);
  CompanionState& companions = MerInfoCompanions();
  companions.ResetMercCounters();
  UIWindows* manager = InstanceUIWindows();
  // No mercenary now: its hot key opens nothing until the server sends one again.
  manager->m_hasMercenary = 0;
  companions.m_mercActive = 0;
  manager->CloseWindowById(kWindowIdMerSkillList);
  manager->CloseWindowById(kWindowId);
}
