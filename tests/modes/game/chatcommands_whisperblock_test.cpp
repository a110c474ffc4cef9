// The whisper-block chat commands as a server sees them: the list request, refusing and accepting
// every whisper, and one name's block, whose name must fit its 24 bytes.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "context/clientcontext.h"
#include "data/whisperblockmgr.h"
#include "modes/game/gamemode.h"
#include "modes/game/whisperblockstate.h"
#include "network/connection.h"
#include "support/context_fixture.h"
#include "support/platform_fixture.h"
#include "support/request_checks.h"
#include "support/scripted_server.h"

namespace {

using Bytes = std::vector<uint8_t>;

Bytes BlockName(const std::string& name, uint8_t mode) {
  Bytes b = {0xCF, 0x00};
  for (size_t i = 0; i < 24; ++i) b.push_back(i < name.size() ? static_cast<uint8_t>(name[i]) : 0);
  b.push_back(mode);
  return b;
}

class WhisperBlockCommands : public kestest::PlatformTest {
 protected:
  void SetUp() override {
    PlatformTest::SetUp();
    if (!InstanceCWhisperBlockMgr()) ownsBlocks = CWhisperBlockMgr::CreateInstance();
    InstanceCWhisperBlockMgr()->Reset();
  }
  void TearDown() override {
    InstanceCKesConnection()->Disconnect();
    InstanceCWhisperBlockMgr()->Reset();
    if (ownsBlocks) CWhisperBlockMgr::DestroyInstance();
    PlatformTest::TearDown();
  }
  void Run(uint32_t id, const std::string& name = "") {
    ChatCommandArgs args;
    args.arg1 = name;
    mode.HandleChatInput(id, &args);
  }
  // The server must see exactly these packets, then the list request as a marker, and nothing more.
  void ExpectSent(const std::vector<Bytes>& packets, const std::function<void()>& steps) {
    kestest::ExpectSentBeforeMarker(packets, {0xD3, 0x00}, steps, [&] { Run(15); });
  }

  kestest::ScopedClientContext context;
  CGameMode mode;
  bool ownsBlocks = false;
};

TEST_F(WhisperBlockCommands, EachCommandSendsItsPacket) {
  const std::string name24(24, 'n');
  ExpectSent({{0xD3, 0x00}, {0xD0, 0x00, 0x00}, {0xD0, 0x00, 0x01}, BlockName("Bob Two", 0), BlockName(name24, 1)},
             [&] {
               Run(15);
               Run(16);
               Run(17);
               Run(18, "Bob Two");
               Run(19, name24);
             });
  EXPECT_EQ(GameModeWhisperBlock(mode).m_isWhisperBlockPending, 1);
  EXPECT_EQ(GameModeWhisperBlock(mode).m_whisperBlockName, name24);
}

// Typed, the name is the whole rest of the line, blanks and all.
TEST_F(WhisperBlockCommands, ATypedBlockNamesTheRestOfTheLine) {
  context->BuildChatCommandTable();
  ExpectSent({BlockName("a b", 0)}, [&] {
    int32_t id = 0;
    ChatCommandArgs args;
    context->ParseChatCommand("/ex a b", id, args);
    mode.HandleChatInput(static_cast<uint32_t>(id), &args);
  });
}

TEST_F(WhisperBlockCommands, ANameTooLongForItsFieldIsRememberedButNotSent) {
  const std::string name25(25, 'n');
  ExpectSent({}, [&] { Run(18, name25); });
  EXPECT_EQ(GameModeWhisperBlock(mode).m_whisperBlockName, name25);
  EXPECT_EQ(GameModeWhisperBlock(mode).m_isWhisperBlockPending, 1);
}

TEST_F(WhisperBlockCommands, AcceptingEveryoneEmptiesBothBlockLists) {
  InstanceCWhisperBlockMgr()->Add("Bob");
  context->AddAuxId(77);
  Run(16);
  EXPECT_TRUE(InstanceCWhisperBlockMgr()->IsBlocked("Bob"));
  Run(17);
  EXPECT_FALSE(InstanceCWhisperBlockMgr()->IsBlocked("Bob"));
  EXPECT_EQ(context->GetAuxIdCount(), 0u);
}

}  // namespace
