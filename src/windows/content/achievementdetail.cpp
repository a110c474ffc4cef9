// The achievement detail pane: its description, condition lines with their colours and gauges, the
// reward icons and the reward request; and its text viewer and reward icon.
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "context/achievementprogress.h"
#include "context/contextaccess.h"
#include "context/contextlua.h"
#include "context/itempaths.h"
#include "context/playeroperations.h"
#include "core/lebytes.h"
#include "core/shell/messagenumbers.h"
#include "core/shell/mode.h"
#include "core/shell/moderunner.h"
#include "data/itemrecord.h"
#include "network/packetids.h"
#include "resources/bitmapres.h"
#include "ui/controls/controlbitmap.h"
#include "ui/controls/uibutton.h"
#include "ui/uicolors.h"
#include "ui/uiwindows.h"
#include "windows/character/dialogparts.h"
#include "windows/content/achievementlist.h"
#include "windows/content/achievementwnd.h"

namespace {

constexpr int kAchDetailBold = 700;
constexpr int kAchDetailBalloonRise = 20;
constexpr int kAchDescriptionLine = 50;
constexpr int kAchConditionLine = 56;
constexpr int kAchConditionX = 28;
constexpr int kAchBulletX = 20;
constexpr int kAchPlainStep = 19;
constexpr int kAchCountedStep = 36;
constexpr int kAchRewardY = 304;
constexpr int kAchRewardGap = 8;
constexpr int kAchRewardPitch = 70;
constexpr uint32_t kAchDetailTitle = 0xA55239;
constexpr uint32_t kAchDescriptionColour = 0xC9977D;
constexpr uint32_t kAchDescriptionBack = 0xFFFFFF;
constexpr int32_t kAchKindCounted = 1;

std::string BuffRewardText(int32_t buffId) {
  const char* text = nullptr;
  CallLuaFunction(ContextLuaBridge(), "GetStateIconDescript", "dd>s", buffId, 1, &text);
  return text ? text : "";
}

}  // namespace

// ---- The text viewer ----

void UIAchTV::Clear() {
  ResetContent();
  m_strike = false;
}

void UIAchTV::OnDraw() {
  if (m_transparent == 1) {
    ClearDC(kColorKey);
    if (m_parent) m_parent->Invalidate();
  } else {
    ClearDC(m_backColor);
  }
  const int visible = GetVisibleRows();
  for (int slot = 0; slot < visible; ++slot) {
    const int row = m_vertScrollPos + slot;
    if (row < 0 || row >= static_cast<int>(m_rows.size())) break;
    const char* text = m_rows[static_cast<size_t>(row)].c_str();
    const int y = slot * m_rowHeight + kTextTop;
    if (m_rowBackground != 0) {
      TextOutOutlined(kTextLeft, y, text, 0, m_rowColour, m_rowBackground, 0, kFontHeight, 0);
    } else {
      TextOut(kTextLeft, y, text, 0, 0, kFontHeight, m_rowColour, 0);
    }
    if (m_strike) FillRect(2, slot * m_rowHeight + 10, GetTextWidth(text, 0, 0, kFontHeight, 0) + 1, 1, m_rowColour);
  }
}

void UIAchTV::OnLButtonDown(int, int) {
  if (m_jumpId != kNoJump && m_parent) m_parent->HandleMessage(this, kMsgJump, m_jumpId, 0, 0, 0);
}

// ---- The reward icon ----

void UIToolTipBitmapWnd::SetContent(const std::string& bitmapName, const char* hoverText, int32_t itemId) {
  if (hoverText) m_hoverText = hoverText;
  m_bitmap = AchievementBitmap(bitmapName);
  m_itemId = itemId;
  const int width = std::max(1, ctrlbitmap::WidthOf(m_bitmap));
  const int height = std::max(1, ctrlbitmap::HeightOf(m_bitmap));
  if (GetSurface()) Resize(width, height);
  else Create(width, height);
  Invalidate();
}

void UIToolTipBitmapWnd::OnDraw() {
  ClearDC(kColorKey);
  if (m_bitmap) DrawBitmap(0, 0, m_bitmap, true);
  if (m_itemId <= 0) return;
  std::string path;
  ItemPaths::GetItemIconPath(std::to_string(m_itemId).c_str(), path, true);
  if (CBitmapRes* icon = LoadUIBitmapIfPresent(path)) DrawBitmap(kIconX, kIconY, icon, true);
}

void UIToolTipBitmapWnd::OnMouseMove(int x, int y) {
  UIWindow::OnMouseMove(x, y);
  CMode* mode = CModeRunner::CurrentMode();
  if (m_hoverText.empty() || !mode) return;
  int gx = 0, gy = 0;
  GetGlobalPos(gx, gy);
  mode->ShowBalloonNotice(m_hoverText.c_str(), gx, gy - kAchDetailBalloonRise, uicolor::kBalloonWhite, 0);
}

void UIToolTipBitmapWnd::OnRButtonDown(int x, int y) {
  const bool inIcon = x >= kIconX && x < kIconX + kIconSize && y >= kIconY && y < kIconY + kIconSize;
  if (!inIcon || m_itemId < 1) return;
  CItemRecord item;
  item.SetItemNumber(m_itemId);
  item.m_isIdentified = 1;
  UIWindows* windows = InstanceUIWindows();
  if (UIWindow* description = windows ? windows->CreateWindowById(kWindowIdItemCollection) : nullptr) {
    description->HandleMessage(this, kWndMsgShowItemDescription, reinterpret_cast<intptr_t>(&item), 0, 0, 0);
  }
}

// ---- The detail pane ----

void UIAchViewWnd::OnCreate(int, int) {
  m_receive = new UIBitmapButton();
  const std::string base = AchievementArt("btn_receive");
  const char* suffixes[] = {"_out.bmp", "_over.bmp", "_press.bmp", "_disable.bmp"};
  for (int state = 0; state < UIBitmapButton::kBitmapStates; ++state) {
    m_receive->SetBitmapName((base + suffixes[state]).c_str(), state);
  }
  m_receive->Create(std::max(1, m_receive->m_bitmapWidth), std::max(1, m_receive->m_bitmapHeight));
  m_receive->Move(90, 372);
  m_receive->SetId(kCmdReceive);
  m_receive->m_redrawParent = 1;
  AddChild(m_receive);
  m_receive->SetActive(false);
  m_description = new UIAchTV();
  AddChild(m_description);
  m_description->Init(12, 34, 300, 60, 1);
  m_description->m_rowColour = kAchDescriptionColour;
  m_description->m_rowBackground = kAchDescriptionBack;
  for (int k = 0; k < kMaxConditions; ++k) {
    auto* viewer = new UIAchTV();
    AddChild(viewer);
    viewer->Init(kAchConditionX, 99 + kAchPlainStep * k, 280, 40, 1);
    viewer->SetShow(0);
    m_conditions[static_cast<size_t>(k)] = viewer;
    auto* gauge = new UICustomGageBar();
    gauge->Setup(254, 10, 0, 100);
    gauge->SetPageColours();
    gauge->SetShow(0);
    AddChild(gauge);
    m_gauges[static_cast<size_t>(k)] = gauge;
  }
  for (auto& reward : m_rewards) {
    reward = new UIToolTipBitmapWnd();
    reward->Create(1, 1);
    reward->SetShow(0);
    AddChild(reward);
  }
}

void UIAchViewWnd::SetRecord(int32_t id, const AchievementInfo* record) {
  m_id = record ? id : -1;
  m_record = record;
  Refresh();
}

void UIAchViewWnd::ShowCondition(int i, const AchievementResource& condition, int32_t count, int32_t kind) {
  UIAchTV* viewer = m_conditions[static_cast<size_t>(i)];
  UICustomGageBar* gauge = m_gauges[static_cast<size_t>(i)];
  viewer->SetShow(1);
  viewer->m_jumpId = condition.linkValue;
  const int32_t required = condition.targetCount;
  if (kind == kAchKindCounted) {
    char text[512];
    std::snprintf(text, sizeof text, "%s ( %d / %d )", condition.text.c_str(), count, required);
    viewer->HandleMessage(this, kWndMsgSetText, reinterpret_cast<intptr_t>(text), kAchConditionLine, 0, 0);
    gauge->SetValues(count, required);
    gauge->SetShow(1);
    viewer->m_strike = count == required;
    viewer->m_rowColour = count == required ? kConditionMet : count != 0 ? kConditionProgress : kConditionOpen;
    viewer->Move(kAchConditionX, 105 + kAchCountedStep * i);
    gauge->Move(kAchConditionX, 123 + kAchCountedStep * i);
  } else {
    viewer->HandleMessage(this, kWndMsgSetText, reinterpret_cast<intptr_t>(condition.text.c_str()), kAchConditionLine,
                          0, 0);
    viewer->m_strike = count >= 1;
    viewer->m_rowColour = count < 1 ? kConditionOpen : kConditionMet;
    viewer->Move(kAchConditionX, 97 + kAchPlainStep * i);
  }
  viewer->Invalidate();
}

void UIAchViewWnd::ShowRewards(const AchievementInfo& info) {
  const bool context = HasClientContext();
  if (info.rewardTitleId > 0) {
    const std::string title = context ? ContextGetTitleString(info.rewardTitleId) : std::string();

    m_rewards[kRewardTitle]->SetContent("reward_title.bmp", title.c_str(), 0);
    m_rewards[kRewardTitle]->SetShow(1);
  }
  if (info.rewardBuffId > 0) {
    const std::string text = BuffRewardText(info.rewardBuffId);
    m_rewards[kRewardBuff]->SetContent("reward_buff.bmp", text.c_str(), 0);
    m_rewards[kRewardBuff]->SetShow(1);
  }
  if (info.rewardItemId > 0) {
    m_rewards[kRewardItem]->SetContent("reward_item.bmp", nullptr, info.rewardItemId);
    m_rewards[kRewardItem]->SetShow(1);
  }
  PlaceRewards();
}

void UIAchViewWnd::PlaceRewards() {
  int shown = 0, widths = 0;
  for (const UIToolTipBitmapWnd* reward : m_rewards) {
    if (!reward->GetShow()) continue;
    ++shown;
    widths += reward->GetWidth();
  }
  if (shown == 0) return;
  int x = static_cast<int>((m_w - kAchRewardGap * shown - widths + kAchRewardGap) * 0.5);
  for (UIToolTipBitmapWnd* reward : m_rewards) {
    if (!reward->GetShow()) continue;
    reward->Move(x, kAchRewardY);
    x += kAchRewardPitch;
  }
}

void UIAchViewWnd::Refresh() {
  m_description->Clear();
  for (int k = 0; k < kMaxConditions; ++k) {
    m_conditions[static_cast<size_t>(k)]->Clear();
    m_conditions[static_cast<size_t>(k)]->Invalidate();
    m_conditions[static_cast<size_t>(k)]->SetShow(0);
    m_gauges[static_cast<size_t>(k)]->SetShow(0);
  }
  for (UIToolTipBitmapWnd* reward : m_rewards) reward->SetShow(0);
  m_receive->SetActive(false);
  Invalidate();
  if (!m_record) return;
  const AchievementProgress* progress = ContextAchievements();
  const AchievementState state = progress ? progress->GetAchievementState(m_id) : AchievementState{};
  m_description->HandleMessage(this, kWndMsgSetText, reinterpret_cast<intptr_t>(m_record->extraText.c_str()),
                               kAchDescriptionLine, 0, 0);
  const AchievementInfo& info = *m_record;
  const bool hasReward = info.rewardItemId > 0 || info.rewardBuffId > 0 || info.rewardTitleId > 0;
  if (hasReward && state.rewardTaken == 0) {
    m_receive->SetShow(1);
    m_receive->m_disabled = state.completed == 1 ? 0 : 1;
    m_receive->Invalidate();
  }
  // The state holds ten counts: an achievement shows its first ten conditions.
  const size_t shown = std::min<size_t>(info.resources.size(), kMaxConditions);
  for (size_t i = 0; i < shown; ++i) {
    ShowCondition(static_cast<int>(i), info.resources[i], state.counts[i], info.uiType);
  }
  ShowRewards(info);
}

void UIAchViewWnd::OnDraw() {
  ClearDC(kColorKey);
  DrawAchievementPicture(*this, 0, 0, "bg_detail.bmp", false);
  if (!m_record) return;
  const AchievementProgress* progress = ContextAchievements();
  const AchievementState state = progress ? progress->GetAchievementState(m_id) : AchievementState{};
  if (state.completed == 1) DrawAchievementPicture(*this, 264, 3, "detail_stamp.bmp", true);
  TextOut(15, 14, m_record->name.c_str(), 0, 0, 12, kAchDetailTitle, kAchDetailBold);
  const size_t shown = std::min<size_t>(m_record->resources.size(), kMaxConditions);
  for (size_t i = 0; i < shown; ++i) {
    const int k = static_cast<int>(i);
    const int y = m_record->uiType == kAchKindCounted ? 111 + kAchCountedStep * k : 103 + kAchPlainStep * k;
    DrawAchievementPicture(*this, kAchBulletX, y, "detail_bullet.bmp", true);
  }
}

void UIAchViewWnd::SendRewardRequest() const {
  std::vector<uint8_t> packet;
  LEWriter out(packet);
  out.U16(kPacketAchievementRewardRequest);
  out.I32(m_id);
  dialogparts::SendPacket(std::move(packet));
}

int64_t UIAchViewWnd::HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) {
  if (message == kWndMsgCommand && a1 == kCmdReceive) {
    // Only the button's own press asks: shown, and enabled once the achievement is completed.
    if (m_record && m_receive->GetShow() && !m_receive->m_disabled) SendRewardRequest();
    return 0;
  }
  if (message == UIAchTV::kMsgJump) {
    if (a1 != UIAchTV::kNoJump) {
      if (auto* window = dynamic_cast<UIAchievementWnd*>(m_parent)) window->SelectAchievement(static_cast<int32_t>(a1));
    }
    return 0;
  }
  return UIWindow::HandleMessage(sender, message, a1, a2, a3, a4);
}
