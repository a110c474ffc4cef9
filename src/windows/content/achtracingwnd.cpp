// The achievement tracker: its button pairs laid out over the tracked list in two passes, the
// folded entries' condition counts and the unfolded entries' lines, and its saved place.
#include "windows/content/achtracingwnd.h"

#include <string>

#include "context/achievementprogress.h"
#include "core/shell/messagenumbers.h"
#include "ui/controls/uitextbutton.h"
#include "ui/uirectinfo.h"
#include "ui/uiwindowfactory.h"
#include "ui/uiwindows.h"
#include "ui/windowrectrecord.h"
#include "windows/content/achievementwnd.h"

REGISTER_WINDOW(UIAchTracingWnd::kWindowId, UIAchTracingWnd);

namespace {

constexpr const char* kTracingNameFormat = "\xA1\xDC [";  // "● [", the title and "]"
constexpr const char* kTracingArrow = "\xA2\xBA";         // "▶"
constexpr int kTracingFontHeight = 12;
constexpr int kTracingBold = 700;
constexpr int kTracingArrowFromRight = 20;
constexpr int kTracingLineX = 20;
constexpr int kTracingNameX = 10;
constexpr uint32_t kTracingBlack = 0x000000;
constexpr uint32_t kTracingWhite = 0xFFFFFF;
constexpr uint32_t kTracingDone = 0x0DFF6F;

UITextButton* MakeTracingButton(UIWindow& parent, const char* caption, int32_t id) {
  auto* button = new UITextButton();
  button->SetText(caption, kTracingBlack, 0, kTracingFontHeight, 0, 0);
  button->SetId(id);
  button->SetShow(0);
  parent.AddChild(button);
  return button;
}

}  // namespace

void UIAchTracingWnd::OnCreate(int, int) {
  for (size_t k = 0; k < kPairs; ++k) {
    m_names[k] = MakeTracingButton(*this, "", kCmdName);
    m_arrows[k] = MakeTracingButton(*this, kTracingArrow, kCmdArrow);
  }
}

std::vector<UIAchTracingWnd::Row> UIAchTracingWnd::Arrange() {
  std::vector<Row> rows;
  for (size_t k = 0; k < kPairs; ++k) {
    m_names[k]->SetShow(0);
    m_arrows[k]->SetShow(0);
  }
  const AchievementProgress* progress = ContextAchievements();
  if (!progress) return rows;
  const std::vector<TrackedAchievement>& tracked = progress->m_trackedAchievements;
  int y = kTop;
  // The incomplete entries first, then the completed ones, each pass in list order.
  for (const bool completedPass : {false, true}) {
    for (size_t k = 0; k < tracked.size() && k < kPairs; ++k) {
      const TrackedAchievement& entry = tracked[k];
      if ((entry.completed == 1) != completedPass) continue;
      UITextButton* name = m_names[k];
      UITextButton* arrow = m_arrows[k];
      name->SetShow(1);
      arrow->SetShow(1);
      name->m_caption = std::string(kTracingNameFormat) + entry.name + "]";
      name->FitToTextInPlace();
      name->Move(kTracingNameX, y);
      arrow->Move(m_w - kTracingArrowFromRight, y);
      name->m_textUserValue = entry.id;
      arrow->m_textUserValue = entry.id;
      rows.push_back({k, entry.id, y});
      y += kRowStep;
      if (entry.flag == 1) y += kRowStep * static_cast<int>(entry.lines.size());
      y += kEntryGap;
    }
  }
  return rows;
}

void UIAchTracingWnd::OnDraw() {
  ClearDC(kColorKey);
  const std::vector<Row> rows = Arrange();
  const AchievementProgress* progress = ContextAchievements();
  if (!progress) return;
  for (const Row& row : rows) {
    const TrackedAchievement& entry = progress->m_trackedAchievements[row.entry];
    if (entry.flag != 1) {
      const std::string more = "(+" + std::to_string(entry.lines.size()) + ")";
      const int x = m_names[row.entry]->GetWidth();
      TextOut(x + 16, row.y + 1, more.c_str(), 0, 0, kTracingFontHeight, kTracingWhite, kTracingBold);
      TextOut(x + 15, row.y, more.c_str(), 0, 0, kTracingFontHeight, kTracingBlack, kTracingBold);
      continue;
    }
    int y = row.y + kRowStep;
    for (const TrackerLine& line : entry.lines) {
      TextOut(kTracingLineX + 1, y + 1, line.text.c_str(), 0, 0, kTracingFontHeight, kTracingBlack, 0);
      TextOut(kTracingLineX, y, line.text.c_str(), 0, 0, kTracingFontHeight, line.done ? kTracingDone : kTracingWhite,
              0);
      y += kRowStep;
    }
  }
}

void UIAchTracingWnd::SaveLayout() {
  if (!m_savedRect) return;
  m_savedRect->x = m_x;
  m_savedRect->y = m_y;
}

int64_t UIAchTracingWnd::HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3,
                                       intptr_t a4) {
  UIWindows* windows = InstanceUIWindows();
  if (message == kWndMsgSetUp) {
    m_savedRect = reinterpret_cast<UIRectInfo*>(a1);
    if (m_savedRect) {
      // A place off the screen goes back to the right edge, halfway down.
      CheckRectRuleOnScreen("UIAchTracingWnd", *m_savedRect);
      Move(m_savedRect->x, m_savedRect->y);
    }
    Invalidate();
    return 0;
  }
  // A tracked achievement's state changed: the next drawing reads it.
  if (message == kWndMsgRefresh) {
    Invalidate();
    return 0;
  }
  if (message != kWndMsgTextLeftClick) return UIFrameWnd::HandleMessage(sender, message, a1, a2, a3, a4);
  const int32_t id = static_cast<int32_t>(a2);
  if (a1 == kCmdName) {
    if (AchievementProgress* progress = ContextAchievements()) {
      for (TrackedAchievement& entry : progress->m_trackedAchievements) {
        if (entry.id == id) entry.flag = entry.flag == 1 ? 0 : 1;
      }
    }
  } else if (a1 == kCmdArrow && windows) {
    if (auto* achievements = dynamic_cast<UIAchievementWnd*>(windows->CreateWindowById(kWindowIdAchievement))) {
      achievements->SelectAchievement(id);
    }
  }
  Invalidate();
  return 0;
}
