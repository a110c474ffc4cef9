#pragma once
// The five choosers of one entry of a list the server sent: the item to identify (73), the
// equipment a card goes into (74), the item to make (94), the pet egg to hatch (90) and the spell
// (99). They share the look (four 32-pixel rows with icon and name, a scroll bar, OK and cancel)
// and the selection; each answers the game mode with its own request.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "data/itemrecord.h"
#include "ui/uiframewnd.h"
#include "ui/uistaterecords.h"
#include "ui/windowids.h"

class UIScrollBar;
struct UIRectInfo;

class UIItemIdentifyWnd : public UIFrameWnd {
 public:
  static constexpr int kWindowId = kWindowIdItemIdentify;
  static constexpr int kWidth = 200;
  static constexpr int kHeight = 200;
  static constexpr int kRowHeight = 32;
  static constexpr int kRowsTop = 34;
  static constexpr int kDragBand = 16;
  static constexpr int kWheelRows = 3;
  // The state records: the start and end markers and the copy of the list packet.
  static constexpr uint16_t kRecordBegin = 22300;
  static constexpr uint16_t kRecordEnd = 22301;
  static constexpr uint16_t kRecordList = 22303;
  static constexpr uint16_t kIdentifyListPacket = 0x177;

  void OnCreate(int width, int height) override;
  void OnDraw() override;
  void OnLButtonDown(int x, int y) override;
  void OnLButtonDblClk(int x, int y) override;
  void OnRButtonUp(int, int) override {}
  void OnMouseWheel(int delta) override;
  int64_t HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) override;
  UIStateRecords GetStateRecords() override;

  // The selected entry; null when none is selected or the selection names no entry.
  const CItemRecord* GetSelectedItem() const;
  int32_t SelectedIndex() const { return m_selected; }
  int32_t TopRow() const { return m_topRow; }
  bool Scrollable() const { return m_scrollable != 0; }
  size_t EntryCount() const { return m_entries.size(); }
  const CItemRecord& EntryAt(size_t n) const { return m_entries[n]; }
  const std::string& Title() const { return m_title; }
  UIScrollBar* ScrollBar() const { return m_scrollBar; }

  // The list packet's payload of the records: {16-bit id, 16-bit length = 2 x entries + 4, the
  // entries' 16-bit inventory indices}.
  static std::vector<uint8_t> IndexListPayload(uint16_t packetId, const std::vector<CItemRecord>& entries);
  // Hands a restored list record on to the list's packet handler when the record is one whole
  // packet of that id: its own length field equals the record's length.
  static bool HandOnListRecord(std::span<const uint8_t> payload, uint16_t packetId);

 protected:
  // The steps the subclasses share.
  void UpdateScrollRange();
  int64_t Scroll(int32_t rows);
  // Message 6 is recorded for replays first; a replay's message brings the selection with it.
  void RecordCommand(intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4);
  // Messages 7, 9, 10, 60 and 75 as every chooser handles them; false for any other.
  bool HandleListMessage(int message, intptr_t a1, int64_t& answer);
  void TakeSavedRect(UIRectInfo* rect);
  void CloseSelf();
  void DrawItemRows();
  void DrawSelectionMark(size_t entry, int rowY);
  void DrawFrameParts(const char* title);
  UIStateRecords IndexListRecords(uint16_t begin, uint16_t end, uint16_t listTag, uint16_t packetId) const;
  // The records of a block opened by begin: every record up to end reaches fn.
  template <class Fn>
  void ReadOwnBlock(intptr_t bytes, intptr_t length, uint16_t begin, uint16_t end, Fn&& fn) {
    if (bytes == 0 || length <= 0) return;
    ReadStateBlock(std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(bytes), static_cast<size_t>(length)),
                   begin, end, fn);
  }

  UIScrollBar* m_scrollBar = nullptr;  // child
  int32_t m_topRow = 0;
  int32_t m_selected = -1;
  int32_t m_entriesPerRow = 1;
  int32_t m_visibleRows = 4;
  int32_t m_scrollable = 0;
  std::vector<CItemRecord> m_entries;
  std::string m_title;
  UIRectInfo* m_rectInfo = nullptr;
};

class UIItemCompositionWnd : public UIItemIdentifyWnd {
 public:
  static constexpr int kWindowId = kWindowIdItemComposition;
  static constexpr int kMsgCardToInsert = 77;
  static constexpr uint16_t kRecordBegin = 22350;
  static constexpr uint16_t kRecordEnd = 22351;
  static constexpr uint16_t kRecordList = 22353;
  static constexpr uint16_t kCompositionListPacket = 0x17B;

  void OnCreate(int width, int height) override;
  int64_t HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) override;
  UIStateRecords GetStateRecords() override;
  int32_t CardIndex() const { return m_cardIndex; }

 private:
  void SetCard(int32_t cardIndex);

  int32_t m_cardIndex = 0;
};

class UIMakingArrowListWnd : public UIItemIdentifyWnd {
 public:
  static constexpr int kWindowId = kWindowIdMakingArrowList;
  static constexpr int32_t kArrowKind = 2;
  static constexpr uint16_t kRecordBegin = 22100;
  static constexpr uint16_t kRecordEnd = 22101;
  static constexpr uint16_t kRecordKind = 22102;
  static constexpr uint16_t kRecordItem = 22103;

  void OnDraw() override;
  int64_t HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) override;
  UIStateRecords GetStateRecords() override;
  int32_t ListKind() const { return m_listKind; }

 private:
  void Answer(int32_t itemNumber);

  int32_t m_listKind = 0;
};

class UIPetEggListWnd : public UIItemIdentifyWnd {
 public:
  static constexpr int kWindowId = kWindowIdPetEggList;

  void OnDraw() override;
  int64_t HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) override;
};

class UISpellListWnd : public UIItemIdentifyWnd {
 public:
  static constexpr int kWindowId = kWindowIdSpellList;
  static constexpr int kMsgRequestMode = 27;

  void OnDraw() override;
  int64_t HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) override;
  const std::vector<int32_t>& SkillIds() const { return m_skillIds; }
  int16_t RequestMode() const { return m_requestMode; }

 private:
  void Answer(int32_t skillId);

  std::vector<int32_t> m_skillIds;
  int16_t m_requestMode = 0;
};
