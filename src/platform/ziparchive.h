#pragma once
// Zip archives (the interface skins come as such). Archives are local files of unknown origin:
// extraction writes only regular files and folders below the destination, refuses entries with an
// absolute name, a drive letter or a ".." part, and symbolic links, never follows a link on the
// way, and never overwrites a file that exists.
#include <cstdint>
#include <string>
#include <vector>

namespace plat {

struct ZipExtractResult {
  int extracted = 0;  // files written
  int refused = 0;    // entries left out as unsafe or unreadable
  int kept = 0;       // files that existed already and were left as they were
  bool overLimit = false;  // the archive was refused whole: it would unpack beyond its limits
};

// The most one archive may unpack to. A skin is a folder of interface pictures, far below these;
// a small crafted archive could otherwise fill the disk with one huge entry, many large ones or a
// hundred thousand empty files.
struct ZipLimits {
  uint64_t entryBytes = 256ull << 20;  // one entry, unpacked
  uint64_t totalBytes = 512ull << 20;  // all entries together, unpacked
  uint32_t entries = 10000;            // entries of the archive, folders included
};

// Extracts the archive below destination (UTF-8 paths; the folder must exist). Entry names that
// are not UTF-8 are taken as CP949. False when the archive cannot be opened, or when its entries
// together would pass the limits: then nothing is written and one line on standard error says so.
// An entry refused on its own (unsafe, unreadable, larger than an entry may be) leaves nothing
// behind, not even the folders made for it.
bool ExtractZipArchive(const std::string& archive, const std::string& destination, ZipExtractResult* result = nullptr,
                       const ZipLimits& limits = ZipLimits());

struct ZipEntry {
  std::string name;  // as stored, '/' separators
  std::string data;  // a file's bytes, or a link's target
  bool symlink = false;
  bool directory = false;
};
// Writes an archive of these entries (tests and the demo data); false on failure.
bool WriteZipArchive(const std::string& path, const std::vector<ZipEntry>& entries);

// Both go through the zip module, loaded the first time; without it they fail and say why. Tests
// point the loader at one file instead of where the module is looked for (empty: back to those).
void SetZipModulePath(const std::string& path);

}  // namespace plat
