// Ground skill units coming into view (five generations, 0x011F and 0x01C9 also from the replay
// snapshot's records): a graffiti unit is made with its text; any other unit is found by its id
// or made when its type is one the client shows, and takes its record as message 45. The context
// keeps the ids of the units in view.
#include <cstdint>
#include <string>
#include <string_view>

#include "actors/actormessages.h"
#include "context/groundunitstate.h"
#include "context/playerstate.h"
#include "effects/classes/graffiskill.h"
#include "effects/classes/skill.h"
#include "modes/game/gamemodeapi.h"
#include "modes/game/packets/dispatcher.h"
#include "network/packetids.h"
#include "platform/codepage.h"
#include "platform/log.h"
#include "world/world.h"

// Named apart: the unity build compiles the folder's files together.
namespace groundunits {

constexpr int32_t kGraffitiType = 176;
constexpr int32_t kFirstShownType = 45;
constexpr size_t kGraffitiTextBytes = 80;
constexpr int kCp949 = 949;

// The types the later generations make a unit for when the world has none of the id.
constexpr struct { int32_t first, last; } kMadeTypes[] = {{45, 999}, {1001, 3998}, {20021, 31999}};

enum class Rule : uint8_t {
  kAlwaysListed,   // the fixed forms: always visible, always listed
  kListedIfShown,  // the variable forms: listed when visible, an invisible unit of another leaves
};

struct Unit {
  GroundUnitRecord record;
  Rule rule;
  bool typeRanges;  // made only for the types of kMadeTypes; else for types from 45
  bool keepsCreator;
};

// A text to the end of the packet, up to its first NUL, cut at a character's end to what a graffiti
// holds.
std::string GraffitiText(const PacketView& p, size_t offset) {
  const auto tail = p.Tail(offset);
  std::string_view text(reinterpret_cast<const char*>(tail.data()), tail.size());
  text = text.substr(0, text.find('\0'));
  const size_t fit = plat::CodePage(kCp949).FitBytes(text.data(), text.size(), kGraffitiTextBytes);
  return std::string(text.substr(0, fit));
}

void PlaceGraffiti(CGameMode& mode, uint32_t id, const std::string& text, int32_t x, int32_t y) {
  CWorld* world = GameModeWorld(mode);
  if (!world) return;
  auto* unit = new CGraffiSkill();
  world->m_objectList.push_back(unit);
  world->m_skillList.push_back(unit);
  unit->HandleMessage(nullptr, kObjectMsgBind, static_cast<intptr_t>(id), 0, 0, 0);
  unit->HandleMessage(nullptr, kObjectMsgGraffitiText, reinterpret_cast<intptr_t>(text.c_str()), x, y, 0);
}

bool IsMadeType(const Unit& u) {
  const int32_t type = u.record.unitType;
  if (!u.typeRanges) return type >= kFirstShownType;
  for (const auto& range : kMadeTypes) {
    if (type >= range.first && type <= range.last) return true;
  }
  return false;
}

void ListUnit(const Unit& u) {
  const PlayerState* context = ContextPlayer();
  if (!context) return;
  GroundUnitState& units = *ContextGroundUnits();
  const uint32_t id = static_cast<uint32_t>(u.record.unitId);
  const bool visible = u.rule == Rule::kAlwaysListed || u.record.visible != 0;
  if (visible) {
    if (!units.AddVisible(id))
      plat::LogWarning("the ground units in view passed %zu: the oldest left", units.kMaxVisibleUnits);
  } else if (static_cast<uint32_t>(u.record.creatorId) != context->m_accountId) {
    units.RemoveFirstVisible(id);
  }
}

void ShowUnit(CGameMode& mode, const Unit& u) {
  ListUnit(u);
  CWorld* world = GameModeWorld(mode);
  if (!world) return;
  CSkill* unit = world->FindSkill(static_cast<uint32_t>(u.record.unitId));
  if (!unit) {
    if (!IsMadeType(u)) return;
    unit = new CSkill();
    unit->m_key = static_cast<uint32_t>(u.record.unitId);
    world->m_objectList.push_back(unit);
    world->m_skillList.push_back(unit);
  }
  if (u.keepsCreator) unit->m_creatorId = static_cast<uint32_t>(u.record.creatorId);
  unit->HandleMessage(nullptr, kObjectMsgGroundUnit, reinterpret_cast<intptr_t>(&u.record), 0, 0, 0);
}

GroundUnitRecord FixedRecord(const PacketView& p) {
  return GroundUnitRecord{
      static_cast<int32_t>(p.U32(2)), static_cast<int32_t>(p.U32(6)), p.U8(14), p.I16(10), p.I16(12), 1, 0, 0};
}

void HandleGroundUnit(CGameMode& mode, const PacketView& p) {
  ShowUnit(mode, Unit{FixedRecord(p), Rule::kAlwaysListed, false, true});
}

void HandleGroundUnitText(CGameMode& mode, const PacketView& p) {
  constexpr size_t kGraffitiFlagAt = 16, kTextAt = 17;
  if (p.U8(kGraffitiFlagAt) == 1) {
    const std::string text(p.FixedText(kTextAt, kGraffitiTextBytes));
    const size_t fit = plat::CodePage(kCp949).FitBytes(text.data(), text.size(), kGraffitiTextBytes);
    PlaceGraffiti(mode, p.U32(2), text.substr(0, fit), p.I16(10), p.I16(12));
    return;
  }
  ShowUnit(mode, Unit{FixedRecord(p), Rule::kAlwaysListed, false, false});
}

// The variable generations: where the type ends and how wide it is, where the text starts and
// whether a further value comes before it.
struct VariableForm {
  bool wideType;
  size_t textAt;
  bool extra;
  bool typeRanges;
};

void VariableUnit(CGameMode& mode, const PacketView& p, const VariableForm& form) {
  const int32_t type = form.wideType ? p.I32(16) : p.U8(16);
  const size_t after = form.wideType ? 20 : 17;
  if (type == kGraffitiType) {
    // A graffiti needs its text: a packet that ends where the text starts is no unit.
    if (p.Length() <= form.textAt) return;
    PlaceGraffiti(mode, p.U32(4), GraffitiText(p, form.textAt), p.I16(12), p.I16(14));
    return;
  }
  const GroundUnitRecord record{
      static_cast<int32_t>(p.U32(4)),   static_cast<int32_t>(p.U32(8)),  type, p.I16(12), p.I16(14), p.U8(after + 1),
      static_cast<int8_t>(p.U8(after)), form.extra ? p.U8(after + 2) : 0};
  ShowUnit(mode, Unit{record, Rule::kListedIfShown, form.typeRanges, true});
}

void HandleGroundUnit2(CGameMode& mode, const PacketView& p) { VariableUnit(mode, p, {false, 19, false, false}); }
void HandleGroundUnit3(CGameMode& mode, const PacketView& p) { VariableUnit(mode, p, {true, 22, false, true}); }
void HandleGroundUnit4(CGameMode& mode, const PacketView& p) { VariableUnit(mode, p, {true, 23, true, true}); }

}  // namespace groundunits

REGISTER_PACKET_HANDLER(kPacketGroundUnit, groundunits::HandleGroundUnit);
REGISTER_PACKET_HANDLER(kPacketGroundUnitText, groundunits::HandleGroundUnitText);
REGISTER_PACKET_HANDLER(kPacketGroundUnit2, groundunits::HandleGroundUnit2);
REGISTER_PACKET_HANDLER(kPacketGroundUnit3, groundunits::HandleGroundUnit3);
REGISTER_PACKET_HANDLER(kPacketGroundUnit4, groundunits::HandleGroundUnit4);
