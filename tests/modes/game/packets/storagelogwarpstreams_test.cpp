// The fuzz seeds of the guild storage log and the warp list played through the game packet
// handlers onto the real windows: the log's two parts open window 253, which pages through the
// put-in records; the warp list opens window 308 with one row per named destination; lists whose
// last record is cut keep only what arrived whole.
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "context/guildstoragelog.h"
#include "core/lebytes.h"
#include "core/shell/messagenumbers.h"
#include "data/msgstringtable.h"
#include "modes/game/gamemode.h"
#include "modes/game/packets/dispatcher.h"
#include "network/connection.h"
#include "support/context_fixture.h"
#include "support/ui_harness.h"
#include "ui/controls/listbox.h"
#include "ui/uiwindowmgr.h"
#include "ui/windowids.h"
#include "windows/content/warplistwnd.h"
#include "windows/social/guildstoragelog.h"

namespace {

std::vector<uint8_t> ReadStorageWarpSeed(const std::string& name) {
  std::ifstream in(std::string(KES_SOURCE_DIR) + "/tests/fuzz/seeds/gamepackets/" + name, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class StorageLogWarpStreams : public kestest::UiHarness {
 protected:
  void TearDown() override {
    InstanceCKesConnection()->ResetQueues();
    GuildStorageLog.Reset();
    kestest::UiHarness::TearDown();
  }
  // Every packet of the seed (after its flags byte) through the game mode's handlers; returns
  // their ids.
  std::vector<uint16_t> Play(const std::string& name) {
    const std::vector<uint8_t> bytes = ReadStorageWarpSeed(name);
    EXPECT_GT(bytes.size(), 1u) << name;
    if (bytes.size() <= 1) return {};
    CKesConnection* connection = InstanceCKesConnection();
    connection->PrependReceived(static_cast<int>(bytes.size() - 1), bytes.data() + 1);
    std::vector<uint16_t> ids;
    uint8_t buffer[net::kPacketBufferSize];
    uint16_t length = 0;
    while (connection->ReadPacket(buffer, &length)) {
      ids.push_back(LoadLE16(buffer));
      DispatchGamePacket(mode, buffer, length);
    }
    EXPECT_EQ(connection->ReceivedSize(), 0) << name << ": every packet of the stream was taken";
    return ids;
  }

  kestest::ScopedClientContext context;
  CGameMode mode;
};

TEST_F(StorageLogWarpStreams, TheLogOpensItsWindowWhichPagesThroughThePutInRecords) {
  EXPECT_EQ(Play("guild_storage_log_paging"), (std::vector<uint16_t>{0x09DA, 0x09DA}));
  ASSERT_EQ(GuildStorageLog.putIn.size(), 25u);
  ASSERT_EQ(GuildStorageLog.takenOut.size(), 3u);
  auto* log = dynamic_cast<UIGuild_Storage_Log*>(Manager().FindWindowById(kWindowIdGuildStorageLog));
  ASSERT_NE(log, nullptr) << "the last part opens the window";
  log->HandleMessage(nullptr, kWndMsgTabChosen, UIGuild_Storage_Log::kTabPutIn, 0, 0, 0);
  for (const char* page : {"01 / 03", "02 / 03", "03 / 03"}) {
    log->FillPage();
    EXPECT_EQ(log->PageText(), page);
    log->HandleMessage(nullptr, kWndMsgCommand, UIGuild_Storage_Log::kCmdNextPage, 0, 0, 0);
  }
  EXPECT_EQ(log->GetShownDirections().size(), 5u) << "the last page holds the five records left";
  log->HandleMessage(nullptr, kWndMsgTabChosen, UIGuild_Storage_Log::kTabTakenOut, 0, 0, 0);
  log->FillPage();
  EXPECT_EQ(log->PageText(), "01 / 01");
}

TEST_F(StorageLogWarpStreams, TheWarpListShowsOneRowPerNamedDestination) {
  LoadMsgStringTable();
  EXPECT_EQ(Play("warp_list_window"), (std::vector<uint16_t>{0x0ABF}));
  auto* warps = dynamic_cast<UIShowWarpWnd*>(Manager().FindWindowById(kWindowIdShowWarp));
  ASSERT_NE(warps, nullptr);
  ASSERT_NE(warps->GetList(), nullptr);
  // The empty name makes no row; the name of 16 bytes keeps 15.
  const std::vector<std::string>& rows = warps->GetList()->GetRows();
  ASSERT_EQ(rows.size(), 4u);
  EXPECT_EQ(rows[1], GetMsgString(212));
  EXPECT_EQ(rows[2], GetMsgString(218));
}

TEST_F(StorageLogWarpStreams, ListsWhoseLastRecordIsCutKeepWhatArrivedWhole) {
  EXPECT_EQ(Play("storage_log_warp_hostile_lengths"), (std::vector<uint16_t>{0x09DA, 0x0ABF}));
  EXPECT_EQ(GuildStorageLog.all.size(), 1u);
  auto* warps = dynamic_cast<UIShowWarpWnd*>(Manager().FindWindowById(kWindowIdShowWarp));
  ASSERT_NE(warps, nullptr);
  ASSERT_NE(warps->GetList(), nullptr);
  EXPECT_EQ(warps->GetList()->GetRows().size(), 1u);
}

}  // namespace
