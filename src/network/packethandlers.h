#pragma once
// The packet dispatcher: per mode, a flat table from packet id to handler, filled before main by
// REGISTER_PACKET_HANDLER lines in the features' own files, and one length check in front of every
// handler. The engine knows nothing of the modes: a handler's first argument is the mode type
// (CLoginMode&, CGameMode&), so each mode type has its own table.
//
//   // in the feature's .cpp file, at namespace scope:
//   void OnSlotCounts(CLoginMode& mode, const PacketView& packet) { ... packet.U8(4) ... }
//   REGISTER_PACKET_HANDLER(kPacketSlotCounts, OnSlotCounts);
//   REGISTER_PACKET_HANDLER(kPacketCharacterList, OnCharacterList, 27);  // minimum length 27
//
// A packet shorter than its handler's minimum (by default the packet list's length or minimum) is
// dropped before any handler runs, so a handler reads its fixed fields without checks of its own.
// A second registration of an id keeps the first and becomes a fault of the start-up check, which
// names both places (CheckPacketHandlers).
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "core/lebytes.h"
#include "network/packetids.h"
#include "network/packetview.h"

template <class Mode>
using PacketHandler = void (*)(Mode&, const PacketView&);

// What Dispatch did with a packet.
enum class PacketDispatch : uint8_t {
  kHandled,         // the id's handler ran
  kShort,           // below the handler's minimum: dropped, nothing ran
  kLengthMismatch,  // a variable packet whose length field differs from what arrived: dropped
  kNoHandler,       // no handler for the id (or no id): the caller's default
};

// Whether Dispatch holds a variable packet's length field (offset 2) to the arrived length. The
// connection's framing cuts packets by that field, so only records from elsewhere (replays) need it.
enum class LengthField : uint8_t { kTrustFraming, kMustMatch };

namespace packetlist {

// The list's row of an id, or null for an id the list does not know.
const PacketIdRow* FindRow(uint16_t id);
// "0x0AC9 kPacketAcceptLogin", or "0x1234" for an id the list does not know.
std::string Describe(uint16_t id);
// The list's length (fixed) or minimum (variable); -1 for an id the list does not know.
int ListedMinimum(uint16_t id, bool* variable);
// The part of a __FILE__ path from its source folder on ("src/modes/login/loginreplies.cpp").
const char* SourcePath(const char* file);

}  // namespace packetlist

// A registration that the start-up check reports: a second handler for an id, an id outside the
// list, or a minimum below the id itself.
struct PacketRegistrationFault {
  uint16_t id = 0;
  const char* file = nullptr;
  int line = 0;
  const char* firstFile = nullptr;  // the registration that keeps the id (a second handler only)
  int firstLine = 0;
  enum Kind : uint8_t { kTwice, kUnlisted, kBadMinimum } kind = kTwice;
};

// Lines for the faults, the ids marked `handledBy` in the list without a handler and the handlers
// of ids that the list does not mark (shared by every table's check).
std::vector<std::string> DescribePacketTableFaults(const PacketRegistrationFault* faults, size_t faultCount,
                                                   size_t lostFaults, uint8_t handledBy, bool (*hasHandler)(uint16_t),
                                                   const char* tableName);

template <class Mode>
class PacketHandlerTable {
 public:
  // REGISTER_PACKET_HANDLER's call, before main. minimum < 0 takes the list's length or minimum.
  static bool Register(uint16_t id, PacketHandler<Mode> handler, int minimum, const char* file, int line) {
    bool variable = false;
    const int listed = packetlist::ListedMinimum(id, &variable);
    if (id >= kPacketIdEnd || listed < 0)
      return AddFault({id, file, line, nullptr, 0, PacketRegistrationFault::kUnlisted});
    if (minimum < 0) minimum = listed;
    if (minimum < 2 || minimum > 0xFFFF) {
      return AddFault({id, file, line, nullptr, 0, PacketRegistrationFault::kBadMinimum});
    }
    Entry& entry = s_entries[id];
    if (entry.handler) {
      return AddFault({id, file, line, s_origins[id].file, s_origins[id].line, PacketRegistrationFault::kTwice});
    }
    entry = Entry{handler, static_cast<uint16_t>(minimum), variable};
    s_origins[id] = Origin{file, line};
    return true;
  }

  // Runs the handler of the packet's id when the packet is long enough for it.
  static PacketDispatch Dispatch(Mode& mode, const uint8_t* packet, size_t length,
                                 LengthField lengthField = LengthField::kTrustFraming) {
    if (length < 2) return PacketDispatch::kNoHandler;
    const uint16_t id = LoadLE16(packet);
    if (id >= kPacketIdEnd) return PacketDispatch::kNoHandler;
    const Entry& entry = s_entries[id];
    if (!entry.handler) return PacketDispatch::kNoHandler;
    if (length < entry.minimum) return PacketDispatch::kShort;
    if (lengthField == LengthField::kMustMatch && entry.variable && (length < 4 || LoadLE16(packet + 2) != length)) {
      return PacketDispatch::kLengthMismatch;
    }
    entry.handler(mode, PacketView(packet, length));
    return PacketDispatch::kHandled;
  }

  static PacketHandler<Mode> Find(uint16_t id) { return id < kPacketIdEnd ? s_entries[id].handler : nullptr; }
  // The length below which Dispatch drops a packet of the id (0 without a handler).
  static size_t Minimum(uint16_t id) { return Find(id) ? s_entries[id].minimum : 0; }
  static std::vector<uint16_t> RegisteredIds() {
    std::vector<uint16_t> ids;
    for (uint16_t id = 0; id < kPacketIdEnd; ++id) {
      if (s_entries[id].handler) ids.push_back(id);
    }
    return ids;
  }

  // The start-up check: one line per fault (empty when the table is sound). handledBy is the
  // table's bit of the list's handled column (kPacketHandledByLogin...), tableName its word there.
  static std::vector<std::string> Check(uint8_t handledBy, const char* tableName) {
    return DescribePacketTableFaults(
        s_faults, s_faultCount < kMaxFaults ? s_faultCount : kMaxFaults,
        s_faultCount > kMaxFaults ? s_faultCount - kMaxFaults : 0, handledBy,
        [](uint16_t id) { return Find(id) != nullptr; }, tableName);
  }

 private:
  struct Entry {
    PacketHandler<Mode> handler;
    uint16_t minimum;
    bool variable;
  };
  struct Origin {
    const char* file;
    int line;
  };
  static constexpr size_t kMaxFaults = 32;

  static bool AddFault(const PacketRegistrationFault& fault) {
    if (s_faultCount < kMaxFaults) s_faults[s_faultCount] = fault;
    ++s_faultCount;
    return false;
  }

  // Zero-initialised before any registration runs, whatever the order of the files.
  static inline Entry s_entries[kPacketIdEnd] = {};
  static inline Origin s_origins[kPacketIdEnd] = {};
  static inline PacketRegistrationFault s_faults[kMaxFaults] = {};
  static inline size_t s_faultCount = 0;
};

#define KES_PACKET_CONCAT_INNER(a, b) a##b
#define KES_PACKET_CONCAT(a, b) KES_PACKET_CONCAT_INNER(a, b)
#define KES_PACKET_REGISTER_2(id, handler) KES_PACKET_REGISTER_3(id, handler, -1)
// The flag's name is numbered by __COUNTER__, not by the line: the unity build compiles several
// handler files as one, and registrations on equal lines of two files would clash.
#define KES_PACKET_REGISTER_3(id, handler, minimum)                                              \
  [[maybe_unused]] static const bool KES_PACKET_CONCAT(kPacketHandlerRegistered_, __COUNTER__) = \
      KES_PACKET_TABLE_OF(handler)::Register((id), (handler), (minimum), packetlist::SourcePath(__FILE__), __LINE__)
#define KES_PACKET_REGISTER_PICK(_1, _2, _3, name, ...) name

// The table of a handler's mode type, from the handler itself.
template <class Mode>
PacketHandlerTable<Mode> PacketHandlerTableOfHandler(PacketHandler<Mode>);
#define KES_PACKET_TABLE_OF(handler) decltype(PacketHandlerTableOfHandler(handler))

// In the feature's own .cpp file, at namespace scope: REGISTER_PACKET_HANDLER(id, Handler) or
// REGISTER_PACKET_HANDLER(id, Handler, minimumLength).
#define REGISTER_PACKET_HANDLER(...) \
  KES_PACKET_REGISTER_PICK(__VA_ARGS__, KES_PACKET_REGISTER_3, KES_PACKET_REGISTER_2, unused)(__VA_ARGS__)
