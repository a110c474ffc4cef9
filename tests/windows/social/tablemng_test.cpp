// The entry-queue table file: the binary form read and written, and the spreadsheet form on a fake
// workbook service (the client's own reports none).
#include "windows/social/tablemng.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "core/lebytes.h"
#include "platform/msgbox.h"
#include "platform/workbook.h"
#include "support/pack_fixture.h"
#include "support/temp_dir.h"

namespace {

EntryQueueRecord QueueRecord(int32_t id, const std::string& name) {
  EntryQueueRecord record;
  record.id = id;
  record.name = name;
  record.displayName = name + " shown";
  for (int i = 0; i < 9; ++i) record.numbers[i] = id * 10 + i;
  record.texts[4] = "picture";
  return record;
}

std::vector<uint8_t> BexOf(int32_t count, const std::vector<EntryQueueRecord>& records) {
  const uint32_t n = static_cast<uint32_t>(count);
  std::vector<uint8_t> bytes = {static_cast<uint8_t>(n), static_cast<uint8_t>(n >> 8), static_cast<uint8_t>(n >> 16),
                                static_cast<uint8_t>(n >> 24)};
  LEWriter out(bytes);
  for (const EntryQueueRecord& record : records) WriteEntryQueueRecord(out, record);
  return bytes;
}

TEST(EntryQueueBex, RecordsAre1845BytesAndReadBackWhole) {
  EntryQueueRecord record = QueueRecord(7, "Arena");
  record.numbers[3] = 300;  // a flag keeps its low byte
  record.texts[0] = std::string(300, 'x');
  const std::vector<uint8_t> bytes = BexOf(1, {record});
  ASSERT_EQ(bytes.size(), 4 + kEntryQueueRecordBytes);
  CTableMng table;
  ASSERT_TRUE(table.ReadBex(bytes));
  const EntryQueueRecord* read = table.GetRecord(7);
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(read->name, "Arena");
  EXPECT_EQ(read->displayName, "Arena shown");
  EXPECT_EQ(read->numbers[0], 70);
  EXPECT_EQ(read->numbers[3], 300 & 0xFF);
  EXPECT_EQ(read->numbers[8], 78);
  EXPECT_EQ(read->texts[0], std::string(259, 'x')) << "a text keeps 259 bytes and its zero";
  EXPECT_EQ(read->texts[4], "picture");
  EXPECT_EQ(CTableMng::WriteBex(table.Records()), BexOf(1, {*read}));
}

TEST(EntryQueueBex, TheFirstOfAnIdAndOnlyWholeRecords) {
  std::vector<uint8_t> bytes = BexOf(5, {QueueRecord(1, "first"), QueueRecord(1, "again"), QueueRecord(2, "two")});
  bytes.resize(bytes.size() + kEntryQueueRecordBytes - 1, 'z');  // the fourth record is cut short
  CTableMng table;
  ASSERT_TRUE(table.ReadBex(bytes));
  ASSERT_EQ(table.Records().size(), 2u);
  EXPECT_EQ(table.GetRecord(1)->name, "first");
  EXPECT_EQ(table.GetRecord(2)->name, "two");
  EXPECT_EQ(table.GetRecord(3), nullptr);
  CTableMng empty;
  EXPECT_TRUE(empty.ReadBex(BexOf(0, {})));
  EXPECT_TRUE(empty.Records().empty());
  EXPECT_TRUE(empty.ReadBex(BexOf(-4, {QueueRecord(9, "x")}))) << "a negative count reads nothing";
  EXPECT_TRUE(empty.Records().empty());
  EXPECT_FALSE(empty.ReadBex(std::vector<uint8_t>{1, 0}));
}

// A workbook in memory: cells by (row, column).
class FakeWorkbook final : public plat::IWorkbook {
 public:
  explicit FakeWorkbook(std::map<std::pair<int, int>, plat::WorkbookCell>* saved = nullptr) : m_saved(saved) {}
  int RowCount() const override { return rows; }
  int ColumnCount() const override { return columns; }
  bool GetCell(int row, int column, plat::WorkbookCell& out) const override {
    auto it = cells.find({row, column});
    if (it == cells.end()) return false;
    out = it->second;
    return true;
  }
  void SetCell(int row, int column, const plat::WorkbookCell& cell) override {
    cells[{row, column}] = cell;
    rows = std::max(rows, row + 1);
    columns = std::max(columns, column + 1);
  }
  bool Save(const std::string&) override {
    if (m_saved) *m_saved = cells;
    return m_saved != nullptr;
  }
  std::map<std::pair<int, int>, plat::WorkbookCell> cells;
  int rows = 0, columns = 0;

 private:
  std::map<std::pair<int, int>, plat::WorkbookCell>* m_saved;
};

class FakeWorkbooks final : public plat::IWorkbookService {
 public:
  bool IsAvailable() const override { return true; }
  std::unique_ptr<plat::IWorkbook> Open(const std::string&) override {
    if (!file) return nullptr;
    auto sheet = std::make_unique<FakeWorkbook>();
    sheet->cells = *file;
    for (const auto& [at, cell] : *file) sheet->SetCell(at.first, at.second, cell);
    return sheet;
  }
  std::unique_ptr<plat::IWorkbook> Create() override { return std::make_unique<FakeWorkbook>(&saved); }
  const std::map<std::pair<int, int>, plat::WorkbookCell>* file = nullptr;
  std::map<std::pair<int, int>, plat::WorkbookCell> saved;
};

plat::WorkbookCell IntCell(int64_t v) {
  plat::WorkbookCell cell;
  cell.type = plat::WorkbookCell::kInteger;
  cell.integer = v;
  return cell;
}

plat::WorkbookCell TextCell(const std::string& text) {
  plat::WorkbookCell cell;
  cell.type = plat::WorkbookCell::kText;
  cell.text = text;
  return cell;
}

class EntryQueueXls : public testing::Test {
 protected:
  void SetUp() override { plat::SetMessageBoxService(&boxes); }
  void TearDown() override { plat::SetMessageBoxService(nullptr); }
  // A row of 17 cells: the id, texts in the text columns, the column number elsewhere.
  void Row(int row, int64_t id) {
    cells[{row, 0}] = IntCell(id);
    for (int column = 1; column < 17; ++column) {
      const bool text = column == 1 || column == 2 || column >= 12;
      cells[{row, column}] = text ? TextCell("t" + std::to_string(column)) : IntCell(column);
    }
  }
  kestest::TempDir dir;
  kestest::ScopedCwd cwd{dir.Path()};
  plat::ScriptedMessageBox boxes;
  std::map<std::pair<int, int>, plat::WorkbookCell> cells;
  FakeWorkbooks workbooks;
};

TEST_F(EntryQueueXls, RowsAfterTheHeaderBecomeRecords) {
  for (int header = 0; header < 3; ++header) cells[{header, 0}] = TextCell("header");
  workbooks.file = &cells;
  CTableMng table;
  EXPECT_TRUE(table.LoadXls(workbooks)) << "three header rows: an empty table";
  EXPECT_TRUE(table.Records().empty());
  Row(3, 0);  // skipped without a word
  Row(4, 11);
  Row(5, 11);
  Row(6, 12);
  cells.erase({6, 16});  // a missing cell drops the record
  Row(7, 13);
  cells[{7, 3}] = TextCell("not a number");
  ASSERT_TRUE(table.LoadXls(workbooks));
  ASSERT_EQ(table.Records().size(), 2u);
  const EntryQueueRecord* record = table.GetRecord(11);
  ASSERT_NE(record, nullptr);
  EXPECT_EQ(record->name, "t1");
  EXPECT_EQ(record->texts[4], "t16");
  EXPECT_EQ(record->numbers[0], 3);
  EXPECT_EQ(record->numbers[8], 11);
  EXPECT_EQ(table.GetRecord(13)->numbers[0], 0) << "a cell of another type leaves the field zero";
  const auto shown = boxes.TakeShown();
  ASSERT_EQ(shown.size(), 3u);
  EXPECT_EQ(shown[0].text, "EntryQueue Map Key is already Exist!!!");
  EXPECT_EQ(shown[0].caption, "Row [6]");
  EXPECT_EQ(shown[1].text, "Data\\Table\\EntryQueue.xls Load Fail");
  EXPECT_EQ(shown[2].caption, "Load Failed");
}

TEST_F(EntryQueueXls, SavingKeepsTheHeaderAndWritesTheRecordsInIdOrder) {
  std::filesystem::create_directories(dir.File("Data/Table"));
  ASSERT_TRUE(kestest::WriteTextFile(dir.File("Data/Table/EntryQueue.xls"), "old"));
  for (int column = 0; column < 4; ++column) cells[{1, column}] = TextCell("head" + std::to_string(column));
  workbooks.file = &cells;
  CTableMng table;
  table.AddRecord(20, QueueRecord(20, "b"));
  table.AddRecord(5, QueueRecord(5, "a"));
  ASSERT_TRUE(table.SaveXls(workbooks));
  EXPECT_FALSE(std::filesystem::exists(dir.File("Data/Table/EntryQueue.xls"))) << "the fake saves in memory";
  EXPECT_EQ(workbooks.saved.at({1, 3}).text, "head3");
  EXPECT_EQ(workbooks.saved.at({3, 0}).integer, 5);
  EXPECT_EQ(workbooks.saved.at({4, 0}).integer, 20);
  EXPECT_EQ(workbooks.saved.at({3, 1}).type, plat::WorkbookCell::kWideText);
  EXPECT_EQ(workbooks.saved.at({3, 1}).wide, u"a");
  EXPECT_EQ(workbooks.saved.at({3, 11}).integer, 58);
  // Read back through the same service, the table is the same.
  workbooks.file = &workbooks.saved;
  CTableMng again;
  ASSERT_TRUE(again.LoadXls(workbooks));
  EXPECT_EQ(CTableMng::WriteBex(again.Records()), CTableMng::WriteBex(table.Records()));
}

TEST_F(EntryQueueXls, TheClientHasNoWorkbookLibrary) {
  EXPECT_FALSE(plat::Workbooks().IsAvailable());
  CTableMng table;
  EXPECT_FALSE(table.LoadXls(plat::Workbooks()));
  EXPECT_EQ(boxes.TakeShown().size(), 1u);
  EXPECT_FALSE(table.SaveXls(plat::Workbooks()));
  EXPECT_FALSE(table.LoadBex());
  const auto shown = boxes.TakeShown();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].text, "Data\\Table\\EntryQueue.bex");
  EXPECT_EQ(shown[0].caption, "Load Failed");
}

}  // namespace
