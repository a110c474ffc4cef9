// The start-up check that main runs before anything else: in the program as linked, every packet
// handler table is sound (each id the packet list marks has its one handler), so the client starts.
#include "app/wiring.h"

#include <gtest/gtest.h>

#include "modes/login/loginmode.h"
#include "network/packethandlers.h"

namespace {

TEST(StartupCheck, ThePacketHandlerTablesAreSound) {
  EXPECT_TRUE(CheckPacketHandlerTables());
  // The login mode's replies are linked in, though nothing refers to their files.
  EXPECT_NE(PacketHandlerTable<CLoginMode>::Find(kPacketAcceptLogin), nullptr);
}

}  // namespace
