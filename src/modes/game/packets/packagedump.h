#pragma once
// The test dump of a package item's contents that a server can ask for: one text file per dump in
// the client's "PackageItemTest" folder. The server chooses the name and how often it asks, so the
// name must stay one plain file of that folder, nothing there is ever replaced or written through a
// link, and a run writes a bounded number of files (a server could otherwise fill the disk).
#include <cstdint>
#include <string>
#include <vector>

struct PackageDumpEntry {
  uint32_t itemNumber = 0;
  uint16_t value = 0;
  uint32_t count = 0;
};

struct PackageDumpDate {
  int year = 0;
  int month = 0;
  int day = 0;
};

// The dumps this run wrote; a process state, as the limit holds for the whole run.
struct PackageDumpState {
  int written = 0;
  void Reset() { *this = PackageDumpState(); }
};
extern PackageDumpState PackageDumps;

inline constexpr const char* kPackageDumpFolder = "PackageItemTest";
// The most dumps one run writes, and the highest suffix tried for one name and day.
inline constexpr int kMaxPackageDumpsPerRun = 20;
inline constexpr int kMaxPackageDumpSuffix = 99;

// The file's text: START line, one row per entry with its item's table name, END line and the sum.
std::string FormatPackageDump(const std::vector<PackageDumpEntry>& entries);

// Writes the dump of the package's table name below clientFolder; the path of the file written, or
// empty (logged) when the name is refused, the run's limit is reached, no free suffix is left or the
// folder or file cannot be made.
std::string WritePackageDump(const std::string& clientFolder, std::string tableName,
                             const std::vector<PackageDumpEntry>& entries, const PackageDumpDate& date);
