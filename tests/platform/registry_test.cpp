#include "platform/registry.h"

#include <gtest/gtest.h>

#include <cstring>

#include "platform/files.h"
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
  EXPECT_TRUE(plat::PathExists(path + ".tmp"));

  plat::CRegistryStore reg(dir.Path());
  DWORD width = 0;
  EXPECT_TRUE(reg.GetDword(HKEY_LOCAL_MACHINE, kKey, "WIDTH", width));
  EXPECT_EQ(width, 800u);
  // The next write replaces the leftover.
  EXPECT_TRUE(reg.SetDword(HKEY_LOCAL_MACHINE, kKey, "WIDTH", 1024));
  EXPECT_FALSE(plat::PathExists(path + ".tmp"));
}

TEST(Registry, DamagedFileReadsAsEmpty) {
  kestest::TempDir dir;
  ASSERT_TRUE(kestest::WriteTextFile(dir.File("registry.json"), "{ \"keys\": [ {\"root\": 5"));
  plat::CRegistryStore reg(dir.Path());
  EXPECT_FALSE(reg.KeyExists(HKEY_LOCAL_MACHINE, kKey));
  EXPECT_TRUE(reg.SetDword(HKEY_LOCAL_MACHINE, kKey, "WIDTH", 1));
}

}  // namespace
