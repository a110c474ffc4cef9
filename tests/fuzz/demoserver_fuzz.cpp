// Whatever clients send the demo server, in whatever pieces: its packet reader and handlers stay
// inside what arrived, never crash or hang, and the world goes on. Two clients: a player already on
// the map (so the map server's handlers are reached) and a new connection whose first packet picks
// its server. The first byte says where the input splits between them; the rest arrives in pieces,
// the world's clock going on between them.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "demoserver/world.h"
#include "fuzz_quiet.h"

namespace {

// A 16 x 16 map of open cells but one, and a world with a character, an item and actors that do
// every step, one of which talks (a page, a menu, an answer and a line asked for).
constexpr int32_t kSide = 16;
constexpr const char* kWorld =
    "server\tFuzz\nmap\tfuzz\t4\t4\t6\nspeed\t150\nbeat\t50\n"
    "character\tA\t0\t0\t0\t0\t0\t1\nitem\t4\t501\t0\t2\nequip\t2\t1201\t5\t02\t02\t3\nvalue\t1\t5\n"
    "challenge\t085A\n"
    "actor\t150201\tW\tplayer\t0\t2\t1\t5\t5\t0\t1\nstep\tW\twalk\t9\t5\nstep\tW\tleave\nstep\tW\treturn\n"
    "actor\t120001\tB\tmonster\t1002\t0\t0\t3\t5\t6\t3\nstep\tB\tattack\t3\nsays\tB\tblub\n"
    "actor\t110001\tG\tnpc\t105\t0\t0\t6\t4\t4\t1\ntalk\tG\thi\nask\tG\twhat\nmenu\tG\ta:b:c\n"
    "answer\tG\ta\tpond\nreply\tG\tb\t{text} it is.\n";

std::vector<uint8_t> Map() {
  std::vector<uint8_t> bytes = {'H', 'V', 'A', 'T', 1, 2};
  for (int32_t value : {kSide, kSide}) {
    for (int shift = 0; shift < 32; shift += 8) bytes.push_back(static_cast<uint8_t>(value >> shift));
  }
  std::vector<CAttrCell> cells(kSide * kSide, CAttrCell{{0, 0, 0, 0}, 0});
  cells[7 * kSide + 7].type = 1;
  const auto* raw = reinterpret_cast<const uint8_t*>(cells.data());
  bytes.insert(bytes.end(), raw, raw + cells.size() * sizeof(CAttrCell));
  return bytes;
}

// Feeds the bytes to the connection in pieces whose sizes the bytes themselves give, the clock
// going on and the world stepping between them, until the connection closes.
void Feed(demoserver::DemoWorld& world, demoserver::Connection& client, const uint8_t* data, size_t size,
          uint32_t& now) {
  size_t at = 0;
  while (at < size && !client.Closing()) {
    const size_t piece = std::min<size_t>(size - at, 1 + data[at] % 64);
    world.Receive(client, data + at, piece);
    at += piece;
    now += 37;
    world.SetNow(now);
    world.Tick();
    client.TakeOutbox();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1 || size > (1u << 16)) return 0;
  SilenceMessageBoxes();
  demoserver::WorldData worldData;
  std::string error;
  auto map = std::make_unique<demoserver::DemoMap>();
  if (!demoserver::ParseWorld(kWorld, worldData, error) || !map->LoadFromBytes(Map())) __builtin_trap();
  demoserver::DemoWorld world(std::move(worldData), std::move(map));
  uint32_t now = 1000;
  world.SetNow(now);
  // The player on the map, as the map server takes one the character server started.
  demoserver::Account& account = world.AccountNamed("fuzz");
  demoserver::Connection& player = world.Open("fuzz");
  player.role = demoserver::Role::kMap;
  player.accountId = account.id;
  world.Enter(player, *world.FindCharacter(account.charIds.front()));
  const uint8_t loaded[] = {0x7D, 0x00};
  world.Receive(player, loaded, sizeof loaded);
  demoserver::Connection& stranger = world.Open("fuzz");
  const size_t split = 1 + static_cast<size_t>(data[0]) * (size - 1) / 255;
  Feed(world, player, data + 1, split - 1, now);
  Feed(world, stranger, data + split, size - split, now);
  // A closed connection leaves the world whole.
  world.Remove(player);
  world.Remove(stranger);
  world.Tick();
  return 0;
}
