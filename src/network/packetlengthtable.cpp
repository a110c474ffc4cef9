#include "network/packetlengthtable.h"

#include "core/syslib/singleton.h"

CPacketLengthTable::CPacketLengthTable() { Fill(); }

void CPacketLengthTable::Fill() {
  for (size_t i = 0; i < kPacketLengthRowCount; ++i) {
    const PacketLengthRow& row = kPacketLengthRows[i];
    for (int id = row.first; id <= row.last; ++id) Add(id, row.length, row.minimum, row.replayFlag);
  }
}

void CPacketLengthTable::Add(int id, int length, int minimum, int replayFlag) {
  if (id < 0 || id > 0xFFFF) return;  // ids are 16-bit
  size_t index = static_cast<size_t>(id);
  if (index >= m_entries.size()) m_entries.resize(index + 1);
  Entry& e = m_entries[index];
  if (e.present) return;
  e = Entry{length, minimum, replayFlag, true};
  ++m_count;
}

CPacketLengthTable* InstanceCPacketLengthTable() { return CSingleton<CPacketLengthTable>::GetInstance(); }
