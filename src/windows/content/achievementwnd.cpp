// The achievement window: its parts' creation, the page shown, the refresh of counts and gauges, and
// the header strip's drawing and filter buttons.
#include "windows/content/achievementwnd.h"

#include <iterator>
#include <string>

#include "context/achievementprogress.h"
#include "context/achievementsummary.h"
#include "core/shell/messagenumbers.h"
#include "data/msgstringtable.h"
#include "platform/log.h"
#include "ui/controls/controlbitmap.h"
#include "ui/controls/radiobtn.h"
#include "ui/uipath.h"
#include "ui/uiwindowfactory.h"
#include "ui/windowparts.h"
#include "windows/content/achievementlist.h"

REGISTER_WINDOW(UIAchievementWnd::kWindowId, UIAchievementWnd);

namespace {

constexpr int kAchMsgTitle = 2646;
constexpr int kAchMsgOverview = 2679;
constexpr int kAchMsgFirstTab = 2656;
constexpr int kAchMsgGradeLabel = 3105;
constexpr int kAchMsgFilterAll = 3106;
constexpr int kAchMsgFilterOpen = 3107;
constexpr int kAchBold = 700;

// The tree's texts in the order they are set: message kAchMsgFirstTab + index.
struct AchTabText {
  int main;
  int sub;
};
constexpr AchTabText kAchTabTexts[] = {
    {0, -1}, {1, -1}, {1, 0}, {1, 1},  {1, 2}, {2, -1}, {2, 0},  {2, 1}, {2, 2}, {2, 3}, {2, 4},  {2, 5},
    {3, -1}, {3, 0},  {3, 1}, {4, -1}, {4, 0}, {4, 1},  {5, -1}, {5, 0}, {5, 1}, {5, 2}, {6, -1},
};

// The parts' places and sizes.
constexpr int kAchHeaderTop = 17;
constexpr int kAchHeaderHeight = 46;
constexpr int kAchPageTop = 63;
constexpr int kAchTreeWidth = 102;
constexpr int kAchMainRow = 40;
constexpr int kAchSubRow = 26;
constexpr int kAchListWidth = 320;
constexpr int kAchPageHeight = 405;
constexpr int kAchListRows = 5;
constexpr int kAchDetailLeft = 422;
constexpr int kAchDetailWidth = 328;
constexpr int kAchSummaryWidth = 648;
constexpr int kAchSummaryHeight = 404;

// The header's parts.
constexpr uint32_t kAchHeaderBrown = 0x582708;
constexpr uint32_t kAchGradeColour = 0x044C58;
constexpr int kAchRadioSize = 12;
constexpr int kAchRadioX = 150;
constexpr int kAchRadioY[] = {10, 25};

bool AchievementCompleted(int32_t id) {
  const AchievementProgress* progress = ContextAchievements();
  return progress && progress->GetAchievementState(id).completed == 1;
}

}  // namespace

std::string AchievementArt(const std::string& name) { return std::string(kUIFolder) + "achievement_re\\" + name; }

CBitmapRes* AchievementBitmap(const std::string& name) { return LoadUIBitmapIfPresent(AchievementArt(name)); }

void DrawAchievementPicture(UIWindow& w, int x, int y, const std::string& name, bool colourKey) {
  if (CBitmapRes* bitmap = AchievementBitmap(name)) w.DrawBitmap(x, y, bitmap, colourKey);
}

std::pair<int32_t, int32_t> AchievementPageCounts(int main, int sub) {
  const CAchievementMgr* table = InstanceCAchievementMgr();
  if (!table) return {0, 0};
  return {table->CountCompletedByTab(main, sub, AchievementCompleted), table->CountByTab(main, sub)};
}

// ---- The window ----

void UIAchievementWnd::OnCreate(int width, int) {
  AddCloseButton("", 0);
  m_header = new UIAchUpperWnd();
  m_header->Create(width, kAchHeaderHeight);
  m_header->Move(0, kAchHeaderTop);
  AddChild(m_header);
  m_tree = new UIAchTab();
  AddChild(m_tree);
  m_tree->Init(kAchTreeWidth, kAchMainRow, kAchSubRow, 0, 0, 0, 0);
  m_tree->Move(0, kAchPageTop);
  for (size_t i = 0; i < std::size(kAchTabTexts); ++i) {
    m_tree->SetItemText(GetMsgString(kAchMsgFirstTab + static_cast<int>(i)), kAchTabTexts[i].main, kAchTabTexts[i].sub);
  }
  m_list = new UIAchListWnd();
  AddChild(m_list);
  m_list->Create(kAchListWidth, kAchPageHeight, kAchListRows);
  m_list->Move(kAchTreeWidth, kAchPageTop);
  m_detail = new UIAchViewWnd();
  AddChild(m_detail);
  m_detail->Create(kAchDetailWidth, kAchPageHeight);
  m_detail->Move(kAchDetailLeft, kAchPageTop);
  m_summary = new UIAchSummaryWnd();
  AddChild(m_summary);
  m_summary->Create(kAchSummaryWidth, kAchSummaryHeight);
  m_summary->Move(kAchTreeWidth, kAchPageTop);
  ShowPage(0, -1);
}

void UIAchievementWnd::OnDraw() {
  ClearDC(0xFFFFFFFF);
  DrawTitleBar(false, GetMsgString(kAchMsgTitle), 0);
}

void UIAchievementWnd::ShowPage(int main, int sub) {
  const bool overview = main == 0;
  m_detail->SetShow(overview ? 0 : 1);
  m_list->SetShow(overview ? 0 : 1);
  m_summary->SetShow(overview ? 1 : 0);
  m_main = main;
  m_sub = sub;
  m_tree->SetSelectionQuiet(main, sub);
  m_tree->Invalidate();
  m_header->SetTitle(overview ? std::string(GetMsgString(kAchMsgOverview)) : m_tree->GetItemText(main, sub));
  m_header->Invalidate();
  CAchievementMgr* table = InstanceCAchievementMgr();
  // A table that files an id twice under the page gives an empty page: the list and the detail
  // never keep ids or records of the page that was emptied.
  if (!table || !table->CollectByTab(m_pageRecords, main, sub)) m_pageRecords.clear();
  m_list->SetList(&m_pageRecords, m_header->Filter());
  plat::LogTrace("game: achievement page %d %d, %zu listed", main, sub, m_list->Ids().size());
  HandleMessage(this, kWndMsgRefresh, 0, 0, 0, 0);
}

void UIAchievementWnd::SelectAchievement(int32_t id) {
  const CAchievementMgr* table = InstanceCAchievementMgr();
  int32_t main = 0, sub = 0;
  if (!table || !table->FindTabOfAchievement(id, main, sub)) return;
  ShowPage(main, sub);
  m_list->SelectById(id);
}

void UIAchievementWnd::ShowInDetail(int32_t id) {
  const auto it = m_pageRecords.find(id);
  if (it == m_pageRecords.end()) m_detail->SetRecord(-1, nullptr);
  else m_detail->SetRecord(id, &it->second);
  plat::LogTrace("game: achievement %d shown", m_detail->ShownId());
}

void UIAchievementWnd::Refresh() {
  m_detail->Refresh();
  m_summary->Refresh();
  const auto [completed, total] = AchievementPageCounts(m_main, m_sub);
  m_header->SetPageCount(completed, total);
  m_header->SetGradeProgress(static_cast<int32_t>(AchievementTotals.m_gaugeValue),
                             static_cast<int32_t>(AchievementTotals.m_gaugeMax));
  m_header->Invalidate();
  Invalidate();
}

int64_t UIAchievementWnd::HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3,
                                        intptr_t a4) {
  if (wndparts::ClosedByButton(message, a1, kCloseButtonId, kWindowId)) return 0;
  switch (message) {
    case kWndMsgTabChosen:
      if (a1 == -1 && a2 == -1) ShowPage(m_main, m_sub);
      else ShowPage(static_cast<int>(a1), static_cast<int>(a2));
      return 0;
    case kWndMsgRefresh: Refresh(); return 0;
    case UIAchListWnd::kMsgSelected: ShowInDetail(static_cast<int32_t>(a1)); return 0;
    default: break;
  }
  return UIFrameWnd::HandleMessage(sender, message, a1, a2, a3, a4);
}

// ---- The header strip ----

void UIAchUpperWnd::OnCreate(int, int) {
  m_gradeGauge = new UICustomGageBar();
  m_gradeGauge->Setup(84, 10, 0, 100);
  m_gradeGauge->Move(47, 24);
  m_gradeGauge->m_label = GetMsgString(kAchMsgGradeLabel);
  AddChild(m_gradeGauge);
  m_pageGauge = new UICustomGageBar();
  m_pageGauge->Setup(124, 8, 0, 100);
  m_pageGauge->Move(613, 29);
  AddChild(m_pageGauge);
  for (int i = 0; i < 2; ++i) {
    auto* radio = new UIRadioBtn();
    radio->m_value = i;
    radio->Create(kAchRadioSize, kAchRadioSize);
    radio->Move(kAchRadioX, kAchRadioY[i]);
    AddChild(radio);
    radio->HandleMessage(this, kWndMsgStateChanged, i == m_filter ? 1 : 0, 0, 0, 0);
    m_radios[static_cast<size_t>(i)] = radio;
  }
}

bool UIAchUpperWnd::IsListPage() const { return m_title != GetMsgString(kAchMsgOverview); }

void UIAchUpperWnd::ShowListParts(bool shown) {
  for (UIRadioBtn* radio : m_radios) {
    if (radio) radio->SetShow(shown ? 1 : 0);
  }
  if (m_pageGauge) m_pageGauge->SetShow(shown ? 1 : 0);
}

void UIAchUpperWnd::SetTitle(const std::string& title) {
  m_title = title;
  ShowListParts(IsListPage());
}

void UIAchUpperWnd::SetPageCount(int32_t completed, int32_t total) {
  m_pageCompleted = completed;
  m_pageTotal = total;
  if (m_pageGauge) {
    m_pageGauge->SetValues(completed, total);
  }
  Invalidate();
}

void UIAchUpperWnd::SetGradeProgress(int32_t value, int32_t maximum) {
  m_gradeValue = value;
  m_gradeMaximum = maximum;
  if (m_gradeGauge) m_gradeGauge->SetValues(value, maximum);
  Invalidate();
}

void UIAchUpperWnd::OnDraw() {
  ClearDC(kColorKey);
  if (CBitmapRes* back = AchievementBitmap("bg_upper.bmp")) DrawBitmap(0, 0, back, false);
  const std::string grade = std::to_string(m_gradeValue) + "/" + std::to_string(m_gradeMaximum);
  TextOutRight(130, 13, grade.c_str(), 0, 0, 11, 0, 0);
  TextOutCentered(353, 6, std::to_string(AchievementTotals.m_score).c_str(), 46, 0, 12, kAchHeaderBrown, kAchBold);
  TextOutCentered(16, 19, std::to_string(AchievementTotals.m_level).c_str(), 15, 0, 12, kAchGradeColour, kAchBold);
  if (!IsListPage()) return;
  if (CBitmapRes* trophy = AchievementBitmap("upper_trophy.bmp")) DrawBitmap(575, 3, trophy, true);
  TextOut(169, 11, GetMsgString(kAchMsgFilterAll), 0, 0, 12, 0, 0);
  TextOut(169, 26, GetMsgString(kAchMsgFilterOpen), 0, 0, 12, 0, 0);
  TextOut(614, 15, m_title.c_str(), 0, 0, 11, kAchHeaderBrown, 0);
  const std::string counts = "(" + std::to_string(m_pageCompleted) + "/" + std::to_string(m_pageTotal) + ")";
  TextOutRight(737, 15, counts.c_str(), 0, 0, 11, kAchHeaderBrown, 0);
}

int64_t UIAchUpperWnd::HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3,
                                     intptr_t a4) {
  if (message != kWndMsgCommand || a1 != UIRadioBtn::kWindowId) {
    return UIWindow::HandleMessage(sender, message, a1, a2, a3, a4);
  }
  const int chosen = a2 == kFilterNotCompleted ? kFilterNotCompleted : kFilterAll;
  for (int i = 0; i < 2; ++i) {
    m_radios[static_cast<size_t>(i)]->HandleMessage(this, kWndMsgStateChanged, i == chosen ? 1 : 0, 0, 0, 0);
  }
  m_filter = chosen;
  Invalidate();
  if (m_parent) m_parent->HandleMessage(this, kWndMsgTabChosen, -1, -1, 0, 0);
  return 0;
}
