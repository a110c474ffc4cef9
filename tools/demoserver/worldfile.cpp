#include "demoserver/worldfile.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <iterator>
#include <limits>
#include <string>

#include "demoserver/services.h"
#include "platform/files.h"

namespace demoserver {

namespace {

using serverpackets::CharacterInfo;
using serverpackets::ItemEntry;

// The cells of one row after its kind, and the number it reads; a fault stops the row with its text.
class Row {
 public:
  Row(std::vector<std::string_view> cells, std::string& fault) : m_cells(std::move(cells)), m_fault(fault) {}

  size_t Count() const { return m_cells.size(); }
  std::string Text(size_t i) const { return i < m_cells.size() ? std::string(m_cells[i]) : std::string(); }
  // The cell as a whole number from low to high (hexadecimal with base 16); 0 and a fault else.
  int64_t Number(size_t i, int64_t low, int64_t high, int base = 10) {
    int64_t value = 0;
    const std::string_view cell = i < m_cells.size() ? m_cells[i] : std::string_view();
    const auto [end, error] = std::from_chars(cell.data(), cell.data() + cell.size(), value, base);
    if (cell.empty() || error != std::errc() || end != cell.data() + cell.size() || value < low || value > high) {
      Fail("value " + std::to_string(i + 1) + " (\"" + std::string(cell) + "\") is no number from " +
           std::to_string(low) + " to " + std::to_string(high));
      return 0;
    }
    return value;
  }
  void Fail(const std::string& text) {
    if (m_fault.empty()) m_fault = text;
  }

 private:
  std::vector<std::string_view> m_cells;
  std::string& m_fault;
};

constexpr int kMaxCell = 1023;  // the packed cells carry 10 bits
constexpr size_t kWorldFileNameBytes = 23;
constexpr int64_t kInt16Max = std::numeric_limits<int16_t>::max();
constexpr int64_t kInt32Max = std::numeric_limits<int32_t>::max();
constexpr int64_t kUint8Max = std::numeric_limits<uint8_t>::max();
constexpr int64_t kUint16Max = std::numeric_limits<uint16_t>::max();
// The longest line a character says (the client shows no longer one).
constexpr size_t kMaxSaidBytes = 361;
// A drop lies within the player's sight.
constexpr int64_t kMaxDropCells = 5;
constexpr int64_t kMaxLevel = 999;

void ReadServer(Row& r, WorldData& w) { w.serverName = r.Text(0); }

void ReadMap(Row& r, WorldData& w) {
  w.mapName = r.Text(0);
  // The map's name becomes a name inside the pack: letters, digits and '_' only.
  const bool plain =
      !w.mapName.empty() && w.mapName.size() <= 15 && std::all_of(w.mapName.begin(), w.mapName.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
      });
  if (!plain) r.Fail("the map's name is not a plain name of at most 15 letters, digits and '_'");
  w.startX = static_cast<int>(r.Number(1, 0, kMaxCell));
  w.startY = static_cast<int>(r.Number(2, 0, kMaxCell));
  w.viewCells = static_cast<int>(r.Number(3, 1, 40));
}

void ReadSpeed(Row& r, WorldData& w) { w.speed = static_cast<uint16_t>(r.Number(0, 20, 1000)); }
void ReadBeat(Row& r, WorldData& w) { w.beatMs = static_cast<int>(r.Number(0, 50, 600000)); }
void ReadCalm(Row& r, WorldData& w) { w.calmMs = static_cast<int>(r.Number(0, 0, 600000)); }
void ReadWeb(Row& r, WorldData& w) { w.webPort = static_cast<int>(r.Number(0, 0, kUint16Max)); }

void ReadWebEmotion(Row& r, WorldData& w) {
  const auto index = static_cast<size_t>(r.Number(0, 0, static_cast<int64_t>(w.webEmotions.size()) - 1));
  w.webEmotions[index] = r.Text(1);
  // The client keeps an emotion text as a chat line.
  if (w.webEmotions[index].size() > kMaxSaidBytes) r.Fail("the emotion text is longer than a chat line");
}

// The record of a character row from the value at `from` on: name, slot, job, sex, head, palette and
// headgear.
CharacterInfo ReadCharacterRecord(Row& r, size_t from) {
  CharacterInfo c;
  c.name = r.Text(from);
  if (c.name.empty() || c.name.size() > kWorldFileNameBytes - 2) r.Fail("a character's name has 1 to 21 bytes");
  c.slot = static_cast<uint8_t>(r.Number(from + 1, 0, 8));
  c.job = static_cast<int16_t>(r.Number(from + 2, 0, kInt16Max));
  c.sex = static_cast<uint8_t>(r.Number(from + 3, 0, 1));
  c.head = static_cast<int16_t>(r.Number(from + 4, 0, kInt16Max));
  c.headPalette = static_cast<int16_t>(r.Number(from + 5, 0, kInt16Max));
  c.headgearTop = static_cast<int16_t>(r.Number(from + 6, 0, kInt16Max));
  return c;
}

void ReadCharacter(Row& r, WorldData& w) {
  const CharacterInfo c = ReadCharacterRecord(r, 0);
  for (const CharacterInfo& other : w.characters) {
    if (other.slot == c.slot || other.name == c.name) r.Fail("a second character of that slot or name");
  }
  w.characters.push_back(c);
}

// The deletion key is what the client's e-mail box sends: six characters for the demo's service.
constexpr size_t kRetiringKeyBytes = 6;

void ReadRetiring(Row& r, WorldData& w) {
  RetiringData retiring;
  retiring.account = r.Text(0);
  if (retiring.account.empty() || retiring.account.size() > kWorldFileNameBytes)
    r.Fail("an account's name has 1 to 23 bytes");
  retiring.character = ReadCharacterRecord(r, 1);
  // Its deletion came due an hour ago: the client counts the seconds from the list's arrival.
  retiring.character.deleteSeconds = -RetiringData::kDueSecondsAgo;
  retiring.key = r.Text(8);
  if (retiring.key.size() != kRetiringKeyBytes) r.Fail("a deletion key has 6 characters");
  if (w.FindRetiring(retiring.account)) r.Fail("a second retiring character of that account");
  for (const CharacterInfo& other : w.characters) {
    if (other.name == retiring.character.name) r.Fail("a retiring character of a listed character's name");
  }
  w.retiring.push_back(retiring);
}

void ReadHeadgear(Row& r, WorldData& w) { w.newCharacterHeadgear = static_cast<int16_t>(r.Number(0, 0, kInt16Max)); }

// The inventory index of an equip or item row: one entry each, the carried and the worn alike (a
// second would stand over the first in the client's list).
int16_t ReadInventoryIndex(Row& r, const WorldData& w) {
  const auto index = static_cast<int16_t>(r.Number(0, 0, kInt16Max));
  const auto same = [index](const ItemEntry& e) { return e.index == index; };
  if (std::any_of(w.equipment.begin(), w.equipment.end(), same) || std::any_of(w.items.begin(), w.items.end(), same))
    r.Fail("inventory index " + std::to_string(index) + " is taken by a row above");
  return index;
}

void ReadEquip(Row& r, WorldData& w) {
  ItemEntry e;
  e.index = ReadInventoryIndex(r, w);
  e.itemNumber = static_cast<int32_t>(r.Number(1, 1, kInt32Max));
  e.type = static_cast<uint8_t>(r.Number(2, 0, 255));
  e.wearLocation = static_cast<uint32_t>(r.Number(3, 0, 0xFFFFFFFF, 16));
  e.wornAt = static_cast<uint32_t>(r.Number(4, 0, 0xFFFFFFFF, 16));
  e.refine = static_cast<uint8_t>(r.Number(5, 0, 20));
  w.equipment.push_back(e);
}

// INDEX VIEW: the look an equipment record of an earlier equip row shows when worn or tried on
// (a headgear's view id, carried in the record's first extra value).
void ReadLook(Row& r, WorldData& w) {
  const auto index = static_cast<int16_t>(r.Number(0, 0, kInt16Max));
  const auto view = static_cast<uint16_t>(r.Number(1, 0, kUint16Max));
  const auto it =
      std::find_if(w.equipment.begin(), w.equipment.end(), [index](const ItemEntry& e) { return e.index == index; });
  if (it == w.equipment.end()) return r.Fail("no equip row above has index " + std::to_string(index));
  it->extra2 = view;
}

void ReadItem(Row& r, WorldData& w) {
  ItemEntry e;
  e.index = ReadInventoryIndex(r, w);
  e.itemNumber = static_cast<int32_t>(r.Number(1, 1, kInt32Max));
  e.type = static_cast<uint8_t>(r.Number(2, 0, 255));
  e.count = static_cast<int16_t>(r.Number(3, 1, kInt16Max));
  w.items.push_back(e);
}

void ReadValue(Row& r, WorldData& w) {
  w.values.emplace_back(static_cast<uint16_t>(r.Number(0, 0, 0xFFFF)),
                        static_cast<int32_t>(r.Number(1, -kInt32Max, kInt32Max)));
}

void ReadStatus(Row& r, WorldData& w) {
  w.statuses.emplace_back(static_cast<uint16_t>(r.Number(0, 0, 0xFFFF)),
                          static_cast<int32_t>(r.Number(1, -kInt32Max, kInt32Max)));
}

void ReadProperty(Row& r, WorldData& w) {
  w.propertyKind = static_cast<int16_t>(r.Number(0, 0, kInt16Max));
  w.propertyBits = static_cast<uint32_t>(r.Number(1, 0, 0xFFFFFFFF, 16));
}

void ReadChallenge(Row& r, WorldData& w) { w.challengeId = static_cast<uint16_t>(r.Number(0, 1, 0xFFFF, 16)); }
void ReadEffectState(Row& r, WorldData& w) { w.optionState = static_cast<uint16_t>(r.Number(0, 1, 0xFFFF, 16)); }
void ReadShortcut(Row& r, WorldData& w) {
  w.shortcutSkill = static_cast<uint16_t>(r.Number(0, 1, 0xFFFF));
  w.shortcutLevel = static_cast<uint16_t>(r.Number(1, 0, 0xFFFF));
}

void ReadBarItem(Row& r, WorldData& w) { w.barItems.push_back(static_cast<int32_t>(r.Number(0, 1, kInt32Max))); }

constexpr size_t kQuickSlotItems = 2;

void ReadQuickItem(Row& r, WorldData& w) {
  if (w.quickItems.size() == kQuickSlotItems) r.Fail("the quick slots hold two items");
  w.quickItems.push_back(static_cast<int32_t>(r.Number(0, 1, kInt32Max)));
}

void ReadHealOnUse(Row& r, WorldData& w) { w.healOnUseAmount = static_cast<int32_t>(r.Number(0, 1, kInt32Max)); }

void ReadBook(Row& r, WorldData& w) { w.books.push_back(static_cast<int32_t>(r.Number(0, 1, kInt32Max))); }

void ReadUnit(Row& r, WorldData& w) {
  GroundUnitData u;
  u.id = static_cast<uint32_t>(r.Number(0, 1, kInt32Max));
  u.kind = static_cast<uint8_t>(r.Number(1, 0, 255));
  u.x = static_cast<int16_t>(r.Number(2, 0, kInt16Max));
  u.y = static_cast<int16_t>(r.Number(3, 0, kInt16Max));
  w.units.push_back(u);
}

void ReadDrop(Row& r, WorldData& w) {
  DropData d;
  d.item = static_cast<int32_t>(r.Number(0, 1, kInt32Max));
  d.count = static_cast<int16_t>(r.Number(1, 1, kInt16Max));
  d.dx = static_cast<int>(r.Number(2, -kMaxDropCells, kMaxDropCells));
  d.dy = static_cast<int>(r.Number(3, -kMaxDropCells, kMaxDropCells));
  d.level = static_cast<int32_t>(r.Number(4, 0, kMaxLevel));
  w.drops.push_back(d);
}

void ReadActor(Row& r, WorldData& w) {
  ActorData a;
  a.id = static_cast<uint32_t>(r.Number(0, 1, kInt32Max));
  a.name = r.Text(1);
  if (a.name.empty() || a.name.size() > kWorldFileNameBytes) r.Fail("an actor's name has 1 to 23 bytes");
  const std::string kind = r.Text(2);
  if (kind == "player") a.kind = ActorData::Kind::kPlayer;
  else if (kind == "monster") a.kind = ActorData::Kind::kMonster;
  else if (kind != "npc") r.Fail("an actor's kind is player, npc or monster");
  a.job = static_cast<int16_t>(r.Number(3, 0, kInt16Max));
  a.head = static_cast<int16_t>(r.Number(4, 0, kInt16Max));
  a.sex = static_cast<uint8_t>(r.Number(5, 0, 1));
  a.x = static_cast<int>(r.Number(6, 0, kMaxCell));
  a.y = static_cast<int>(r.Number(7, 0, kMaxCell));
  a.dir = static_cast<int>(r.Number(8, 0, 7));
  a.level = static_cast<int16_t>(r.Number(9, 1, kInt16Max));
  if (w.FindActor(a.id) || w.FindActor(a.name)) r.Fail("a second actor of that id or name");
  w.actors.push_back(a);
}

ActorData* NamedActor(Row& r, WorldData& w) {
  const std::string name = r.Text(0);
  const auto found =
      std::find_if(w.actors.begin(), w.actors.end(), [&name](const ActorData& a) { return a.name == name; });
  ActorData* actor = found == w.actors.end() ? nullptr : &*found;
  if (!actor) r.Fail("no actor is named \"" + r.Text(0) + "\" in the rows above");
  return actor;
}

// The words of the kinds of step, in the order of ActorStep::Action.
constexpr std::array<const char*, kActorStepActionCount> kActorStepWords = {
    "rest", "walk",  "attack", "cast",     "castcell", "leave",   "return",   "use",
    "say",  "skill", "status", "cooldown", "effect",   "spheres", "selfskill"};

// The cell that marks a step to be played once.
constexpr const char* kOnceCell = "once";

void ReadStep(Row& r, WorldData& w) {
  ActorData* actor = NamedActor(r, w);
  ActorStep step;
  const std::string action = r.Text(1);
  size_t cells = 2;
  if (action == "walk") {
    step.action = ActorStep::Action::kWalk;
    step.x = static_cast<int>(r.Number(2, 0, kMaxCell));
    step.y = static_cast<int>(r.Number(3, 0, kMaxCell));
    cells = 4;
  } else if (action == "attack") {
    step.action = ActorStep::Action::kAttack;
    step.damage = static_cast<int32_t>(r.Number(2, 0, kInt32Max));
    cells = r.Count() > 3 && r.Text(3) != kOnceCell ? 4 : 3;
    if (cells == 4) step.actionType = static_cast<uint8_t>(r.Number(3, 0, kUint8Max));
  } else if (action == "cast" || action == "castcell") {
    step.action = action == "cast" ? ActorStep::Action::kCast : ActorStep::Action::kCastAtCell;
    step.skill = static_cast<uint16_t>(r.Number(2, 1, kUint16Max));
    step.castMs = static_cast<uint32_t>(r.Number(3, 0, kInt32Max));
    cells = 4;
  } else if (action == "say") {
    step.action = ActorStep::Action::kSay;
    step.text = r.Text(2);
    if (step.text.empty() || step.text.size() > kMaxSaidBytes) r.Fail("a line said is 1 to 361 bytes");
    cells = 3;
  } else if (action == "skill") {
    step.action = ActorStep::Action::kSkill;
    step.skill = static_cast<uint16_t>(r.Number(2, 1, kUint16Max));
    step.level = static_cast<int32_t>(r.Number(3, 0, kInt32Max));
    cells = 4;
  } else if (action == "leave") {
    step.action = ActorStep::Action::kLeave;
  } else if (action == "return") {
    step.action = ActorStep::Action::kReturn;
  } else if (action == "use") {
    step.action = ActorStep::Action::kUse;
    step.item = static_cast<int32_t>(r.Number(2, 1, kInt32Max));
    cells = 3;
  } else if (action == "status") {
    step.action = ActorStep::Action::kStatus;
    step.status = static_cast<int16_t>(r.Number(2, 0, kInt16Max));
    step.castMs = static_cast<uint32_t>(r.Number(3, 0, kInt32Max));
    step.value = static_cast<int32_t>(r.Number(4, 0, kInt32Max));
    cells = 5;
  } else if (action == "cooldown") {
    step.action = ActorStep::Action::kCooldown;
    step.skill = static_cast<uint16_t>(r.Number(2, 1, kUint16Max));
    step.castMs = static_cast<uint32_t>(r.Number(3, 0, kInt32Max));
    cells = 4;
  } else if (action == "effect") {
    step.action = ActorStep::Action::kEffect;
    step.effect = static_cast<int32_t>(r.Number(2, 0, kInt32Max));
    cells = 3;
  } else if (action == "selfskill") {
    step.action = ActorStep::Action::kSelfSkill;
    step.skill = static_cast<uint16_t>(r.Number(2, 1, kUint16Max));
    step.level = static_cast<int32_t>(r.Number(3, 0, kInt32Max));
    cells = 4;
  } else if (action == "spheres") {
    step.action = ActorStep::Action::kSpheres;
    step.value = static_cast<int32_t>(r.Number(2, 1, kInt16Max));
    cells = 3;
  } else if (action != "rest") {
    r.Fail(
        "an actor's step is rest, walk, attack, cast, castcell, say, skill, leave, return, use, status, "
        "cooldown, effect, spheres or selfskill");
  }
  // After its values a step may be marked to be played once.
  step.once = r.Count() == cells + 1 && r.Text(cells) == kOnceCell;
  if (r.Count() != cells + (step.once ? 1 : 0)) {
    r.Fail("the step \"" + action + "\" takes " + std::to_string(cells) + " values, then \"once\" or nothing");
  }
  if (actor) actor->steps.push_back(step);
}

void ReadHealth(Row& r, WorldData& w) {
  ActorData* actor = NamedActor(r, w);
  const auto maxHp = static_cast<int32_t>(r.Number(2, 1, kInt32Max));
  const auto hp = static_cast<int32_t>(r.Number(1, 0, kInt32Max));
  if (hp > maxHp) r.Fail("an actor's health is at most its maximum");
  if (!actor) return;
  actor->hp = hp;
  actor->maxHp = maxHp;
}

void ReadSays(Row& r, WorldData& w) {
  ActorData* actor = NamedActor(r, w);
  if (r.Text(1).empty() || r.Text(1).size() > 200) r.Fail("what an actor says has 1 to 200 bytes");
  if (actor) actor->says = r.Text(1);
}

void ReadRoundWhisper(Row& r, WorldData& w) {
  ActorData* actor = NamedActor(r, w);
  if (r.Text(1).empty() || r.Text(1).size() > 200) r.Fail("what an actor whispers has 1 to 200 bytes");
  if (actor) actor->roundWhisper = r.Text(1);
}

// The client shows emotions 0 to 92 by number ("!" is 0, "?" is 1).
constexpr int kLastDemoEmotion = 92;

void ReadBackEmotion(Row& r, WorldData& w) {
  ActorData* actor = NamedActor(r, w);
  const auto emotion = static_cast<int>(r.Number(1, 0, kLastDemoEmotion));
  if (actor) actor->backEmotion = emotion;
}

void ReadParty(Row& r, WorldData& w) {
  ActorData* actor = NamedActor(r, w);
  const auto id = static_cast<uint32_t>(r.Number(1, 1, kInt32Max));
  if (r.Text(2).empty() || r.Text(2).size() > 23) r.Fail("a party's name has 1 to 23 bytes");
  if (!actor) return;
  actor->partyId = id;
  actor->partyName = r.Text(2);
}

void ReadShop(Row& r, WorldData& w) {
  ActorData* actor = NamedActor(r, w);
  if (r.Text(1).empty() || r.Text(1).size() > 80) r.Fail("a shop's title has 1 to 80 bytes");
  if (actor) actor->shopTitle = r.Text(1);
}

// ITEM TYPE PRICE COUNT OPTIONS: OPTIONS are the random option ids joined by ':' (each of value 1),
// or "-" for none; the shop numbers its wares from 1.
void ReadWare(Row& r, WorldData& w) {
  ActorData* actor = NamedActor(r, w);
  serverpackets::VendorWare ware;
  ware.item.itemNumber = static_cast<int32_t>(r.Number(1, 1, kInt32Max));
  ware.item.type = static_cast<uint8_t>(r.Number(2, 0, 255));
  ware.price = static_cast<uint32_t>(r.Number(3, 0, kInt32Max));
  ware.item.count = static_cast<int16_t>(r.Number(4, 1, kInt16Max));
  const std::string options = r.Text(5);
  size_t used = 0;
  for (size_t at = 0; options != "-" && at <= options.size();) {
    const size_t end = std::min(options.find(':', at), options.size());
    const std::string id = options.substr(at, end - at);
    if (id.empty() || id.find_first_not_of("0123456789") != std::string::npos || id.size() > 5 ||
        used == std::size(ware.item.options)) {
      r.Fail("a ware's options are at most five numbers joined by ':', or \"-\"");
      return;
    }
    ware.item.options[used++] = {static_cast<uint16_t>(std::stoi(id)), 1, 0};
    at = end + 1;
  }
  if (!actor) return;
  ware.item.index = static_cast<int16_t>(actor->wares.size() + 1);
  actor->wares.push_back(ware);
}

// The client's pages hold about 2,000 bytes and its menus as many; the demo's stay short.
constexpr size_t kMaxTalkBytes = 400;
constexpr size_t kMaxIllustrationBytes = 63;
constexpr char kOptionSeparator = ':';

std::string TalkText(Row& r, size_t i) {
  std::string text = r.Text(i);
  if (text.empty() || text.size() > kMaxTalkBytes) r.Fail("a page or menu has 1 to 400 bytes");
  return text;
}

void ReadTalk(Row& r, WorldData& w) {
  ActorData* actor = NamedActor(r, w);
  const std::string page = TalkText(r, 1);
  if (actor) actor->talk.page = page;
}

void ReadIllustration(Row& r, WorldData& w) {
  ActorData* actor = NamedActor(r, w);
  const std::string name = r.Text(1);
  if (name.empty() || name.size() > kMaxIllustrationBytes || name.find_first_of("/\\") != std::string::npos) {
    r.Fail("a picture is a file name of 1 to 63 bytes");
  }
  if (actor) actor->talk.illustration = name;
}

void ReadAsk(Row& r, WorldData& w) {
  ActorData* actor = NamedActor(r, w);
  const std::string page = TalkText(r, 1);
  if (actor) actor->talk.ask = page;
}

void ReadMenu(Row& r, WorldData& w) {
  ActorData* actor = NamedActor(r, w);
  const std::string menu = TalkText(r, 1);
  std::vector<std::string> options;
  for (size_t from = 0; from <= menu.size();) {
    const size_t end = std::min(menu.find(kOptionSeparator, from), menu.size());
    options.push_back(menu.substr(from, end - from));
    from = end + 1;
  }
  for (size_t i = 0; i < options.size(); ++i) {
    if (options[i].empty()) r.Fail("a menu's options are not empty");
    if (std::count(options.begin(), options.end(), options[i]) > 1) r.Fail("a menu names an option twice");
  }
  if (actor) actor->talk.menu = options;
}

void ReadAnswer(Row& r, WorldData& w, bool asksText) {
  ActorData* actor = NamedActor(r, w);
  TalkData::Answer answer{r.Text(1), TalkText(r, 2), asksText};
  if (!actor) return;
  if (std::find(actor->talk.menu.begin(), actor->talk.menu.end(), answer.option) == actor->talk.menu.end()) {
    r.Fail("the option \"" + answer.option + "\" is not on the actor's menu above");
  }
  if (actor->talk.FindAnswer(answer.option)) r.Fail("a second answer to the option");
  actor->talk.answers.push_back(answer);
}

void ReadPageAnswer(Row& r, WorldData& w) { ReadAnswer(r, w, false); }
void ReadTextAnswer(Row& r, WorldData& w) { ReadAnswer(r, w, true); }

// An option of the menu above that ends the talk and opens what the actor keeps.
void AddOpeningAnswer(Row& r, ActorData* actor, const std::string& option, TalkData::Answer::Opens opens) {
  if (!actor) return;
  if (std::find(actor->talk.menu.begin(), actor->talk.menu.end(), option) == actor->talk.menu.end()) {
    r.Fail("the option \"" + option + "\" is not on the actor's menu above");
  }
  if (actor->talk.FindAnswer(option)) r.Fail("a second answer to the option");
  TalkData::Answer answer;
  answer.option = option;
  answer.opens = opens;
  actor->talk.answers.push_back(answer);
}

void ReadSellsAnswer(Row& r, WorldData& w) {
  AddOpeningAnswer(r, NamedActor(r, w), r.Text(1), TalkData::Answer::Opens::kShop);
}

// ITEM TYPE PRICE: one row of the shop the talk opens.
void ReadStock(Row& r, WorldData& w) {
  ActorData* actor = NamedActor(r, w);
  ActorData::StockItem item;
  item.itemNumber = static_cast<int32_t>(r.Number(1, 1, kInt32Max));
  item.type = static_cast<uint8_t>(r.Number(2, 0, 255));
  item.price = static_cast<int32_t>(r.Number(3, 0, kInt32Max));
  if (actor) actor->stock.push_back(item);
}

void ReadParaShopAnswer(Row& r, WorldData& w) {
  AddOpeningAnswer(r, NamedActor(r, w), r.Text(1), TalkData::Answer::Opens::kParaShop);
}

// ITEM PRICE STOCK: one row of the limited-stock shop, STOCK of them left (-1: never runs out).
void ReadParaStock(Row& r, WorldData& w) {
  ActorData* actor = NamedActor(r, w);
  ActorData::ParaStockItem item;
  item.itemNumber = static_cast<int32_t>(r.Number(1, 1, kInt32Max));
  item.price = static_cast<int32_t>(r.Number(2, 0, kInt32Max));
  item.stock = static_cast<int32_t>(r.Number(3, -1, kInt32Max));
  if (item.stock == 0) r.Fail("a limited-stock row has stock left (or -1)");
  if (actor) actor->paraStock.push_back(item);
}

// The storage keeps its title in 24 bytes on the client; the lists count up to 65,535 entries.
constexpr size_t kMaxStorageTitleBytes = 24;

// OPTION TITLE CAPACITY: the option opens the actor's storage under the title.
void ReadStorageAnswer(Row& r, WorldData& w) {
  ActorData* actor = NamedActor(r, w);
  const std::string title = r.Text(2);
  if (title.empty() || title.size() > kMaxStorageTitleBytes) r.Fail("a storage's title has 1 to 24 bytes");
  const auto capacity = static_cast<uint16_t>(r.Number(3, 1, 0xFFFF));
  AddOpeningAnswer(r, actor, r.Text(1), TalkData::Answer::Opens::kStorage);
  if (!actor) return;
  actor->storageTitle = title;
  actor->storageCapacity = capacity;
}

// ITEM TYPE COUNT: a stack the storage holds when a player first opens it; numbered from 1.
void ReadStored(Row& r, WorldData& w) {
  ActorData* actor = NamedActor(r, w);
  serverpackets::ItemEntry item;
  item.itemNumber = static_cast<int32_t>(r.Number(1, 1, kInt32Max));
  item.type = static_cast<uint8_t>(r.Number(2, 0, 255));
  item.count = static_cast<int16_t>(r.Number(3, 1, kInt16Max));
  if (!actor) return;
  item.index = static_cast<int16_t>(actor->stored.size() + 1);
  actor->stored.push_back(item);
}

// OPTION KIND: the option ends the talk and opens the actor's item service of the kind.
void ReadServiceAnswer(Row& r, WorldData& w) {
  const std::string kind = r.Text(2);
  if (!IsServiceKind(kind)) r.Fail("no service is called \"" + kind + "\"");
  ActorData* actor = NamedActor(r, w);
  AddOpeningAnswer(r, actor, r.Text(1), TalkData::Answer::Opens::kService);
  if (actor && !actor->talk.answers.empty()) actor->talk.answers.back().service = kind;
}

// ITEM: an item the actor's make service offers.
void ReadMakes(Row& r, WorldData& w) {
  ActorData* actor = NamedActor(r, w);
  const auto item = static_cast<int32_t>(r.Number(1, 1, kInt32Max));
  if (actor) actor->makes.push_back(item);
}

void ReadRefinesAnswer(Row& r, WorldData& w) {
  AddOpeningAnswer(r, NamedActor(r, w), r.Text(1), TalkData::Answer::Opens::kRefining);
}

// OPTION DAYS: the option ends the talk and shows the actor's attendance event, DAYS checked.
void ReadAttendanceAnswer(Row& r, WorldData& w) {
  ActorData* actor = NamedActor(r, w);
  AddOpeningAnswer(r, actor, r.Text(1), TalkData::Answer::Opens::kAttendance);
  constexpr int64_t kMostAttendanceDays = 19;
  const auto days = static_cast<uint32_t>(r.Number(2, 0, kMostAttendanceDays));
  if (actor) actor->attendanceDays = days;
}

// OPTION: the option ends the talk and opens the dress room.
void ReadDressRoomAnswer(Row& r, WorldData& w) {
  AddOpeningAnswer(r, NamedActor(r, w), r.Text(1), TalkData::Answer::Opens::kDressRoom);
}

// ITEM CHANCE COST: a material the actor's refining offers.
void ReadRefineMaterial(Row& r, WorldData& w) {
  ActorData* actor = NamedActor(r, w);
  serverpackets::RefineMaterialEntry entry;
  entry.itemNumber = static_cast<uint32_t>(r.Number(1, 1, kInt32Max));
  entry.chance = static_cast<uint8_t>(r.Number(2, 0, 100));
  entry.cost = static_cast<uint32_t>(r.Number(3, 0, kInt32Max));
  if (actor) actor->refineMaterials.push_back(entry);
}

// OPTION ITEM COUNT PRICE SOLD: the option opens the player's own stall with COUNT of the carried
// ITEM at PRICE; SOLD of them (fewer than COUNT, so the stall stays) are bought at once.
void ReadStallAnswer(Row& r, WorldData& w) {
  ActorData* actor = NamedActor(r, w);
  ActorData::Stall stall;
  stall.itemNumber = static_cast<int32_t>(r.Number(2, 1, kInt32Max));
  stall.count = static_cast<int16_t>(r.Number(3, 2, kInt16Max));
  stall.price = static_cast<uint32_t>(r.Number(4, 1, kInt32Max));
  stall.sold = static_cast<int16_t>(r.Number(5, 1, stall.count - 1));
  AddOpeningAnswer(r, actor, r.Text(1), TalkData::Answer::Opens::kStall);
  if (actor) actor->stall = stall;
}

// OPTION KIND[:KIND...]: the option ends the talk and shows the next effect of the list on the
// actor, in turn, to all in view.
void ReadLightsAnswer(Row& r, WorldData& w) {
  ActorData* actor = NamedActor(r, w);
  const std::string list = r.Text(2);
  std::vector<int32_t> kinds;
  for (size_t from = 0; from <= list.size();) {
    const size_t end = std::min(list.find(':', from), list.size());
    int32_t kind = 0;
    const char* first = list.data() + from;
    const char* last = list.data() + end;
    const auto [stop, error] = std::from_chars(first, last, kind);
    if (first == last || error != std::errc() || stop != last || kind < 0) {
      r.Fail("a light is an effect number, lights are separated by ':'");
    }
    kinds.push_back(kind);
    from = end + 1;
  }
  AddOpeningAnswer(r, actor, r.Text(1), TalkData::Answer::Opens::kLights);
  if (actor) actor->lightKinds = kinds;
}

// OPTION: the option, put on the actor's menu before its "Goodbye" unless it is there, opens an
// answer of the kind.
void AddMenuOpening(Row& r, ActorData* actor, TalkData::Answer::Opens opens) {
  const std::string option = r.Text(1);
  if (actor && std::find(actor->talk.menu.begin(), actor->talk.menu.end(), option) == actor->talk.menu.end()) {
    const auto goodbye = std::find(actor->talk.menu.begin(), actor->talk.menu.end(), "Goodbye");
    actor->talk.menu.insert(goodbye, option);
  }
  AddOpeningAnswer(r, actor, option, opens);
}

// ACTOR OPTION: the option opens the barter market of the barteroffer rows.
void ReadBarterAnswer(Row& r, WorldData& w) { AddMenuOpening(r, NamedActor(r, w), TalkData::Answer::Opens::kBarter); }

// ITEM PRICEITEM COUNT: the market sells the item for COUNT of the price item, never running out.
void ReadBarterOffer(Row& r, WorldData& w) {
  WorldData::BarterOffer offer;
  offer.itemNumber = static_cast<int32_t>(r.Number(0, 1, kInt32Max));
  offer.priceItem = static_cast<int32_t>(r.Number(1, 1, kInt32Max));
  offer.count = static_cast<int32_t>(r.Number(2, 1, kInt16Max));
  w.barterOffers.push_back(offer);
}

// ACTOR OPTION BOXITEM: the option opens the synthesis box of the item.
void ReadLuckBoxAnswer(Row& r, WorldData& w) {
  ActorData* actor = NamedActor(r, w);
  AddMenuOpening(r, actor, TalkData::Answer::Opens::kLuckBox);
  const auto box = static_cast<int32_t>(r.Number(2, 1, kInt32Max));
  if (actor) actor->luckBoxItem = box;
}

// OPTION CASH FREE: the option, put on the menu above before "Goodbye" (or last), opens the cash
// shop with the two balances.
void ReadCashShopAnswer(Row& r, WorldData& w) {
  ActorData* actor = NamedActor(r, w);
  const std::string option = r.Text(1);
  const auto cash = static_cast<uint32_t>(r.Number(2, 0, kInt32Max));
  const auto free = static_cast<uint32_t>(r.Number(3, 0, kInt32Max));
  if (!actor) return;
  std::vector<std::string>& menu = actor->talk.menu;
  if (option.empty() || option.find(kOptionSeparator) != std::string::npos) r.Fail("an option is one word of the menu");
  if (std::find(menu.begin(), menu.end(), option) == menu.end()) {
    menu.insert(std::find(menu.begin(), menu.end(), std::string("Goodbye")), option);
  }
  AddOpeningAnswer(r, actor, option, TalkData::Answer::Opens::kCashShop);
  actor->cashShop = {cash, free};
}

// TAB ITEM PRICE STOCK MINUTES: an entry of the cash shop's tab 0 to 8.
void ReadCashItem(Row& r, WorldData& w) {
  constexpr int64_t kLastCashTab = 8, kMostSaleMinutes = 24 * 60;
  WorldData::CashItem item;
  item.tab = static_cast<int16_t>(r.Number(0, 0, kLastCashTab));
  item.itemNumber = static_cast<int32_t>(r.Number(1, 1, kInt32Max));
  item.price = static_cast<int32_t>(r.Number(2, 0, kInt32Max));
  item.stock = static_cast<int32_t>(r.Number(3, 0, kInt32Max));
  item.minutes = static_cast<int32_t>(r.Number(4, 0, kMostSaleMinutes));
  w.cashItems.push_back(item);
}

// ACTOR OPTION: the option, put on the menu before "Goodbye", gives the player the companions.
void ReadCompanionsAnswer(Row& r, WorldData& w) {
  AddMenuOpening(r, NamedActor(r, w), TalkData::Answer::Opens::kCompanions);
}

// The companion of the word: "homunculus" or "mercenary"; null and a fault else.
WorldData::Companion* CompanionOfKind(Row& r, WorldData& w) {
  const std::string kind = r.Text(0);
  if (kind == "homunculus") return &w.homunculus;
  if (kind == "mercenary") return &w.mercenary;
  r.Fail("a companion is a homunculus or a mercenary, not \"" + kind + "\"");
  return nullptr;
}

// The client keeps a companion's name in 24 bytes.
constexpr size_t kMaxCompanionNameBytes = 23;

// KIND ID LEVEL POINTS NAME: the companion of the kind, its skill points and name.
void ReadCompanion(Row& r, WorldData& w) {
  WorldData::Companion* companion = CompanionOfKind(r, w);
  const auto id = static_cast<uint32_t>(r.Number(1, 1, kInt32Max));
  const auto level = static_cast<int16_t>(r.Number(2, 1, kMaxLevel));
  const auto points = static_cast<int16_t>(r.Number(3, 0, kInt16Max));
  const std::string name = r.Text(4);
  if (name.empty() || name.size() > kMaxCompanionNameBytes) r.Fail("a companion's name has 1 to 23 bytes");
  if (!companion) return;
  companion->id = id;
  companion->level = level;
  companion->skillPoints = points;
  companion->name = name;
}

// KIND SKILL TYPE LEVEL SP UPGRADABLE: a skill of the companion's list (0x0235, 0x029D), TYPE its
// targeting kind (0: passive), UPGRADABLE 1 while a skill point raises it.
void ReadCompanionSkill(Row& r, WorldData& w) {
  WorldData::Companion* companion = CompanionOfKind(r, w);
  WorldData::CompanionSkill skill;
  skill.id = static_cast<uint16_t>(r.Number(1, 1, kUint16Max));
  skill.targetKind = static_cast<int32_t>(r.Number(2, 0, kInt32Max));
  skill.level = static_cast<uint16_t>(r.Number(3, 0, kInt16Max));
  skill.spCost = static_cast<uint16_t>(r.Number(4, 0, kInt16Max));
  skill.upgradable = static_cast<uint8_t>(r.Number(5, 0, 1));
  if (companion) companion->skills.push_back(skill);
}

// The actor opens the styling shop when clicked.
void ReadStyling(Row& r, WorldData& w) {
  if (ActorData* actor = NamedActor(r, w)) actor->styling = true;
}

struct RowKind {
  const char* word;
  size_t values;  // how many values follow the kind (steps check their own)
  void (*read)(Row&, WorldData&);
};

constexpr RowKind kRowKinds[] = {
    {"server", 1, ReadServer},
    {"map", 4, ReadMap},
    {"speed", 1, ReadSpeed},
    {"beat", 1, ReadBeat},
    {"calm", 1, ReadCalm},
    {"web", 1, ReadWeb},
    {"webemotion", 2, ReadWebEmotion},
    {"character", 7, ReadCharacter},
    {"retiring", 9, ReadRetiring},
    {"headgear", 1, ReadHeadgear},
    {"equip", 6, ReadEquip},
    {"look", 2, ReadLook},
    {"item", 4, ReadItem},
    {"value", 2, ReadValue},
    {"status", 2, ReadStatus},
    {"property", 2, ReadProperty},
    {"challenge", 1, ReadChallenge},
    {"effectstate", 1, ReadEffectState},
    {"actor", 10, ReadActor},
    {"step", 0, ReadStep},
    {"says", 2, ReadSays},
    {"whisper", 2, ReadRoundWhisper},
    {"party", 3, ReadParty},
    {"emotion", 2, ReadBackEmotion},
    {"talk", 2, ReadTalk},
    {"ask", 2, ReadAsk},
    {"illust", 2, ReadIllustration},
    {"menu", 2, ReadMenu},
    {"answer", 3, ReadPageAnswer},
    {"reply", 3, ReadTextAnswer},
    {"sells", 2, ReadSellsAnswer},
    {"stock", 4, ReadStock},
    {"parashop", 2, ReadParaShopAnswer},
    {"parastock", 4, ReadParaStock},
    {"storage", 4, ReadStorageAnswer},
    {"stored", 4, ReadStored},
    {"refines", 2, ReadRefinesAnswer},
    {"refinewith", 4, ReadRefineMaterial},
    {"service", 3, ReadServiceAnswer},
    {"makes", 2, ReadMakes},
    {"attendance", 3, ReadAttendanceAnswer},
    {"dressroom", 2, ReadDressRoomAnswer},
    {"stall", 6, ReadStallAnswer},
    {"lights", 3, ReadLightsAnswer},
    {"unit", 4, ReadUnit},
    {"health", 3, ReadHealth},
    {"shop", 2, ReadShop},
    {"ware", 6, ReadWare},
    {"drop", 5, ReadDrop},
    {"shortcut", 2, ReadShortcut},
    {"baritem", 1, ReadBarItem},
    {"quickitem", 1, ReadQuickItem},
    {"healonuse", 1, ReadHealOnUse},
    {"book", 1, ReadBook},
    {"barter", 2, ReadBarterAnswer},
    {"barteroffer", 3, ReadBarterOffer},
    {"luckbox", 3, ReadLuckBoxAnswer},
    {"cashshop", 4, ReadCashShopAnswer},
    {"cashitem", 5, ReadCashItem},
    {"styling", 1, ReadStyling},
    {"companions", 2, ReadCompanionsAnswer},
    {"companion", 5, ReadCompanion},
    {"companionskill", 6, ReadCompanionSkill},
};

std::vector<std::string_view> SplitTabs(std::string_view line) {
  std::vector<std::string_view> cells;
  for (size_t from = 0;;) {
    const size_t tab = line.find('\t', from);
    cells.push_back(line.substr(from, tab == std::string_view::npos ? std::string_view::npos : tab - from));
    if (tab == std::string_view::npos) return cells;
    from = tab + 1;
  }
}

}  // namespace

const TalkData::Answer* TalkData::FindAnswer(std::string_view option) const {
  for (const Answer& a : answers) {
    if (a.option == option) return &a;
  }
  return nullptr;
}

const ActorData* WorldData::FindActor(std::string_view name) const {
  for (const ActorData& a : actors) {
    if (a.name == name) return &a;
  }
  return nullptr;
}

const RetiringData* WorldData::FindRetiring(std::string_view account) const {
  for (const RetiringData& r : retiring) {
    if (r.account == account) return &r;
  }
  return nullptr;
}

const ActorData* WorldData::FindActor(uint32_t id) const {
  for (const ActorData& a : actors) {
    if (a.id == id) return &a;
  }
  return nullptr;
}

bool ParseWorld(std::string_view text, WorldData& world, std::string& error) {
  world = WorldData{};
  int number = 0;
  for (size_t from = 0; from <= text.size();) {
    const size_t end = std::min(text.find('\n', from), text.size());
    std::string_view line = text.substr(from, end - from);
    from = end + 1;
    ++number;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.empty() || line.front() == '#') continue;
    std::vector<std::string_view> cells = SplitTabs(line);
    const std::string_view word = cells.front();
    cells.erase(cells.begin());
    const auto kind =
        std::find_if(std::begin(kRowKinds), std::end(kRowKinds), [word](const RowKind& k) { return word == k.word; });
    std::string fault;
    if (kind == std::end(kRowKinds)) {
      fault = "no row kind \"" + std::string(word) + "\"";
    } else if (kind->values != 0 && cells.size() != kind->values) {
      fault = "a " + std::string(word) + " row has " + std::to_string(kind->values) + " values, this one " +
              std::to_string(cells.size());
    } else {
      Row row(std::move(cells), fault);
      kind->read(row, world);
    }
    if (!fault.empty()) {
      error = "line " + std::to_string(number) + ": " + fault;
      return false;
    }
  }
  std::string missing;
  if (world.mapName.empty()) missing = "map";
  else if (world.serverName.empty()) missing = "server";
  else if (world.characters.empty()) missing = "character";
  if (!missing.empty()) {
    error = "no " + missing + " row";
    return false;
  }
  return true;
}

bool ReadWorldFile(const std::string& path, WorldData& world, std::string& error) {
  std::vector<uint8_t> bytes;
  if (!plat::ReadWholeFile(path, bytes)) {
    error = path + ": cannot be read";
    return false;
  }
  if (!ParseWorld(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), world, error)) {
    error = path + ": " + error;
    return false;
  }
  return true;
}

const char* ActorStepActionName(ActorStep::Action action) { return kActorStepWords[static_cast<size_t>(action)]; }

bool ActorStepActionNamed(const std::string& word, ActorStep::Action& action) {
  const auto found = std::find(kActorStepWords.begin(), kActorStepWords.end(), word);
  if (found == kActorStepWords.end()) return false;
  action = static_cast<ActorStep::Action>(found - kActorStepWords.begin());
  return true;
}

}  // namespace demoserver
