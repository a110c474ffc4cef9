// Replay snapshot chunks 3, 4, 9 and 10: the player's status, the guild values and vitals, the own
// units and the memorial dungeon. Each chunk is one table of {tag, member}; the builder writes the
// rows in order, the walk stores every record of a known tag into its member.
#include <bit>
#include <cstring>
#include <type_traits>
#include <utility>

#include "context/clientcontext.h"
#include "context/snapshotchunk.h"
#include "context/snapshotchunks.h"
#include "context/windownotices.h"
#include "ui/windowids.h"

static_assert(std::endian::native == std::endian::little, "members are carried as they lie in memory");

namespace {

using Ctx = CClientContext;

enum class SnapKind : uint8_t {
  kFixed,    // the member's bytes
  kText,     // a string resized to the record
  kText260,  // a string through a 260-byte buffer
  kName32,   // a string carried as a 32-byte NUL-padded buffer
};

struct SnapField {
  uint16_t tag;
  SnapKind kind;
  uint32_t width;                          // of a fixed member
  void* (*member)(Ctx& context, int tag);  // the member's address
};

template <auto Get>
constexpr SnapField Fixed(uint16_t tag) {
  using Member = std::remove_reference_t<decltype(Get(std::declval<Ctx&>(), 0))>;
  return {tag, SnapKind::kFixed, static_cast<uint32_t>(sizeof(Member)),
          [](Ctx& c, int t) -> void* { return &Get(c, t); }};
}

template <auto Get>
constexpr SnapField Text(uint16_t tag, SnapKind kind) {
  return {tag, kind, 0, [](Ctx& c, int t) -> void* { return &Get(c, t); }};
}

// Accessors by member; the tag picks the entry of a value array.
#define SNAP_MEMBER(expr) \
  [](Ctx & c, int) -> auto& { return c.expr; }
#define SNAP_ENTRY(array, first) \
  [](Ctx & c, int t) -> auto& { return c.m_snap.array[t - SnapshotValues::first]; }

constexpr auto kPlayer = SNAP_ENTRY(m_playerValues, kPlayerFirstTag);
constexpr auto kGuild = SNAP_ENTRY(m_guildValues, kGuildFirstTag);
constexpr auto kHomun = SNAP_ENTRY(m_homunValues, kHomunFirstTag);
constexpr auto kMerc = SNAP_ENTRY(m_mercValues, kMercFirstTag);
constexpr auto kPet = SNAP_ENTRY(m_petValues, kPetFirstTag);
constexpr auto kUnit4 = SNAP_ENTRY(m_unit4Values, kUnit4FirstTag);
constexpr auto kDungeon = SNAP_ENTRY(m_dungeonValues, kDungeonFirstTag);

std::vector<SnapField> PlainRange(std::vector<SnapField> rows, SnapField (*make)(uint16_t), int first, int last) {
  for (int tag = first; tag <= last; ++tag) rows.push_back(make(static_cast<uint16_t>(tag)));
  return rows;
}

std::vector<SnapField> Concat(std::initializer_list<std::vector<SnapField>> parts) {
  std::vector<SnapField> rows;
  for (const auto& part : parts) rows.insert(rows.end(), part.begin(), part.end());
  return rows;
}

std::vector<SnapField> Range(SnapField (*make)(uint16_t), int first, int last) {
  return PlainRange({}, make, first, last);
}

// Chunk 3: the status block (1010 to 1058), the appearance values (1059 to 1071, 1100), nine values
// and a 24-byte block, the values the player set-up defaults, five values, a string, a flag.
const std::vector<SnapField>& Chunk3() {
  static const std::vector<SnapField> rows = Concat({
      {Fixed<SNAP_MEMBER(m_snapValue1010)>(1010)},
      Range(Fixed<kPlayer>, 1011, 1012),
      {Fixed<SNAP_MEMBER(m_snapValue1013)>(1013), Fixed<SNAP_MEMBER(m_job)>(1014),
       Fixed<SNAP_MEMBER(m_snap.m_snapValue1015)>(1015), Fixed<SNAP_MEMBER(m_baseLevel)>(1016), Fixed<kPlayer>(1017),
       Fixed<SNAP_MEMBER(m_snap.m_snapValue1018)>(1018), Fixed<SNAP_MEMBER(m_statusVar55)>(1019)},
      Range(Fixed<kPlayer>, 1020, 1049),
      {Fixed<SNAP_MEMBER(m_ammoInventoryIndex)>(1050), Fixed<SNAP_MEMBER(m_money)>(1051)},
      Range(Fixed<kPlayer>, 1052, 1056),
      {Fixed<SNAP_MEMBER(m_isMonsterSnap)>(1057), Fixed<SNAP_MEMBER(m_clockBase)>(1058), Fixed<kPlayer>(1059),
       Fixed<SNAP_MEMBER(m_headStyle)>(1060), Fixed<SNAP_MEMBER(m_snap.m_snapValue1061)>(1061), Fixed<kPlayer>(1062),
       Fixed<SNAP_MEMBER(m_bodyPalette)>(1063), Fixed<SNAP_MEMBER(m_headPalette)>(1064)},
      Range(Fixed<kPlayer>, 1065, 1069),
      {Fixed<SNAP_MEMBER(m_optionWord)>(1070), Fixed<SNAP_MEMBER(m_robe)>(1071)},
      Range(Fixed<kPlayer>, 1072, 1080),
      {Fixed<SNAP_MEMBER(m_snap.m_snapValue1081)>(1081), Fixed<SNAP_MEMBER(m_snap.m_snapValue1082)>(1082),
       Fixed<kPlayer>(1083), Fixed<kPlayer>(1084), Fixed<SNAP_MEMBER(m_snap.m_snapValue1085)>(1085)},
      Range(Fixed<kPlayer>, 1086, 1096),
      {Text<SNAP_MEMBER(m_snap.m_snapValue1097)>(1097, SnapKind::kText),
       Fixed<SNAP_MEMBER(m_snap.m_snapValue1098)>(1098), Fixed<kPlayer>(1099), Fixed<kPlayer>(1100)},
  });
  return rows;
}

// Chunk 4: six guild values, plain values, the vitals, five blocks and the server name.
const std::vector<SnapField>& Chunk4() {
  static const std::vector<SnapField> rows = Concat({
      {Fixed<SNAP_MEMBER(m_guildInfoValues[0])>(2010), Fixed<SNAP_MEMBER(m_guildInfoValues[1])>(2011),
       Fixed<SNAP_MEMBER(m_guildInfoValues[2])>(2012), Fixed<SNAP_MEMBER(m_guildInfoValues[3])>(2013),
       Fixed<SNAP_MEMBER(m_guildInfoValues[4])>(2014), Fixed<SNAP_MEMBER(m_guildInfoValues[5])>(2015)},
      Range(Fixed<kGuild>, 2016, 2023),
      {Fixed<SNAP_MEMBER(m_snap.m_blocks[0])>(2024), Fixed<SNAP_MEMBER(m_snap.m_blocks[1])>(2025),
       Fixed<SNAP_MEMBER(m_snap.m_blocks[2])>(2026), Fixed<SNAP_MEMBER(m_snap.m_blocks[3])>(2027),
       Fixed<SNAP_MEMBER(m_snap.m_blocks[4])>(2028), Fixed<SNAP_MEMBER(m_hp)>(2029), Fixed<SNAP_MEMBER(m_maxHp)>(2030),
       Fixed<SNAP_MEMBER(m_snap.m_sp)>(2031), Fixed<SNAP_MEMBER(m_snap.m_maxSp)>(2032),
       Fixed<SNAP_MEMBER(m_chatBans.m_lastBanQueryAccountId)>(2033)},
      Range(Fixed<kGuild>, 2034, 2037),
      {Text<SNAP_MEMBER(m_snap.m_serverName)>(2038, SnapKind::kText)},
  });
  return rows;
}

// Chunk 9: the homunculus, mercenary, pet and fourth-unit blocks, each opening with the unit's id.
const std::vector<SnapField>& Chunk9() {
  static const std::vector<SnapField> rows = Concat({
      {Fixed<SNAP_MEMBER(m_homunId)>(5101), Text<SNAP_MEMBER(m_homunName)>(5102, SnapKind::kName32)},
      Range(Fixed<kHomun>, 5103, 5134),
      {Fixed<SNAP_MEMBER(m_mercId)>(5201), Text<SNAP_MEMBER(m_mercName)>(5202, SnapKind::kName32)},
      Range(Fixed<kMerc>, 5203, 5229),
      {Fixed<SNAP_MEMBER(m_petId)>(5301), Fixed<kPet>(5302), Text<SNAP_MEMBER(m_petName)>(5303, SnapKind::kName32)},
      Range(Fixed<kPet>, 5304, 5310),
      {Fixed<SNAP_MEMBER(m_companionId4)>(5401)},
      Range(Fixed<kUnit4>, 5402, 5405),
  });
  return rows;
}

// Chunk 10: the memorial-dungeon values and text.
const std::vector<SnapField>& Chunk10() {
  static const std::vector<SnapField> rows = Concat({
      Range(Fixed<kDungeon>, 5510, 5514),
      {Text<SNAP_MEMBER(m_snap.m_snapValue5515)>(5515, SnapKind::kText260)},
      Range(Fixed<kDungeon>, 5516, 5518),
  });
  return rows;
}

#undef SNAP_MEMBER
#undef SNAP_ENTRY

constexpr size_t kNameBytes = 32;
constexpr size_t kTextBuffer = 260;

std::vector<uint8_t> BuildFromTable(const Ctx& context, uint16_t openTag, const std::vector<SnapField>& rows) {
  // The accessors are shared with the walk; building only reads through them.
  Ctx& source = const_cast<Ctx&>(context);
  SnapshotWriter writer(openTag);
  for (const SnapField& row : rows) {
    void* member = row.member(source, row.tag);
    switch (row.kind) {
      case SnapKind::kFixed: writer.Record(row.tag, member, row.width); break;
      case SnapKind::kText:
      case SnapKind::kText260: writer.Text(row.tag, *static_cast<const std::string*>(member)); break;
      case SnapKind::kName32: {
        uint8_t name[kNameBytes] = {};
        const auto& text = *static_cast<const std::string*>(member);
        std::memcpy(name, text.data(), std::min(text.size(), kNameBytes));
        writer.Record(row.tag, name, sizeof(name));
        break;
      }
    }
  }
  return writer.Finish();
}

void StoreField(Ctx& context, const SnapField& row, std::span<const uint8_t> data) {
  void* member = row.member(context, row.tag);
  switch (row.kind) {
    case SnapKind::kFixed: StoreSnapshotBytes(member, row.width, data); break;
    case SnapKind::kText: static_cast<std::string*>(member)->assign(data.begin(), data.end()); break;
    case SnapKind::kText260: *static_cast<std::string*>(member) = SnapshotBufferText(data, kTextBuffer); break;
    case SnapKind::kName32: {
      // The record replaces the first bytes of the name buffer; the name is its text.
      auto& text = *static_cast<std::string*>(member);
      char name[kNameBytes + 1] = {};
      std::memcpy(name, text.data(), std::min(text.size(), kNameBytes));
      StoreSnapshotBytes(name, kNameBytes, data);
      text.assign(name, strnlen(name, kNameBytes));
      break;
    }
  }
}

int32_t ApplyFromTable(Ctx& context, std::span<const uint8_t> chunk, uint16_t openTag,
                       const std::vector<SnapField>& rows) {
  return WalkSnapshotChunk(chunk, openTag, 0, [&](uint16_t tag, std::span<const uint8_t> data) {
    for (const SnapField& row : rows) {
      if (row.tag == tag) return StoreField(context, row, data);
    }
  });
}

}  // namespace

std::vector<uint8_t> BuildSnapshot3(const CClientContext& context) { return BuildFromTable(context, 1000, Chunk3()); }
std::vector<uint8_t> BuildSnapshot4(const CClientContext& context) { return BuildFromTable(context, 2000, Chunk4()); }
std::vector<uint8_t> BuildSnapshot9(const CClientContext& context) { return BuildFromTable(context, 5000, Chunk9()); }
std::vector<uint8_t> BuildSnapshot10(const CClientContext& context) { return BuildFromTable(context, 5500, Chunk10()); }

int32_t ApplySnapshot3(CClientContext& context, std::span<const uint8_t> chunk) {
  return ApplyFromTable(context, chunk, 1000, Chunk3());
}

int32_t ApplySnapshot4(CClientContext& context, std::span<const uint8_t> chunk) {
  const int32_t position = ApplyFromTable(context, chunk, 2000, Chunk4());
  if (position >= 0) context.RefreshItemWindows();
  return position;
}

int32_t ApplySnapshot9(CClientContext& context, std::span<const uint8_t> chunk) {
  return ApplyFromTable(context, chunk, 5000, Chunk9());
}

int32_t ApplySnapshot10(CClientContext& context, std::span<const uint8_t> chunk) {
  const int32_t position = ApplyFromTable(context, chunk, 5500, Chunk10());
  if (position >= 0 && context.m_snap.DungeonValue(5510) == 1) ContextWindowNotices().OpenWindow(kWindowIdMemorialDun);
  return position;
}

bool ResetForReplayStart(CClientContext& context) {
  for (int32_t& flag : context.m_snap.m_charSelectFlags) flag = 1;
  context.m_snap.m_serverSelectFlag = 1;
  context.m_snap.PetValue(5305) = -1;
  context.m_snap.m_bodyDrawValue = 0;
  context.m_serverTimeOffset = 0;
  context.m_snap.m_serverTimeSync = 0;
  return true;
}

void ItemListState::RefreshItemWindows() {
  // Every refresh opens the quick-move gate again: the server has answered the last move.
  if (ItemWindowState* windows = ContextItemWindows()) windows->m_quickMoveReady = 1;
  ContextWindowNotices().RefreshItemWindows();
}
