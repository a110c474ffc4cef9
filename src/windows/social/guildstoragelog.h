#pragma once
// The guild storage's log (window 253): ten records a page of the log the last 0x09DA brought,
// under three tabs (every record, those put in, those taken out), each row its item, count, who and
// when, red where the server marks it, with an in or out arrow. The window only reads the process's
// lists; closing it empties them, so the next log starts from nothing.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "ui/uiframewnd.h"
#include "ui/windowids.h"

class UIStaticText;
class UITabControl;
struct GuildStorageLogEntry;

class UIGuild_Storage_Log : public UIFrameWnd {
 public:
  static constexpr int kWindowId = kWindowIdGuildStorageLog;
  static constexpr int kTabAll = 0;
  static constexpr int kTabPutIn = 1;
  static constexpr int kTabTakenOut = 2;
  static constexpr int kTabCount = 3;
  static constexpr int kRowsPerPage = 10;
  static constexpr int kColumns = 4;
  // Button commands.
  static constexpr int kCmdClose = 167;
  static constexpr int kCmdNextPage = 201;
  static constexpr int kCmdPreviousPage = 229;

  UIGuild_Storage_Log();
  ~UIGuild_Storage_Log() override;

  void OnCreate(int width, int height) override;
  void OnDraw() override;
  int64_t HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) override;

  // Fills the rows left on the page from the next record (every draw does, before the arrows).
  void FillPage();
  // "%02d / %02d": the page of the tab's pages.
  std::string PageText() const;
  int32_t GetCurrentTab() const { return m_currentTab; }
  int32_t GetPage() const { return m_page; }
  int32_t GetNextRecord() const { return m_nextRecord; }
  const std::vector<uint8_t>& GetShownDirections() const { return m_shownDirections; }
  // Row 0..9, column 0 item, 1 count, 2 name, 3 time; null outside.
  UIStaticText* GetCell(int row, int column) const;

 private:
  const std::vector<GuildStorageLogEntry>& CurrentList() const;
  void ClearRows();
  void NextPage();
  void PreviousPage();
  void ChooseTab(int32_t tab);

  int32_t m_currentTab = kTabAll;
  int32_t m_page = 1;
  // Fixed when the window is made: records arriving later are not paged to.
  std::array<int32_t, kTabCount> m_pageCounts = {};
  std::array<int32_t, kTabCount> m_listSizes = {};
  int32_t m_nextRecord = 0;
  // The row 1..10 the next record fills; 11 once the page is full.
  int32_t m_nextRow = 1;
  std::vector<uint8_t> m_shownDirections;
  std::array<std::array<UIStaticText*, kColumns>, kRowsPerPage> m_cells = {};
  UITabControl* m_tabs = nullptr;
};
