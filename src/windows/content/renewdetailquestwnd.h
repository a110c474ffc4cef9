#pragma once
// The quest detail (window 322): one quest in full beside the quest book. A quest in progress shows
// its description, objectives with their counts, the character who gives it, its rewards and its
// deadline in one scrolling pane; a recommended quest shows its picture and three text blocks in
// another pane laid over the first. A click on the character's sprite starts the navigation to it.
#include <cstdint>
#include <string>
#include <vector>

#include "ui/scrollwnd.h"
#include "ui/uiframewnd.h"
#include "ui/windowids.h"

class CActRes;
class CSprRes;
class UIStaticText;
struct QuestInfoRecord;

// The quest character's sprite, frame 0 of action 0 at its own size; a click navigates to it.
class UINpcSprWnd : public UIWindow {
 public:
  static constexpr int kDefaultWidth = 75;
  static constexpr int kDefaultHeight = 145;
  static constexpr int32_t kNaviKind = 0, kNaviOptions = 5, kNaviFlag = 0, kNaviLink = 1002;

  // Takes "npc\<name>.act" and ".spr" when both exist (a name that is no plain file name takes
  // nothing) and creates the window at the first drawn layer's size, else at the default one.
  void SetNpc(int width, int height, const std::string& name);
  void SetNaviTarget(const std::string& map, int32_t x, int32_t y);
  void OnDraw() override;
  void OnLButtonUp(int x, int y) override;
  void OnSetCursor(int x, int y) override;

  bool HasSprite() const { return m_act && m_spr; }
  const std::string& NaviMap() const { return m_naviMap; }

 private:
  CActRes* m_act = nullptr;
  CSprRes* m_spr = nullptr;
  std::string m_naviMap;
  int32_t m_naviX = 0;
  int32_t m_naviY = 0;
};

// What both panes share: they draw nothing of their own over the window under them, the wheel
// scrolls them and the close command closes the quest detail.
class UIQuestDetailPane : public UIScrollWnd {
 public:
  static constexpr int kBarWidth = 9;

  UIQuestDetailPane(int width, int height) : UIScrollWnd(width, height) { m_vBarWidth = kBarWidth; }
  void OnDraw() override;
  void OnMouseWheel(int delta) override;
  int64_t HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) override;

  uint32_t QuestId() const { return m_questId; }

 protected:
  uint32_t m_questId = 0;
};

// The in-progress quest's pane.
class UIOngoingQuestScrollWnd : public UIQuestDetailPane {
 public:
  static constexpr int kViewerRow = 18;

  using UIQuestDetailPane::UIQuestDetailPane;
  void Build(uint32_t questId);
  void UpdateObjectiveLines();
  int64_t HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) override;

  // Objective i's line: its name with the counts, the level range and "done" as the record gives.
  static std::string ObjectiveLine(const QuestInfoRecord& record, int i);
  const std::vector<UIStaticText*>& ObjectiveTexts() const { return m_objectives; }
  // Where the first separator stands (below the description).
  int SeparatorY() const { return m_separatorY; }
  // The item rows' tops, one per drawn row.
  const std::vector<int>& RewardRows() const { return m_rewardRows; }

 private:
  int AddHeader(int y, int message);
  int AddSeparator(int y);
  UIStaticText* AddCaption(int x, int y, const char* text, uint32_t colour);
  void AddRewards(const QuestInfoRecord& record, int y);

  std::vector<UIStaticText*> m_objectives;
  int m_separatorY = 0;
  std::vector<int> m_rewardRows;
};

// The recommended quest's pane: three text blocks and the character.
class UIRecommededQuestScrollWnd : public UIQuestDetailPane {
 public:
  using UIQuestDetailPane::UIQuestDetailPane;
  void Build(uint32_t questId);
};

class UIRenewDetailQuestInfoWnd : public UIFrameWnd {
 public:
  static constexpr int kWindowId = kWindowIdRenewDetailQuestInfo;
  static constexpr int kPaneY = 62;
  static constexpr int kPaneWidth = 342;
  static constexpr int kPaneHeight = 322;

  void OnCreate(int width, int height) override;
  void OnDraw() override;
  void OnLButtonDown(int x, int y) override;
  int64_t HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) override;

  // Shows the quest (0 changes nothing and answers 0); an in-progress quest the manager does not
  // know shows a box and leaves the window as it was.
  int64_t SetQuest(uint32_t questId, bool recommended);

  uint32_t QuestId() const { return m_questId; }
  bool IsRecommended() const { return m_recommended; }
  const std::string& DeadlineText() const { return m_deadline; }
  const std::string& ImageName() const { return m_imageName; }
  UIOngoingQuestScrollWnd* OngoingPane() const { return m_ongoing; }
  UIRecommededQuestScrollWnd* RecommendedPane() const { return m_recommendedPane; }

 private:
  UIOngoingQuestScrollWnd* m_ongoing = nullptr;
  UIRecommededQuestScrollWnd* m_recommendedPane = nullptr;
  UIWindow* m_close = nullptr;
  uint32_t m_questId = 0;
  bool m_recommended = false;
  std::string m_deadline;
  std::string m_imageName;
};

// Opens the quest detail and shows the quest in it.
void OpenQuestDetail(uint32_t questId, bool recommended);
