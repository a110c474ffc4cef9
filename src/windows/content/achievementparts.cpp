// The achievement window's parts: the category tree with its sub-tab band and bar, the overview
// page, the progress gauge and the skin's scroll bar.
#include <algorithm>
#include <cstdio>
#include <string>

#include "context/achievementprogress.h"
#include "core/shell/messagenumbers.h"
#include "core/shell/mode.h"
#include "core/shell/moderunner.h"
#include "data/msgstringtable.h"
#include "resources/bitmapres.h"
#include "ui/controls/uitextbutton.h"
#include "ui/uicolors.h"
#include "ui/uiwindows.h"
#include "windows/content/achievementwnd.h"

namespace {

constexpr int kAchPartsBold = 700;
constexpr int kAchBalloonRise = 20;
constexpr int kAchTreeTextX = 11;
constexpr int kAchSubTextX = 26;
constexpr int kAchSubArrowX = 12;
constexpr int kAchSubArrowDy = 7;
constexpr int kAchTreeBarX = 13;

// The overview's texts and colours.
constexpr int kAchSummaryMsgOverview = 2679;
constexpr int kAchSummaryMsgRecent = 2651;
constexpr int kAchSummaryTabTexts[] = {2657, 2661, 2668, 2671, 2674, 2678};
constexpr uint32_t kAchSummaryTitle = 0xA55239;
constexpr uint32_t kAchSummaryCount = 0x635AA5;
constexpr uint32_t kAchSummaryRecent = 0x9C6B5A;
constexpr uint32_t kAchSummaryText = 0xC9977D;
constexpr uint32_t kAchSummaryCaption = 0x997836;
constexpr uint32_t kAchSummaryCaptionHover = 0x635AA5;
constexpr uint32_t kAchPageGaugeFill = 0xC78A71;
constexpr uint32_t kAchPageGaugeInner = 0xFFFFFF;
constexpr uint32_t kAchPageGaugeFrame = 0xFFFFFF;
constexpr uint32_t kAchPageGaugeInnerFrame = 0xDAA896;
constexpr uint32_t kAchSummaryDateOutline = 0xFFFFFF;
constexpr int kAchSummaryRecentLeft = 260;
constexpr int kAchSummaryRecentRight = 576;

std::string AchievementDateText(const AchievementState& state) {
  char date[32];
  std::snprintf(date, sizeof date, "%4d.%2d.%2d", state.completedYear, state.completedMonth, state.completedDay);
  return date;
}

}  // namespace

// ---- The gauge ----

void UICustomGageBar::Setup(int width, int height, int32_t value, int32_t maximum) {
  m_value = value;
  m_maximum = maximum;
  Create(width, height);
}

void UICustomGageBar::SetValues(int32_t value, int32_t maximum) {
  m_value = value;
  m_maximum = maximum;
  Invalidate();
}

void UICustomGageBar::SetColours(uint32_t fill, uint32_t inner, uint32_t outerFrame, uint32_t innerFrame) {
  m_fill = fill;
  m_inner = inner;
  m_outerFrame = outerFrame;
  m_innerFrame = innerFrame;
  Invalidate();
}

void UICustomGageBar::SetPageColours() {
  SetColours(kAchPageGaugeFill, kAchPageGaugeInner, kAchPageGaugeFrame, kAchPageGaugeInnerFrame);
}

int UICustomGageBar::FillWidth(int width, int32_t value, int32_t maximum) {
  if (value < 0) return kDrawsNothing;
  if (maximum <= 0) return 0;
  if (value > maximum) return kDrawsNothing;
  const float percent = static_cast<float>(value) * 100.0f / static_cast<float>(maximum);
  if (!(percent > 0.0f)) return 0;
  return static_cast<int>(percent) * width / 100;
}

void UICustomGageBar::OnDraw() {
  ClearDC(kColorKey);
  const int fill = FillWidth(m_w, m_value, m_maximum);
  if (fill == kDrawsNothing) return;
  DrawRectFrame(0, 0, m_w, m_h, m_outerFrame);
  DrawRectFrame(1, 1, m_w - 2, m_h - 2, m_innerFrame);
  FillRect(2, 2, m_w - 4, m_h - 4, m_inner);
  if (fill > 0) FillRect(2, 2, std::min(fill, m_w - 4), m_h - 4, m_fill);
}

void UICustomGageBar::OnMouseHover(int, int) {
  CMode* mode = CModeRunner::CurrentMode();
  if (!mode) return;
  const std::string text = m_label + "( " + std::to_string(m_value) + " / " + std::to_string(m_maximum) + " )";
  int gx = 0, gy = 0;
  GetGlobalPos(gx, gy);
  mode->ShowBalloonNotice(text.c_str(), gx, gy - kAchBalloonRise, uicolor::kBalloonWhite, 0);
}

// ---- The scroll bar ----

void UIAchScrollBar::OnDraw() {
  if (!BeginDraw()) return;
  if (CBitmapRes* mid = AchievementBitmap("scroll_v_bg_mid.bmp")) {
    for (int y = 0; y + kSize <= m_h; y += kSize) DrawBitmap(0, y, mid, false);
  }
  DrawAchievementPicture(*this, 0, m_h - kSize, "scroll_v_bg_down.bmp", false);
  DrawAchievementPicture(*this, 0, 0, "scroll_v_arrow_up.bmp", true);
  DrawAchievementPicture(*this, 0, m_h - kSize, "scroll_v_arrow_down.bmp", true);
  const int top = GetThumbOffset() + kSize;
  const int length = GetThumbLength();
  DrawAchievementPicture(*this, 0, top, "scroll_v_thumb_up.bmp", true);
  if (CBitmapRes* piece = AchievementBitmap("scroll_v_thumb_mid.bmp")) {
    for (int y = top + 4; y < top + length - 4; y += 4) DrawBitmap(0, y, piece, true);
  }
  DrawAchievementPicture(*this, 0, top + length - 4, "scroll_v_thumb_down.bmp", true);
}

// ---- The category tree ----

void UIAchTab::Init(int width, int mainHeight, int subHeight, uint32_t selectedMain, uint32_t otherMain,
                    uint32_t selectedSub, uint32_t otherSub) {
  m_width = width;
  m_mainHeight = mainHeight;
  m_subHeight = subHeight;
  const uint32_t given[4] = {selectedMain, otherMain, selectedSub, otherSub};
  const uint32_t defaults[4] = {kSelectedMainColour, kMainColour, kSelectedSubColour, kSubColour};
  for (int i = 0; i < 4; ++i) m_colours[i] = given[i] != 0 ? given[i] : defaults[i];
  Create(width, mainHeight);
  Clear();
  m_bar = new UIAchScrollBar();
  m_bar->Create(kAchTreeBarX, 0, UIScrollBar::kVertical, kVisibleSubs * subHeight);
  AddChild(m_bar);
}

void UIAchTab::Clear() {
  m_tree.clear();
  m_selMain = 0;
  m_selSub = -1;
  m_offset = 0;
}

void UIAchTab::Relayout() {
  int subs = 0;
  for (const auto& [main, node] : m_tree) subs += static_cast<int>(node.subs.size());
  const int height = static_cast<int>(m_tree.size()) * m_mainHeight + subs * m_subHeight + 1;
  Resize(m_width, height);
  Invalidate();
}

void UIAchTab::SetItemText(const std::string& text, int main, int sub) {
  Node& node = m_tree[main];
  if (sub == -1) node.text = text;
  else node.subs[sub] = text;
  Relayout();
  m_selMain = 0;
  m_selSub = -1;
}

std::string UIAchTab::GetItemText(int main, int sub) const {
  const auto it = m_tree.find(main);
  if (it == m_tree.end()) return {};
  if (sub == -1) return it->second.text;
  const auto s = it->second.subs.find(sub);
  return s == it->second.subs.end() ? std::string() : s->second;
}

int UIAchTab::SubCount(int main) const {
  const auto it = m_tree.find(main);
  return it == m_tree.end() ? 0 : static_cast<int>(it->second.subs.size());
}

int UIAchTab::Band() const { return std::min(SubCount(m_selMain), kVisibleSubs) * m_subHeight; }

void UIAchTab::SetSelectionQuiet(int main, int sub) {
  m_selMain = main;
  m_selSub = sub;
  UpdateScroll();
}

void UIAchTab::SetSelection(int main, int sub) {
  SetSelectionQuiet(main, sub);
  if (m_parent) m_parent->HandleMessage(this, kWndMsgTabChosen, main, sub, 0, 0);
}

UIAchTab::Hit UIAchTab::HitTestTab(int x, int y) const {
  if (x < 0 || x > m_width || y < 0) return {};
  const int top = (m_selMain + 1) * m_mainHeight;
  const int band = Band();
  if (top < y && y < top + band) {
    const int sub = (y - top) / m_subHeight + m_offset;
    if (sub >= SubCount(m_selMain)) return {};
    return {m_selMain, sub};
  }
  if (y >= top) y -= band;
  const int main = y / m_mainHeight;
  // Below the last main tab nothing is hit.
  if (!m_tree.count(main)) return {};
  return {main, -1};
}

void UIAchTab::UpdateScroll() {
  const int count = SubCount(m_selMain);
  const int excess = count - kVisibleSubs;
  m_scrollable = excess > 0;
  if (!m_bar) return;
  m_offset = m_bar->FitToContent(m_offset, kVisibleSubs, count);
  m_bar->Move(0, (m_selMain + 1) * m_mainHeight);
  m_bar->Invalidate();
}

void UIAchTab::OnDraw() {
  ClearDC(kColorKey);
  DrawAchievementPicture(*this, 0, 0, "bg_tab.bmp", false);
  const int band = Band();
  for (const auto& [main, node] : m_tree) {
    int y = main * m_mainHeight;
    int textY = y + (m_mainHeight - GetTextHeight(node.text.c_str(), 0, 0, kFontHeight, kAchPartsBold)) / 2;
    if (m_selMain < main) {
      y += band;
      textY += band;
    }
    if (main != m_selMain) {
      DrawAchievementPicture(*this, 0, y, main == m_hoverMain ? "tab_over.bmp" : "tab_out.bmp", false);
      TextOut(kAchTreeTextX, textY, node.text.c_str(), 0, 0, kFontHeight, m_colours[1], kAchPartsBold);
      continue;
    }
    DrawAchievementPicture(*this, 0, y, "tab_press.bmp", false);
    TextOut(kAchTreeTextX, textY, node.text.c_str(), 0, 0, kFontHeight, m_colours[0], kAchPartsBold);
    int row = 0, index = 0;
    for (const auto& [sub, text] : node.subs) {
      if (index++ < m_offset) continue;
      if (row >= kVisibleSubs) break;
      const int rowY = (main + 1) * m_mainHeight + row * m_subHeight;
      const int subTextY = rowY + (m_subHeight - GetTextHeight(text.c_str(), 0, 0, kFontHeight, 0)) / 2;
      if (sub == m_selSub) {
        DrawAchievementPicture(*this, 0, rowY, "tab_sub_press.bmp", false);
        DrawAchievementPicture(*this, kAchSubArrowX, rowY + kAchSubArrowDy, "tab_subarrow.bmp", true);
        TextOut(kAchSubTextX, subTextY, text.c_str(), 0, 0, kFontHeight, m_colours[2], 0);
      } else {
        const bool hovered = main == m_hoverMain && sub == m_hoverSub;
        DrawAchievementPicture(*this, 0, rowY, hovered ? "tab_sub_over.bmp" : "tab_sub_out.bmp", false);
        TextOut(kAchSubTextX, subTextY, text.c_str(), 0, 0, kFontHeight, m_colours[3], 0);
      }
      ++row;
    }
  }
}

void UIAchTab::OnLButtonDown(int x, int y) {
  const Hit hit = HitTestTab(x, y);
  if (hit.main < 0) return;
  SetSelection(hit.main, hit.sub);
  UpdateScroll();
  Invalidate();
  if (UIWindows* windows = InstanceUIWindows()) windows->SetCapture(this);
}

void UIAchTab::OnLButtonUp(int, int) {
  UIWindows* windows = InstanceUIWindows();
  if (windows && windows->GetCapture() == this) windows->ReleaseCapture();
}

void UIAchTab::OnMouseMove(int x, int y) {
  const Hit hit = HitTestTab(x, y);
  m_hoverMain = hit.main < 0 ? 0 : hit.main;
  m_hoverSub = hit.main < 0 ? 0 : hit.sub;
  Invalidate();
}

void UIAchTab::OnMouseWheel(int delta) {
  if (m_scrollable) HandleMessage(this, kWndMsgScrollVertical, delta < 0 ? 1 : -1, 0, 0, 0);
}

int64_t UIAchTab::HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) {
  const int before = m_offset;
  switch (message) {
    case kWndMsgScrollVertical: m_offset += static_cast<int>(a1); break;
    case kWndMsgScrollUp: m_offset -= kVisibleSubs - 1; break;
    case kWndMsgScrollDown: m_offset += kVisibleSubs - 1; break;
    default: return UIWindow::HandleMessage(sender, message, a1, a2, a3, a4);
  }
  UpdateScroll();
  Invalidate();
  return m_offset - before;
}

// ---- The overview page ----

void UIAchSummaryWnd::OnCreate(int, int) {
  for (int i = 0; i < kGauges; ++i) {
    auto* gauge = new UICustomGageBar();
    if (i == 0) {
      gauge->Setup(558, 10, 0, 100);
      gauge->Move(43, 49);
    } else {
      gauge->Setup(254, 10, 0, 100);
      gauge->Move(i % 2 == 1 ? 43 : 347, (i - 1) / 2 * 50 + 123);
    }
    gauge->SetPageColours();
    AddChild(gauge);
    m_gauges[static_cast<size_t>(i)] = gauge;
  }
  const int captionX[] = {62, 378};
  for (int side = 0; side < 2; ++side) {
    auto* caption = new UITextButton();
    caption->SetText("", kAchSummaryCaption, 0, 12, 0, 0);
    caption->m_hoverColour = kAchSummaryCaptionHover;
    caption->Move(captionX[side], 325);
    caption->SetId(-1);
    AddChild(caption);
    m_captions[static_cast<size_t>(side)] = caption;
  }
}

void UIAchSummaryWnd::Refresh() {
  m_recent.clear();
  int32_t second = 0, latest = 0;
  if (const AchievementProgress* progress = ContextAchievements()) progress->GetTwoLatestAchievements(second, latest);
  const CAchievementMgr* table = InstanceCAchievementMgr();
  // The one before the latest goes right, the latest left.
  const int32_t ids[2] = {second, latest};
  const int sides[2] = {1, 0};
  for (int k = 0; k < 2; ++k) {
    UITextButton* caption = m_captions[static_cast<size_t>(sides[k])];
    AchievementInfo info;
    if (table && ids[k] != 0 && table->GetAchievementInfo(info, ids[k])) {
      m_recent.emplace_back(ids[k], info);
      caption->m_caption = info.name;
      caption->m_textUserValue = ids[k];
    } else {
      caption->m_caption.clear();
      caption->m_textUserValue = -1;
    }
    caption->FitToTextInPlace();
  }
  for (int i = 0; i < kGauges; ++i) {
    const auto [completed, total] = AchievementPageCounts(i, -1);
    m_gauges[static_cast<size_t>(i)]->SetValues(completed, total);
  }
  Invalidate();
}

void UIAchSummaryWnd::SetShow(int visible) {
  UIWindow::SetShow(visible);
  for (UITextButton* caption : m_captions) {
    if (caption) caption->OnMouseMove(-1, -1);
  }
}

void UIAchSummaryWnd::DrawRecent(int baseX, int32_t id, const AchievementInfo& info) {
  const AchievementProgress* progress = ContextAchievements();
  const AchievementState state = progress ? progress->GetAchievementState(id) : AchievementState{};
  if (!info.iconName.empty()) DrawAchievementPicture(*this, baseX - 242, 314, "icon_" + info.iconName + ".bmp", true);
  DrawAchievementPicture(*this, baseX, 316, "badge_complete.bmp", true);
  TextOut(baseX + 23, 325, std::to_string(info.points).c_str(), 0, 0, 12, kAchSummaryTitle, kAchPartsBold);
  TextOut(baseX - 241, 365, info.description.c_str(), 0, 0, 12, kAchSummaryText, 0);
  const CAchievementMgr* table = InstanceCAchievementMgr();
  if (table && table->HasReward(id) && state.rewardTaken == 0) {
    DrawAchievementPicture(*this, baseX + 12, 360, "list_rewardbox_not_receive.bmp", true);
  }
  const std::string date = AchievementDateText(state);
  TextOutOutlined(baseX - 3, 366, date.c_str(), 0, kAchSummaryCount, kAchSummaryDateOutline, 0, 10, 0);
}

void UIAchSummaryWnd::OnDraw() {
  ClearDC(kColorKey);
  DrawAchievementPicture(*this, 0, 0, "bg_summary.bmp", false);
  TextOut(82, 27, GetMsgString(kAchSummaryMsgOverview), 0, 0, 12, kAchSummaryTitle, kAchPartsBold);
  auto countText = [this](int i) {
    const UICustomGageBar* g = m_gauges[static_cast<size_t>(i)];
    return std::to_string(g->m_value) + "/" + std::to_string(g->m_maximum);
  };
  TextOutRight(600, 28, countText(0).c_str(), 0, 0, 11, kAchSummaryCount, 0);
  for (int i = 0; i < 6; ++i) {
    const int c = i % 2, r = i / 2;
    TextOut(c * 302 + 82, r * 50 + 107, GetMsgString(kAchSummaryTabTexts[i]), 0, 0, 12, kAchSummaryTitle,
            kAchPartsBold);
    TextOutRight(c * 304 + 296, r * 50 + 108, countText(i + 1).c_str(), 0, 0, 11, kAchSummaryCount, 0);
  }
  TextOut(9, 292, GetMsgString(kAchSummaryMsgRecent), 0, 0, 12, kAchSummaryRecent, kAchPartsBold);
  // From the last appended (the latest) on: it stands on the left.
  int base = kAchSummaryRecentLeft;
  for (auto it = m_recent.rbegin(); it != m_recent.rend(); ++it) {
    DrawRecent(base, it->first, it->second);
    base = kAchSummaryRecentRight;
  }
}

int64_t UIAchSummaryWnd::HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3,
                                       intptr_t a4) {
  if (message == kWndMsgTextLeftClick) {
    const auto* caption = dynamic_cast<const UITextButton*>(sender);
    const int32_t id = caption ? caption->m_textUserValue : static_cast<int32_t>(a2);
    if (id != -1) {
      if (auto* window = dynamic_cast<UIAchievementWnd*>(m_parent)) window->SelectAchievement(id);
    }
    return 0;
  }
  return UIWindow::HandleMessage(sender, message, a1, a2, a3, a4);
}
