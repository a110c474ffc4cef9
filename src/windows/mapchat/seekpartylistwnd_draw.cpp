// The recruitment list window's rows: the hit test, the mouse and wheel, the scroll range and the
// drawing.
#include <algorithm>
#include <string>

#include "context/partystate.h"
#include "core/shell/messagenumbers.h"
#include "data/seekpartyinfo.h"
#include "resources/bitmapres.h"
#include "ui/controls/controlbitmap.h"
#include "ui/controls/scrollbar.h"
#include "ui/skinmgr.h"
#include "ui/uipath.h"
#include "windows/mapchat/seekpartylistwnd.h"

namespace {

constexpr int kSeekRowsBodyTop = 17, kSeekRowsBodyShorter = 38;
constexpr int kSeekRowsChipX = 2, kSeekRowsChipY = 2;
constexpr int kSeekRowsFirstY = 125;
constexpr int kSeekRowsWidth = 510;
constexpr int kSeekRowsFillShort = 38, kSeekRowsFillTall = 39;
constexpr uint32_t kSeekRowsRim = 0xCECECE, kSeekRowsBack = 0xFFFFFF, kSeekRowsSelected = 0xEF9C73;
constexpr uint32_t kSeekRowsText = 0x000000;
constexpr int kSeekRowsFontHeight = 12;
constexpr int kSeekRowsNameWidth = 130;
constexpr int kSeekRowsTimeX = 22, kSeekRowsNameX = 76, kSeekRowsLevelX = 215, kSeekRowsPlaceX = 280;
constexpr int kSeekRowsJobsX = 22, kSeekRowsFirstLineDown = 2, kSeekRowsSecondLineDown = 22;
constexpr int kSeekRowsMoreX = 22, kSeekRowsMoreDown = 1;
constexpr int kSeekRowsButtonBarStyle = 2;

const SeekPartyInfo* SeekRowsStore() {
  const PartyState* party = ContextParty();
  return party ? &party->m_seekPartyInfo : nullptr;
}

int SeekRowsCount() {
  const SeekPartyInfo* store = SeekRowsStore();
  return store ? static_cast<int>(store->m_listedRows.size()) : 0;
}

}  // namespace

int UISeekPartyListWnd::RowAt(int x, int y) const {
  if (x < kRowsLeft || x > m_w - kRowsRightMargin || y < kRowsTop || y > m_h - kRowsBottomMargin) return -1;
  const int n = (y - kRowsTop) / kRowHeight;
  // Only the five rows drawn are hit.
  if (n >= kVisibleRows) return -1;
  const int position = m_firstRow + n;
  return position < SeekRowsCount() ? position : -1;
}

void UISeekPartyListWnd::OnLButtonDown(int x, int y) {
  if (y < kRowsTop) {
    UIFrameWnd::OnLButtonDown(x, y);
    return;
  }
  const int row = RowAt(x, y);
  if (row == m_selected) return;
  m_selected = row;
  Invalidate();
}

void UISeekPartyListWnd::OnLButtonDblClk(int x, int y) {
  if (y < kRowsTop) return;
  const int row = RowAt(x, y);
  if (row != m_selected) {
    m_selected = row;
    Invalidate();
  }
  HandleMessage(this, kWndMsgCommand, kCmdChat, 0, 0, 0);
}

void UISeekPartyListWnd::OnMouseWheel(int delta) {
  if (!m_scrollable) return;
  const int step = std::min(kVisibleRows - 1, kWheelRows);
  HandleMessage(this, kWndMsgScrollVertical, delta < 0 ? step : -step, 0, 0, 0);
}

int64_t UISeekPartyListWnd::ScrollRows(int rows) {
  const int before = m_firstRow;
  m_firstRow += rows;
  UpdateScroll();
  if (m_firstRow == before) return 0;
  Invalidate();
  return m_firstRow - before;
}

void UISeekPartyListWnd::UpdateScroll() {
  const int count = SeekRowsCount();
  const int steps = (count + m_rowsPerStep - 1) / m_rowsPerStep;
  const int most = std::max(0, steps - kVisibleRows);
  m_scrollable = most > 0;
  if (m_scroll) m_firstRow = m_scroll->FitToContent(m_firstRow, kVisibleRows, steps);
  else m_firstRow = std::clamp(m_firstRow, 0, most);
}

void UISeekPartyListWnd::OnDraw() {
  DrawTitleBar(true, nullptr, 0);
  if (m_minimized) return;
  FillRect(0, kSeekRowsBodyTop, m_w, m_h - kSeekRowsBodyShorter, ColorChipRef(kSeekRowsChipX, kSeekRowsChipY));
  if (const SeekPartyInfo* store = SeekRowsStore(); store && !store->m_listedRows.empty()) {
    const int count = static_cast<int>(store->m_listedRows.size());
    int position = 0, drawn = 0, y = kSeekRowsFirstY;
    for (const auto& [id, row] : store->m_listedRows) {
      if (position++ < m_firstRow) continue;
      if (drawn++ == kVisibleRows) break;
      DrawRow(row, position - 1, count, y);
      y += kRowHeight;
    }
  }
  UpdateScroll();
  DrawButtonBar(kSeekRowsButtonBarStyle, m_w, 1);
}

void UISeekPartyListWnd::DrawRow(const SeekPartyRow& row, int position, int count, int y) {
  FillRect(kRowsLeft, y - 1, kSeekRowsWidth, kRowHeight, kSeekRowsRim);
  // The last row keeps the rim's line below it.
  const int fill = position + 1 == count ? kSeekRowsFillShort : kSeekRowsFillTall;
  FillRect(kRowsLeft + 1, y, kSeekRowsWidth - 2, fill, kSeekRowsBack);
  if (row.isMoreRow) {
    const std::string more = std::string(kUIFolder) + "basic_interface\\more_info.bmp";
    if (CBitmapRes* bitmap = LoadUIBitmap(std::string(GetUIPath(more.c_str()))))
      DrawBitmap(kSeekRowsMoreX, y + kSeekRowsMoreDown, bitmap, true);
    return;
  }
  if (position == m_selected) FillRect(kRowsLeft, y - 1, kSeekRowsWidth, kRowHeight, kSeekRowsSelected);
  const int top = y + kSeekRowsFirstLineDown;
  TextOut(kSeekRowsTimeX, top, row.timeText.c_str(), 0, 0, kSeekRowsFontHeight, kSeekRowsText, 0);
  TextOut(kSeekRowsNameX, top, EllipsizeText(row.leaderName.c_str(), kSeekRowsNameWidth, 0, kSeekRowsFontHeight, 0), 0,
          0, kSeekRowsFontHeight, kSeekRowsText, 0);
  TextOut(kSeekRowsLevelX, top, row.levelText.c_str(), 0, 0, kSeekRowsFontHeight, kSeekRowsText, 0);
  TextOut(kSeekRowsPlaceX, top, row.locationText.c_str(), 0, 0, kSeekRowsFontHeight, kSeekRowsText, 0);
  TextOut(kSeekRowsJobsX, y + kSeekRowsSecondLineDown, row.jobsText.c_str(), 0, 0, kSeekRowsFontHeight, kSeekRowsText,
          0);
}
