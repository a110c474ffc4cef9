#include "core/config/clientinfo.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "core/config/startupstate.h"
#include "core/file/filesystem.h"
#include "core/pack/hpakwriter.h"
#include "modes/game/mapweather.h"
#include "support/game_hooks.h"
#include "support/log_text.h"
#include "support/pack_fixture.h"
#include "support/temp_dir.h"
#include "ui/language.h"

namespace {

// "유저인터페이스" in CP949 and in UTF-8.
const std::string kInterfaceCp949 = "\xC0\xAF\xC0\xFA\xC0\xCE\xC5\xCD\xC6\xE4\xC0\xCC\xBD\xBA";
const std::string kInterfaceUtf8 = "\xEC\x9C\xA0\xEC\xA0\x80\xEC\x9D\xB8\xED\x84\xB0\xED\x8E\x98\xEC\x9D\xB4\xEC\x8A\xA4";

// A working folder with a data folder for the configuration files, and the settings reset.
class ClientInfoTest : public testing::Test {
 protected:
  kestest::ScopedGameHooks hooks;  // the language objects and the weather table
  void SetUp() override {
    std::filesystem::create_directories(dir.File("data/texture/" + kInterfaceUtf8));
    ClientInfo.Reset();
    StartupState.Reset();
  }

  void WriteData(const std::string& name, const std::string& text) {
    ASSERT_TRUE(kestest::WriteTextFile(dir.File("data/" + name), text));
  }

  // clientinfo.xml with the given elements inside "clientinfo".
  void ReadWith(const std::string& inside) {
    WriteData("clientinfo.xml", "<?xml version=\"1.0\"?>\r\n<clientinfo>\r\n" + inside + "\r\n</clientinfo>\r\n");
    ReadClientInfo("clientinfo.xml");
  }

  void AddLoadingImages(int count) {
    for (int i = 0; i < count; ++i) {
      char name[32];
      std::snprintf(name, sizeof(name), "/loading%02d.jpg", i);
      WriteData("texture/" + kInterfaceUtf8 + name, "jpg");
    }
  }

  kestest::TempDir dir;
  kestest::ScopedCwd cwd{dir.Path()};
  kestest::ScopedFileSystem fs;
  kestest::ScopedMessageBoxes boxes;
};

TEST_F(ClientInfoTest, ServiceTypeWords) {
  struct Case {
    const char* word;
    int32_t type;
    std::vector<std::string> boxes;
  } cases[] = {{"uae", 19, {}}, {"eu", 20, {}}, {"thai", 5, {}}, {"Korea", 3, {"ServiceType Error !!"}}};
  for (const Case& c : cases) {
    ClientInfo.SettingsParsedOnce = true;
    ClientInfo.ServiceType = 3;
    WriteData("c.xml", std::string("<clientinfo><servicetype>") + c.word + "</servicetype><servertype>local</servertype></clientinfo>");
    ClientInfo.XMLDocument.FreeChildren();
    ReadClientInfo("c.xml");
    // ReadClientInfo goes on to the defaults; the service type is what the word gave.
    EXPECT_EQ(ClientInfo.ServiceType, c.type) << c.word;
    EXPECT_EQ(ClientInfo.ServerType, 2) << c.word;
    EXPECT_EQ(boxes.TakeTexts(), c.boxes) << c.word;
  }
}

TEST_F(ClientInfoTest, MissingElementsAreReportedOnTheFirstReadingOnly) {
  ReadWith("<readfolder/><passwordencrypt2/><viewhomepage>https://kestrune.example/</viewhomepage>");
  EXPECT_EQ(boxes.TakeTexts(), (std::vector<std::string>{"No ServiceType !!", "No ServerType !!"}));
  EXPECT_TRUE(ClientInfo.ReadFolder);
  EXPECT_TRUE(ClientInfo.PasswordEncrypt);
  EXPECT_TRUE(ClientInfo.PasswordEncrypt2);
  EXPECT_STREQ(ClientInfo.HomePageAddress, "https://kestrune.example/");
  ParseClientInfoSettings(GetClientInfoRoot());
  EXPECT_TRUE(boxes.TakeTexts().empty());
}

TEST_F(ClientInfoTest, ConnectionEntryWithLanguageAndAccountLists) {
  ReadWith(
      "<servicetype>america</servicetype><servertype>primary</servertype>"
      "<connection><address>10.0.0.1</address><port>7000</port><domain>d</domain><version>42</version>"
      "<langtype>5</langtype><registrationweb>http://r/?a&amp;b</registrationweb>"
      "<aid><admin>300</admin><admin>100</admin><admin>200</admin></aid></connection>");
  EXPECT_EQ(ClientInfo.ServerAddressText, "10.0.0.1");
  EXPECT_EQ(ClientInfo.ServerPort, "7000");
  EXPECT_EQ(ClientInfo.ServerDomain, "d");
  EXPECT_EQ(ClientInfo.ClientVersion, 42);
  EXPECT_EQ(ClientInfo.RegistrationWeb, "http://r/?a&amp;b");
  EXPECT_EQ(ClientInfo.ServiceType, 5);
  EXPECT_EQ(ClientInfo.CodePage, 874);
  EXPECT_EQ(ClientInfo.LanguageId, 5);
  ASSERT_NE(dynamic_cast<CLanguageTH*>(CurrentLanguage()), nullptr);
  EXPECT_EQ(CurrentLanguage()->GetCodePage(), 874);
  EXPECT_EQ(ClientInfo.AdminAccountIds, (std::vector<int32_t>{100, 200, 300}));
  EXPECT_EQ(ClientInfo.YellowAccountIds, (std::vector<int32_t>{100, 200, 300}));
  EXPECT_TRUE(IsAdminAccountId(200));
  EXPECT_FALSE(IsYellowAccountId(201));
  EXPECT_EQ(ClientInfo.NameFontHeight, 12);
}

TEST_F(ClientInfoTest, SubconnectionsAndYellowList) {
  ReadWith(
      "<servicetype>japan</servicetype><servertype>primary</servertype>"
      "<connection><address>a0</address><domain>d0</domain></connection>"
      "<connection><address>a1</address><subconnection><address>s0</address><domain>x</domain></subconnection>"
      "<subconnection><address>s1</address><yellow><admin>9</admin></yellow><aid><admin>8</admin></aid>"
      "</subconnection></connection>");
  EXPECT_EQ(ClientInfo.ServerAddressText, "a0");
  ReadConnectionList(1, 1);
  EXPECT_EQ(ClientInfo.ServerAddressText, "s1");
  EXPECT_EQ(ClientInfo.ServerDomain, "d0");  // sub-entries carry no domain
  EXPECT_EQ(ClientInfo.AdminAccountIds, std::vector<int32_t>{8});
  EXPECT_EQ(ClientInfo.YellowAccountIds, std::vector<int32_t>{9});
  ReadConnectionList(1, 5);
  EXPECT_EQ(ClientInfo.ServerAddressText, "s1");
  ReadConnectionList(0, 3);
  EXPECT_EQ(ClientInfo.ServerAddressText, "a0");
  ReadConnectionEntry(7);
  EXPECT_EQ(ClientInfo.ServerAddressText, "a0");
}

TEST_F(ClientInfoTest, WithoutFileTheKoreanDefaultsApply) {
  ReadClientInfo("clientinfo.xml");
  EXPECT_TRUE(boxes.TakeTexts().empty());
  EXPECT_EQ(ClientInfo.ServiceType, 0);
  EXPECT_EQ(ClientInfo.ServerPort, "6900");
  EXPECT_FALSE(ClientInfo.ServerAddressText.empty());
  EXPECT_EQ(ClientInfo.ClientVersion, 19);
  EXPECT_TRUE(ClientInfo.ExtendedSlot);
  EXPECT_EQ(ClientInfo.AdminAccountIds.size(), 45u);
  EXPECT_EQ(ClientInfo.YellowAccountIds.size(), 48u);
  EXPECT_EQ(ClientInfo.CodePage, 949);
  EXPECT_EQ(ClientInfo.NameFontHeight, 13);
  EXPECT_EQ(ClientInfo.StartMessage, "Please run " + ClientInfo.LauncherExecutable);
  EXPECT_EQ(ClientInfo.WindowClassName, "Kestrune");
}

TEST_F(ClientInfoTest, LocalServerTypeKeepsTheAccountListsEmpty) {
  ReadWith("<servicetype>korea</servicetype><servertype>local</servertype>"
           "<connection><address>127.0.0.1</address><aid><admin>1</admin></aid></connection>");
  EXPECT_EQ(ClientInfo.ServerAddressText, "127.0.0.1");
  EXPECT_EQ(ClientInfo.ServerPort, "6900");
  EXPECT_EQ(ClientInfo.ClientVersion, 14);
  EXPECT_TRUE(ClientInfo.AdminAccountIds.empty());
  std::string localLauncher = ClientInfo.LauncherExecutable;
  // An account file keeps the file's own values.
  StartupState.AccountFileGiven = true;
  ReadWith("<servicetype>korea</servicetype><servertype>primary</servertype>"
           "<connection><address>10.1.1.1</address><port>7001</port><aid><admin>1</admin></aid></connection>");
  EXPECT_EQ(ClientInfo.ServerAddressText, "10.1.1.1");
  EXPECT_EQ(ClientInfo.ServerPort, "7001");
  EXPECT_EQ(ClientInfo.AdminAccountIds, std::vector<int32_t>{1});
  EXPECT_NE(ClientInfo.LauncherExecutable, localLauncher);
}

TEST_F(ClientInfoTest, EtcInfoReplacesTheLoadingScreens) {
  AddLoadingImages(2);
  WriteData("etcinfo.txt", "//comment#\r\nloadingscreen#3#\r\nweather#Prontera#SNOW#\r\nevent#0#\r\n");
  ReadWith("<servicetype>korea</servicetype><servertype>primary</servertype><loading><image>a.jpg</image></loading>");
  // Images 00 to 02 that exist; the XML list is dropped.
  EXPECT_EQ(ClientInfo.LoadingScreens,
            (std::vector<std::string>{kInterfaceCp949 + "\\loading00.jpg", kInterfaceCp949 + "\\loading01.jpg"}));
  ASSERT_FALSE(GetMapWeatherTable().empty());
  EXPECT_EQ(GetMapWeatherTable().back(), std::make_pair(std::string("prontera"), std::string("snow")));
  EXPECT_EQ(InstanceCFileSystem()->GetPackCount(), 0u);
}

// A count no data could match (2,000,000,000) is bound by the loading screens that exist, loose or
// in an archive, so start-up does not wait on it.
TEST_F(ClientInfoTest, LoadingScreenCountIsBoundByTheFilesThatExist) {
  AddLoadingImages(2);
  WriteData("texture/" + kInterfaceUtf8 + "/LOADING07.JPG", "jpg");
  WriteData("etcinfo.txt", "loadingscreen#2000000000#\r\n");
  ReadWith("<servicetype>korea</servicetype><servertype>primary</servertype>");
  EXPECT_EQ(ClientInfo.LoadingScreens,
            (std::vector<std::string>{kInterfaceCp949 + "\\loading00.jpg", kInterfaceCp949 + "\\loading01.jpg",
                                      kInterfaceCp949 + "\\loading07.jpg"}));
  // In an archive alike; without any loading screen, none is looked for.
  CHPakWriter writer;
  kestest::AddText(writer, "data\\texture\\" + kInterfaceCp949 + "\\loading12.jpg", "jpg");
  ASSERT_TRUE(writer.Write("more.hvf"));
  ASSERT_TRUE(InstanceCFileSystem()->AddPack("more.hvf"));
  ReadWith("<servicetype>korea</servicetype><servertype>primary</servertype>");
  ASSERT_EQ(ClientInfo.LoadingScreens.size(), 4u);
  EXPECT_EQ(ClientInfo.LoadingScreens.back(), kInterfaceCp949 + "\\loading12.jpg");
}

// An archive that is missing says so on standard error; one that is damaged in one box naming it.
TEST_F(ClientInfoTest, AnArchiveThatCannotBeReadIsNamedOnce) {
  WriteData("etcinfo.txt", "event#1#\r\n");
  plat::LogCapture log;
  ReadWith("<servicetype>korea</servicetype><servertype>primary</servertype>");
  std::string notes = kestest::LogText(log);
  EXPECT_NE(notes.find("event.hvf not found"), std::string::npos) << notes;
  EXPECT_TRUE(boxes.TakeTexts().empty());
  ASSERT_TRUE(kestest::WriteTextFile(dir.File("event.hvf"), "Vazura re Vuduz but nothing else"));
  ReadWith("<servicetype>korea</servicetype><servertype>primary</servertype>");
  auto shown = boxes.TakeTexts();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_NE(shown[0].find("event.hvf"), std::string::npos);
  EXPECT_NE(shown[0].find("damaged"), std::string::npos);
}

TEST_F(ClientInfoTest, LoadingScreenDefaultsByServiceType) {
  AddLoadingImages(12);
  WriteData("etcinfo.txt", "event#1#\r\n");
  ReadWith("<servicetype>indonesia</servicetype><servertype>primary</servertype><loading><image>a.jpg</image></loading>");
  EXPECT_EQ(ClientInfo.LoadingScreens.size(), 9u);
  EXPECT_EQ(ClientInfo.LoadingScreens.back(), kInterfaceCp949 + "\\loading08.jpg");
  EXPECT_EQ(InstanceCFileSystem()->GetPackCount(), 1u);  // "event.hvf", in front
  std::filesystem::remove(dir.File("data/etcinfo.txt"));
  ReadWith("<servicetype>indonesia</servicetype><servertype>primary</servertype><loading><image>a.jpg</image></loading>");
  EXPECT_EQ(ClientInfo.LoadingScreens.back(), kInterfaceCp949 + "\\a.jpg");
}

TEST_F(ClientInfoTest, LanguageTable) {
  struct Case {
    int32_t type;
    int32_t language;
    int32_t codePage;
    bool unknown;
  } cases[] = {{0, 0, 949, false},  {2, 2, 932, false},   {3, 3, 936, false},   {4, 4, 950, false},
               {12, 6, 1252, false}, {14, 1, 1251, false}, {19, 11, 1256, false}, {13, 1, 0, false},
               {16, 1, 0, true},    {25, 1, 0, true}};
  for (const Case& c : cases) {
    ClientInfo.ServiceType = c.type;
    SetLanguageByServiceType();
    EXPECT_EQ(ClientInfo.LanguageId, c.language) << c.type;
    EXPECT_EQ(ClientInfo.CodePage, c.codePage) << c.type;
    EXPECT_EQ(CurrentLanguage()->GetCodePage(), c.codePage) << c.type;
    EXPECT_EQ(boxes.TakeTexts().size(), c.unknown ? 1u : 0u) << c.type;
  }
  ClientInfo.ServiceType = 3;
  SetLanguageByServiceType();
  EXPECT_NE(dynamic_cast<CLanguageTC*>(CurrentLanguage()), nullptr);
  ClientInfo.ServiceType = 19;
  SetLanguageByServiceType();
  EXPECT_NE(dynamic_cast<CLanguageARB*>(CurrentLanguage()), nullptr);
  ClientInfo.ServiceType = 10;
  SetLanguageByServiceType();
  EXPECT_TRUE(ClientInfo.UseInputLocaleCodePage);
  ClientInfo.ServiceType = 13;
  SetLanguageByServiceType();
  EXPECT_TRUE(ClientInfo.UseInputLocaleCodePage);
  ClientInfo.ServiceType = 11;
  SetLanguageByServiceType();
  EXPECT_FALSE(ClientInfo.UseInputLocaleCodePage);
}

TEST_F(ClientInfoTest, EulaIsReadOnce) {
  ASSERT_TRUE(kestest::WriteTextFile(dir.File("licence.txt"), "terms"));
  EXPECT_EQ(ReadEulaText(), "terms");
  ASSERT_TRUE(kestest::WriteTextFile(dir.File("licence.txt"), "changed"));
  EXPECT_EQ(ReadEulaText(), "terms");
}

// The demo data that the build packs: one local server on this machine, read without complaint.
TEST_F(ClientInfoTest, DemoDataNamesTheLocalServer) {
  std::filesystem::copy_file(std::string(KES_DEMO_DIR) + "/data.hvf", dir.File("data.hvf"));
  ASSERT_TRUE(InstanceCFileSystem()->AddPack("data.hvf"));
  ReadClientInfo("clientinfo.xml");
  EXPECT_TRUE(boxes.TakeTexts().empty());
  EXPECT_EQ(ClientInfo.ServiceType, 0);
  EXPECT_EQ(ClientInfo.ServerType, 2);
  EXPECT_EQ(ClientInfo.ServerAddressText, "127.0.0.1");
  EXPECT_EQ(ClientInfo.ServerPort, "6900");
}

}  // namespace
