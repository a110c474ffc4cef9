#include "windows/social/tablemng.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "core/file/diskpath.h"
#include "core/lebytes.h"
#include "platform/codepage.h"
#include "platform/files.h"
#include "platform/msgbox.h"
#include "platform/workbook.h"

namespace {

constexpr int kXlsHeaderRows = 3;
constexpr int kXlsColumns = 17;
constexpr const char* kLoadFailedCaption = "Load Failed";

// A 260-byte field: the text before its first zero (all 260 bytes when there is none).
bool ReadEntryQueueText(LEReader& in, std::string& out) {
  const uint8_t* field = in.Take(kEntryQueueTextBytes);
  if (!field) return false;
  const auto* text = reinterpret_cast<const char*>(field);
  out.assign(text, strnlen(text, kEntryQueueTextBytes));
  return true;
}

// A text cut to 259 bytes and zero-filled to 260.
void WriteEntryQueueText(LEWriter& out, const std::string& text) {
  const size_t length = std::min(text.size(), kEntryQueueTextBytes - 1);
  out.Bytes(text.data(), length);
  out.Zeros(kEntryQueueTextBytes - length);
}

void ShowLoadFailed(const char* text) { MessageBoxA(nullptr, text, kLoadFailedCaption, MB_OK | MB_ICONWARNING); }

// A cell as an integer field (0 for any other type).
int32_t XlsInteger(const plat::WorkbookCell& cell) {
  return cell.type == plat::WorkbookCell::kInteger ? static_cast<int32_t>(static_cast<uint32_t>(cell.integer)) : 0;
}

// A cell as a text field: narrow text as it is, wide text in the system's code page, cut to 259 bytes.
std::string XlsText(const plat::WorkbookCell& cell) {
  std::string text;
  if (cell.type == plat::WorkbookCell::kText) text = cell.text;
  if (cell.type == plat::WorkbookCell::kWideText) text = plat::Utf16ToCodePage(cell.wide, plat::AnsiCodePage());
  return text.substr(0, kEntryQueueTextBytes - 1);
}

// The columns of a record in order: 0 id; 1, 2 texts; 3, 4 numbers; 5 to 9 flags; 10, 11 numbers;
// 12 to 16 texts.
bool IsXlsTextColumn(int column) { return column == 1 || column == 2 || column >= 12; }

// The record's field of a column: its number slot, or -1 for the id and the texts.
int XlsNumberSlot(int column) { return column >= 3 && column <= 11 ? column - 3 : -1; }

}  // namespace

bool ReadEntryQueueRecord(LEReader& in, EntryQueueRecord& out) {
  EntryQueueRecord record;
  uint32_t id = 0;
  bool ok = in.U32(id) && ReadEntryQueueText(in, record.name) && ReadEntryQueueText(in, record.displayName);
  for (int i = 0; ok && i < 2; ++i) ok = in.I32(record.numbers[i]);
  for (int i = 2; ok && i < 7; ++i) {
    uint8_t flag = 0;
    ok = in.U8(flag);
    record.numbers[i] = flag;
  }
  for (int i = 7; ok && i < 9; ++i) ok = in.I32(record.numbers[i]);
  for (std::string& text : record.texts) ok = ok && ReadEntryQueueText(in, text);
  if (!ok) return false;
  record.id = static_cast<int32_t>(id);
  out = std::move(record);
  return true;
}

void WriteEntryQueueRecord(LEWriter& out, const EntryQueueRecord& record) {
  out.U32(static_cast<uint32_t>(record.id));
  WriteEntryQueueText(out, record.name);
  WriteEntryQueueText(out, record.displayName);
  for (int i = 0; i < 2; ++i) out.I32(record.numbers[i]);
  for (int i = 2; i < 7; ++i) out.U8(static_cast<uint8_t>(record.numbers[i]));
  for (int i = 7; i < 9; ++i) out.I32(record.numbers[i]);
  for (const std::string& text : record.texts) WriteEntryQueueText(out, text);
}

bool CTableMng::CreateInstance() {
  CSingleton<CTableMng>::DestroyInstance();
  if (!CSingleton<CTableMng>::CreateInstance()) return false;
  GetInstance()->LoadBex();
  return true;
}

void CTableMng::DestroyInstance() {
  if (CTableMng* table = GetInstance()) table->Clear();
  CSingleton<CTableMng>::DestroyInstance();
}

CTableMng::CTableMng() = default;

CTableMng::~CTableMng() = default;

bool CTableMng::Reload() {
  Clear();
  return LoadBex();
}

bool CTableMng::LoadBex() {
  std::vector<uint8_t> bytes;
  if (!plat::ReadWholeFile(DiskPathOf(kBexName), bytes)) {
    ShowLoadFailed(kBexName);
    return false;
  }
  ReadBex(bytes);
  return true;
}

bool CTableMng::ReadBex(std::span<const uint8_t> bytes) {
  LEReader in(bytes.data(), bytes.size());
  int32_t count = 0;
  if (!in.I32(count)) return false;
  // A count beyond the bytes stops at the last whole record.
  for (int32_t i = 0; i < count; ++i) {
    EntryQueueRecord record;
    if (!ReadEntryQueueRecord(in, record)) break;
    AddRecord(static_cast<uint32_t>(record.id), record);
  }
  return true;
}

std::vector<uint8_t> CTableMng::WriteBex(const std::map<uint32_t, std::unique_ptr<EntryQueueRecord>>& records) {
  std::vector<uint8_t> bytes;
  LEWriter out(bytes);
  out.I32(static_cast<int32_t>(records.size()));
  for (const auto& [id, record] : records) WriteEntryQueueRecord(out, *record);
  return bytes;
}

const EntryQueueRecord* CTableMng::GetRecord(uint32_t id) const {
  auto it = m_records.find(id);
  return it == m_records.end() ? nullptr : it->second.get();
}

bool CTableMng::AddRecord(uint32_t id, const EntryQueueRecord& record) {
  if (m_records.count(id)) return false;
  m_records.emplace(id, std::make_unique<EntryQueueRecord>(record));
  return true;
}

bool CTableMng::LoadXls(plat::IWorkbookService& workbooks) {
  std::unique_ptr<plat::IWorkbook> sheet = workbooks.Open(DiskPathOf(kXlsName));
  if (!sheet) {
    ShowLoadFailed("Data\\Table\\EntryQueue.xls Load Fail");
    return false;
  }
  for (int row = kXlsHeaderRows; row < sheet->RowCount(); ++row) {
    plat::WorkbookCell cell;
    if (!sheet->GetCell(row, 0, cell) || XlsInteger(cell) == 0) continue;
    EntryQueueRecord record;
    record.id = XlsInteger(cell);
    bool whole = true;
    for (int column = 1; column < kXlsColumns && whole; ++column) {
      if (!(whole = sheet->GetCell(row, column, cell))) break;
      if (IsXlsTextColumn(column)) {
        std::string& text = column == 1 ? record.name : column == 2 ? record.displayName : record.texts[column - 12];
        text = XlsText(cell);
      } else {
        record.numbers[XlsNumberSlot(column)] = XlsInteger(cell);
      }
    }
    if (whole && AddRecord(static_cast<uint32_t>(record.id), record)) continue;
    if (whole) {
      const std::string caption = "Row [" + std::to_string(row + 1) + "]";
      MessageBoxA(nullptr, "EntryQueue Map Key is already Exist!!!", caption.c_str(), MB_OK);
    }
    ShowLoadFailed("Data\\Table\\EntryQueue.xls Load Fail");
  }
  return true;
}

bool CTableMng::SaveXls(plat::IWorkbookService& workbooks) {
  const std::string path = DiskPathOf(kXlsName);
  std::unique_ptr<plat::IWorkbook> old = workbooks.Open(path);
  std::unique_ptr<plat::IWorkbook> sheet = old ? workbooks.Create() : nullptr;
  if (!sheet) return false;
  for (int row = 0; row < std::min(kXlsHeaderRows, old->RowCount()); ++row) {
    for (int column = 0; column < old->ColumnCount(); ++column) {
      plat::WorkbookCell cell;
      if (old->GetCell(row, column, cell)) sheet->SetCell(row, column, cell);
    }
  }
  int row = kXlsHeaderRows;
  for (const auto& [id, record] : m_records) {
    plat::WorkbookCell cell;
    cell.type = plat::WorkbookCell::kInteger;
    cell.integer = id;
    sheet->SetCell(row, 0, cell);
    for (int column = 1; column < kXlsColumns; ++column) {
      plat::WorkbookCell value;
      if (IsXlsTextColumn(column)) {
        const std::string& text = column == 1   ? record->name
                                  : column == 2 ? record->displayName
                                                : record->texts[column - 12];
        value.type = plat::WorkbookCell::kWideText;
        value.wide = plat::CodePageToUtf16(text, plat::AnsiCodePage());
      } else {
        value.type = plat::WorkbookCell::kInteger;
        value.integer = record->numbers[XlsNumberSlot(column)];
      }
      sheet->SetCell(row, column, value);
    }
    ++row;
  }
  old.reset();
  if (!plat::DeleteFile(path)) return false;
  return sheet->Save(path);
}
