// The companion script host with any script text and any arguments: the host's functions are
// called with the input's numbers (ids picked among the companions, a monster and the player, or
// taken as they are), then the input's own text runs as part of the script. Nothing may read
// outside a record or a packet, and every script ends within its step's budget.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

#include "actors/actorhooks.h"
#include "actors/mercenaryai.h"
#include "actors/npc.h"
#include "context/clientcontext.h"
#include "core/lebytes.h"
#include "fuzz/fuzz_quiet.h"
#include "fuzz/fuzz_scratch.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "world/world.h"

namespace {

constexpr int32_t kFuzzPlayer = 2000001;
constexpr int32_t kFuzzHomun = 110001;
constexpr int32_t kFuzzMerc = 110002;
constexpr int32_t kFuzzMonster = 110003;
constexpr int kFuzzArgs = 16;
constexpr int kFuzzSteps = 3;

// Calls every function once with the numbers of ARGS, each in its own protected call, then the
// input's function USER when its text made one.
constexpr const char* kFuzzPrelude = R"(
local function id(v) local ids = {110001, 110002, 110003, 2000001} return ids[v % 5 + 1] or v end
function AI(me)
  local a = ARGS
  pcall(GetMsg, id(a[1])) pcall(GetResMsg, id(a[2]))
  pcall(GetV, a[3] % 16, id(a[4]), a[5], a[6])
  pcall(Move, id(a[7]), a[8], a[9]) pcall(Attack, id(a[10]), id(a[11])) pcall(MoveToOwner, id(a[12]))
  pcall(SkillObject, id(a[1]), a[13], a[14], id(a[15])) pcall(SkillGround, id(a[2]), a[13], a[14], a[8], a[9])
  pcall(IsMonster, id(a[16])) pcall(TraceAI, tostring(a[3])) pcall(TraceValue, "v") pcall(GetActors)
  pcall(GetTick) pcall(Trace, "t")
  if USER then USER(me) end
end
)";

CNpc* MercenaryaiAddFuzzActor(CWorld& world, int32_t id, int32_t job, int32_t x, int32_t y) {
  auto* actor = new CNpc();
  actor->m_gid = id;
  actor->SetJob(job);
  actor->m_cellX = x;
  actor->m_cellY = y;
  world.m_objectList.push_back(actor);
  world.m_actorList.push_back(actor);
  return actor;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  SilenceMessageBoxes();
  static plat::FakeClock clock{1000};
  plat::SetClock(&clock);
  // The script's "./AI" folder and its trace file, of this process only.
  const InFuzzScratchFolder scratch;
  LEReader in(data, size);
  uint8_t kind = 0, flags = 0;
  int32_t args[kFuzzArgs] = {};
  in.U8(kind);
  in.U8(flags);
  for (int32_t& arg : args) in.I32(arg);
  const size_t used = size - in.Remaining();
  const std::string text(reinterpret_cast<const char*>(data) + used, size - used);

  CClientContext* context = InstanceCClientContext();
  if (!context) return 0;
  context->m_accountId = kFuzzPlayer;
  context->m_homunId = kFuzzHomun;
  context->m_mercId = kFuzzMerc;
  auto world = std::make_unique<CWorld>();
  ActorHooks.world = [&world] { return world.get(); };
  CNpc* homunculus = MercenaryaiAddFuzzActor(*world, kFuzzHomun, 6001, args[0] % 2000, args[1] % 2000);
  CNpc* mercenary = MercenaryaiAddFuzzActor(*world, kFuzzMerc, 6017, args[2] % 2000, args[3] % 2000);
  CNpc* monster = MercenaryaiAddFuzzActor(*world, kFuzzMonster, 1002, args[4] % 2000, args[5] % 2000);
  monster->m_option = static_cast<uint32_t>(args[6]);
  homunculus->SetRecordA({args[7] % 10, args[8], args[9], args[10], args[11], args[12]}, 0);
  mercenary->SetRecordA({args[13] % 10, args[8], args[9], args[10], args[11], args[14]}, 1);
  if (flags & 1) world->m_idList.push_back(kFuzzMonster);
  for (int i = 0; i < 4; ++i) world->m_mapRuleFlags[i] = (flags >> (i + 1)) & 1;
  CompanionAIState.traceOn = (flags & 0x20) != 0;
  CompanionAIState.pendingHomunMotion = (flags & 0x40) ? 29 : 0;
  MercenaryAIHooks.sendPacket = [](std::span<const uint8_t> packet) {
    if (packet.size() < 6 || packet.size() > 11) __builtin_trap();
  };
  MercenaryAIHooks.chatLine = [](const std::string&, uint32_t, int) {};
  MercenaryAIHooks.canWalkTo = [flags](int32_t, int32_t) { return (flags & 0x80) != 0; };
  MercenaryAIHooks.skillAttackRange = [&args](int32_t, int32_t) { return args[15] % 40; };
  MercenaryAIHooks.mapCellWidth = [] { return 1024; };
  MercenaryAIHooks.mapCellHeight = [] { return 1024; };

  std::string script = "ARGS = {";
  for (int32_t arg : args) script += std::to_string(arg) + ",";
  script += "}\n";
  script += kFuzzPrelude;
  script += "\n" + text;
  plat::CreateDirectories("AI");
  plat::WriteFileAtomically("AI/AI.lua", script.data(), script.size());
  {
    CMercenaryAI host(kind & 1);
    host.LoadScript("./AI/AI.lua");
    for (int step = 0; step < kFuzzSteps; ++step) {
      clock.Sleep(CMercenaryAI::kStepMs);
      host.Process((kind & 1) ? kFuzzMerc : kFuzzHomun);
    }
  }
  world.reset();
  plat::DeleteFile("TraceAI.txt");
  MercenaryAIHooks.Reset();
  CompanionAIState.Reset();
  ActorHooks.Reset();
  return 0;
}
