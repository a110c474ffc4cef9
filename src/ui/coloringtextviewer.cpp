#include "ui/coloringtextviewer.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/shell/messagenumbers.h"
#include "ui/itemnumberlinks.h"

int UIColoringTextViewer::DrawEndRow() const {
  int end = 0;
  if (m_lineLimit != 0) {
    end = m_lineLimit;
  } else {
    // The rows the height holds; extra rows as many as the row height divide by 1 instead of 0.
    const int step = m_rowHeight - m_extraRows;
    end = m_vertScrollPos + m_h / (step == 0 ? 1 : step);
  }
  return std::min(end, GetRowCount());
}

void UIColoringTextViewer::OnDraw() {
  ClearTo(m_backColor);
  const std::vector<std::string>& rows = GetRows();
  for (int row = std::max(m_vertScrollPos, 0), end = DrawEndRow(); row < end; ++row) {
    const int slot = row - m_vertScrollPos;
    TextOutColorCodedAt(kTextX, slot * m_rowHeight + kTextTop, rows[static_cast<size_t>(row)].c_str(), 0, m_curColor, 0,
                        kFontHeight, false);
  }
}

int64_t UIColoringTextViewer::HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3,
                                            intptr_t a4) {
  if (message != kWndMsgSetText) return UIListBox::HandleMessage(sender, message, a1, a2, a3, a4);
  const char* text = reinterpret_cast<const char*>(a1);
  if (text) {
    std::vector<std::string> pieces;
    ParseItemLinks(text, pieces, kRowBytes, a3 != 0 ? 1 : 0);
    for (const std::string& piece : pieces) AddString(piece.c_str());
  }
  Invalidate();
  return 0;
}
