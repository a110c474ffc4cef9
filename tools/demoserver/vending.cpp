// The client looks into a vendor's shop (0x0130 with the vendor's id): one of the demo's actors with
// a shop answers with its stock (0x0800); any other id gets nothing.
#include "demoserver/handlers.h"
#include "demoserver/world.h"

namespace demoserver {

namespace {

// The demo's shops are one per vendor: the vendor's id names its shop too.
void HandleLookIntoShop(DemoWorld& world, Connection& client, const PacketView& packet) {
  if (!world.PlayerOf(client)) return;
  const uint32_t id = packet.U32(2);
  const LiveActor* actor = world.FindActor(id);
  if (!actor || actor->data->wares.empty()) return;
  client.Send(serverpackets::VendorStockPacket(id, id, actor->data->wares));
  world.LogLine("shop of " + std::to_string(id) + " looked into");
}

}  // namespace

REGISTER_DEMO_HANDLER(Role::kMap, kPacketLookIntoShopRequest, HandleLookIntoShop);

}  // namespace demoserver
