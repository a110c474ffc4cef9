#pragma once
// The castles the guild manages, as the guild's information shows them: the list of their names, a
// right click on a row opens a two-row menu beside it (travel there, or ask for its commerce and
// defence values), and travelling first asks in a yes/no box that shows the two costs. The names
// and costs come from the data scripts ("get_agit_name", "get_agit_costzeny"); the ids from the
// guild data. Each row keeps the id of its own castle, so castles without a name, which get no
// row, do not shift the ids of the rows after them.
#include <cstdint>
#include <string>
#include <vector>

#include "ui/controls/listbox.h"
#include "ui/uiframewnd.h"

class UITextViewer;

// The castle's display name from the scripts, empty when it has none (or the script is missing).
std::string CastleDisplayName(uint16_t castleId);
// Its travel cost outside and during siege time; 0 when the script gives none.
int32_t CastleTravelCost(uint16_t castleId, bool siegeTime);
// A castle id as the windows use it: its low 16 bits.
inline uint16_t CastleIdOf(int32_t id) { return static_cast<uint16_t>(id & 0xFFFF); }

class UIListBoxAgit : public UIListBox {
 public:
  // To the owner: show the castle menu at (a1, a2) of the owner, for the list's selected row; and
  // hide it.
  static constexpr int kMsgShowMenu = 162;
  static constexpr int kMsgHideMenu = 163;
  static constexpr int kMenuLeftOfRight = 3;
  static constexpr int kMenuBelowRowTop = 2;

  // Selects the row under the pointer and hides the menu.
  void OnLButtonDown(int x, int y) override;
  // Selects the row under the pointer; the menu shows beside the row, or hides below the rows.
  void OnRButtonDown(int x, int y) override;
  void ResetContent() override;

  // One row per castle of the guild data with a name, in the data's order.
  void FillFromGuild();
  void AddCastle(const std::string& name, int32_t castleId);
  // The id of a row's castle, 0 for no row.
  int32_t CastleIdOfRow(int row) const;

 private:
  std::vector<int32_t> m_castleIds;
};

class UIListBoxAgitMenu : public UIListBox {
 public:
  static constexpr int kRowCount = 2;
  static constexpr int kTravelRow = 0;
  static constexpr int kValuesRow = 1;
  static constexpr int kMsgTravel = 3629;
  static constexpr int kMsgValues = 3630;
  static constexpr int kMsgTravelBox = 3631;
  static constexpr int kMsgSiegeMap = 3633;
  static constexpr uint32_t kRefusalColour = 0x0000FF;
  static constexpr int kWidth = 120, kHeight = 35;

  // The two rows.
  void OnCreate(int width, int height) override;
  void OnDraw() override;
  // The row under the pointer is the chosen one while the pointer is over the menu.
  void OnMouseHover(int x, int y) override;
  // The row under the pointer acts, then the menu hides.
  void OnLButtonDown(int x, int y) override;
  // 48: the row of a1 acts.
  int64_t HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) override;

  // The castle the menu acts on, set by the owner as it shows the menu.
  void SetCastleId(int32_t id) { m_castleId = id; }
  int32_t CastleId() const { return m_castleId; }

  // Row 0: on a siege map a refusal in the chat; else, for a castle with a name, a new travel box.
  // Row 1: the castle's values asked for.
  void Choose(int row);

 private:
  void Travel();
  int32_t m_castleId = 0;
};

class UIAgitMessageBox : public UIFrameWnd {
 public:
  static constexpr int kWidth = 310, kHeight = 130;
  static constexpr int kMsgCaption = 3640;
  static constexpr int kViewerX = 10, kViewerY = 22, kViewerNarrower = 20, kViewerShorter = 55;
  static constexpr int kWrapDivisor = 6;
  static constexpr int kButtonGap = 5, kButtonsUp = 24;

  // Creates the box at the size with the text and its yes and no buttons.
  void SetContent(const std::string& text, int width, int height);
  void OnDraw() override;
  // Only 6 acts: yes asks to travel and deletes the box, no deletes it; every message answers no and
  // none reaches the frame.
  int64_t HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) override;

  void SetCastleId(uint16_t id) { m_castleId = id; }
  uint16_t CastleId() const { return m_castleId; }
  UITextViewer* Viewer() const { return m_viewer; }

 private:
  uint16_t m_castleId = 0;
  UITextViewer* m_viewer = nullptr;
};
