// The start-up check that main runs before anything else: in the program as linked, every packet
// handler table is sound (each id the packet list marks has its one handler) and so are the frame
// scripts, so the client starts.
#include "app/wiring.h"

#include <gtest/gtest.h>

#include "effects/scripted/framescripts.h"
#include "modes/login/loginmode.h"
#include "network/packethandlers.h"
#include "platform/log.h"

namespace {

TEST(StartupCheck, TheRegistrationsAreSound) {
  EXPECT_TRUE(CheckRegistrations());
  // The login mode's replies are linked in, though nothing refers to their files.
  EXPECT_NE(PacketHandlerTable<CLoginMode>::Find(kPacketAcceptLogin), nullptr);
}

bool RingScript(CKesEffect&) { return true; }
bool OtherScript(CKesEffect&) { return false; }

TEST(StartupCheck, AFrameScriptFaultStopsTheStart) {
  const FrameScriptRegistry kept = RegisteredFrameScripts();
  RegisteredFrameScripts().Register(1599, RingScript, "a.cpp", 1);
  RegisteredFrameScripts().Register(1599, OtherScript, "b.cpp", 2);
  plat::LogCapture log;
  EXPECT_FALSE(CheckRegistrations());
  EXPECT_TRUE(log.Contains("effect id 1599 has two frame scripts: a.cpp:1 and b.cpp:2"));
  RegisteredFrameScripts() = kept;
  EXPECT_TRUE(CheckRegistrations());
}

}  // namespace
