#include "platform/registry.h"

#include <gtest/gtest.h>

#include <json/json.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/files.h"
#include "support/log_text.h"
#include "support/temp_dir.h"

namespace {

const char* kKey = "Software\\Halvorn Soft\\Kestrune";

TEST(Registry, ValuesOfEachKindSurviveARestart) {
  kestest::TempDir dir;
  const uint8_t guid[16] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 0xFF};
  const std::string korean = "\xC7\xD1\xB1\xDB";  // "한글" in CP949
  {
    plat::CRegistryStore reg(dir.Path());
    EXPECT_FALSE(reg.KeyExists(HKEY_LOCAL_MACHINE, kKey));
    EXPECT_TRUE(reg.SetDword(HKEY_LOCAL_MACHINE, kKey, "WIDTH", 0xFFFFFFFEu));
    EXPECT_TRUE(reg.SetString(HKEY_LOCAL_MACHINE, kKey, "ID", korean));
    EXPECT_TRUE(reg.SetString(HKEY_LOCAL_MACHINE, kKey, "RAW", "\xFF\x81"));  // not valid CP949
    EXPECT_EQ(reg.SetValue(HKEY_LOCAL_MACHINE, kKey, "GUIDDEVICE", REG_BINARY, guid, 16), ERROR_SUCCESS);
    EXPECT_TRUE(reg.SetDword(HKEY_CURRENT_USER, kKey, "WIDTH", 7));
  }
  plat::CRegistryStore reg(dir.Path());
  EXPECT_TRUE(reg.KeyExists(HKEY_LOCAL_MACHINE, "software\\halvorn soft\\KESTRUNE"));
  DWORD width = 0;
  EXPECT_TRUE(reg.GetDword(HKEY_LOCAL_MACHINE, kKey, "width", width));
  EXPECT_EQ(width, 0xFFFFFFFEu);
  EXPECT_TRUE(reg.GetDword(HKEY_CURRENT_USER, kKey, "WIDTH", width));
  EXPECT_EQ(width, 7u);
  std::string text;
  EXPECT_TRUE(reg.GetString(HKEY_LOCAL_MACHINE, kKey, "ID", text));
  EXPECT_EQ(text, korean);
  EXPECT_TRUE(reg.GetString(HKEY_LOCAL_MACHINE, kKey, "RAW", text));
  EXPECT_EQ(text, "\xFF\x81");
  uint8_t read[16] = {};
  DWORD type = 0, size = sizeof(read);
  EXPECT_EQ(reg.QueryValue(HKEY_LOCAL_MACHINE, kKey, "GUIDDEVICE", &type, read, &size), ERROR_SUCCESS);
  EXPECT_EQ(type, REG_BINARY);
  EXPECT_EQ(size, 16u);
  EXPECT_EQ(std::memcmp(read, guid, 16), 0);
}

// The file's text, or "" when there is none.
std::string FileText(const std::string& path) {
  std::vector<uint8_t> bytes;
  return plat::ReadWholeFile(path, bytes) ? std::string(bytes.begin(), bytes.end()) : std::string();
}

// A value stored again as it is does not write the file; a changed value, type or spelling does.
TEST(Registry, AValueStoredUnchangedWritesNothing) {
  kestest::TempDir dir;
  plat::CRegistryStore reg(dir.Path());
  ASSERT_TRUE(reg.SetDword(HKEY_LOCAL_MACHINE, kKey, "WIDTH", 800));
  ASSERT_TRUE(reg.SetString(HKEY_CURRENT_USER, kKey, "KesPath", "/opt/kes/"));
  // A marker in place of the file shows whether it was written again.
  const std::string marker = "written by the test\n";
  ASSERT_TRUE(plat::WriteFileAtomically(reg.FilePath(), marker.data(), marker.size()));
  EXPECT_TRUE(reg.SetDword(HKEY_LOCAL_MACHINE, kKey, "WIDTH", 800));
  EXPECT_TRUE(reg.SetString(HKEY_CURRENT_USER, kKey, "KesPath", "/opt/kes/"));
  EXPECT_EQ(FileText(reg.FilePath()), marker);
  const struct {
    const char* name;
    DWORD type;
    std::string bytes;
  } changes[] = {{"WIDTH", REG_DWORD, std::string("\x21\x03\0\0", 4)},
                 {"WIDTH", REG_BINARY, std::string("\x21\x03\0\0", 4)},
                 {"width", REG_BINARY, std::string("\x21\x03\0\0", 4)}};
  for (const auto& c : changes) {
    ASSERT_TRUE(plat::WriteFileAtomically(reg.FilePath(), marker.data(), marker.size()));
    EXPECT_EQ(reg.SetValue(HKEY_LOCAL_MACHINE, kKey, c.name, c.type, c.bytes.data(), 4), ERROR_SUCCESS);
    EXPECT_NE(FileText(reg.FilePath()), marker) << c.name << " " << c.type;
  }
}

// Values set in a batch are written once, when the outermost batch ends.
TEST(Registry, ABatchWritesOnceAtItsEnd) {
  kestest::TempDir dir;
  {
    plat::CRegistryStore reg(dir.Path());
    reg.BeginBatch();
    EXPECT_TRUE(reg.CreateKey(HKEY_LOCAL_MACHINE, "Software\\Other"));
    EXPECT_TRUE(reg.SetDword(HKEY_LOCAL_MACHINE, kKey, "A", 1));
    reg.BeginBatch();
    EXPECT_TRUE(reg.SetDword(HKEY_LOCAL_MACHINE, kKey, "B", 2));
    EXPECT_TRUE(reg.EndBatch());
    EXPECT_FALSE(plat::PathExists(reg.FilePath()));
    EXPECT_TRUE(reg.SetString(HKEY_LOCAL_MACHINE, kKey, "C", "three"));
    EXPECT_TRUE(reg.EndBatch());
    EXPECT_TRUE(plat::PathExists(reg.FilePath()));
    reg.BeginBatch();
    EXPECT_TRUE(reg.EndBatch());  // nothing set: nothing written, nothing failed
  }
  plat::CRegistryStore reg(dir.Path());
  DWORD a = 0, b = 0;
  std::string c;
  EXPECT_TRUE(reg.KeyExists(HKEY_LOCAL_MACHINE, "Software\\Other"));
  EXPECT_TRUE(reg.GetDword(HKEY_LOCAL_MACHINE, kKey, "A", a));
  EXPECT_TRUE(reg.GetDword(HKEY_LOCAL_MACHINE, kKey, "B", b));
  EXPECT_TRUE(reg.GetString(HKEY_LOCAL_MACHINE, kKey, "C", c));
  EXPECT_EQ(a, 1u);
  EXPECT_EQ(b, 2u);
  EXPECT_EQ(c, "three");
}

TEST(Registry, QueriesRespectTheCallersBuffer) {
  kestest::TempDir dir;
  plat::CRegistryStore reg(dir.Path());
  ASSERT_TRUE(reg.SetString(HKEY_LOCAL_MACHINE, kKey, "DEVICENAME", std::string(40, 'd')));
  char buffer[40];
  std::memset(buffer, 'x', sizeof(buffer));
  DWORD type = 0, size = sizeof(buffer);
  // 40 characters and the terminator do not fit into 40 bytes: nothing is copied.
  EXPECT_EQ(reg.QueryValue(HKEY_LOCAL_MACHINE, kKey, "DEVICENAME", &type, buffer, &size), ERROR_MORE_DATA);
  EXPECT_EQ(size, 41u);
  EXPECT_EQ(buffer[0], 'x');
  EXPECT_EQ(reg.QueryValue(HKEY_LOCAL_MACHINE, kKey, "MISSING", &type, buffer, &size), ERROR_FILE_NOT_FOUND);
  EXPECT_EQ(reg.QueryValue(HKEY_LOCAL_MACHINE, "Software\\Nobody", "X", &type, buffer, &size), ERROR_FILE_NOT_FOUND);
  DWORD small = 3;
  EXPECT_EQ(reg.SetValue(HKEY_LOCAL_MACHINE, kKey, "BAD", REG_DWORD, &small, 3), ERROR_INVALID_PARAMETER);
  EXPECT_EQ(reg.DeleteValue(HKEY_LOCAL_MACHINE, kKey, "DEVICENAME"), ERROR_SUCCESS);
  EXPECT_EQ(reg.DeleteValue(HKEY_LOCAL_MACHINE, kKey, "DEVICENAME"), ERROR_FILE_NOT_FOUND);
}

TEST(Registry, TextKeepsItsZeroPaddingAndLosesOnlyItsTerminator) {
  kestest::TempDir dir;
  char padded[51] = "abc";  // a fixed field: the name, then zero bytes to its full size
  {
    plat::CRegistryStore reg(dir.Path());
    ASSERT_EQ(reg.SetValue(HKEY_LOCAL_MACHINE, kKey, "ID", REG_SZ, padded, sizeof(padded)), ERROR_SUCCESS);
    ASSERT_EQ(reg.SetValue(HKEY_LOCAL_MACHINE, kKey, "BARE", REG_SZ, "xyz", 3), ERROR_SUCCESS);
  }
  plat::CRegistryStore reg(dir.Path());
  char read[64];
  std::memset(read, 0x55, sizeof(read));
  DWORD type = 0, size = sizeof(read);
  ASSERT_EQ(reg.QueryValue(HKEY_LOCAL_MACHINE, kKey, "ID", &type, read, &size), ERROR_SUCCESS);
  EXPECT_EQ(type, REG_SZ);
  EXPECT_EQ(size, 51u);
  EXPECT_EQ(std::memcmp(read, padded, sizeof(padded)), 0);
  std::string text;
  EXPECT_TRUE(reg.GetString(HKEY_LOCAL_MACHINE, kKey, "ID", text));
  EXPECT_EQ(text, "abc");
  // Text written without a terminator reads back with one.
  size = sizeof(read);
  ASSERT_EQ(reg.QueryValue(HKEY_LOCAL_MACHINE, kKey, "BARE", &type, read, &size), ERROR_SUCCESS);
  EXPECT_EQ(size, 4u);
  EXPECT_STREQ(read, "xyz");
}

// The temporary files beside the settings file.
std::vector<std::string> Temporaries(const kestest::TempDir& dir) {
  std::vector<plat::DirEntry> entries;
  plat::ListDirectory(dir.Path(), entries);
  std::vector<std::string> names;
  for (const plat::DirEntry& e : entries) {
    if (e.name.rfind("registry.json.tmp", 0) == 0) names.push_back(e.name);
  }
  return names;
}

TEST(Registry, TornWriteLeavesTheOldFileIntact) {
  kestest::TempDir dir;
  {
    plat::CRegistryStore reg(dir.Path());
    ASSERT_TRUE(reg.SetDword(HKEY_LOCAL_MACHINE, kKey, "WIDTH", 800));
  }
  std::string path = dir.File("registry.json");
  std::string before = kestest::ReadTextFile(path);
  // A writer dies half-way through its new content.
  std::string next = before + std::string(4096, ' ');
  EXPECT_FALSE(plat::WriteFileAtomically(path, next.data(), next.size(), next.size() / 2));
  EXPECT_EQ(kestest::ReadTextFile(path), before);
  EXPECT_EQ(Temporaries(dir).size(), 1u);

  plat::CRegistryStore reg(dir.Path());
  DWORD width = 0;
  EXPECT_TRUE(reg.GetDword(HKEY_LOCAL_MACHINE, kKey, "WIDTH", width));
  EXPECT_EQ(width, 800u);
  // The next write removes the leftover.
  EXPECT_TRUE(reg.SetDword(HKEY_LOCAL_MACHINE, kKey, "WIDTH", 1024));
  EXPECT_TRUE(Temporaries(dir).empty());
}

TEST(Registry, DamagedFileReadsAsEmpty) {
  kestest::TempDir dir;
  ASSERT_TRUE(kestest::WriteTextFile(dir.File("registry.json"), "{ \"keys\": [ {\"root\": 5"));
  plat::CRegistryStore reg(dir.Path());
  EXPECT_FALSE(reg.KeyExists(HKEY_LOCAL_MACHINE, kKey));
  EXPECT_TRUE(reg.SetDword(HKEY_LOCAL_MACHINE, kKey, "WIDTH", 1));
}

// The file may be edited by hand: values of the wrong type or range are left out, each with a line
// naming it, and never stop the client.
TEST(Registry, ValuesOfTheWrongTypeOrRangeAreLeftOutWithANote) {
  kestest::TempDir dir;
  ASSERT_TRUE(kestest::WriteTextFile(dir.File("registry.json"), R"({"format": 1, "keys": [
    {"root": "HKEY_LOCAL_MACHINE", "path": "Software\\Halvorn Soft\\Kestrune", "values": {
      "NEGATIVE": {"type": "dword", "data": -1},
      "GOOD": {"type": "dword", "data": 7},
      "TEXT": {"type": "dword", "data": "7"},
      "BIG": {"type": "dword", "data": 4294967296},
      "FRACTION": {"type": "dword", "data": 1.5},
      "NUMBERTEXT": {"type": "sz", "data": 5},
      "NOTANOBJECT": 5,
      "BADHEX": {"type": "binary", "hex": "zz"},
      "ODDHEX": {"type": "binary", "hex": "abc"},
      "WHAT": {"type": "qword", "data": 1},
      "NAME": {"type": "sz", "data": "ok"}}},
    {"root": 3, "path": "x"},
    {"root": "HKEY_CURRENT_USER", "path": ["x"]},
    {"root": "HKEY_CURRENT_USER", "path": "y", "values": []},
    7]})"));
  plat::CRegistryStore reg(dir.Path());
  plat::LogCapture log;
  DWORD value = 0;
  EXPECT_TRUE(reg.GetDword(HKEY_LOCAL_MACHINE, kKey, "GOOD", value));
  const std::string notes = kestest::LogText(log);
  EXPECT_EQ(value, 7u);
  std::string text;
  EXPECT_TRUE(reg.GetString(HKEY_LOCAL_MACHINE, kKey, "NAME", text));
  EXPECT_EQ(text, "ok");
  for (const char* name : {"NEGATIVE", "TEXT", "BIG", "FRACTION", "NUMBERTEXT", "NOTANOBJECT", "BADHEX", "ODDHEX",
                           "WHAT"}) {
    DWORD type = 0, size = 0;
    EXPECT_EQ(reg.QueryValue(HKEY_LOCAL_MACHINE, kKey, name, &type, nullptr, &size), ERROR_FILE_NOT_FOUND) << name;
    EXPECT_NE(notes.find(std::string("Kestrune\\") + name + " ignored"), std::string::npos) << name << notes;
  }
  EXPECT_FALSE(plat::PathExists(dir.File("registry.json.bad")));  // not damaged: kept, and rewritten
  EXPECT_TRUE(reg.SetDword(HKEY_LOCAL_MACHINE, kKey, "GOOD", 8));
}

// A file that cannot be parsed is kept aside before anything is written over it, with one line
// naming it; deep nesting is no more than damage.
TEST(Registry, DamagedFilesAreKeptAsideBeforeDefaultsAreWritten) {
  for (const std::string& content : {std::string(), std::string("{\"format\": 1, \"keys\": [{\"root\""),
                                      std::string("settings"), std::string(100000, '['), std::string("[1, 2]"),
                                      std::string("{\"keys\": 5}"), std::string("\xFF\xFE{}")}) {
    kestest::TempDir dir;
    ASSERT_TRUE(kestest::WriteTextFile(dir.File("registry.json"), content));
    plat::CRegistryStore reg(dir.Path());
    plat::LogCapture log;
    EXPECT_FALSE(reg.KeyExists(HKEY_LOCAL_MACHINE, kKey));
    const std::string notes = kestest::LogText(log);
    EXPECT_EQ(kestest::ReadTextFile(dir.File("registry.json.bad")), content);
    EXPECT_EQ(std::count(notes.begin(), notes.end(), '\n'), 1) << notes;
    EXPECT_NE(notes.find(dir.File("registry.json.bad")), std::string::npos) << notes;
    EXPECT_TRUE(reg.SetDword(HKEY_LOCAL_MACHINE, kKey, "WIDTH", 640));
    plat::CRegistryStore again(dir.Path());
    DWORD width = 0;
    EXPECT_TRUE(again.GetDword(HKEY_LOCAL_MACHINE, kKey, "WIDTH", width));
    EXPECT_EQ(width, 640u);
    EXPECT_EQ(kestest::ReadTextFile(dir.File("registry.json.bad")), content);
  }
}

// A file that cannot be read at all is never written over: the client runs on its defaults.
TEST(Registry, AnUnreadableFileIsNeverOverwritten) {
  kestest::TempDir dir;
  const std::string path = dir.File("registry.json");
  ASSERT_EQ(symlink(dir.File("elsewhere/settings.json").c_str(), path.c_str()), 0);  // leads nowhere
  plat::CRegistryStore reg(dir.Path());
  plat::LogCapture log;
  EXPECT_FALSE(reg.SetDword(HKEY_LOCAL_MACHINE, kKey, "WIDTH", 640));
  const std::string notes = kestest::LogText(log);
  DWORD width = 0;
  EXPECT_TRUE(reg.GetDword(HKEY_LOCAL_MACHINE, kKey, "WIDTH", width));  // for this run
  EXPECT_EQ(width, 640u);
  EXPECT_NE(notes.find(path), std::string::npos);
  struct stat info {};
  ASSERT_EQ(lstat(path.c_str(), &info), 0);
  EXPECT_TRUE(S_ISLNK(info.st_mode));
  EXPECT_FALSE(plat::PathExists(dir.File("elsewhere")));
  if (geteuid() != 0) {  // the permission bits do not hold back the superuser
    kestest::TempDir locked;
    ASSERT_TRUE(kestest::WriteTextFile(locked.File("registry.json"), "{\"keys\": []}"));
    ASSERT_EQ(chmod(locked.File("registry.json").c_str(), 0), 0);
    plat::CRegistryStore other(locked.Path());
    EXPECT_FALSE(other.SetDword(HKEY_LOCAL_MACHINE, kKey, "WIDTH", 640));
    chmod(locked.File("registry.json").c_str(), 0644);
    EXPECT_EQ(kestest::ReadTextFile(locked.File("registry.json")), "{\"keys\": []}");
  }
}

// Two clients write the same file while a third reads it: every read finds a whole file.
TEST(Registry, ConcurrentWritersNeverShowATornFile) {
  kestest::TempDir dir;
  { plat::CRegistryStore(dir.Path()).SetDword(HKEY_LOCAL_MACHINE, kKey, "START", 1); }
  std::atomic<bool> writing{true};
  std::atomic<int> torn{0}, reads{0};
  std::thread reader([&] {
    while (writing.load()) {
      std::vector<uint8_t> bytes;
      if (!plat::ReadWholeFile(dir.File("registry.json"), bytes)) continue;
      Json::Value doc;
      Json::CharReaderBuilder builder;
      std::unique_ptr<Json::CharReader> parser(builder.newCharReader());
      const char* begin = reinterpret_cast<const char*>(bytes.data());
      if (!parser->parse(begin, begin + bytes.size(), &doc, nullptr)) ++torn;
      ++reads;
    }
  });
  auto write = [&](const char* name) {
    plat::CRegistryStore store(dir.Path());
    for (int i = 0; i < 100; ++i) {
      // Values of different lengths, so that a mixed-up file could not pass for whole.
      store.SetString(HKEY_LOCAL_MACHINE, kKey, name, std::string(static_cast<size_t>(1 + i * 37 % 500), 'v'));
    }
  };
  std::thread first(write, "FIRST"), second(write, "SECOND");
  first.join();
  second.join();
  writing = false;
  reader.join();
  EXPECT_EQ(torn.load(), 0) << reads.load() << " reads";
  EXPECT_TRUE(Temporaries(dir).empty());
  EXPECT_FALSE(plat::PathExists(dir.File("registry.json.bad")));
  // Each writer's last value is there: neither save dropped the other's.
  plat::CRegistryStore after(dir.Path());
  std::string firstText, secondText;
  EXPECT_TRUE(after.GetString(HKEY_LOCAL_MACHINE, kKey, "FIRST", firstText));
  EXPECT_TRUE(after.GetString(HKEY_LOCAL_MACHINE, kKey, "SECOND", secondText));
  EXPECT_EQ(firstText.size(), static_cast<size_t>(1 + 99 * 37 % 500));
  EXPECT_EQ(secondText.size(), firstText.size());
}

// Key paths and value names come back byte for byte through any number of rewrites, whether or not
// they are valid CP949.
TEST(Registry, NamesRoundTripByteForByte) {
  kestest::TempDir dir;
  const std::string koreanPath = "Software\\\xC7\xD1\xB1\xDB";  // "한글"
  const std::string rawPath = "Software\\\xFF\x80\x81";
  {
    plat::CRegistryStore reg(dir.Path());
    ASSERT_TRUE(reg.SetDword(HKEY_LOCAL_MACHINE, koreanPath, "\xB1\xDB", 1));
    ASSERT_TRUE(reg.SetDword(HKEY_LOCAL_MACHINE, koreanPath, "\xFF\xFF", 2));
    ASSERT_TRUE(reg.SetString(HKEY_CURRENT_USER, rawPath, "plain", "\xC7\xD1"));
    ASSERT_TRUE(reg.CreateKey(HKEY_CURRENT_USER, "Software\\\x81\x41"));
  }
  // What a store holds but the key that each round rewrites.
  auto held = [](plat::CRegistryStore& reg) {
    std::vector<plat::CRegistryStore::Entry> entries = reg.Snapshot();
    std::erase_if(entries, [](const plat::CRegistryStore::Entry& e) { return e.path == "Other"; });
    return entries;
  };
  plat::CRegistryStore reread(dir.Path());
  const std::vector<plat::CRegistryStore::Entry> first = held(reread);
  ASSERT_EQ(first.size(), 4u);
  const std::string written = kestest::ReadTextFile(dir.File("registry.json"));
  for (int round = 0; round < 3; ++round) {
    plat::CRegistryStore reg(dir.Path());
    EXPECT_TRUE(held(reg) == first) << round;
    DWORD value = 0;
    EXPECT_TRUE(reg.GetDword(HKEY_LOCAL_MACHINE, koreanPath, "\xFF\xFF", value));
    EXPECT_EQ(value, 2u);
    ASSERT_TRUE(reg.SetDword(HKEY_LOCAL_MACHINE, "Other", "X", static_cast<DWORD>(round)));  // a rewrite
  }
  plat::CRegistryStore last(dir.Path());
  EXPECT_TRUE(held(last) == first);
  EXPECT_NE(written.find("\xED\x95\x9C\xEA\xB8\x80"), std::string::npos);  // readable where it can be
}

// Two clients keep one file: each saves only the values it changed, merged into the file as it is
// on disk, so neither drops or reverts the other's values.
TEST(Registry, TwoClientsKeepEachOthersValues) {
  kestest::TempDir dir;
  plat::CRegistryStore first(dir.Path()), second(dir.Path());
  ASSERT_TRUE(first.SetDword(HKEY_LOCAL_MACHINE, kKey, "SHARED", 1));
  second.Snapshot();  // both have read the file now
  ASSERT_TRUE(first.SetDword(HKEY_LOCAL_MACHINE, kKey, "FIRST", 1));
  ASSERT_TRUE(second.SetDword(HKEY_LOCAL_MACHINE, kKey, "SECOND", 2));
  ASSERT_TRUE(first.SetDword(HKEY_LOCAL_MACHINE, kKey, "SHARED", 5));
  ASSERT_TRUE(second.SetString(HKEY_CURRENT_USER, "Software\\Other", "TEXT", "x"));
  ASSERT_TRUE(first.DeleteValue(HKEY_LOCAL_MACHINE, kKey, "SECOND") == ERROR_SUCCESS);
  second.BeginBatch();
  ASSERT_TRUE(second.SetDword(HKEY_LOCAL_MACHINE, kKey, "BATCHED", 3));
  ASSERT_TRUE(second.EndBatch());

  plat::CRegistryStore later(dir.Path());
  DWORD value = 0;
  EXPECT_TRUE(later.GetDword(HKEY_LOCAL_MACHINE, kKey, "FIRST", value));
  EXPECT_EQ(value, 1u);
  EXPECT_TRUE(later.GetDword(HKEY_LOCAL_MACHINE, kKey, "SHARED", value));
  EXPECT_EQ(value, 5u) << "not reverted by the other's save";
  EXPECT_FALSE(later.GetDword(HKEY_LOCAL_MACHINE, kKey, "SECOND", value)) << "deleted by the first";
  EXPECT_TRUE(later.GetDword(HKEY_LOCAL_MACHINE, kKey, "BATCHED", value));
  EXPECT_EQ(value, 3u);
  std::string text;
  EXPECT_TRUE(later.GetString(HKEY_CURRENT_USER, "Software\\Other", "TEXT", text));
  EXPECT_EQ(text, "x");
}

// Text the file holds that CP949 cannot (written by another program: the setup tool, a hand) is
// kept byte for byte through a load and a save, in key paths, value names and texts alike, and
// reads back as the file's own bytes.
TEST(Registry, TextCp949CannotHoldIsKeptByteForByte) {
  kestest::TempDir dir;
  const std::string path = "Software\\Caf\xC3\xA9";    // "Café"
  const std::string name = "N\xC3\xA4me\xE2\x98\x83";  // "Näme☃"
  const std::string text =
      "Gr\xC3\xBC\xC3\x9F"
      "e";  // "Grüße"
  const std::string file =
      "{\"format\": 1, \"keys\": [{\"root\": \"HKEY_CURRENT_USER\", \"path\": \"Software\\\\Caf\xC3\xA9\", "
      "\"values\": {\"N\xC3\xA4me\xE2\x98\x83\": {\"type\": \"sz\", \"data\": \"Gr\xC3\xBC\xC3\x9F"
      "e\"}}}]}";
  ASSERT_TRUE(kestest::WriteTextFile(dir.File("registry.json"), file));
  for (int round = 0; round < 2; ++round) {
    plat::CRegistryStore reg(dir.Path());
    std::string read;
    EXPECT_TRUE(reg.GetString(HKEY_CURRENT_USER, path, name, read)) << round;
    EXPECT_EQ(read, text) << round;
    ASSERT_TRUE(reg.SetDword(HKEY_CURRENT_USER, "Software\\Rewrite", "ROUND", static_cast<DWORD>(round)));
    const std::string saved = kestest::ReadTextFile(dir.File("registry.json"));
    EXPECT_NE(saved.find("Software\\\\Caf\xC3\xA9"), std::string::npos) << saved;
    EXPECT_NE(saved.find("N\xC3\xA4me\xE2\x98\x83"), std::string::npos) << saved;
    EXPECT_NE(saved.find("Gr\xC3\xBC\xC3\x9F"
                         "e"),
              std::string::npos)
        << saved;
  }
}

}  // namespace
