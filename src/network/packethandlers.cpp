#include "network/packethandlers.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "network/packetlengthtable.h"

namespace packetlist {

const PacketIdRow* FindRow(uint16_t id) {
  const PacketIdRow* end = kPacketIdRows + kPacketIdRowCount;
  const PacketIdRow* row =
      std::lower_bound(kPacketIdRows, end, id, [](const PacketIdRow& r, uint16_t wanted) { return r.id < wanted; });
  return row != end && row->id == id ? row : nullptr;
}

std::string Describe(uint16_t id) {
  char text[16];
  std::snprintf(text, sizeof text, "0x%04X", id);
  const PacketIdRow* row = FindRow(id);
  return row ? std::string(text) + " " + row->name : std::string(text);
}

int ListedMinimum(uint16_t id, bool* variable) {
  // The generated rows, not the length table object: registrations run before main. The generator
  // writes them in ascending, disjoint ranges, so a thousand registrations search rather than scan.
  const PacketLengthRow* end = kPacketLengthRows + kPacketLengthRowCount;
  const PacketLengthRow* row = std::lower_bound(
      kPacketLengthRows, end, id, [](const PacketLengthRow& r, uint16_t wanted) { return r.last < wanted; });
  if (row == end || id < row->first) return -1;
  if (variable) *variable = row->length < 0;
  return row->minimum;
}

const char* SourcePath(const char* file) {
  if (!file) return "";
  // The last of the source folders in the path, so that a checkout under any folder reads alike.
  const char* best = nullptr;
  for (const char* folder : {"src/", "tests/", "bench/", "tools/"}) {
    for (const char* at = std::strstr(file, folder); at; at = std::strstr(at + 1, folder)) {
      if ((at == file || at[-1] == '/') && (!best || at > best)) best = at;
    }
  }
  return best ? best : file;
}

}  // namespace packetlist

namespace {

std::string Place(const char* file, int line) { return std::string(file ? file : "?") + ":" + std::to_string(line); }

}  // namespace

std::vector<std::string> DescribePacketTableFaults(const PacketRegistrationFault* faults, size_t faultCount,
                                                   size_t lostFaults, uint8_t handledBy, bool (*hasHandler)(uint16_t),
                                                   const char* tableName) {
  std::vector<std::string> lines;
  const std::string table = std::string("the ") + tableName + " packet table";
  for (size_t i = 0; i < faultCount; ++i) {
    const PacketRegistrationFault& f = faults[i];
    const std::string packet = "packet " + packetlist::Describe(f.id);
    switch (f.kind) {
      case PacketRegistrationFault::kTwice:
        lines.push_back(packet + " has two handlers in " + table + ": " + Place(f.firstFile, f.firstLine) + " and " +
                        Place(f.file, f.line));
        break;
      case PacketRegistrationFault::kUnlisted:
        lines.push_back(packet + " registered at " + Place(f.file, f.line) +
                        " is not in the packet list (src/network/packetlengths.tsv)");
        break;
      case PacketRegistrationFault::kBadMinimum:
        lines.push_back(packet + " registered at " + Place(f.file, f.line) + " with a minimum length below 2");
        break;
    }
  }
  if (lostFaults) lines.push_back(std::to_string(lostFaults) + " more registration faults in " + table);
  for (size_t i = 0; i < kPacketIdRowCount; ++i) {
    const PacketIdRow& row = kPacketIdRows[i];
    const bool marked = (row.handledBy & handledBy) != 0;
    const bool handled = hasHandler(row.id);
    if (marked && !handled) {
      lines.push_back("packet " + packetlist::Describe(row.id) + " is marked " + tableName +
                      " in the packet list but has no handler in " + table);
    } else if (handled && !marked) {
      lines.push_back("packet " + packetlist::Describe(row.id) + " has a handler in " + table + " but is not marked " +
                      tableName + " in the packet list");
    }
  }
  return lines;
}
