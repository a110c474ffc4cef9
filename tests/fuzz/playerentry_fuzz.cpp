// The local player under the map server's entry records: any fields of messages 3 to 6 and 121 to
// 124, walks it asks for to any cell (started half a round trip later), move records with any cells
// and steps on a clock that runs by the input, then one recorded draw. Nothing may be read past a
// record, and a cell off the grid finds no path.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>

#include "actors/player.h"
#include "context/clientcontext.h"
#include "core/lebytes.h"
#include "fuzz/fuzz_entry.h"
#include "fuzz/fuzz_pc.h"
#include "platform/clock.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  plat::FakeClock clock{0xFFFFF000u};  // close to the wrap, so that the throttles cross it
  plat::SetClock(&clock);
  {
    FuzzEntryMap map;
    FuzzFrameRenderer();
    if (CClientContext* context = InstanceCClientContext()) context->m_recentAverage = 40;
    auto* player = new CPlayer();
    map.world->m_objectList.push_back(player);
    map.world->m_player = player;
    LEReader in(data, size);
    FuzzEntryStep step;
    while (FuzzReadEntryStep(in, *player, step)) {
      clock.Sleep(static_cast<uint32_t>(step.kind & 0x1F) * 40);
      if (step.kind & 0x20) {
        auto record = std::make_unique<MoveRecord>();
        std::memcpy(record.get(), step.fields + 10, sizeof(MoveRecord));
        player->HandleMessage(nullptr, kActorMsgMove, reinterpret_cast<intptr_t>(record.get()), 0, 0, 0);
      }
      if (step.kind & 0x40) {
        player->HandleMessage(nullptr, kActorMsgPlayerWalkRequested, step.fields[20], step.fields[21], 0, 0);
      }
      if (step.kind & 0x80) player->Update();
    }
    for (int layer = 0; layer < kPcLayerCount; ++layer) {
      if (!player->GetLayerAct(layer)) player->UseLayer(layer, &FuzzPcSprite(), &FuzzPcAction());
    }
    player->Render(CMatrix());
    FuzzDrawPc(*player, nullptr);
    if (CClientContext* context = InstanceCClientContext()) context->m_recentAverage = 0;
  }
  plat::SetClock(nullptr);
  return 0;
}
