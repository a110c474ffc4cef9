#pragma once
// The entry queue: the battlefields that the entry-queue script declares, by id.
//
// The declared records are kept; the windows that show them are missing.
#include <cstdint>
#include <map>
#include <string>

#include "core/syslib/singleton.h"

struct lua_State;

struct EntryQueueRecord {
  int32_t id = 0;
  std::string name;
  std::string displayName;
  int32_t numbers[9] = {};  // team sizes, the four stored values, level condition and levels
  std::string texts[5];     // rewards (win, draw, loss), goal, picture
};

class CEntryQueueMgr : public CSingleton<CEntryQueueMgr> {
 public:
  // The first record of an id stays.
  void Add(const EntryQueueRecord& record) { m_records.emplace(record.id, record); }
  const std::map<int32_t, EntryQueueRecord>& Records() const { return m_records; }

 private:
  std::map<int32_t, EntryQueueRecord> m_records;
};

inline CEntryQueueMgr* InstanceCEntryQueueMgr() { return CEntryQueueMgr::GetInstance(); }

// The data-script function: an id, two texts, nine numbers and five texts.
int AddEntryQueue(lua_State* state);
