#pragma once
// Spreadsheets in the binary workbook format (a compound file holding a workbook stream), read and
// written a cell at a time. No library for that format ships with Debian, so the service the client
// gets reports it unavailable: opening and creating fail. Tests and tools give their own.
#include <cstdint>
#include <memory>
#include <string>

namespace plat {

struct WorkbookCell {
  enum Type { kNone = 0, kInteger = 1, kNumber = 2, kText = 3, kWideText = 4 };
  int type = kNone;
  int64_t integer = 0;
  double number = 0.0;
  std::string text;     // narrow text, in the system's code page
  std::u16string wide;  // wide text
};

// The first worksheet of a workbook.
class IWorkbook {
 public:
  virtual ~IWorkbook() = default;
  virtual int RowCount() const = 0;
  virtual int ColumnCount() const = 0;
  // False for a cell the sheet does not have.
  virtual bool GetCell(int row, int column, WorkbookCell& out) const = 0;
  virtual void SetCell(int row, int column, const WorkbookCell& cell) = 0;
  virtual bool Save(const std::string& path) = 0;
};

class IWorkbookService {
 public:
  virtual ~IWorkbookService() = default;
  virtual bool IsAvailable() const = 0;
  // The workbook's first worksheet; null when the file cannot be opened or has no worksheet.
  virtual std::unique_ptr<IWorkbook> Open(const std::string& path) = 0;
  // A new workbook with one empty worksheet; null when none can be made.
  virtual std::unique_ptr<IWorkbook> Create() = 0;
};

// The client's service: unavailable.
IWorkbookService& Workbooks();

}  // namespace plat
