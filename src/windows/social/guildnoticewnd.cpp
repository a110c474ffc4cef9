#include "windows/social/guildnoticewnd.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "context/guildinfo.h"
#include "context/guildlist.h"
#include "core/shell/gamerequestids.h"
#include "core/shell/messagenumbers.h"
#include "data/msgstringtable.h"
#include "ui/controls/editctrl3.h"
#include "ui/controls/editvariants.h"
#include "ui/controls/scrollbar.h"
#include "ui/controls/uistatictext.h"
#include "ui/forbiddenwordfilter.h"
#include "ui/skinmgr.h"
#include "ui/uiwindowfactory.h"
#include "ui/uiwindows.h"
#include "ui/windowparts.h"

REGISTER_WINDOW(UIGuildNoticeWnd::kWindowId, UIGuildNoticeWnd);
REGISTER_WINDOW(UIGuildBanishedMemberWnd::kWindowId, UIGuildBanishedMemberWnd);
REGISTER_WINDOW(UIGuildTotalInfoWnd::kWindowId, UIGuildTotalInfoWnd);

namespace {

// The notice tab.
constexpr int kGuildNoticeSubjectX = 50, kGuildNoticeSubjectY = 66, kGuildNoticeSubjectShorter = 60;
constexpr int kGuildNoticeEditHeight = 16;
constexpr int kGuildNoticeBodyX = 5, kGuildNoticeBodyY = 104, kGuildNoticeBodyShorter = 10,
              kGuildNoticeBodyHeight = 156;
constexpr int kGuildNoticeBack = 242;
constexpr int kGuildNoticeSendRight = 46, kGuildNoticeSendBottom = 24;
constexpr int kGuildNoticeMsgSubject = 515, kGuildNoticeMsgBody = 516, kGuildNoticeMsgForbidden = 14;
constexpr int kGuildNoticeLabelX = 5, kGuildNoticeSubjectLabelY = 67, kGuildNoticeBodyLabelY = 86;
constexpr int kGuildNoticeCounterRight = 7, kGuildNoticeCounterY = 266;
constexpr int kGuildNoticeText = 12;

// The tables.
constexpr int kGuildTableExpelledPage = 4;
constexpr int kGuildTableTotalPage = 5;
constexpr int kGuildTableBarRight = 15, kGuildTableBarY = 63, kGuildTableBarShorter = 87;
constexpr int kGuildTableTextHeight = 15;
constexpr int kGuildTableOff = -200;
constexpr int kGuildTableAreaX = 4, kGuildTableAreaY = 45, kGuildTableAreaNarrower = 22;
constexpr int kGuildTableGridRows = 12;
constexpr int kGuildTableGridX = 5, kGuildTableGridY = 46, kGuildTableGridHeight = 18;
constexpr int kGuildTableHeaderX = 8, kGuildTableHeaderY = 49;
constexpr int kGuildTableRowTop = 65, kGuildTableTextX = 8, kGuildTableTextY = 68;
constexpr int kGuildTableSelectNarrower = 24;
constexpr int kGuildTableHitNarrower = 14;
constexpr int kGuildTableWheelStep = 3, kGuildTableFewRows = 4;
constexpr int kGuildTableText = 12;
constexpr int kGuildTableAreaChipX = 14, kGuildTableAreaChipY = 6;
constexpr int kGuildTableGridChipX = 2, kGuildTableGridChipY = 2;
constexpr int kGuildTableSelectChipX = 6, kGuildTableSelectChipY = 2;

const GuildTableDesign kGuildExpelledDesign{11, kGuildTableExpelledPage, 88, {82, 292}, {407, 462}, {78, 288}};
const GuildTableDesign kGuildTotalDesign{12, kGuildTableTotalPage, 69, {151, 82, 70, 70}, {517, 518, 519, 520}, {78}};

int GuildTableColumnLeft(const GuildTableDesign& d, int column) {
  int x = 0;
  for (int k = 0; k < column; ++k) x += d.widths[static_cast<size_t>(k)] + 1;
  return x;
}

}  // namespace

// ---- The notice ----

void UIGuildNoticeWnd::OnCreate(int width, int height) {
  UIGuildWnd::OnCreate(width, height);
  RequestPages({});
  auto* subject = new UIEditCtrlVarId();
  subject->Create(width - kGuildNoticeSubjectShorter, kGuildNoticeEditHeight);
  subject->Move(kGuildNoticeSubjectX, kGuildNoticeSubjectY);
  subject->m_maxLength = kSubjectBytes;
  subject->SetBackColor(kGuildNoticeBack, kGuildNoticeBack, kGuildNoticeBack);
  subject->SetId(kSubjectId);
  AddChild(subject);
  subject->SetText(GuildInfo.noticeSubject.c_str());
  m_subject = subject;
  auto* body = new UIEditCtrl3();
  body->Create(width - kGuildNoticeBodyShorter, kGuildNoticeBodyHeight);
  body->Move(kGuildNoticeBodyX, kGuildNoticeBodyY);
  body->m_maxLength = kBodyBytes;
  body->SetBackColor(kGuildNoticeBack, kGuildNoticeBack, kGuildNoticeBack);
  AddChild(body);
  body->SetText(GuildInfo.noticeText.c_str());
  m_body = body;
  if (GuildInfo.isMaster) {
    AddNamedButton("btn_send", kCmdSend, width - kGuildNoticeSendRight, height - kGuildNoticeSendBottom);
    m_hasSend = true;
  }
  if (UIWindows* windows = InstanceUIWindows()) windows->SetFocus(subject);
}

std::string UIGuildNoticeWnd::CounterText() const {
  char text[32];
  std::snprintf(text, sizeof text, "[%d/%d]", m_body ? m_body->GetTextLength() : 0, kBodyBytes);
  return text;
}

void UIGuildNoticeWnd::Send() {
  if (!m_subject || !m_body) return;
  const std::string body = m_body->GetText();
  const std::string subject = m_subject->GetText();
  const CForbiddenWordFilter* filter = InstanceCForbiddenWordFilter();
  if (filter && (filter->HasForbiddenWord(body.c_str()) || filter->HasForbiddenWord(subject.c_str()))) {
    wndparts::ShowOkBox(GetMsgString(kGuildNoticeMsgForbidden));
  } else if (GuildInfo.isMaster) {
    wndparts::SendToMode(kReqGuildNotice, GuildInfo.guildId, wndparts::TextArg(subject.c_str()),
                         wndparts::TextArg(body.c_str()));
  }
  InvalidateTree();
}

int64_t UIGuildNoticeWnd::HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3,
                                        intptr_t a4) {
  if (message == kWndMsgCommand && a1 == kCmdSend) {
    Send();
    return 0;
  }
  return UIGuildWnd::HandleMessage(sender, message, a1, a2, a3, a4);
}

void UIGuildNoticeWnd::OnDraw() {
  UIGuildWnd::OnDraw();
  char label[64];
  std::snprintf(label, sizeof label, "%s:", GetMsgString(kGuildNoticeMsgSubject));
  TextOut(kGuildNoticeLabelX, kGuildNoticeSubjectLabelY, label, 0, 0, kGuildNoticeText, 0, 0);
  TextOut(kGuildNoticeLabelX, kGuildNoticeBodyLabelY, GetMsgString(kGuildNoticeMsgBody), 0, 0, kGuildNoticeText, 0, 0);
  const std::string counter = CounterText();
  TextOutRight(GetWidth() - kGuildNoticeCounterRight, kGuildNoticeCounterY, counter.c_str(), 0, 0, kGuildNoticeText, 0,
               0);
}

// ---- The tables ----

void UIGuildTableWnd::OnCreate(int width, int height) {
  UIGuildWnd::OnCreate(width, height);
  const GuildTableDesign& d = Design();
  RequestPages({d.page});
  m_scrollBar =
      wndparts::AddVerticalBar(this, width - kGuildTableBarRight, kGuildTableBarY, height - kGuildTableBarShorter);
  m_cells.assign(static_cast<size_t>(d.visibleRows), {});
  for (auto& row : m_cells) {
    for (size_t c = 0; c < d.controlWidths.size() && c < kMaxTextColumns; ++c) {
      row[c] = wndparts::AddText(this, kGuildTableOff, kGuildTableOff, d.controlWidths[c], kGuildTableTextHeight, "");
    }
  }
  UpdateScrollBar();
}

UIStaticText* UIGuildTableWnd::Cell(int row, int column) const {
  if (row < 0 || row >= static_cast<int>(m_cells.size()) || column < 0 || column >= kMaxTextColumns) return nullptr;
  return m_cells[static_cast<size_t>(row)][static_cast<size_t>(column)];
}

void UIGuildTableWnd::UpdateScrollBar() {
  const int rows = VisibleRows();
  const int total = EntryCount();
  const int max = std::max(total - rows, 0);
  m_scrollable = max > 0;
  m_offset = m_scrollable ? std::clamp(m_offset, 0, max) : 0;
  if (!m_scrollBar) return;
  m_scrollBar->SetRange(max, rows, total);
  m_scrollBar->SetPos(m_offset);
}

int UIGuildTableWnd::ScrollBy(int delta) {
  const int before = m_offset;
  m_offset += delta;
  if (m_offset != before) {
    UpdateScrollBar();
    Invalidate();
  }
  return m_offset - before;
}

void UIGuildTableWnd::OnMouseWheel(int delta) {
  if (!m_scrollable) return;
  const int step = VisibleRows() < kGuildTableFewRows ? VisibleRows() - 1 : kGuildTableWheelStep;
  HandleMessage(this, kWndMsgScrollVertical, delta < 0 ? step : -step, 0, 0, 0);
}

void UIGuildTableWnd::OnLButtonDown(int x, int y) {
  UIGuildWnd::OnLButtonDown(x, y);
  int hit = -1;
  if (x >= kGuildTableAreaX && x <= GetWidth() - kGuildTableHitNarrower && y >= kGuildTableRowTop &&
      y < kGuildTableGridY + kRowHeight * (VisibleRows() + 1)) {
    const int index = m_offset + (y - kGuildTableRowTop) / kRowHeight;
    if (index < EntryCount()) hit = index;
  }
  if (hit == m_selected) return;
  m_selected = hit;
  Invalidate();
}

int64_t UIGuildTableWnd::HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3,
                                       intptr_t a4) {
  switch (message) {
    case kWndMsgScrollVertical: return ScrollBy(static_cast<int>(a1));
    case kWndMsgScrollUp: return ScrollBy(1 - VisibleRows());
    case kWndMsgScrollDown: return ScrollBy(VisibleRows() - 1);
    case kWndMsgRefresh:
      if (!RangesOnRefresh()) break;
      InvalidateTree();
      UpdateScrollBar();
      return 0;
    default: break;
  }
  return UIGuildWnd::HandleMessage(sender, message, a1, a2, a3, a4);
}

void UIGuildTableWnd::OnDraw() {
  UIGuildWnd::OnDraw();
  const GuildTableDesign& d = Design();
  for (auto& row : m_cells) {
    for (UIStaticText* cell : row) {
      if (cell) cell->Move(kGuildTableOff, kGuildTableOff);
    }
  }
  FillRect(kGuildTableAreaX, kGuildTableAreaY, GetWidth() - kGuildTableAreaNarrower, GetHeight() - d.areaShorter,
           ColorChipRef(kGuildTableAreaChipX, kGuildTableAreaChipY));
  const uint32_t grid = ColorChipRef(kGuildTableGridChipX, kGuildTableGridChipY);
  for (int i = 0; i < kGuildTableGridRows; ++i) {
    for (size_t j = 0; j < d.widths.size(); ++j) {
      FillRect(kGuildTableGridX + GuildTableColumnLeft(d, static_cast<int>(j)), kGuildTableGridY + kRowHeight * i,
               d.widths[j], kGuildTableGridHeight, grid);
    }
  }
  for (size_t j = 0; j < d.headers.size(); ++j) {
    TextOut(kGuildTableHeaderX + GuildTableColumnLeft(d, static_cast<int>(j)), kGuildTableHeaderY,
            GetMsgString(d.headers[j]), 0, 0, kGuildTableText, 0, 0);
  }
  const int count = EntryCount();
  for (int k = 0; k < d.visibleRows && m_offset + k < count; ++k) {
    const int index = m_offset + k;
    const int y = kRowHeight * k;
    if (index == m_selected) {
      FillRect(kGuildTableGridX, y + kGuildTableRowTop, GetWidth() - kGuildTableSelectNarrower, kGuildTableGridHeight,
               ColorChipRef(kGuildTableSelectChipX, kGuildTableSelectChipY));
    }
    DrawEntry(index, y);
  }
}

// ---- The expelled members ----

const GuildTableDesign& UIGuildBanishedMemberWnd::Design() const { return kGuildExpelledDesign; }

int UIGuildBanishedMemberWnd::EntryCount() const { return static_cast<int>(GuildInfo.leftMembers.size()); }

void UIGuildBanishedMemberWnd::DrawEntry(int index, int y) {
  const GuildLeftMemberInfo& m = GuildInfo.leftMembers[static_cast<size_t>(index)];
  const int row = index - Offset();
  if (UIStaticText* name = Cell(row, 0)) {
    name->Move(kGuildTableTextX, y + kGuildTableTextY);
    name->SetTextEllipsis(StripNameless(m.name).c_str());
  }
  std::string reason = m.reason;
  const CForbiddenWordFilter* filter = InstanceCForbiddenWordFilter();
  if (filter && filter->HasForbiddenWord(reason.c_str())) filter->Filter(reason);
  if (UIStaticText* text = Cell(row, 1)) {
    text->Move(kGuildExpelledDesign.widths[0] + 9, y + kGuildTableTextY);
    text->SetTextEllipsis(reason.c_str());
  }
}

// ---- The guild list ----

const GuildTableDesign& UIGuildTotalInfoWnd::Design() const { return kGuildTotalDesign; }

int UIGuildTotalInfoWnd::EntryCount() const { return static_cast<int>(GuildList.entries.size()); }

void UIGuildTotalInfoWnd::DrawEntry(int index, int y) {
  const GuildListEntry& g = GuildList.entries[static_cast<size_t>(index)];
  if (UIStaticText* name = Cell(index - Offset(), 0)) {
    name->Move(kGuildTableTextX, y + kGuildTableTextY);
    name->SetTextEllipsis(g.name.c_str());
  }
  const std::vector<int>& w = kGuildTotalDesign.widths;
  char text[48];
  std::snprintf(text, sizeof text, "%d", g.level);
  TextOut(w[0] + 9, y + kGuildTableTextY, text, 0, 0, kGuildTableText, 0, 0);
  std::snprintf(text, sizeof text, "%d/%d", g.members, g.maxMembers);
  TextOut(w[0] + w[1] + 10, y + kGuildTableTextY, text, 0, 0, kGuildTableText, 0, 0);
  std::snprintf(text, sizeof text, "%d", g.ranking);
  TextOut(w[0] + w[1] + w[2] + 11, y + kGuildTableTextY, text, 0, 0, kGuildTableText, 0, 0);
}
