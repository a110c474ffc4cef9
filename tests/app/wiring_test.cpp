// The start-up check that main runs before anything else: in the program as linked, every packet
// handler table is sound (each id the packet list marks has its one handler) and so are the frame
// scripts, so the client starts.
#include "app/wiring.h"

#include <gtest/gtest.h>

#include <memory>

#include "effects/classes/effect.h"
#include "effects/classes/effectkinds.h"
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
  // On a registry of these two alone: every inline id of the program may have its script.
  RegisteredFrameScripts() = FrameScriptRegistry();
  RegisteredFrameScripts().Register(1449, RingScript, "a.cpp", 1);
  RegisteredFrameScripts().Register(1449, OtherScript, "b.cpp", 2);
  plat::LogCapture log;
  EXPECT_FALSE(CheckRegistrations());
  EXPECT_TRUE(log.Contains("effect id 1449 has two frame scripts: a.cpp:1 and b.cpp:2"));
  RegisteredFrameScripts() = kept;
  EXPECT_TRUE(CheckRegistrations());
}

class WiringProbeEffect final : public CEffect {
 public:
  WiringProbeEffect() : CEffect(0) {}
};

// A class that is built but listed nowhere, and a listed class taken out of the build.
TEST(StartupCheck, AKindTableFaultStopsTheStartNamingTheClass) {
  const AllocatorMaker smoke = FindEffectClass("CSmokeEffect");
  ASSERT_NE(smoke, nullptr);
  struct Fault {
    const char* className;
    const char* message;
  };
  const Fault faults[] = {{"CWiringProbeEffect", "effect class CWiringProbeEffect is registered but has no kinds"},
                          {"CSmokeEffect", "effect class CSmokeEffect has kinds but is not registered"}};
  ASSERT_TRUE(RegisterEffectClass("CWiringProbeEffect", []() -> std::unique_ptr<CAllocator> {
    return std::make_unique<CEffectAllocator<WiringProbeEffect>>();
  }));
  ASSERT_TRUE(UnregisterEffectClass("CSmokeEffect"));
  plat::LogCapture log;
  EXPECT_FALSE(CheckRegistrations());
  for (const Fault& fault : faults) EXPECT_TRUE(log.Contains(fault.message)) << fault.className;
  EXPECT_TRUE(UnregisterEffectClass("CWiringProbeEffect"));
  EXPECT_TRUE(RegisterEffectClass("CSmokeEffect", smoke));
  EXPECT_TRUE(CheckRegistrations());
}

}  // namespace
