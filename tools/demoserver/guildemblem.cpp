// The demo guild's emblem and its related guild: a 24 x 24 kestrel on a sky-blue field, sent with
// the map as the guild's emblem (version 1), and one allied guild in answer to the information
// page.
#include <cstdint>
#include <string>
#include <vector>

#include "core/pack/hpakwriter.h"
#include "demoserver/world.h"
#include "serverpackets/guildinfopackets.h"

namespace demoserver {

namespace {

constexpr int kEmblemSide = 24;
constexpr uint32_t kDemoEmblemGuildId = 9001;
constexpr const char* kDemoAllyName = "Pond Keepers";
constexpr uint32_t kDemoAllyGuildId = 9002;

// The kestrel, one letter a pixel from the top row: s sky, b rufous back, d dark bars and wing
// tips, g blue-grey head and tail, w pale breast, y yellow beak and feet.
constexpr const char* kKestrelRows[kEmblemSide] = {
    "ssssssssssssssssssssssss", "ssssssssssssssssssssssss", "sssssssssggggsssssssssss", "ssssssssgggggggsssssssss",
    "sssssssggdgggyysssssssss", "sssssssgggggggyyssssssss", "ssssssssgwwwggssssssssss", "sssssssbwwwwbbbsssssssss",
    "ssssssbbwdwwbdbbbsssssss", "sssssbbbwwwwbbbdbbbsssss", "ssssbbdbwwdwbbdbbbdbssss", "sssbbbbbwwwwbbbbdbbbdsss",
    "ssdbbdbbwdwwbdbbbdbddsss", "sddsssbbwwwwbbbssssdddss", "sdsssssbbwwbbssssssssdds", "ssssssssbggbssssssssssss",
    "ssssssssgggggsssssssssss", "sssssssggdgdggssssssssss", "sssssssgggggggssssssssss", "ssssssddgdgdgddsssssssss",
    "sssssssssysyssssssssssss", "ssssssssyysyysssssssssss", "ssssssssssssssssssssssss", "ssssssssssssssssssssssss",
};

uint32_t KestrelColour(char cell) {
  switch (cell) {
    case 'b': return 0xC0602A;
    case 'd': return 0x3A2414;
    case 'g': return 0x6A78A8;
    case 'w': return 0xF2E6CC;
    case 'y': return 0xF0C020;
    default: return 0x87CEEB;
  }
}

void PutLe(std::vector<uint8_t>& out, uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

// A bottom-up 24-bit BMP of the kestrel (rows of 72 bytes need no padding).
std::vector<uint8_t> KestrelBitmap() {
  constexpr uint32_t kHeaderBytes = 54;
  constexpr uint32_t kInfoBytes = 40;
  constexpr uint32_t kPixelBytes = kEmblemSide * kEmblemSide * 3;
  std::vector<uint8_t> bmp = {'B', 'M'};
  PutLe(bmp, kHeaderBytes + kPixelBytes, 4);
  PutLe(bmp, 0, 4);
  PutLe(bmp, kHeaderBytes, 4);
  PutLe(bmp, kInfoBytes, 4);
  PutLe(bmp, kEmblemSide, 4);
  PutLe(bmp, kEmblemSide, 4);
  PutLe(bmp, 1, 2);
  PutLe(bmp, 24, 2);
  PutLe(bmp, 0, 4);
  PutLe(bmp, kPixelBytes, 4);
  for (int i = 0; i < 4; ++i) PutLe(bmp, 0, 4);
  for (int row = kEmblemSide - 1; row >= 0; --row) {
    for (int column = 0; column < kEmblemSide; ++column) {
      const uint32_t rgb = KestrelColour(kKestrelRows[row][column]);
      bmp.push_back(static_cast<uint8_t>(rgb));
      bmp.push_back(static_cast<uint8_t>(rgb >> 8));
      bmp.push_back(static_cast<uint8_t>(rgb >> 16));
    }
  }
  return bmp;
}

}  // namespace

void SendDemoGuildEmblem(Connection& client) {
  const std::vector<uint8_t> bitmap = KestrelBitmap();
  std::vector<uint8_t> packed;
  if (!CompressZlib(bitmap.data(), bitmap.size(), packed)) return;
  client.Send(serverpackets::GuildEmblemPacket(kDemoEmblemGuildId, kDemoGuildEmblemVersion, packed));
}

void SendDemoGuildRelations(Connection& client) {
  client.Send(serverpackets::GuildRelationListPacket({{0, kDemoAllyGuildId, kDemoAllyName}}));
}

}  // namespace demoserver
