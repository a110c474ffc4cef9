#pragma once
// The character choice for a server integration (window 127): every character of the integration
// list standing in a grid with a check box above it and a balloon of its details under the pointer;
// OK, after a confirmation, sends up to nine chosen ids (0x028C) and closes the window.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "ui/controls/balloontext.h"
#include "ui/funcdrawwndchar.h"
#include "ui/uiframewnd.h"
#include "ui/windowids.h"

class UICheckBox;
class UIBitmapButton;
struct CharacterRecord;

// The details balloon: labels at x 6 and values at x 50, two lines a row.
class UICharInfoBalloonText : public UITransBalloonText {
 public:
  void OnDraw() override;
  // No lines at all: the table's first row is the first line added after.
  void ClearLines() {
    m_lines.clear();
    m_lineColors.clear();
  }
};

class UISelCharForUServerWnd : public UIFrameWnd {
 public:
  static constexpr int kWindowId = kWindowIdSelCharForUServer;
  static constexpr int kSlots = 18;
  static constexpr int kMaxChosen = 9;
  static constexpr int kManyCharacters = 12;
  static constexpr int kMsgTooMany = 1212;
  static constexpr int kMsgConfirm = 1211;
  static constexpr int kMsgNoneChosen = 1217;

  ~UISelCharForUServerWnd() override;
  void OnCreate(int width, int height) override;
  void OnDraw() override;
  void OnMouseMove(int x, int y) override;
  int64_t HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) override;

  // The number of characters of the integration list and the columns they stand in.
  static int CharacterCount();
  static int ColumnsOf(int count) { return count > kManyCharacters ? 9 : 6; }
  // The balloon at the pointer, or none outside the two rows and over a slot without a record.
  void UpdateInfoBalloon(int x, int y, uint32_t colour);
  // The request of the chosen characters in slot order, ids zero-padded to nine.
  std::vector<uint8_t> MakeRequest() const;
  // The body palette a figure draws with: the first jobs of the second line of classes (4001 to
  // 4007) on their plain body show palette 1 where the record names none.
  static int32_t FigureBodyPalette(int32_t job, int32_t bodyVariant, int32_t palette);
  // The layers the last draw put down for the slot's figure, in their order.
  const std::vector<FuncDrawWNDChar::DrawnLayer>& GetDrawnLayers(int slot) const {
    return m_drawnLayers[static_cast<size_t>(slot)];
  }

  int GetCheckedCount() const { return m_checkedCount; }
  UICheckBox* GetCheckBox(int slot) const { return m_checks[static_cast<size_t>(slot)]; }
  UICharInfoBalloonText* GetBalloon() const { return m_balloon; }

 private:
  static CharacterRecord* RecordOfSlot(int slot);
  void Confirm();

  // What a standing character is drawn from: its anchor and the record's looks.
  struct Figure {
    int x = 0;
    int y = 0;
    uint8_t sex = 0;
    int16_t job = 0;
    int16_t bodyVariant = 0;
    int16_t head = 0;
    int16_t bottomHeadgear = 0;
    int16_t topHeadgear = 0;
    int16_t middleHeadgear = 0;
    int32_t garment = 0;
    int32_t bodyPalette = 0;
    int32_t headPalette = 0;
  };
  void DrawFigure(int slot);

  std::array<Figure, kSlots> m_figures{};
  std::array<std::vector<FuncDrawWNDChar::DrawnLayer>, kSlots> m_drawnLayers{};
  // When the window was made: animated headgears count their frames from it.
  uint32_t m_createdTime = 0;
  std::array<int32_t, kSlots> m_empty{};
  std::array<UICheckBox*, kSlots> m_checks{};
  int m_count = 0;
  int m_columns = 6;
  UICharInfoBalloonText* m_balloon = nullptr;  // a top-level window while it shows
  int m_checkedCount = 0;
};
