#pragma once
// The one-column lists of an NPC shop (the shop's goods, the purchase and the sell lists): the
// saved rectangle, the grip's sizes, the selected row, the entry shown in the description window,
// the hover balloon's place and the rows as drawn (slot, icon with amount, name, price).
#include <cstdint>
#include <string>

#include "windows/item/itembasewnd.h"
#include "windows/item/shoplistparts.h"

class CItemList;
class UIStaticText;
struct UIRectInfo;

class UIShopListWnd : public UIItemBaseWnd {
 public:
  static constexpr int kListBarTop = 14;
  static constexpr int32_t kCmdConfirm = 167;
  static constexpr int32_t kCmdCancel = 168;

  // The result list keeps no saved record and takes its set-up itself.
  explicit UIShopListWnd(const shoplist::ListRect& defaultRect = {}) : m_defaultRect(defaultRect) {
    m_altButtonBar = 1;
  }

  void SaveLayout() override;
  // What every shop list does alike: a resize from its own grip, a refresh (Rebuild) and the saved
  // record of the set-up (TakeRect).
  int64_t HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) override;
  int32_t Selected() const { return m_selected; }

 protected:
  // The visible rows and the scroll bar's length for a height.
  virtual int RowsFor(int height) const = 0;
  virtual int BarLengthFor(int height) const = 0;
  // What moves after every resize request, changed or not.
  virtual void PlaceAfterResize() {}
  // The rows again from the context's lists.
  virtual void Rebuild() = 0;

  // The purchase and sell lists' children: the total line, the title of the message text, and the
  // confirm button of the bitmaps named (command 167) beside the cancel button (168).
  void AddTotalTitleAndButtons(int width, int height, int titleMsg, int titleWidth, const char* confirmButton);
  // The total line and the title of the message text without the buttons.
  void AddTotalAndTitle(int height, int titleMsg, int titleWidth);
  // The title of the message text at the top left, outlined.
  UIStaticText* AddTitle(int titleMsg, int titleWidth);
  // One column of rows for the height, filled from the context (message 23).
  void StartRows(int height);
  // The total line and the two buttons at their places for the height.
  void PlaceTotalAndButtons(bool moveTotal);
  // m_items becomes the list's entries with an index, in order (none without a list); the
  // selection past the end goes. Answers the sum of amount x price in 64 bits.
  int64_t FillFromList(const CItemList* list);
  // The amount window asks how many, for the mode.
  static void AskAmount(int32_t mode);
  // The purchase and sell lists' frame: title bar, edges, fills and slots; false while minimised.
  bool DrawListFrame();
  void AddGrip(int width, int height, int32_t edge);
  void AddBar(int width, int length);
  // A record that fails the manager's test takes the default rectangle first.
  void TakeRect(UIRectInfo* rect);
  void ResizeList(int requestedWidth, int requestedHeight);
  void SelectAt(int x, int y);
  // The description window (12) shows the entry.
  void ShowEntry(const CItemRecord& entry, intptr_t worn);
  // The balloon over the icon cell under the point, in the entry's name colour.
  void ShowBalloon(int x, int y, const CItemRecord& entry, const std::string& text);
  // The rows from the scroll offset: the selection bar, the icon with its amount, the name and,
  // when asked, the price text.
  void DrawRows(int nameWidth, bool withPrice, bool cashPrice);

  UIStaticText* m_totalText = nullptr;  // child
  UIRectInfo* m_rectInfo = nullptr;
  int32_t m_selected = -1;
  shoplist::ListRect m_defaultRect;
};
