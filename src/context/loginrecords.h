#pragma once
// The records of the login road as the servers send them: the character record of the character
// lists, the character-server entry of the account acceptance, the map-zone entry, and the server
// groups of the client configuration. Each wire record is read field by field through the
// bounds-checked reader and written back in the same layout.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace loginrec {
// Most records the lists keep.
constexpr int kMaxCharacters = 68;
constexpr int kMaxServers = 100;
constexpr size_t kCharacterRecordSize = 155;
constexpr size_t kServerEntrySize = 160;
constexpr size_t kMapStateWireSize = 20;
// The sex value of a record that stands for the account's own.
constexpr uint8_t kAccountSex = 99;
}  // namespace loginrec

// Copies a fixed wire text field of `size` bytes into out (size + 1 bytes): the bytes up to the
// first NUL or the field's end, then a NUL, the rest of out cleared.
void CopyWireText(char* out, const uint8_t* field, size_t size);
// Copies text into a field of `size` bytes, cut to size - 1 characters and NUL-padded.
void CopyTextField(char* field, size_t size, const char* text);

// One character of a character list: 155 bytes, little-endian, packed.
struct CharacterRecord {
  uint32_t charId = 0;
  uint64_t exp = 0;
  uint32_t money = 0;
  uint64_t exp2 = 0;
  uint32_t status55 = 0;
  uint32_t stateWords[3] = {};
  uint32_t status3 = 0;
  uint32_t status4 = 0;
  int16_t status9 = 0;
  uint32_t hp = 0;     // status 5
  uint32_t maxHp = 0;  // status 6
  int16_t sp = 0;      // status 7
  int16_t maxSp = 0;   // status 8
  int16_t status0 = 0;
  int16_t job = 0;
  int16_t head = 0;
  int16_t look68 = 0;  // the second look value the preview draws
  int16_t unused70 = 0;
  int16_t status11 = 0;
  int16_t status12 = 0;
  int16_t headgear1 = 0;
  int16_t look78 = 0;
  int16_t headgear2 = 0;
  int16_t headgear3 = 0;
  int16_t headPalette = 0;
  int16_t bodyPalette = 0;
  char name[25] = {};     // 24 on the wire, always terminated here
  uint8_t stats[6] = {};  // status 13 to 18
  uint8_t slot = 0;
  uint8_t byte119 = 0;
  uint16_t unused120 = 0;
  char mapName[17] = {};   // 16 on the wire
  int32_t deleteTime = 0;  // 0 none; seconds since 1970 once the list is complete
  uint32_t look142 = 0;
  int32_t moveAllowance = 0;
  int32_t renameAllowance = 0;
  uint8_t sex = 0;

  // Reads a record from exactly kCharacterRecordSize bytes (false, record untouched, when fewer).
  static bool Read(std::span<const uint8_t> bytes, CharacterRecord& out);
  // Appends the 155 bytes.
  void Write(std::vector<uint8_t>& out) const;
  // The map name's extension becomes "rsw" (the last three characters replaced), as the client
  // context turns map names into scene names; a name of four characters or fewer stays.
  void MapNameToRsw();
};

// One character server of the account acceptance (or one replay list entry): 160 bytes.
struct ServerEntry {
  uint8_t ip[4] = {};  // network order: ip[0] is the first number of the dotted text
  uint16_t port = 0;
  char name[21] = {};   // 20 on the wire
  uint16_t load = 0;    // 0 comfortable, 1 normal, 2 crowded, 3 full
  uint16_t kind = 0;    // 2 adults only, 3 paid server (cannot be chosen), 4 free server
  uint16_t isNew = 0;   // 1: a new server
  char host[129] = {};  // 128 on the wire; "name:port" or empty

  static bool Read(std::span<const uint8_t> bytes, ServerEntry& out);
  void Write(std::vector<uint8_t>& out) const;
  // "%d.%d.%d.%d"
  std::string DottedAddress() const;
};

// One map zone that reply 0x840 offers: its index in the reply and the map name.
struct MapStateEntry {
  int32_t index = 0;
  char mapName[17] = {};
};

// One connection entry of the client configuration, as the group chooser lists it.
struct ServerGroupEntry {
  std::string display;
  std::string desc;
  std::string balloon;
  std::string extra1;  // left empty by the configuration reader
  std::string extra2;
  int32_t value1 = 0;
  int32_t value2 = 0;
};

// The billing block of the character-list header: one byte, then three big-endian 32-bit numbers
// (a billing code and two times in seconds), laid out on 4-byte boundaries in 16 bytes.
struct BillingBlock {
  static constexpr size_t kWireSize = 16;
  uint8_t first = 0;
  uint32_t code = 0;
  uint32_t time1 = 0;
  uint32_t time2 = 0;

  // Reads the 16 bytes, turning the three numbers into host order.
  static bool Read(std::span<const uint8_t> bytes, BillingBlock& out);
};

// A restricted character of reply 0x20D: 24 bytes {character id, text[20]}.
struct RestrictedCharacter {
  static constexpr size_t kWireSize = 24;
  uint32_t charId = 0;
  char text[21] = {};
};

// The billing text (login message 10020) of a billing block.
std::string FormatBillingText(const BillingBlock& block);
