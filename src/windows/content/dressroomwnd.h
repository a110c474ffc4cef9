#pragma once
// The dress room (window 259), which the server opens: the player's character previewed with other
// hair colours, hair styles, clothes colours and clothes. The combo box picks which list shows, the
// list picks an entry of it, two arrows turn the preview. It only previews: nothing goes to the
// server. The four lists come from the data scripts, read once when the window is made.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "ui/uiframewnd.h"
#include "ui/windowids.h"

class UIComboBoxDefWnd;
class UIListBoxNavi;

class UISecondCostumeWnd : public UIFrameWnd {
 public:
  static constexpr int kWindowId = kWindowIdSecondCostume;
  static constexpr int kListHairColour = 0;
  static constexpr int kListHairStyle = 1;
  static constexpr int kListClothesColour = 2;
  static constexpr int kListClothes = 3;
  static constexpr int kListCount = 4;
  static constexpr int kDirections = 8;
  // A script that never stops answering still ends its list here.
  static constexpr int kMostEntries = 256;
  // Commands of the arrows and the list.
  static constexpr int32_t kTurnRightCommand = 209;
  static constexpr int32_t kTurnLeftCommand = 210;
  static constexpr int32_t kListCommand = 319;

  struct Entry {
    std::string name;
    int32_t id = 0;
  };

  void OnCreate(int width, int height) override;
  void OnDraw() override;
  int64_t HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) override;
  bool WantsDataRefresh() override { return true; }

  // The four lists from the data scripts, then InitSelection.
  void LoadLists();
  // Each list's selection on the entry the player wears now; 0 when none matches.
  void InitSelection();
  // The list box shows the entries of that list with its selection.
  void FillList(int kind);
  void DrawPreview(int x, int y);

  // The id of the selected entry of a list; 0 past its end.
  int32_t SelectedId(int kind) const;
  int CurrentKind() const { return m_kind; }
  int Direction() const { return m_direction; }
  int32_t SelectedIndex(int kind) const { return m_selected[kind]; }
  const std::vector<Entry>& List(int kind) const { return m_lists[kind]; }
  UIListBoxNavi* GetListBox() const { return m_listBox; }
  UIComboBoxDefWnd* GetCombo() const { return m_combo; }

 private:
  // The player's current value that a list's entries stand for.
  static int32_t WornValue(int kind);
  void Turn(int step);

  UIComboBoxDefWnd* m_combo = nullptr;
  UIListBoxNavi* m_listBox = nullptr;
  int m_kind = kListHairColour;
  std::array<int32_t, kListCount> m_selected{};
  std::array<std::vector<Entry>, kListCount> m_lists;
  uint32_t m_createdAt = 0;
  int m_direction = 0;
};
