#pragma once
// The recruitment list window (window 169): a level, place and job filter with a Find button, five
// rows of the recruitments found with a scroll bar and the row that asks for further ones, a chat
// button that whispers the selected row's recruiter, the alarm box for new matching advertisements
// (which the recruitment store asks about while the window is open), and buttons that open the
// registration and help windows.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "data/seekpartyinfo.h"
#include "ui/uiframewnd.h"
#include "ui/windowids.h"

class UIBitmapButton;
class UICheckBox;
class UIComboBoxDefWnd;
class UIEditCtrl;
class UIScrollBar;
class UIStaticText;
class UITextButton;
class UIWindows;
struct UIRectInfo;

class UISeekPartyListWnd : public UIFrameWnd, public SeekPartyListView {
 public:
  static constexpr int kWindowId = kWindowIdSeekPartyList;
  static constexpr int kDefaultWidth = 550;
  static constexpr int kDefaultHeight = 350;
  static constexpr int kMinimizedHeight = 17;
  // Commands.
  static constexpr int32_t kCmdRegister = 361;
  static constexpr int32_t kCmdMore = 363;
  static constexpr int32_t kCmdChat = 364;
  static constexpr int32_t kCmdFind = 348;
  static constexpr int32_t kCmdHelp = 326;
  // Messages.
  static constexpr int kMsgTitle = 1689;
  static constexpr int kMsgFoundTitle = 1765;
  static constexpr int kMsgNotDigits = 1770;
  static constexpr int kMsgLevelRange = 2601;
  // The rows.
  static constexpr int kVisibleRows = 5;
  static constexpr int kRowHeight = 40;
  static constexpr int kRowsTop = 120;
  static constexpr int kRowsLeft = 20;
  static constexpr int kRowsRightMargin = 20;
  static constexpr int kRowsBottomMargin = 30;
  static constexpr int kWheelRows = 3;
  // The first filter of a new window: no search equals it.
  static constexpr int16_t kNoSearch = -5;
  // The job-group chooser's rows: any job, then the eight groups.
  static constexpr int kGroupRows = 9;

  struct Search {
    int16_t level = 0;
    int16_t place = 0;
    int16_t job = -1;
  };

  void OnCreate(int width, int height) override;
  void OnDraw() override;
  void SaveLayout() override;
  void OnLButtonDown(int x, int y) override;
  void OnLButtonDblClk(int x, int y) override;
  void OnMouseWheel(int delta) override;
  int64_t HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) override;

  bool MatchesFilters(const SeekPartyEntry& entry) const override {
    return SeekPartyFiltersPass(entry, m_levelFilter, m_mapFilter, m_jobFilter);
  }
  // Only while the alarm box is checked.
  void PlayAlarm() override {
    if (AlarmChecked()) PlaySeekPartyAlarm();
  }

  void FillJobGroups();
  void SelectJobGroup(int32_t group);
  // Find (a new search unless it equals the last) or more (further results, or the held-back ones).
  void RunSearch(bool more);
  // The selected row: the more row asks for further results and goes; another row whispers its
  // recruiter unless it is the player's own.
  void ActOnSelectedRow();
  // The position in the list of the row under a point, or -1.
  int RowAt(int x, int y) const;
  void UpdateScroll();
  // What the filters ask for now, as the search would send it; false (nothing to send) when the
  // level text is refused, with its box shown.
  bool ReadSearch(Search& search) const;

  bool AlarmChecked() const;
  int FirstRow() const { return m_firstRow; }
  int Selected() const { return m_selected; }
  bool Scrollable() const { return m_scrollable; }
  bool Minimized() const { return m_minimized != 0; }
  int GroupRow() const { return m_groupRow; }
  int JobRowPlusOne() const { return m_jobRowPlusOne; }
  int RegionRow() const { return m_regionRow; }
  int MapRow() const { return m_mapRow; }
  const std::vector<std::string>& JobNames(int group) const { return m_jobNames[static_cast<size_t>(group)]; }
  UIStaticText* Title() const { return m_title; }
  UIEditCtrl* LevelEdit() const { return m_levelEdit; }
  UIComboBoxDefWnd* RegionChooser() const { return m_regionChooser; }
  UIComboBoxDefWnd* MapChooser() const { return m_mapChooser; }
  UIComboBoxDefWnd* GroupChooser() const { return m_groupChooser; }
  UIComboBoxDefWnd* JobChooser() const { return m_jobChooser; }
  UICheckBox* AlarmBox() const { return m_alarmBox; }
  UIScrollBar* ScrollBar() const { return m_scroll; }

  // The last search's filter (level, place, job); 0 or below is off.
  int16_t m_levelFilter = kNoSearch;
  int16_t m_mapFilter = kNoSearch;
  int16_t m_jobFilter = kNoSearch;

 private:
  void AddTexts(int width, int height);
  void AddControls(int width, int height);
  void LoadPlaces();
  void FillMaps(int32_t regionRow);
  void SetFoundTitle(const Search& search);
  void ToggleMinimized();
  void TakeSavedRect(UIRectInfo& record, const UIWindows* manager);
  // Moves the first visible row; answers the change.
  int64_t ScrollRows(int rows);
  void DrawRow(const SeekPartyRow& row, int position, int count, int y);

  UIStaticText* m_title = nullptr;
  UIEditCtrl* m_levelEdit = nullptr;
  UIComboBoxDefWnd* m_regionChooser = nullptr;
  UIComboBoxDefWnd* m_mapChooser = nullptr;
  UIComboBoxDefWnd* m_groupChooser = nullptr;
  UIComboBoxDefWnd* m_jobChooser = nullptr;
  UICheckBox* m_alarmBox = nullptr;
  UITextButton* m_registerButton = nullptr;
  UIScrollBar* m_scroll = nullptr;
  std::array<std::vector<std::string>, kGroupRows> m_jobNames;
  int m_regionRow = 0;
  int m_mapRow = 0;
  int m_groupRow = 0;
  int m_jobRowPlusOne = 0;
  int m_firstRow = 0;
  int m_selected = -1;
  int m_rowsPerStep = 1;
  bool m_scrollable = false;
  int m_savedHeight = 0;
  uint8_t m_minimized = 0;
  UIRectInfo* m_savedRect = nullptr;
};
