#pragma once
// The achievement window (270): a category tree of seven main tabs on the left, a header strip with
// the player's grade, points and the page's progress on top, and one page at a time below it: the
// overview (main tab 0) with the progress of every category and the two latest achievements, or a
// tab's list beside the detail of the selected achievement (achievementlist.h). The table is the
// achievement manager's; the player's states, totals and tracked list are the client context's.
#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "data/achievementmgr.h"
#include "ui/controls/scrollbar.h"
#include "ui/uiframewnd.h"
#include "ui/uiwindow.h"
#include "ui/windowids.h"

class UIAchListWnd;
class UIAchViewWnd;
class UIRadioBtn;
class UITextButton;

// The folder of the achievement pictures, and one picture of it (null when missing).
std::string AchievementArt(const std::string& name);
CBitmapRes* AchievementBitmap(const std::string& name);
// Draws the achievement picture into the window at x, y; nothing when it is missing.
void DrawAchievementPicture(UIWindow& w, int x, int y, const std::string& name, bool colourKey);

// A progress gauge: outer and inner frame, background and the filled share; its label and values
// show in a balloon while the pointer rests on it.
class UICustomGageBar : public UIWindow {
 public:
  static constexpr uint32_t kDefaultFill = 0xCE7B52;
  static constexpr uint32_t kDefaultInner = 0xFFFFFF;
  static constexpr uint32_t kDefaultOuterFrame = 0xEFE7E7;
  static constexpr uint32_t kDefaultInnerFrame = 0xADADAD;
  // What FillWidth answers for a gauge that draws nothing at all, and for one that draws its frame
  // and background only.
  static constexpr int kDrawsNothing = -1;

  void Setup(int width, int height, int32_t value, int32_t maximum);
  void SetValues(int32_t value, int32_t maximum);
  void SetColours(uint32_t fill, uint32_t inner, uint32_t outerFrame, uint32_t innerFrame);
  // The look of the page gauges (the overview's and the detail's conditions).
  void SetPageColours();
  void OnDraw() override;
  void OnMouseHover(int x, int y) override;

  // The filled width for the values: kDrawsNothing for a negative value or one above its maximum;
  // 0 (frame only) while the maximum is not above 0, which no share can be taken of.
  static int FillWidth(int width, int32_t value, int32_t maximum);

  int32_t m_value = -1;
  int32_t m_maximum = -1;
  std::string m_label;
  uint32_t m_fill = kDefaultFill;
  uint32_t m_inner = kDefaultInner;
  uint32_t m_outerFrame = kDefaultOuterFrame;
  uint32_t m_innerFrame = kDefaultInnerFrame;
};

// The achievement skin's vertical bar: 11-pixel arrows, 11 thick, the thumb in three pieces.
class UIAchScrollBar : public UIScrollBar {
 public:
  static constexpr int kSize = 11;
  UIAchScrollBar() {
    m_arrowLength = kSize;
    m_thickness = kSize;
  }
  void OnDraw() override;
};

// The category tree: main tabs 40 pixels high; the selected one unfolds up to three of its sub tabs
// (26 pixels each) below it, scrolled with a bar when it has more.
class UIAchTab : public UIWindow {
 public:
  static constexpr int kVisibleSubs = 3;
  static constexpr int kFontHeight = 12;
  static constexpr uint32_t kSelectedMainColour = 0x9C1810;
  static constexpr uint32_t kMainColour = 0x9C6B5A;
  static constexpr uint32_t kSelectedSubColour = 0x9B6A59;
  static constexpr uint32_t kSubColour = 0x9B6A59;
  struct Hit {
    int main = -1;
    int sub = -1;
  };

  // Sizes and colours (a colour 0 keeps its default), the tree emptied and its bar made.
  void Init(int width, int mainHeight, int subHeight, uint32_t selectedMain, uint32_t otherMain, uint32_t selectedSub,
            uint32_t otherSub);
  // Sub -1 names the main tab. Every call lays the tree out anew and selects main 0, sub -1.
  void SetItemText(const std::string& text, int main, int sub);
  std::string GetItemText(int main, int sub) const;
  // The selection, told to the parent (message 22), or kept quiet.
  void SetSelection(int main, int sub);
  void SetSelectionQuiet(int main, int sub);
  void Clear();
  void UpdateScroll();
  // The tab under a point, main -1 for none.
  Hit HitTestTab(int x, int y) const;

  void OnDraw() override;
  void OnLButtonDown(int x, int y) override;
  void OnLButtonUp(int x, int y) override;
  void OnMouseMove(int x, int y) override;
  void OnMouseWheel(int delta) override;
  int64_t HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) override;

  int SelectedMain() const { return m_selMain; }
  int SelectedSub() const { return m_selSub; }
  int ScrollOffset() const { return m_offset; }
  bool Scrollable() const { return m_scrollable; }
  int SubCount(int main) const;
  UIAchScrollBar* ScrollBar() const { return m_bar; }

 private:
  struct Node {
    std::string text;
    std::map<int, std::string> subs;
  };
  void Relayout();
  int Band() const;

  std::map<int, Node> m_tree;
  int m_selMain = -1;
  int m_selSub = -1;
  int m_hoverMain = 0;
  int m_hoverSub = 0;
  int m_width = 102;
  int m_mainHeight = 40;
  int m_subHeight = 26;
  uint32_t m_colours[4] = {kSelectedMainColour, kMainColour, kSelectedSubColour, kSubColour};
  int m_offset = 0;
  bool m_scrollable = false;
  UIAchScrollBar* m_bar = nullptr;
};

// The header strip: grade, points and the grade gauge; on a list page also the page's title, its
// completed count, its gauge and the two filter buttons (all, not completed).
class UIAchUpperWnd : public UIWindow {
 public:
  static constexpr int kFilterAll = 0;
  static constexpr int kFilterNotCompleted = 1;

  void OnCreate(int width, int height) override;
  void OnDraw() override;
  int64_t HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) override;

  void SetPageCount(int32_t completed, int32_t total);
  void SetGradeProgress(int32_t value, int32_t maximum);
  void SetTitle(const std::string& title);
  bool IsListPage() const;

  int Filter() const { return m_filter; }
  int32_t PageCompleted() const { return m_pageCompleted; }
  int32_t PageTotal() const { return m_pageTotal; }
  const std::string& Title() const { return m_title; }
  UICustomGageBar* GradeGauge() const { return m_gradeGauge; }
  UICustomGageBar* PageGauge() const { return m_pageGauge; }
  UIRadioBtn* Radio(int filter) const { return m_radios[static_cast<size_t>(filter)]; }

 private:
  void ShowListParts(bool shown);

  std::string m_title;
  int32_t m_gradeValue = 0;
  int32_t m_gradeMaximum = 0;
  int32_t m_pageCompleted = 0;
  int32_t m_pageTotal = 0;
  int m_filter = kFilterAll;
  UICustomGageBar* m_gradeGauge = nullptr;
  UICustomGageBar* m_pageGauge = nullptr;
  std::array<UIRadioBtn*, 2> m_radios{};
};

// The overview page: the progress of all achievements and of main tabs 1 to 6, and the two latest
// completed achievements (the latest on the left), whose titles lead to them.
class UIAchSummaryWnd : public UIWindow {
 public:
  static constexpr int kGauges = 7;

  void OnCreate(int width, int height) override;
  void OnDraw() override;
  void SetShow(int visible) override;
  int64_t HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) override;
  void Refresh();

  UICustomGageBar* Gauge(int i) const { return m_gauges[static_cast<size_t>(i)]; }
  UITextButton* Caption(int side) const { return m_captions[static_cast<size_t>(side)]; }
  // The recent records in the order appended: the one before the latest first.
  const std::vector<std::pair<int32_t, AchievementInfo>>& Recent() const { return m_recent; }

 private:
  void DrawRecent(int baseX, int32_t id, const AchievementInfo& info);

  std::array<UICustomGageBar*, kGauges> m_gauges{};
  std::array<UITextButton*, 2> m_captions{};  // left (the latest), right
  std::vector<std::pair<int32_t, AchievementInfo>> m_recent;
};

class UIAchievementWnd : public UIFrameWnd {
 public:
  static constexpr int kWindowId = kWindowIdAchievement;
  static constexpr int kWidth = 750;
  static constexpr int kHeight = 468;
  static constexpr int kMainTabs = 7;

  void OnCreate(int width, int height) override;
  void OnDraw() override;
  // 6 with 184 closes; 22 (main, sub) shows a page, (-1, -1) the current one again; 60 refreshes the
  // counts and gauges; the list's 135 (id) shows that achievement in the detail pane.
  int64_t HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) override;

  void ShowPage(int main, int sub);
  // The page of the achievement's tab with the achievement selected; nothing for an id in no tab.
  void SelectAchievement(int32_t id);

  int CurrentMain() const { return m_main; }
  int CurrentSub() const { return m_sub; }
  const std::map<int32_t, AchievementInfo>& PageRecords() const { return m_pageRecords; }
  UIAchTab* Tree() const { return m_tree; }
  UIAchUpperWnd* Header() const { return m_header; }
  UIAchListWnd* List() const { return m_list; }
  UIAchViewWnd* Detail() const { return m_detail; }
  UIAchSummaryWnd* Summary() const { return m_summary; }

 private:
  void Refresh();
  void ShowInDetail(int32_t id);

  int m_main = 0;
  int m_sub = -1;
  std::map<int32_t, AchievementInfo> m_pageRecords;
  UIAchUpperWnd* m_header = nullptr;
  UIAchTab* m_tree = nullptr;
  UIAchListWnd* m_list = nullptr;
  UIAchViewWnd* m_detail = nullptr;
  UIAchSummaryWnd* m_summary = nullptr;
};

// The completed and total counts of a page (sub -1: the whole main tab; main 0: all), the
// completed ones by the client context's states.
std::pair<int32_t, int32_t> AchievementPageCounts(int main, int sub);
