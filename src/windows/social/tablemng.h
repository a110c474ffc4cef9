#pragma once
// The entry-queue table kept as a file: "Data\Table\EntryQueue.bex" (a count, then 1,845-byte
// records) or the spreadsheet "Data\Table\EntryQueue.xls" through the platform's workbook service.
// Nothing in the client makes this manager; it serves the tools that keep the table.
#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <vector>

#include "core/syslib/singleton.h"
#include "windows/social/entryqueuemgr.h"

class LEReader;
class LEWriter;

namespace plat {
class IWorkbookService;
}

// One record of the binary form: id, two 260-byte texts, two numbers, five flag bytes, two numbers
// and five 260-byte texts. The numbers of EntryQueueRecord hold, in order, the first two numbers,
// the five flags and the last two numbers.
inline constexpr size_t kEntryQueueRecordBytes = 1845;
inline constexpr size_t kEntryQueueTextBytes = 260;
bool ReadEntryQueueRecord(LEReader& in, EntryQueueRecord& out);
void WriteEntryQueueRecord(LEWriter& out, const EntryQueueRecord& record);

class CTableMng : public CSingleton<CTableMng> {
 public:
  static constexpr const char* kBexName = "Data\\Table\\EntryQueue.bex";
  static constexpr const char* kXlsName = "Data\\Table\\EntryQueue.xls";

  // Replaces an instance there is, and loads the binary form.
  static bool CreateInstance();
  static void DestroyInstance();
  CTableMng();
  virtual ~CTableMng();

  bool Reload();
  bool LoadBex();
  // The records of a binary form's bytes: the count's records read whole, the first of an id kept.
  // False when not even the count is there.
  bool ReadBex(std::span<const uint8_t> bytes);
  static std::vector<uint8_t> WriteBex(const std::map<uint32_t, std::unique_ptr<EntryQueueRecord>>& records);
  bool LoadXls(plat::IWorkbookService& workbooks);
  bool SaveXls(plat::IWorkbookService& workbooks);

  const EntryQueueRecord* GetRecord(uint32_t id) const;
  bool AddRecord(uint32_t id, const EntryQueueRecord& record);
  void Clear() { m_records.clear(); }
  const std::map<uint32_t, std::unique_ptr<EntryQueueRecord>>& Records() const { return m_records; }

 private:
  std::map<uint32_t, std::unique_ptr<EntryQueueRecord>> m_records;
};

inline CTableMng* InstanceCTableMng() { return CTableMng::GetInstance(); }
