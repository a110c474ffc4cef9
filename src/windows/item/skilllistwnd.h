#pragma once
// The companion skill list: the skills of the homunculus (114) or the mercenary (126), one class
// for both. A row shows the icon, name, level, the use level chosen with two arrows and the SP
// cost; the player raises a skill with a point, uses it (button or double click), drags it to a
// shortcut bar and opens its description from a small menu. For a second after the number of
// skills changed the title flashes and only the skill raised last can be raised again, so that a
// click on a row whose skill just moved does not raise another one.
#include <array>
#include <cstdint>
#include <vector>

#include "data/skillinforecord.h"
#include "ui/popupmenuentry.h"
#include "ui/uiframewnd.h"
#include "ui/windowids.h"

class UIBitmapButton;
class UIResizer;
class UIScrollBar;
struct UIRectInfo;

class UISkillListWnd : public UIFrameWnd {
 public:
  enum Owner : int { kHomunculus = 0, kMercenary = 1 };
  static constexpr int kRowButtons = 7;
  static constexpr int32_t kCmdUse = 167;
  static constexpr int32_t kCmdRaiseFirst = 222;
  static constexpr int32_t kCmdLowerFirst = 236;
  static constexpr int32_t kCmdHigherFirst = 243;
  static constexpr int kMsgUseSkill = 58;
  static constexpr int32_t kDragKind = 8;
  static constexpr uint32_t kChangedMs = 1000;
  static constexpr int kRowPitch = 32;
  static constexpr int kRowsTop = 17;
  static constexpr int kParkedX = -200;

  explicit UISkillListWnd(int owner) : m_owner(owner) {}

  bool WantsDataRefresh() override { return true; }
  void OnCreate(int width, int height) override;
  void OnDraw() override;
  void OnLButtonDown(int x, int y) override;
  void OnLButtonDblClk(int x, int y) override;
  void OnRButtonDown(int x, int y) override;
  void OnRButtonUp(int x, int y) override;
  void OnMouseHover(int x, int y) override;
  void OnMouseWheel(int delta) override;
  void SaveLayout() override;
  int64_t HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) override;

  int Owner() const { return m_owner; }
  int WindowId() const { return m_owner == kHomunculus ? kWindowIdHomunSkillList : kWindowIdMerSkillList; }
  const std::vector<SkillInfoRecord>& Skills() const { return m_skills; }
  int Selected() const { return m_selected; }
  int FirstRow() const { return m_firstRow; }
  int Rows() const { return m_rows; }
  bool CanScroll() const { return m_canScroll != 0; }
  // Whether row i's raise button, or its two arrows, stand in sight.
  bool RaiseShown(int row) const;
  bool ArrowsShown(int row) const;
  // The list position of the row under the point, or -1.
  int GetSkillIndexAt(int x, int y) const;
  // The use level a skill is shown and used at: the stored one, or its level when the stored one is
  // below 1 or above it.
  int32_t ChosenUseLevel(const SkillInfoRecord& skill) const;
  // The owner's skill points.
  int32_t SkillPoints() const;

 private:
  void Rebuild();
  // The rows as "ID:LEVEL", for whoever watches from outside.
  void TraceRows() const;
  int ScrollBy(int delta);
  void UpdateScroll();
  void UpdateRowButtons();
  void ResizeSnapped(int width, int height);
  void TakeSavedRect(UIRectInfo* rect);
  void SelectAt(int x, int y);
  void Raise(int row);
  void ChangeUseLevel(int row, bool higher);
  void UseSelected();
  void UseSkill(const SkillInfoRecord* skill);
  // Clears the changed state once its second has passed (or the clock went back).
  void ExpireChanged();
  const SkillInfoRecord* SkillAt(size_t position) const;
  const SkillInfoRecord* SelectedSkill() const;
  int32_t StoredUseLevel(int32_t skillId) const;
  void StoreUseLevel(int32_t skillId, int32_t level);
  void DrawRow(int row, const SkillInfoRecord& skill, bool selected);
  void DrawTitle();

  UIResizer* m_resizer = nullptr;  // children
  UIScrollBar* m_scrollBar = nullptr;
  UIBitmapButton* m_useButton = nullptr;
  UIBitmapButton* m_closeButton = nullptr;
  std::array<UIBitmapButton*, kRowButtons> m_raiseButtons{};
  std::array<UIBitmapButton*, kRowButtons> m_lowerButtons{};
  std::array<UIBitmapButton*, kRowButtons> m_higherButtons{};
  int m_selected = -1;
  int m_firstRow = 0;
  int m_columns = 1;
  int m_rows = 2;
  int m_canScroll = 0;
  std::vector<SkillInfoRecord> m_skills;
  UIRectInfo* m_rectInfo = nullptr;
  std::vector<PopupMenuEntry> m_menuEntries;
  int m_owner = kHomunculus;
};
