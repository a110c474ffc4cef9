// 0x0A31: the server's test dump of a package item's contents into a text file of the client.
#include "modes/game/packets/packagedump.h"

#include <cinttypes>
#include <cstdio>

#include "core/file/safefilename.h"
#include "core/schedule/timestamp.h"
#include "core/shell/shellstate.h"
#include "data/itemrecord.h"
#include "modes/game/gamemodeapi.h"
#include "modes/game/packets/dispatcher.h"
#include "network/packetids.h"
#include "platform/files.h"
#include "platform/log.h"

PackageDumpState PackageDumps;

namespace {

constexpr const char* kPackageDumpStart = "============================START============================\n";
constexpr const char* kPackageDumpEnd = "============================END============================\n";
constexpr size_t kPackageNumberAt = 4;
constexpr size_t kPackageEntriesAt = 8;
constexpr size_t kPackageEntryBytes = 10;

// The item record's table name (a space when the table has none), as the dump's name and rows take it.
std::string RecordTableName(uint32_t itemNumber) {
  CItemRecord item;
  item.SetItemNumber(static_cast<int32_t>(itemNumber));
  std::string name;
  item.GetTableName(name);
  return name;
}

std::string PackageDumpName(const std::string& tableName, const PackageDumpDate& date, int suffix) {
  char stem[64];
  if (suffix == 0) {
    std::snprintf(stem, sizeof(stem), "(%d_%d_%d).txt", date.year, date.month, date.day);
  } else {
    std::snprintf(stem, sizeof(stem), "(%d_%d_%d)_%d.txt", date.year, date.month, date.day, suffix);
  }
  return tableName + stem;
}

void HandlePackageItemTest(CGameMode&, const PacketView& packet) {
  // The entries are the whole ones that arrived, whatever the length field claims.
  const size_t count =
      packet.Length() > kPackageEntriesAt ? (packet.Length() - kPackageEntriesAt) / kPackageEntryBytes : 0;
  std::vector<PackageDumpEntry> entries(count);
  for (size_t i = 0; i < count; ++i) {
    const size_t at = kPackageEntriesAt + i * kPackageEntryBytes;
    entries[i] = PackageDumpEntry{packet.U32(at), packet.U16(at + 4), packet.U32(at + 6)};
  }
  TimeStampFields now;
  CTimeStamp(Time32()).ToLocalTime(now);
  WritePackageDump(ShellState.CurrentDirectory, RecordTableName(packet.U32(kPackageNumberAt)), entries,
                   PackageDumpDate{now.year, now.month, now.day});
}

}  // namespace

std::string FormatPackageDump(const std::vector<PackageDumpEntry>& entries) {
  std::string text = kPackageDumpStart;
  uint64_t total = 0;
  char row[512];
  for (const PackageDumpEntry& entry : entries) {
    std::snprintf(row, sizeof(row), "%s\t\t\t%" PRIu32 "\t(%u)\n", RecordTableName(entry.itemNumber).c_str(),
                  entry.count, static_cast<unsigned>(entry.value));
    text += row;
    total += entry.count;
  }
  text += kPackageDumpEnd;
  // The sum of many 32-bit counts needs 64 bits.
  std::snprintf(row, sizeof(row), "Unpacked %" PRIu64 " Packages\n", total);
  return text + row;
}

std::string WritePackageDump(const std::string& clientFolder, std::string tableName,
                             const std::vector<PackageDumpEntry>& entries, const PackageDumpDate& date) {
  MakeSafeFileName(tableName);
  if (!IsPlainFileName(tableName)) {
    plat::LogWarning("package dump: refused the name \"%s\"", tableName.c_str());
    return {};
  }
  if (PackageDumps.written >= kMaxPackageDumpsPerRun) {
    plat::LogWarning("package dump: refused \"%s\", this run wrote its %d dumps", tableName.c_str(),
                     kMaxPackageDumpsPerRun);
    return {};
  }
  const std::string folder = clientFolder + "/" + kPackageDumpFolder;
  if (!plat::IsDirectory(folder) && !plat::CreateDirectory(folder)) {
    plat::LogWarning("package dump: cannot make the folder %s", folder.c_str());
    return {};
  }
  const std::string text = FormatPackageDump(entries);
  for (int suffix = 0; suffix <= kMaxPackageDumpSuffix; ++suffix) {
    const std::string path = folder + "/" + PackageDumpName(tableName, date, suffix);
    const plat::NewFileResult made = plat::CreateNewFile(path, text.data(), text.size());
    if (made == plat::NewFileResult::kExists) continue;
    if (made == plat::NewFileResult::kFailed) {
      plat::LogWarning("package dump: cannot write %s", path.c_str());
      return {};
    }
    ++PackageDumps.written;
    return path;
  }
  plat::LogWarning("package dump: no free name left for \"%s\"", tableName.c_str());
  return {};
}

REGISTER_PACKET_HANDLER(kPacketPackageItemTest, HandlePackageItemTest);
