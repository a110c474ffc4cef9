#pragma once
// The framed window that shows item records as a grid of 32 x 32 cells with a vertical scroll bar
// on the right and a resize grip in the lower right corner. It owns copies of the records, the
// grid's geometry, the scroll position and the hit testing of cells; each derived window builds its
// own children, fills the list and decides what clicks and drops mean. A drop the base is given
// it refuses: the drag ends.
#include <array>
#include <cstdint>
#include <functional>
#include <list>
#include <string>
#include <vector>

#include "data/itemrecord.h"
#include "ui/uiframewnd.h"

struct ItemListState;
class UIBitmapButton;
class UIResizer;
class UIScrollBar;

// The group by which favourites are sorted: the list's order of item types.
int32_t ItemTypeSortGroup(int32_t type);

// The records of one of the client's item lists (by its count and its n-th record) in its order;
// none before the lists exist.
std::vector<CItemRecord> ItemListRecords(int32_t (ItemListState::*count)() const,
                                         void (ItemListState::*at)(CItemRecord&, int) const);

class UIItemBaseWnd : public UIFrameWnd {
 public:
  static constexpr int kCell = 32;
  static constexpr int kTitleHeight = 17;
  static constexpr int kLeftMargin = 40;
  static constexpr int kRightMargin = 16;
  static constexpr int kFrameHeight = 38;  // the title bar and the bottom button bar
  static constexpr int kIconInset = 4;
  static constexpr int kBarWidth = 15;  // the scroll bar and the grip stand this far inside the right edge
  static constexpr int kButtonSlots = 5;
  // Completes a drop into an item window: the window sends its request for the dragged item.
  static constexpr int32_t kMsgFinishDrop = 38;
  // What the grip allows: 6 to 8 columns, 2 to 6 rows.
  static constexpr int kMinGripWidth = 232;
  static constexpr int kMaxGripWidth = 320;
  static constexpr int kMidGripWidth = 280;
  static constexpr int kMinGripHeight = 102;
  static constexpr int kMaxGripHeight = 240;

  UIItemBaseWnd() = default;

  void OnDrop(int x, int y, const void* item) override;
  void OnDraw() override;
  void OnMouseWheel(int delta) override;
  int64_t HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) override;

  // The record under the point (empty, index 0, when none): the grid between x 40 and the width
  // less 20, below the title bar, in the visible rows.
  CItemRecord GetItemAt(int x, int y) const;
  // The list position (every entry counted) of the record under the point, or -1; no right bound,
  // the column held to the last one.
  int GetItemIndexAt(int x, int y) const;
  // A copy of the n-th entry (every entry counted), or an empty record.
  CItemRecord GetItemByIndex(int n) const;
  // The scroll range from the list; the first row held into it. Nothing without a scroll bar.
  void UpdateScrollBar();
  // A counter's first number is grey below its limit and red at it.
  static uint32_t CounterColour(int32_t value, int32_t limit);
  // The counter under a grid from x: the number in its colour and "/limit" after it in black.
  void DrawCounter(int x, int y, int32_t value, int32_t limit);
  // The inventory's favourites, sorted by type group and then name bytes (stable).
  void LoadFavoriteItems();

  // A pet egg that is damaged is never shown, hit or given a cell.
  static bool IsHiddenRecord(const CItemRecord& record);
  // The grid's size for the counts of cells.
  static int WidthForColumns(int columns) { return kLeftMargin + kCell * columns + kRightMargin; }
  static int HeightForRows(int rows) { return kFrameHeight + kCell * rows; }
  // The size the grip gives for a requested one.
  static int GripWidth(int requested);
  static int GripHeight(int requested);
  // The hover text of a held record: its name and amount, with the count of options once identified.
  static std::string HoverText(const CItemRecord& record);

  const std::list<CItemRecord>& Items() const { return m_items; }
  int32_t FirstRow() const { return m_firstRow; }
  int32_t Rows() const { return m_rows; }
  int32_t Columns() const { return m_columns; }
  bool CanScroll() const { return m_canScroll != 0; }
  UIScrollBar* ScrollBar() const { return m_scrollBar; }

  int32_t m_showCounts = 1;
  int32_t m_altButtonBar = 0;

 protected:
  // Makes the scroll bar and, when asked, the grip at their places, and takes the counts of cells
  // from the size (what every grid window's OnCreate starts with).
  void CreateGridChildren(int width, int height, bool withGrip);
  // The shown record at a cell after the scroll offset: the list position, or -1.
  int ShownPositionAtCell(int cell) const;
  // Sets the first row to the value, clamped; the rows actually moved.
  int64_t ScrollTo(int32_t row);
  void ResizeFromGrip(int requestedWidth, int requestedHeight);
  // The window at exactly this size, its counts of cells, grip and scroll bar following.
  void ApplyGridSize(int width, int height);
  // After a resize: the grip into the bottom right corner, the scroll bar down the right edge from
  // barTop, barLength long.
  void PlaceGripAndBar(int barTop, int barLength);
  // The edge bitmaps and the background fills over a body of that height below the title bar.
  void DrawEdges(int body);
  // A list window's frame (title bar, edges, button bar of the style) and its shown records, one a
  // row from the top: the icon at iconY below the row's top, then texts(record, row top). False,
  // with the title bar alone, while rolled up.
  bool DrawListRows(int buttonBarStyle, int iconY, const std::function<void(const CItemRecord&, int top)>& texts);
  void DrawRecords();
  // A record with the amount or the icon alone, as m_showCounts says.
  void DrawRecordAt(int x, int y, const CItemRecord& record);
  // The balloon over the grid cell under the point, in the record's name colour; nothing for an
  // empty record or outside a mode.
  void ShowCellBalloon(int x, int y, const CItemRecord& record, const std::string& text) const;
  // A press on the title bar goes to the frame (it drags the window): true when it was one.
  bool PressOnTitleBar(int x, int y);
  // The item list's own copy of a shown record, found by its index (or its number), dragged as kind
  // with its whole count; empty, and nothing dragged, when the list holds it no more.
  using FindByIndex = void (ItemListState::*)(CItemRecord&, int32_t) const;
  using FindByNumber = void (ItemListState::*)(CItemRecord&, const std::string&) const;
  static CItemRecord DragListCopy(int32_t kind, FindByIndex find, int32_t index);
  static CItemRecord DragListCopy(int32_t kind, FindByNumber find, const std::string& number);

  UIResizer* m_resizer = nullptr;      // child
  UIScrollBar* m_scrollBar = nullptr;  // child
  std::array<UIBitmapButton*, kButtonSlots> m_buttons{};
  int32_t m_firstRow = 0;
  int32_t m_rows = 0;
  int32_t m_columns = 0;
  int32_t m_canScroll = 0;
  std::list<CItemRecord> m_items;
};
