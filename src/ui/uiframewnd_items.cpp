// Items as every list of items shows them: the icon with its count, the slot background, the new
// item mark, and the name in coloured runs on one line or fitted into a width.
#include <string>
#include <vector>

#include "context/itempaths.h"
#include "data/itemrecord.h"
#include "platform/codepage.h"
#include "resources/bitmapres.h"
#include "ui/controls/controlbitmap.h"
#include "ui/itemnameruns.h"
#include "ui/uiframewnd.h"
#include "ui/uipath.h"

namespace {

constexpr int kNameHeight = 12;
constexpr uint32_t kFittedShadow = 0xE0E0E0;
constexpr int kEllipsisRoom = 15;
constexpr const char* kItemEllipsis = "...";

std::string ItemBasicName(const char* name) { return std::string(kUIFolder) + "basic_interface\\" + name; }

CBitmapRes* IconOf(const char* itemNumber, bool identified) {
  std::string path;
  ItemPaths::GetItemIconPath(itemNumber ? itemNumber : "", path, identified);
  return LoadUIBitmap(path);
}

void Write(UIWindow& window, const std::vector<ItemTextDraw>& draws) {
  for (const ItemTextDraw& d : draws) window.TextOut(d.x, d.y, d.text.c_str(), 0, 0, d.height, d.colour, 0);
}

// One character of a name with the run it belongs to.
struct NameChar {
  std::string bytes;
  size_t run = 0;
  int width = 0;
};

std::vector<NameChar> SplitIntoChars(UIWindow& window, const ItemNameRuns& runs) {
  std::vector<NameChar> chars;
  const plat::CodePage& page = plat::ProcessCodePage();
  for (size_t r = 0; r < runs.runs.size(); ++r) {
    const std::string& text = runs.runs[r];
    const char* end = text.data() + text.size();
    for (const char* p = text.data(); p < end;) {
      const char* next = page.Next(p, end);
      NameChar c{std::string(p, next), r, 0};
      c.width = window.GetTextWidth(c.bytes.c_str(), static_cast<int>(c.bytes.size()), 0, kNameHeight, 0);
      chars.push_back(std::move(c));
      p = next;
    }
  }
  return chars;
}

}  // namespace

int UIFrameWnd::DrawItemNameLine(int x, int y, const CItemRecord& item, uint32_t colour, bool withSlotCount) {
  int width = 0;
  Write(*this, LayoutItemNameLine(*this, x, y, item, colour, withSlotCount, width));
  return width;
}

int UIFrameWnd::DrawItemName(int x, int y, int width, const CItemRecord& item, int lineHeight) {
  ItemNameRuns runs;
  ComposeItemNameRuns(item, runs, false);
  return DrawNameRunsInWidth(x, y, width, runs, ItemNameColor(item), lineHeight);
}

int UIFrameWnd::DrawNameRunsInWidth(int x, int y, int width, const ItemNameRuns& runs, uint32_t colour,
                                    int lineHeight) {
  auto inkOf = [&](size_t run) { return static_cast<int>(run) == runs.creatorRun ? runs.creatorColor : colour; };
  const std::string whole = runs.Text();
  if (GetTextWidth(whole.c_str(), static_cast<int>(whole.size()), 0, kNameHeight, 0) < width) {
    int at = x;
    for (size_t r = 0; r < runs.runs.size(); ++r) {
      const std::string& text = runs.runs[r];
      if (text.empty()) continue;
      TextOutShadow(at, y, text.c_str(), static_cast<int>(text.size()), inkOf(r), kFittedShadow, 0, kNameHeight, 0);
      at += GetTextWidth(text.c_str(), static_cast<int>(text.size()), 0, kNameHeight, 0);
    }
    return x;
  }
  // Two lines from half a line higher, character by character; what the second cannot hold ends
  // in "...".
  const std::vector<NameChar> chars = SplitIntoChars(*this, runs);
  size_t next = 0;
  for (int line = 0; line < 2 && next < chars.size(); ++line) {
    int rest = 0;
    for (size_t i = next; i < chars.size(); ++i) rest += chars[i].width;
    const bool cut = line == 1 && rest > width;
    const int limit = cut ? width - kEllipsisRoom : width;
    const int top = y - lineHeight / 2 + line * lineHeight;
    int used = 0;
    while (next < chars.size() && used + chars[next].width <= limit) {
      const NameChar& c = chars[next++];
      TextOutShadow(x + used, top, c.bytes.c_str(), static_cast<int>(c.bytes.size()), inkOf(c.run), kFittedShadow, 0,
                    kNameHeight, 0);
      used += c.width;
    }
    if (cut) TextOutShadow(x + used, top, kItemEllipsis, 3, colour, kFittedShadow, 0, kNameHeight, 0);
  }
  return x;
}

void UIFrameWnd::DrawItemIcon(int x, int y, const CItemRecord& item, bool forceIdentified, bool smallCount) {
  DrawItemIconByRecord(x, y, item, forceIdentified);
  Write(*this, LayoutItemCount(x, y, item.m_count, smallCount, false));
}

void UIFrameWnd::DrawItemIconStretched(int tintMode, int x, int y, const CItemRecord& item, bool identified,
                                       bool smallCount) {
  if (CBitmapRes* icon = IconOf(item.m_itemNumber.c_str(), identified))
    DrawBitmapAlphaCopy(tintMode, x, y, icon, true, false);
  Write(*this, LayoutItemCount(x, y, item.m_count, smallCount, true));
}

void UIFrameWnd::DrawItemIconByRecord(int x, int y, const CItemRecord& item, bool forceIdentified) {
  DrawItemIconByName(x, y, item.m_itemNumber.c_str(), item.m_isIdentified != 0 || forceIdentified);
}

void UIFrameWnd::DrawItemIconByName(int x, int y, const char* itemNumber, bool identified) {
  if (CBitmapRes* icon = IconOf(itemNumber, identified)) DrawBitmap(x, y, icon, true);
}

void UIFrameWnd::DrawSlotBackground(int x, int y) {
  if (CBitmapRes* slot = LoadUIBitmap(ItemBasicName("itemwin_mid.bmp"))) DrawBitmap(x, y, slot, false);
}

void UIWindow::DrawNewItemMark(int x, int y) {
  if (CBitmapRes* mark = LoadUIBitmap(ItemBasicName("new_item.bmp"))) DrawBitmap(x, y, mark, false);
}
