#include "core/pack/hpak.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "core/file/file.h"
#include "core/file/filesystem.h"
#include "core/file/memmapfile.h"
#include "core/lebytes.h"
#include "core/pack/hpakformat.h"
#include "support/memblockfile.h"
#include "support/pack_fixture.h"
#include "support/temp_dir.h"

namespace {

using kestest::CMemBlockFile;

constexpr size_t kSizes[] = {0, 7, 8, 1000, 100000};

// Reads an archive built in memory; the pak keeps a pointer to the file.
struct MemArchive {
  explicit MemArchive(const CHPakWriter& writer) : file(writer.Build()) { ok = pak.ReadHeader(&file); }
  CMemBlockFile file;
  CHPak pak;
  bool ok = false;

  bool Read(const char* name, std::vector<uint8_t>& out) {
    CHPakEntry entry;
    if (!pak.FindEntry(CResName(name), &entry)) return false;
    out.assign(static_cast<size_t>(entry.m_realSize), 0xEE);
    return pak.ReadEntry(entry, out.data());
  }
};

TEST(ResName, PackKeyValues) {
  EXPECT_EQ(CResName("a").Hash(), 177670u);
  EXPECT_EQ(CResName("A").Hash(), 177670u);
  EXPECT_EQ(CResName("\xB0").Hash(), 177493u);
  // "0~" and "1]" hash alike and are ordered by their bytes.
  CResName a("0~"), b("1]");
  ASSERT_EQ(a.Hash(), b.Hash());
  EXPECT_TRUE(a < b);
  EXPECT_FALSE(b < a);
  // Every byte value, eight at a time or alone: only 'A'-'Z' change, and the hash follows the bytes.
  std::string all;
  for (int c = 1; c < 256; ++c) all += static_cast<char>(c);
  for (int c = 'A'; c <= 'Z'; ++c) all += static_cast<char>(c);
  for (size_t start = 0; start < 8; ++start) {
    std::string text = all.substr(start, 240);
    CResName name(text);
    std::string lowered = text;
    uint32_t hash = 5381;
    for (char& c : lowered) {
      if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
      hash = hash * 33 + static_cast<uint32_t>(static_cast<int8_t>(c));
    }
    EXPECT_EQ(std::string(name.c_str()), lowered);
    EXPECT_EQ(name.Hash(), hash);
  }
}

class PackRoundTrip : public testing::TestWithParam<uint32_t> {};

// Every size under every flag combination comes back exactly, through the file system, with at
// least 8 zero bytes behind it.
TEST_P(PackRoundTrip, EntriesComeBackExactly) {
  const uint32_t version = GetParam();
  const uint8_t flagSets[] = {0, 1, 2 | 1, 4 | 1, 2, 4};
  kestest::TempDir dir;
  kestest::ScopedCwd cwd(dir.Path());
  kestest::ScopedFileSystem fs;
  CHPakWriter writer(version);
  std::vector<std::pair<std::string, std::vector<uint8_t>>> expected;
  for (size_t size : kSizes) {
    for (uint8_t flags : flagSets) {
      std::string name = "data\\f" + std::to_string(flags) + "\\e" + std::to_string(size) + ".bin";
      expected.emplace_back(name, kestest::TestBytes(size, static_cast<uint32_t>(size + flags), flags % 2 == 1));
      kestest::AddBytes(writer, name, expected.back().second, flags);
    }
  }
  ASSERT_TRUE(writer.Write("data.hvf"));
  ASSERT_TRUE(InstanceCFileSystem()->AddPack("data.hvf"));
  for (const auto& [name, bytes] : expected) {
    uint32_t size = 12345;
    uint8_t* buffer = InstanceCFileSystem()->Open(name.c_str(), size, false);
    ASSERT_NE(buffer, nullptr) << name;
    ASSERT_EQ(size, bytes.size()) << name;
    // An empty entry's expected bytes have no storage: memcmp may not be handed it.
    EXPECT_TRUE(std::equal(bytes.begin(), bytes.end(), buffer)) << name;
    for (int i = 0; i < 8; ++i) EXPECT_EQ(buffer[size + i], 0) << name;
    InstanceCFileSystem()->FreeBuffer(buffer);
  }
}

INSTANTIATE_TEST_SUITE_P(Versions, PackRoundTrip, testing::Values(0x0200u, 0x0100u, 0x0101u, 0x0103u),
                         [](const auto& info) { return "v" + std::to_string(info.param); });

TEST(HPak, VersionOneAddsTheScrambleFlagByExtension) {
  struct Case {
    const char* name;
    uint8_t flag;
  } cases[] = {{"data\\a.GND", 4}, {"data\\b.gat", 4}, {"data\\c.Act", 4}, {"data\\d.str", 4},
               {"data\\e.gndx", 2}, {"data\\f.spr", 2}, {"data\\noext", 2}, {"data\\dir.gnd\\g", 2}};
  CHPakWriter writer(0x0103);
  for (const Case& c : cases) kestest::AddText(writer, c.name, std::string(50, 'x'), 1);
  MemArchive archive(writer);
  ASSERT_TRUE(archive.ok);
  for (const Case& c : cases) {
    CHPakEntry entry;
    ASSERT_TRUE(archive.pak.FindEntry(CResName(c.name), &entry)) << c.name;
    EXPECT_EQ(entry.m_flags, 1 | c.flag) << c.name;
    std::vector<uint8_t> data;
    EXPECT_TRUE(archive.Read(c.name, data)) << c.name;
    EXPECT_EQ(std::string(data.begin(), data.end()), std::string(50, 'x'));
  }
}

TEST(HPak, FindsNamesWithoutRegardToCaseAndEqualHashes) {
  CHPakWriter writer;
  kestest::AddText(writer, "data\\sprite\\x.spr", "sprite");
  kestest::AddText(writer, "0~", "first");
  kestest::AddText(writer, "1]", "second");
  MemArchive archive(writer);
  ASSERT_TRUE(archive.ok);
  std::vector<uint8_t> data;
  ASSERT_TRUE(archive.Read("DATA\\Sprite\\X.SPR", data));
  EXPECT_EQ(std::string(data.begin(), data.end()), "sprite");
  ASSERT_TRUE(archive.Read("0~", data));
  EXPECT_EQ(std::string(data.begin(), data.end()), "first");
  ASSERT_TRUE(archive.Read("1]", data));
  EXPECT_EQ(std::string(data.begin(), data.end()), "second");
  EXPECT_FALSE(archive.pak.FindEntry(CResName("1}"), nullptr));
}

// The writer refuses nothing itself; the pack tool asks it whether a name is taken, as the reader
// would key it.
TEST(HPakWriter, HasNameComparesNamesAsTheReaderKeysThem) {
  CHPakWriter writer;
  const std::string longName = "data\\" + std::string(300, 'q');
  kestest::AddText(writer, "data\\Texture\\A.bmp", "a");
  kestest::AddText(writer, longName, "long");
  writer.AddRawEntry("data\\raw.bin", {1, 2}, 2, 2, 2, 0);
  EXPECT_TRUE(writer.HasName("DATA\\texture\\a.BMP"));
  EXPECT_TRUE(writer.HasName("data\\RAW.bin"));
  EXPECT_TRUE(writer.HasName(longName.substr(0, CResName::kMaxLength) + "different tail"));
  EXPECT_FALSE(writer.HasName("data\\texture\\b.bmp"));
  EXPECT_FALSE(writer.HasName(longName.substr(0, CResName::kMaxLength - 1)));
  EXPECT_EQ(writer.GetEntryCount(), 3u);
}

class PackTable : public testing::TestWithParam<uint32_t> {};

// Names longer than a key are cut to the key's length where the table keeps them, and the fields
// behind them stay intact; the entries come out in key order, each as a look-up finds it.
TEST_P(PackTable, KeepsNamesCutToTheKeyAndListsEntriesInKeyOrder) {
  const std::string longName = "DATA\\" + std::string(300, 'L') + ".txt";
  const std::string exactName = "data\\" + std::string(CResName::kMaxLength - 5, 'e');
  const std::vector<std::pair<std::string, std::string>> contents = {
      {longName, "long"}, {exactName, "exact"}, {"data\\Sprite\\x.spr", "sprite"}, {"0~", "first"}, {"1]", "second"}};
  CHPakWriter writer(GetParam());
  for (const auto& [name, text] : contents) kestest::AddText(writer, name, text, 1);
  MemArchive archive(writer);
  ASSERT_TRUE(archive.ok);
  size_t nameBytes = 0;
  for (const auto& [name, text] : contents) {
    std::vector<uint8_t> data;
    ASSERT_TRUE(archive.Read(name.c_str(), data)) << name.substr(0, 20);
    EXPECT_EQ(std::string(data.begin(), data.end()), text);
    nameBytes += std::min(name.size(), CResName::kMaxLength) + 1;
  }
  EXPECT_EQ(archive.pak.NameBytes(), nameBytes);
  const std::vector<CHPakEntry> entries = archive.pak.GetEntries();
  ASSERT_EQ(entries.size(), contents.size());
  for (size_t i = 0; i < entries.size(); ++i) {
    const CResName key(entries[i].m_name);
    EXPECT_EQ(key.c_str(), std::string(entries[i].m_name));  // kept lower-cased and cut
    EXPECT_EQ(key.Hash(), entries[i].m_nameHash);
    if (i > 0) {
      EXPECT_TRUE(CResName(entries[i - 1].m_name) < key) << i;
    }
    CHPakEntry found;
    ASSERT_TRUE(archive.pak.FindEntry(key, &found));
    EXPECT_EQ(found.m_offset, entries[i].m_offset);
    EXPECT_EQ(found.m_realSize, entries[i].m_realSize);
    EXPECT_EQ(found.m_compressedSize, entries[i].m_compressedSize);
    EXPECT_EQ(found.m_alignedSize, entries[i].m_alignedSize);
    EXPECT_EQ(found.m_flags, entries[i].m_flags);
  }
}

INSTANTIATE_TEST_SUITE_P(Versions, PackTable, testing::Values(0x0200u, 0x0100u, 0x0103u),
                         [](const auto& info) { return "v" + std::to_string(info.param); });

TEST(HPak, VersionFamilies) {
  struct Case {
    uint32_t version;
    bool withEntry;
    bool opens;
  } cases[] = {{0x0204, true, true}, {0x0104, true, false}, {0x0104, false, true}, {0x0300, true, false},
               {0x0000, false, false}};
  for (const Case& c : cases) {
    CHPakWriter writer(c.version);
    if (c.withEntry) kestest::AddText(writer, "data\\a.txt", "a");
    MemArchive archive(writer);
    EXPECT_EQ(archive.ok, c.opens) << std::hex << c.version;
    EXPECT_EQ(archive.pak.GetEntryCount(), c.opens && c.withEntry ? 1u : 0u);
    if (!c.opens) {
      EXPECT_EQ(archive.pak.GetVersion(), 0u);
    }
  }
}

TEST(HPak, MagicMustMatchAllSixteenBytes) {
  CHPakWriter writer;
  kestest::AddText(writer, "data\\a.txt", "a");
  std::vector<uint8_t> bytes = writer.Build();
  bytes[15] = '!';
  CMemBlockFile file(bytes);
  CHPak pak;
  EXPECT_FALSE(pak.ReadHeader(&file));
  EXPECT_FALSE(pak.FindEntry(CResName("data\\a.txt"), nullptr));
  CMemBlockFile shortFile(std::vector<uint8_t>(bytes.begin(), bytes.begin() + 40));
  EXPECT_FALSE(pak.ReadHeader(&shortFile));
}

// Counts, sizes and offsets from the file are believed only as far as the file backs them.
TEST(HPak, HostileTablesNeverReadOutsideTheFile) {
  for (uint32_t version : {0x0200u, 0x0103u}) {
    CHPakWriter counted(version);
    kestest::AddText(counted, "data\\a.txt", "a");
    counted.SetCountAdjustment(0x40000000);
    MemArchive tooMany(counted);
    EXPECT_FALSE(tooMany.ok) << version;

    CHPakWriter writer(version);
    kestest::AddText(writer, "data\\good.txt", "good", 0);
    writer.AddRawEntry("data\\pastend.bin", {1, 2, 3, 4, 5, 6, 7, 8}, 8, 0x7FFFFFF0, 8, 0);
    writer.AddRawEntry("data\\huge.bin", {1, 2, 3, 4, 5, 6, 7, 8}, 8, 8, 0x7FFFFFF0, 0);
    writer.AddRawEntry("data\\negative.bin", {1, 2, 3, 4, 5, 6, 7, 8}, -8, 8, 8, 0);
    writer.AddRawEntry("data\\bomb.bin", {0x78, 0x9C, 3, 0, 0, 0, 0, 1}, 8, 8, 0x7FFFFFF0, 1);
    MemArchive archive(writer);
    ASSERT_TRUE(archive.ok) << version;
    std::vector<uint8_t> data;
    EXPECT_TRUE(archive.Read("data\\good.txt", data));
    for (const char* name : {"data\\pastend.bin", "data\\huge.bin", "data\\negative.bin", "data\\bomb.bin"}) {
      EXPECT_FALSE(archive.pak.FindEntry(CResName(name), nullptr)) << name;
    }
  }
}

// A version-2 table's size after inflation is believed only as far as its entries can need it.
TEST(HPak, TableSizeIsBoundByWhatItsEntriesCanNeed) {
  CHPakWriter writer(0x0200);
  kestest::AddText(writer, "data\\a.txt", "a");
  kestest::AddText(writer, "data\\b.txt", "b");
  std::vector<uint8_t> bytes = writer.Build();
  const uint32_t table = 46 + (bytes[30] | bytes[31] << 8 | bytes[32] << 16 | bytes[33] << 24);
  const uint32_t packed = LoadLE32(&bytes[table]);
  const uint32_t real = LoadLE32(&bytes[table + 4]);
  const uint32_t most = 2 * hpak::kMaxTableRecordSize;
  ASSERT_LT(most, packed * hpak::kMaxInflateRatio);  // within what the stream could inflate to
  for (uint32_t claimed : {real, most, most + 1, packed * 1000u}) {
    std::vector<uint8_t> patched = bytes;
    StoreLE32(&patched[table + 4], claimed);
    CMemBlockFile file(patched);
    CHPak pak;
    EXPECT_EQ(pak.ReadHeader(&file), claimed <= most) << claimed;
  }
}

TEST(HPak, ShortVersionOneNameFieldFailsTheTable) {
  CHPakWriter writer(0x0103);
  kestest::AddText(writer, "data\\a.txt", "a");
  std::vector<uint8_t> bytes = writer.Build();
  uint32_t table = bytes[30] | bytes[31] << 8 | bytes[32] << 16 | bytes[33] << 24;
  bytes[table + 46] = 5;  // L = 5: shorter than the 6 bytes around the name
  CMemBlockFile file(bytes);
  CHPak pak;
  EXPECT_FALSE(pak.ReadHeader(&file));
}

// A corrupt zlib stream is reported, and the file system hands out no partial buffer.
TEST(HPak, FailedInflationFailsTheRead) {
  kestest::TempDir dir;
  kestest::ScopedCwd cwd(dir.Path());
  kestest::ScopedFileSystem fs;
  std::vector<uint8_t> stream;
  std::vector<uint8_t> text = kestest::TestBytes(5000, 1);
  ASSERT_TRUE(CompressZlib(text.data(), text.size(), stream));
  std::vector<uint8_t> broken = stream;
  broken[broken.size() / 2] ^= 0x55;
  std::vector<uint8_t> truncated(stream.begin(), stream.end() - 10);
  int32_t real = static_cast<int32_t>(text.size());
  CHPakWriter writer;
  writer.AddRawEntry("data\\broken.txt", broken, static_cast<int32_t>(broken.size()),
                     static_cast<int32_t>(broken.size()), real, 1);
  writer.AddRawEntry("data\\truncated.txt", truncated, static_cast<int32_t>(truncated.size()),
                     static_cast<int32_t>(truncated.size()), real, 1);
  writer.AddRawEntry("data\\longer.txt", stream, static_cast<int32_t>(stream.size()), static_cast<int32_t>(stream.size()),
                     real - 1, 1);
  writer.AddRawEntry("data\\shorter.txt", stream, static_cast<int32_t>(stream.size()), static_cast<int32_t>(stream.size()),
                     real + 1, 1);
  ASSERT_TRUE(writer.Write("data.hvf"));
  InstanceCFileSystem()->AddPack("data.hvf");
  for (const char* name : {"data\\broken.txt", "data\\truncated.txt", "data\\longer.txt", "data\\shorter.txt"}) {
    uint32_t size = 0;
    EXPECT_EQ(InstanceCFileSystem()->Open(name, size, false), nullptr) << name;
    CFile file;
    EXPECT_FALSE(file.Open(name, 0, false)) << name;
  }
}

TEST(MemMapFile, RemapsAtTheRangeStartAndFallsBackToReads) {
  kestest::TempDir dir;
  std::vector<uint8_t> bytes = kestest::TestBytes(64 * 1024, 9, false);
  std::string path = dir.File("file.bin");
  ASSERT_TRUE(kestest::WriteTextFile(path, std::string(bytes.begin(), bytes.end())));
  CMemMapFile file;
  ASSERT_TRUE(file.OpenDiskPath(path));
  file.SetWindowSize(8192);
  const uint8_t* p = file.Read(100, 50);
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(0, std::memcmp(p, bytes.data() + 100, 50));
  EXPECT_EQ(file.GetViewStart(), 0u);
  // Crossing the end of the view maps a new one at the range's start (rounded to the page).
  p = file.Read(8000, 400);
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(0, std::memcmp(p, bytes.data() + 8000, 400));
  EXPECT_EQ(file.GetViewStart(), 8000u & ~4095u);
  // A range larger than the window still gets a view that covers it.
  p = file.Read(10000, 20000);
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(0, std::memcmp(p, bytes.data() + 10000, 20000));
  EXPECT_EQ(file.Read(64 * 1024 - 10, 11), nullptr);
  EXPECT_NE(file.Read(64 * 1024, 0), nullptr);
  file.SetWindowSize(0);
  p = file.Read(30000, 3000);
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(0, std::memcmp(p, bytes.data() + 30000, 3000));
  EXPECT_EQ(file.Read(64 * 1024 - 10, 11), nullptr);
}

}  // namespace
