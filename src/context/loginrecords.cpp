#include "context/loginrecords.h"

#include <cstdio>
#include <cstring>

#include "core/lebytes.h"
#include "data/msgformat.h"
#include "data/msgstringtable.h"

void CopyWireText(char* out, const uint8_t* field, size_t size) {
  const size_t n = strnlen(reinterpret_cast<const char*>(field), size);
  std::memcpy(out, field, n);
  std::memset(out + n, 0, size + 1 - n);
}

void CopyTextField(char* field, size_t size, const char* text) {
  std::memset(field, 0, size);
  if (!text || size == 0) return;
  std::memcpy(field, text, strnlen(text, size - 1));
}

namespace {

int16_t I16(const uint8_t* p) { return static_cast<int16_t>(LoadLE16(p)); }
uint64_t U64(const uint8_t* p) { return LoadLE32(p) | (static_cast<uint64_t>(LoadLE32(p + 4)) << 32); }
uint32_t BE32(const uint8_t* p) {
  return (static_cast<uint32_t>(p[0]) << 24) | (static_cast<uint32_t>(p[1]) << 16) |
         (static_cast<uint32_t>(p[2]) << 8) | p[3];
}

void PutFixedText(LEWriter& w, const char* text, size_t size) {
  char field[129] = {};
  std::memcpy(field, text, strnlen(text, size));
  w.Bytes(field, size);
}

}  // namespace

bool CharacterRecord::Read(std::span<const uint8_t> bytes, CharacterRecord& out) {
  if (bytes.size() < loginrec::kCharacterRecordSize) return false;
  const uint8_t* p = bytes.data();
  CharacterRecord r;
  r.charId = LoadLE32(p);
  r.exp = U64(p + 4);
  r.money = LoadLE32(p + 12);
  r.exp2 = U64(p + 16);
  r.status55 = LoadLE32(p + 24);
  for (int i = 0; i < 3; ++i) r.stateWords[i] = LoadLE32(p + 28 + 4 * i);
  r.status3 = LoadLE32(p + 40);
  r.status4 = LoadLE32(p + 44);
  r.status9 = I16(p + 48);
  r.hp = LoadLE32(p + 50);
  r.maxHp = LoadLE32(p + 54);
  r.sp = I16(p + 58);
  r.maxSp = I16(p + 60);
  r.status0 = I16(p + 62);
  r.job = I16(p + 64);
  r.head = I16(p + 66);
  r.look68 = I16(p + 68);
  r.unused70 = I16(p + 70);
  r.status11 = I16(p + 72);
  r.status12 = I16(p + 74);
  r.headgear1 = I16(p + 76);
  r.look78 = I16(p + 78);
  r.headgear2 = I16(p + 80);
  r.headgear3 = I16(p + 82);
  r.headPalette = I16(p + 84);
  r.bodyPalette = I16(p + 86);
  CopyWireText(r.name, p + 88, 24);
  std::memcpy(r.stats, p + 112, 6);
  r.slot = p[118];
  r.byte119 = p[119];
  r.unused120 = LoadLE16(p + 120);
  CopyWireText(r.mapName, p + 122, 16);
  r.deleteTime = static_cast<int32_t>(LoadLE32(p + 138));
  r.look142 = LoadLE32(p + 142);
  r.moveAllowance = static_cast<int32_t>(LoadLE32(p + 146));
  r.renameAllowance = static_cast<int32_t>(LoadLE32(p + 150));
  r.sex = p[154];
  out = r;
  return true;
}

void CharacterRecord::Write(std::vector<uint8_t>& out) const {
  LEWriter w(out);
  w.U32(charId);
  w.U32(static_cast<uint32_t>(exp));
  w.U32(static_cast<uint32_t>(exp >> 32));
  w.U32(money);
  w.U32(static_cast<uint32_t>(exp2));
  w.U32(static_cast<uint32_t>(exp2 >> 32));
  w.U32(status55);
  for (uint32_t word : stateWords) w.U32(word);
  w.U32(status3);
  w.U32(status4);
  w.U16(static_cast<uint16_t>(status9));
  w.U32(hp);
  w.U32(maxHp);
  for (int16_t v : {sp, maxSp, status0, job, head, look68, unused70, status11, status12, headgear1, look78, headgear2,
                    headgear3, headPalette, bodyPalette}) {
    w.U16(static_cast<uint16_t>(v));
  }
  PutFixedText(w, name, 24);
  w.Bytes(stats, 6);
  w.U8(slot);
  w.U8(byte119);
  w.U16(unused120);
  PutFixedText(w, mapName, 16);
  w.I32(deleteTime);
  w.U32(look142);
  w.I32(moveAllowance);
  w.I32(renameAllowance);
  w.U8(sex);
}

void CharacterRecord::MapNameToRsw() {
  const size_t n = strnlen(mapName, sizeof(mapName) - 1);
  if (n <= 4) return;
  std::memcpy(mapName + n - 3, "rsw", 3);
}

bool ServerEntry::Read(std::span<const uint8_t> bytes, ServerEntry& out) {
  if (bytes.size() < loginrec::kServerEntrySize) return false;
  const uint8_t* p = bytes.data();
  ServerEntry e;
  std::memcpy(e.ip, p, 4);
  e.port = LoadLE16(p + 4);
  CopyWireText(e.name, p + 6, 20);
  e.load = LoadLE16(p + 26);
  e.kind = LoadLE16(p + 28);
  e.isNew = LoadLE16(p + 30);
  CopyWireText(e.host, p + 32, 128);
  out = e;
  return true;
}

void ServerEntry::Write(std::vector<uint8_t>& out) const {
  LEWriter w(out);
  w.Bytes(ip, 4);
  w.U16(port);
  PutFixedText(w, name, 20);
  w.U16(load);
  w.U16(kind);
  w.U16(isNew);
  PutFixedText(w, host, 128);
}

std::string ServerEntry::DottedAddress() const {
  char text[16];
  std::snprintf(text, sizeof(text), "%d.%d.%d.%d", ip[0], ip[1], ip[2], ip[3]);
  return text;
}

bool BillingBlock::Read(std::span<const uint8_t> bytes, BillingBlock& out) {
  if (bytes.size() < kWireSize) return false;
  out.first = bytes[0];
  out.code = BE32(bytes.data() + 4);
  out.time1 = BE32(bytes.data() + 8);
  out.time2 = BE32(bytes.data() + 12);
  return true;
}

std::string FormatBillingText(const BillingBlock& block) {
  const int64_t t1 = block.time1, t2 = block.time2;
  auto hms = [](int id, int64_t seconds) {
    return FormatMessageText(GetMsgString(id), {seconds / 3600, (seconds / 60) % 60, seconds % 60});
  };
  switch (block.code) {
    case 100: return FormatMessageText(GetMsgString(533), {t1 / 60});
    case 200: return hms(534, t1);
    case 300: return GetMsgString(535);
    case 400: return hms(536, t2 - t1);
    case 500: return t1 != 0 ? hms(537, t1) : FormatMessageText(GetMsgString(538), {t2});
    case 600: return GetMsgString(539);
    case 700: return GetMsgString(540);
    case 800: return GetMsgString(541);
    default: return GetMsgString(100);
  }
}
