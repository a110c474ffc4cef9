#pragma once
// The guild window's notice tab (window 65), which the master edits and sends, and the two
// read-only tables of one design: the expelled members with their reasons (64) and the list of
// guilds (66). The tables draw from the live guild data at every draw.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "ui/windowids.h"
#include "windows/social/guildwnd.h"

class UIEditCtrl;
class UIScrollBar;
class UIStaticText;

class UIGuildNoticeWnd : public UIGuildWnd {
 public:
  static constexpr int kWindowId = kWindowIdGuildFirst + 5;
  static constexpr int kCmdSend = 260;
  static constexpr int kSubjectId = 264;
  // The packet's fields hold 59 and 119 bytes and a zero.
  static constexpr int kSubjectBytes = 59;
  static constexpr int kBodyBytes = 119;

  int GetTabIndex() const override { return 5; }
  void OnCreate(int width, int height) override;
  void OnDraw() override;
  int64_t HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) override;

  // "[%d/119]" with the body's length in bytes.
  std::string CounterText() const;
  UIEditCtrl* Subject() const { return m_subject; }
  UIEditCtrl* Body() const { return m_body; }
  bool HasSendButton() const { return m_hasSend; }

 private:
  void Send();

  UIEditCtrl* m_subject = nullptr;
  UIEditCtrl* m_body = nullptr;
  bool m_hasSend = false;
};

// One row's texts of a table tab, by column; the numbers of the guild list are drawn, not kept in
// controls.
struct GuildTableDesign {
  int visibleRows;
  int page;
  int areaShorter;  // the list area's height is the window's less this
  std::vector<int> widths;
  std::vector<int> headers;
  std::vector<int> controlWidths;  // one text control per entry, by column
};

class UIGuildTableWnd : public UIGuildWnd {
 public:
  static constexpr int kRowHeight = 19;
  static constexpr int kMaxTextColumns = 2;

  void OnCreate(int width, int height) override;
  void OnDraw() override;
  void OnLButtonDown(int x, int y) override;
  void OnMouseWheel(int delta) override;
  int64_t HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) override;

  int Offset() const { return m_offset; }
  int Selected() const { return m_selected; }
  int VisibleRows() const { return Design().visibleRows; }
  UIStaticText* Cell(int row, int column) const;

 protected:
  virtual const GuildTableDesign& Design() const = 0;
  virtual int EntryCount() const = 0;
  // Fills the row's text controls and draws what the row draws itself.
  virtual void DrawEntry(int index, int y) = 0;
  // Whether message 60 also ranges the bar again.
  virtual bool RangesOnRefresh() const { return false; }
  void UpdateScrollBar();

 private:
  int ScrollBy(int delta);

  UIScrollBar* m_scrollBar = nullptr;
  std::vector<std::array<UIStaticText*, kMaxTextColumns>> m_cells;
  int m_offset = 0;
  int m_selected = 0;
  bool m_scrollable = false;
};

class UIGuildBanishedMemberWnd : public UIGuildTableWnd {
 public:
  static constexpr int kWindowId = kWindowIdGuildFirst + 4;
  int GetTabIndex() const override { return 4; }

 protected:
  const GuildTableDesign& Design() const override;
  int EntryCount() const override;
  void DrawEntry(int index, int y) override;
  bool RangesOnRefresh() const override { return true; }
};

// Tab 6 has no label: it opens only as the saved tab.
class UIGuildTotalInfoWnd : public UIGuildTableWnd {
 public:
  static constexpr int kWindowId = kWindowIdGuildLast;
  int GetTabIndex() const override { return kTotalInfoTab; }

 protected:
  const GuildTableDesign& Design() const override;
  int EntryCount() const override;
  void DrawEntry(int index, int y) override;
};
