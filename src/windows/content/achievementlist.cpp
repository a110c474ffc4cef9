// The achievement list: its order under the two filters, selection, scrolling, the track buttons
// and the rows' drawing.
#include "windows/content/achievementlist.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <utility>

#include "context/achievementprogress.h"
#include "core/shell/messagenumbers.h"
#include "ui/controls/uibutton.h"
#include "ui/uiwindows.h"
#include "windows/content/achievementwnd.h"

namespace {

constexpr int kAchListBold = 700;
constexpr int kAchListWheelRows = 3;
constexpr int kAchListButtonInset = 5;
constexpr uint32_t kAchListText = 0xA55239;
constexpr uint32_t kAchListDate = 0x635AA5;
constexpr uint32_t kAchListDateOutline = 0xFFFFFF;

AchievementState AchListState(int32_t id) {
  const AchievementProgress* progress = ContextAchievements();
  return progress ? progress->GetAchievementState(id) : AchievementState{};
}

}  // namespace

std::vector<int32_t> UIAchListWnd::OrderedIds(const std::map<int32_t, AchievementInfo>& records, int filter) {
  std::vector<int32_t> ids;
  if (filter != 0 && filter != 1) return ids;
  const CAchievementMgr* table = InstanceCAchievementMgr();
  std::vector<std::pair<int32_t, int32_t>> completed;  // completion key, id
  std::vector<int32_t> open;
  for (const auto& [id, info] : records) {
    const AchievementState state = AchListState(id);
    if (state.completed == 1) {
      // Not completed: only the completed ones whose reward still waits.
      const bool waits = table && table->HasReward(id) && state.rewardTaken == 0;
      if (filter == 0 || waits) completed.emplace_back(state.completedAt, id);
    } else if (state.completed == 0) {
      open.push_back(id);
    }
  }
  std::stable_sort(completed.begin(), completed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  for (const auto& entry : completed) ids.push_back(entry.second);
  ids.insert(ids.end(), open.begin(), open.end());
  return ids;
}

void UIAchListWnd::Create(int width, int height, int rows) {
  m_rows = rows > 0 ? rows : 1;
  m_rowHeight = height / m_rows;
  UIWindow::Create(width, height);
}

void UIAchListWnd::UpdateScroll() {
  const int total = static_cast<int>(m_ids.size());
  const int excess = total - m_rows;
  m_scrollable = excess > 0;
  if (m_bar) m_offset = m_bar->FitToContent(m_offset, m_rows, total);
  else m_offset = m_scrollable ? std::clamp(m_offset, 0, excess) : 0;
  for (size_t i = 0; i < m_trackButtons.size(); ++i) {
    UIButton* button = m_trackButtons[i];
    button->m_disabled = static_cast<int>(i) + m_offset >= total ? 1 : 0;
    button->Invalidate();
  }
}

int32_t UIAchListWnd::IdAt(int index) const {
  return index >= 0 && index < static_cast<int>(m_ids.size()) ? m_ids[static_cast<size_t>(index)] : -1;
}

void UIAchListWnd::SetList(const std::map<int32_t, AchievementInfo>* records, int filter) {
  m_ids = records ? OrderedIds(*records, filter) : std::vector<int32_t>{};
  m_records = records;
  m_selected = 0;
  m_offset = 0;
  UpdateScroll();
  if (m_parent) m_parent->HandleMessage(this, kMsgSelected, IdAt(0), 0, 0, 0);
  Invalidate();
}

void UIAchListWnd::SelectById(int32_t id) {
  const auto found = std::find(m_ids.begin(), m_ids.end(), id);
  const int index = static_cast<int>(found - m_ids.begin());
  const int count = static_cast<int>(m_ids.size());
  m_selected = index;
  m_offset = index >= m_rows ? std::min(count - m_rows, index) : 0;
  if (m_bar) m_bar->SetPos(m_offset);
  UpdateScroll();
  if (m_parent) m_parent->HandleMessage(this, kMsgSelected, IdAt(index), 0, 0, 0);
  Invalidate();
}

void UIAchListWnd::Select(int index) {
  m_selected = index;
  if (m_parent) m_parent->HandleMessage(this, kMsgSelected, IdAt(index), 0, 0, 0);
  Invalidate();
}

int UIAchListWnd::ScrollBy(int amount) {
  const int before = m_offset;
  m_offset += amount;
  UpdateScroll();
  Invalidate();
  return m_offset - before;
}

void UIAchListWnd::OnLButtonDown(int x, int y) {
  if (x < 0 || x > m_w - kBarWidth || y < 0 || m_rowHeight <= 0) return;
  const int index = y / m_rowHeight + m_offset;
  if (index >= static_cast<int>(m_ids.size())) return;
  Select(index);
  if (UIWindows* windows = InstanceUIWindows()) windows->SetCapture(this);
}

void UIAchListWnd::OnLButtonUp(int, int) {
  UIWindows* windows = InstanceUIWindows();
  if (windows && windows->GetCapture() == this) windows->ReleaseCapture();
}

void UIAchListWnd::OnMouseWheel(int delta) {
  if (m_scrollable)
    HandleMessage(this, kWndMsgScrollVertical, delta < 0 ? kAchListWheelRows : -kAchListWheelRows, 0, 0, 0);
}

int64_t UIAchListWnd::HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) {
  switch (message) {
    case kWndMsgCommand: {
      const int32_t id = IdAt(static_cast<int>(a1) + m_offset);
      AchievementProgress* progress = ContextAchievements();
      if (id != -1 && progress && progress->ToggleTrackedAchievement(id)) {
        if (UIWindows* windows = InstanceUIWindows()) {
          if (UIWindow* tracker = windows->CreateWindowById(kWindowIdAchTracing)) tracker->Invalidate();
        }
      }
      Invalidate();
      return 0;
    }
    case kWndMsgScrollVertical: return ScrollBy(static_cast<int>(a1));
    case kWndMsgScrollUp: return ScrollBy(-(m_rows - 1));
    case kWndMsgScrollDown: return ScrollBy(m_rows - 1);
    default: break;
  }
  (void)sender;
  (void)a2;
  (void)a3;
  (void)a4;
  Invalidate();
  return 0;
}

void UIAchListWnd::OnCreate(int width, int height) {
  m_bar = new UIAchScrollBar();
  m_bar->Create(width - kBarWidth, 0, UIScrollBar::kVertical, height);
  AddChild(m_bar);
  for (int i = 0; i < m_rows; ++i) {
    auto* button = new UINoneVisibleButton();
    button->Create(kTrackButtonSize, kTrackButtonSize);
    button->Move(kAchListButtonInset, i * m_rowHeight + kAchListButtonInset);
    button->SetId(i);
    AddChild(button);
    m_trackButtons.push_back(button);
  }
  UpdateScroll();
}

void UIAchListWnd::DrawRow(int row, int32_t id, const AchievementInfo& info) {
  const int y0 = row * m_rowHeight;
  const AchievementState state = AchListState(id);
  const bool completed = state.completed == 1;
  const bool selected = row + m_offset == m_selected;
  const char* back = selected ? (completed ? "list_complete_press.bmp" : "list_press.bmp")
                              : (completed ? "list_complete_out.bmp" : "list_out.bmp");
  DrawAchievementPicture(*this, 0, y0, back, false);
  if (!info.iconName.empty()) DrawAchievementPicture(*this, 8, y0 + 3, "icon_" + info.iconName + ".bmp", true);
  const AchievementProgress* progress = ContextAchievements();
  if (progress && progress->IsAchievementTracked(id)) DrawAchievementPicture(*this, 8, y0 + 3, "list_pin.bmp", true);
  TextOut(53, y0 + 14, info.name.c_str(), 0, 0, 12, kAchListText, kAchListBold);
  char score[16];
  std::snprintf(score, sizeof score, "%3d", info.points);
  TextOutCentered(258, y0 + 14, score, 40, 0, 12, kAchListText, kAchListBold);
  TextOut(10, y0 + 54, info.description.c_str(), 0, 0, 12, kAchListText, 0);
  if (completed) DrawAchievementPicture(*this, 250, y0 + 5, "badge_complete.bmp", true);
  const bool hasReward = info.rewardItemId > 0 || info.rewardTitleId > 0 || info.rewardBuffId > 0;
  if (hasReward && state.rewardTaken == 0) {
    DrawAchievementPicture(*this, 263, y0 + 49,
                           completed ? "list_rewardbox_not_receive.bmp" : "list_rewardbox_default.bmp", true);
  }
  if (!completed) return;
  char date[32];
  std::snprintf(date, sizeof date, "%4d.%2d.%2d", state.completedYear, state.completedMonth, state.completedDay);
  const int x = 276 - GetTextWidth(date, 0, 0, 10, 0) / 2;
  TextOutOutlined(x, y0 + 55, date, 0, kAchListDate, kAchListDateOutline, 0, 10, 0);
}

void UIAchListWnd::OnDraw() {
  ClearDC(kColorKey);
  DrawAchievementPicture(*this, 0, 0, "bg_list.bmp", false);
  if (!m_records) return;
  for (int row = 0; row < m_rows; ++row) {
    const int32_t id = IdAt(row + m_offset);
    if (id == -1) continue;
    const auto it = m_records->find(id);
    if (it != m_records->end()) DrawRow(row, id, it->second);
  }
}
