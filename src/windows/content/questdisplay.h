#pragma once
// The quest tracker (window 204): over the game screen, up to five quests in progress that the
// player marks for it, each with its title, one summary line and its objectives' counts, drawn
// straight from the quest manager. A right click on a title offers the quest's details or putting
// it on hold. Its shown state is kept in its saved record.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "ui/popupmenuentry.h"
#include "ui/uiwindow.h"
#include "ui/windowids.h"

struct QuestInfoRecord;
struct QuestObjective;
struct UIRectInfo;

// The tracker's texts: markup stripped and expanded as the chat shows it (the window's own tag rules).
std::string QuestTrackerPlainText(UIWindow& window, const std::string& text);
// The summary line as the tracker shows it: plain, and longer than 30 bytes cut on a character
// boundary with "..." after it.
std::string QuestTrackerSummary(UIWindow& window, const QuestInfoRecord& record);
// An objective's line; empty when it has no target count.
std::string QuestTrackerObjectiveLine(UIWindow& window, const QuestObjective& objective);
// The height of a drawn quest's block by its objective count.
int QuestTrackerBlockHeight(int objectiveCount);

class UIQuestDisplay : public UIWindow {
 public:
  static constexpr int kWindowId = kWindowIdQuestDisplay;
  static constexpr int kMaxShown = 5;
  static constexpr int32_t kMenuHold = 48;
  static constexpr int32_t kMenuDetails = 49;

  void OnDraw() override;
  void OnRButtonUp(int x, int y) override;
  void SaveLayout() override;
  bool IsClickThrough() override { return true; }
  int64_t HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) override;

  int Selected() const { return m_selected; }
  const std::vector<PopupMenuEntry>& MenuEntries() const { return m_menuEntries; }
  // The quest ids the tracker draws, in order, with the top of each block.
  std::vector<std::pair<uint32_t, int>> ShownQuests() const;

 private:
  void OpenMenu();
  void OnMenuChosen(intptr_t row);

  int m_selected = -1;
  std::vector<PopupMenuEntry> m_menuEntries;
  UIRectInfo* m_savedRect = nullptr;
};
