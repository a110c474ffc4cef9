#include "demoserver/world.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <span>

#include "core/lebytes.h"
#include "demoserver/handlers.h"
#include "network/packethandlers.h"

namespace demoserver {

namespace {

using serverpackets::ActorLook;
using serverpackets::Bytes;

// The object types of the appearance packets.
constexpr uint8_t kTypePlayer = 0;
constexpr uint8_t kTypeMonster = 5;
constexpr uint8_t kTypeNpc = 6;
// The appearance packets of an actor with a health gauge.
constexpr uint16_t kActorMovingWithGauge = 0x09FD;
constexpr uint16_t kActorStandingWithGauge = 0x09FF;
// Why an actor leaves the view: out of sight, or its player logged out.
constexpr uint8_t kGoneOutOfSight = 0;
constexpr uint8_t kGoneLoggedOut = 2;
// The longest character name (its field has 24 bytes and a NUL).
constexpr size_t kNameBytes = 23;
// Beats missed while the server stood still are not all made up: the routines go on from now.
constexpr int64_t kMaxBeatsCaughtUp = 4;

std::mt19937& Random() {
  static std::mt19937 random{std::random_device{}()};
  return random;
}

ActorLook LookOf(const ActorData& a) {
  ActorLook look;
  look.id = a.id;
  look.type = a.kind == ActorData::Kind::kPlayer    ? kTypePlayer
              : a.kind == ActorData::Kind::kMonster ? kTypeMonster
                                                    : kTypeNpc;
  look.job = a.job;
  look.head = a.head;
  look.sex = a.sex;
  look.level = a.level;
  look.name = a.name;
  look.hp = a.hp;
  look.maxHp = a.maxHp;
  look.gaugeFlag = a.maxHp > 0 ? 1 : 0;
  return look;
}

ActorLook LookOf(const Character& c, uint32_t id) {
  ActorLook look;
  look.id = id;
  look.type = kTypePlayer;
  look.speed = static_cast<int16_t>(c.info.speed);
  look.job = c.info.job;
  look.head = c.info.head;
  look.headPalette = c.info.headPalette;
  look.lower = c.info.headgearBottom;
  look.upper = c.info.headgearTop;
  look.middle = c.info.headgearMid;
  look.sex = c.info.sex;
  look.level = c.info.baseLevel;
  look.name = c.info.name;
  return look;
}

int CellDistance(int ax, int ay, int bx, int by) { return std::max(std::abs(ax - bx), std::abs(ay - by)); }

}  // namespace

void Mover::Update(uint32_t now) {
  if (!Walking()) return;
  CellAt(path, now, x, y, dir);
  if (WalkEnded(path, now)) path.ClearSteps();
}

Bytes Mover::Appearance() const {
  ActorLook shown = look;
  shown.dir = static_cast<uint32_t>(dir);
  if (Walking()) {
    shown.x = static_cast<uint32_t>(path.m_steps.front().x);
    shown.y = static_cast<uint32_t>(path.m_steps.front().y);
    shown.goalX = static_cast<uint32_t>(path.m_steps.back().x);
    shown.goalY = static_cast<uint32_t>(path.m_steps.back().y);
    shown.moveStart = path.m_steps.front().time;
    return shown.gaugeFlag ? serverpackets::ActorGaugePacket(kActorMovingWithGauge, shown)
                           : serverpackets::ActorMovingNamedPacket(shown);
  }
  shown.x = static_cast<uint32_t>(x);
  shown.y = static_cast<uint32_t>(y);
  return shown.gaugeFlag ? serverpackets::ActorGaugePacket(kActorStandingWithGauge, shown)
                         : serverpackets::ActorStandingNamedPacket(shown);
}

DemoWorld::DemoWorld(WorldData data, std::unique_ptr<DemoMap> map)
    : m_data(std::move(data)), m_map(std::move(map)), m_beatMs(m_data.beatMs) {
  for (const ActorData& a : m_data.actors) {
    LiveActor live;
    live.data = &a;
    live.mover.id = a.id;
    live.mover.look = LookOf(a);
    live.mover.x = a.x;
    live.mover.y = a.y;
    live.mover.dir = a.dir;
    m_actors.push_back(std::move(live));
  }
}

void DemoWorld::LogLine(const std::string& line) const {
  // Names and texts in the line are the clients' own choice.
  if (m_log) m_log(PrintableText(line));
}

void DemoWorld::LogRequestBytes(const PacketView& packet) const {
  std::string line = "got";
  const std::span<const uint8_t> bytes = packet.Tail(0);
  for (const uint8_t b : bytes) {
    char hex[4];
    std::snprintf(hex, sizeof hex, " %02X", b);
    line += hex;
  }
  LogLine(line);
}

void DemoWorld::SetNow(uint32_t now) { m_now = now; }

Connection& DemoWorld::Open(const std::string& peer) {
  m_connections.push_back(std::make_unique<Connection>(m_nextConnection++, peer));
  Connection& c = *m_connections.back();
  LogLine("connection " + std::to_string(c.Number()) + " from " + peer);
  return c;
}

std::vector<Connection*> DemoWorld::Connections() const {
  std::vector<Connection*> out;
  for (const auto& c : m_connections) out.push_back(c.get());
  return out;
}

void DemoWorld::Receive(Connection& connection, const uint8_t* data, size_t size) {
  if (!connection.Append(data, size, m_now)) return;
  for (;;) {
    const int length = connection.NextPacket();
    if (length <= 0) return;
    const Bytes packet(connection.Pending().begin(), connection.Pending().begin() + length);
    connection.DropFront(static_cast<size_t>(length));
    Dispatch(connection, packet.data(), packet.size());
    if (connection.Closing()) return;
  }
}

void DemoWorld::Dispatch(Connection& connection, const uint8_t* packet, size_t length) {
  const uint16_t id = LoadLE16(packet);
  if (connection.role == Role::kNone) {
    connection.role = RoleOpenedBy(id);
    if (connection.role == Role::kNone) {
      connection.Close("its first packet, " + packetlist::Describe(id) + ", opens none of the servers");
      return;
    }
  }
  // One line per id and connection: what arrives, never its bytes (they hold the password and the
  // token).
  if (connection.FirstOfId(id)) {
    const Player* player = PlayerOf(connection);
    LogLine("connection " + std::to_string(connection.Number()) + " (" + RoleName(connection.role) +
            (player ? ", " + player->mover.look.name : std::string()) + "): " + packetlist::Describe(id));
  }
  // A packet of the protocol that this server does not answer is taken and let be.
  const DemoHandlerEntry entry = FindDemoHandler(connection.role, id);
  if (entry.handler) entry.handler(*this, connection, PacketView(packet, length));
}

void DemoWorld::Remove(Connection& connection) {
  if (Player* player = PlayerOf(connection)) LeaveMap(*player, kGoneLoggedOut);
  LogLine("connection " + std::to_string(connection.Number()) + " closed" +
          (connection.CloseReason().empty() ? std::string() : ": " + connection.CloseReason()));
  m_connections.erase(std::remove_if(m_connections.begin(), m_connections.end(),
                                     [&connection](const auto& c) { return c.get() == &connection; }),
                      m_connections.end());
}

void DemoWorld::Tick() {
  // With no one on the map the actors rest at home; their routines start over when the first player
  // comes, so that everyone arriving in an empty world sees the same first steps.
  const bool watched = std::any_of(m_players.begin(), m_players.end(), [](const auto& p) { return p->loaded; });
  if (!watched) {
    for (LiveActor& actor : m_actors) {
      SendActorHome(actor);
      actor.controlled = false;
    }
  } else if (!m_watched) {
    m_beatOrigin = m_now;
    m_beatsDone = 0;
  } else if (m_beatMs > 0) {
    const int64_t due = static_cast<int64_t>(static_cast<uint32_t>(m_now - m_beatOrigin)) / m_beatMs;
    if (due - m_beatsDone > kMaxBeatsCaughtUp) m_beatsDone = due - kMaxBeatsCaughtUp;
    while (m_beatsDone < due) RunBeat(m_beatsDone++);
  }
  m_watched = watched;
  for (Mover* mover : Movers()) mover->Update(m_now);
  UpdateViews();
}

std::vector<Mover*> DemoWorld::Movers() {
  std::vector<Mover*> movers;
  for (auto& p : m_players) movers.push_back(&p->mover);
  for (LiveActor& a : m_actors) movers.push_back(&a.mover);
  return movers;
}

bool DemoWorld::InView(const Player& viewer, const Mover& mover) const {
  return viewer.loaded && mover.present && &viewer.mover != &mover &&
         CellDistance(viewer.mover.x, viewer.mover.y, mover.x, mover.y) <= m_data.viewCells;
}

void DemoWorld::SendToViewers(const Mover& mover, const Bytes& packet, const Player* leftOut) {
  for (auto& p : m_players) {
    const bool seen = std::find(p->seen.begin(), p->seen.end(), mover.id) != p->seen.end();
    if (p.get() != leftOut && seen) p->connection->Send(packet);
  }
}

void DemoWorld::UpdateViews() {
  for (auto& viewer : m_players) {
    if (!viewer->loaded) continue;
    for (Mover* mover : Movers()) {
      if (mover == &viewer->mover) continue;
      const bool shown = InView(*viewer, *mover);
      const auto seen = std::find(viewer->seen.begin(), viewer->seen.end(), mover->id);
      if (shown && seen == viewer->seen.end()) {
        viewer->connection->Send(mover->Appearance());
        viewer->seen.push_back(mover->id);
        // A vendor's sign comes with it each time it comes into view.
        if (const LiveActor* actor = FindActor(mover->id); actor && !actor->data->shopTitle.empty()) {
          viewer->connection->Send(serverpackets::ShopSignPacket(mover->id, actor->data->shopTitle));
        }
      } else if (!shown && seen != viewer->seen.end()) {
        viewer->connection->Send(serverpackets::ActorGonePacket(mover->id, kGoneOutOfSight));
        viewer->seen.erase(seen);
      }
    }
  }
}

void DemoWorld::RunBeat(int64_t beat) {
  for (LiveActor& actor : m_actors) {
    if (!actor.controlled) RunActorStep(*this, actor, beat);
  }
}

size_t DemoWorld::NextStepIndex(const LiveActor& actor) const {
  const size_t count = actor.data->steps.size();
  if (count == 0) return 0;
  // The routine goes on from the step the next beat would have run.
  return static_cast<size_t>((actor.controlled ? actor.nextStep : m_beatsDone) % static_cast<int64_t>(count));
}

int DemoWorld::RunNextStep(LiveActor& actor, bool passOnce) {
  // The routine goes on from the step the next beat would have run.
  if (!actor.controlled) actor.nextStep = m_beatsDone;
  actor.controlled = true;
  const int index = RunActorStep(*this, actor, actor.nextStep, true, passOnce);
  if (index >= 0) ++actor.nextStep;
  // Each step shows before the next one asked for: a leave and a return are each seen.
  actor.mover.Update(m_now);
  UpdateViews();
  return index;
}

bool DemoWorld::StartWalk(Mover& mover, int goalX, int goalY, int msPerCell) {
  mover.Update(m_now);
  CCellPath path;
  if (!m_map->FindPath(m_now, mover.x, mover.y, goalX, goalY, msPerCell, path)) return false;
  mover.path = std::move(path);
  return true;
}

Account& DemoWorld::AccountNamed(const std::string& name) {
  if (m_accounts.size() >= kMaxAccounts && !m_accounts.count(name)) ForgetAnIdleAccount();
  auto [found, made] = m_accounts.try_emplace(name);
  Account& account = found->second;
  account.lastLogin = ++m_logins;
  if (made) {
    account.id = m_nextAccountId++;
    account.name = name;
    if (const RetiringData* retiring = m_data.FindRetiring(name)) {
      AddCharacter(account, retiring->character);
    } else {
      for (const serverpackets::CharacterInfo& info : m_data.characters) AddCharacter(account, info);
    }
    LogLine("account " + std::to_string(account.id) + " made for a new name");
  }
  return account;
}

void DemoWorld::ForgetAnIdleAccount() {
  Account* idle = nullptr;
  for (auto& entry : m_accounts) {
    Account& account = entry.second;
    const bool held = std::any_of(m_connections.begin(), m_connections.end(),
                                  [&account](const auto& c) { return c->accountId == account.id; });
    if (account.id == kFirstAccountId || held) continue;
    if (!idle || account.lastLogin < idle->lastLogin) idle = &account;
  }
  if (!idle) return;
  for (const uint32_t charId : idle->charIds) m_characters.erase(charId);
  LogLine("account " + std::to_string(idle->id) + " forgotten: " + std::to_string(m_accounts.size()) +
          " accounts are kept");
  const std::string name = idle->name;
  m_accounts.erase(name);
}

Account* DemoWorld::FindAccountNamed(const std::string& name) {
  const auto found = m_accounts.find(name);
  return found == m_accounts.end() ? nullptr : &found->second;
}

Account* DemoWorld::FindAccount(uint32_t id) {
  for (auto& [name, account] : m_accounts) {
    if (account.id == id) return &account;
  }
  return nullptr;
}

Character* DemoWorld::FindCharacter(uint32_t charId) {
  const auto found = m_characters.find(charId);
  return found == m_characters.end() ? nullptr : &found->second;
}

Character* DemoWorld::FindCharacterNamed(const std::string& name) {
  for (auto& [id, c] : m_characters) {
    if (c.info.name == name) return &c;
  }
  return nullptr;
}

std::vector<Character*> DemoWorld::CharactersOf(const Account& account) {
  std::vector<Character*> out;
  for (uint32_t id : account.charIds) {
    if (Character* c = FindCharacter(id)) out.push_back(c);
  }
  return out;
}

Character& DemoWorld::AddCharacter(Account& account, serverpackets::CharacterInfo info) {
  // Names are the world's: a later account's copy of a listed character carries its number (and
  // the next one while that is taken too), within the 23 bytes a name has.
  const std::string listed = info.name;
  for (uint32_t n = account.id - kFirstAccountId + 1; FindCharacterNamed(info.name); ++n) {
    const std::string number = std::to_string(n);
    info.name = listed.substr(0, kNameBytes - number.size()) + number;
  }
  info.charId = m_nextCharId++;
  info.map = m_data.mapName + ".gat";
  info.speed = m_data.speed;
  Character& c = m_characters[info.charId];
  c.info = std::move(info);
  c.accountId = account.id;
  c.x = m_data.startX;
  c.y = m_data.startY;
  c.equipment = m_data.equipment;
  c.items = m_data.items;
  c.values = m_data.values;
  account.charIds.push_back(c.info.charId);
  return c;
}

void DemoWorld::DeleteCharacter(Account& account, uint32_t charId) {
  account.charIds.erase(std::remove(account.charIds.begin(), account.charIds.end(), charId), account.charIds.end());
  m_characters.erase(charId);
}

uint32_t DemoWorld::NewLoginId() {
  uint32_t id = 0;
  while (id == 0) id = static_cast<uint32_t>(Random()());
  return id;
}

std::string DemoWorld::NewToken() {
  std::string token;
  char digits[12];
  for (int i = 0; i < 4; ++i) {
    std::snprintf(digits, sizeof digits, "%08x", static_cast<unsigned>(Random()()));
    token += digits;
  }
  return token;
}

Player* DemoWorld::PlayerOf(const Connection& connection) {
  for (auto& p : m_players) {
    if (p->connection == &connection) return p.get();
  }
  return nullptr;
}

Player* DemoWorld::FindPlayer(uint32_t id) {
  for (auto& p : m_players) {
    if (p->mover.id == id) return p.get();
  }
  return nullptr;
}

Player* DemoWorld::FindPlayerNamed(const std::string& name) {
  for (auto& p : m_players) {
    if (p->mover.look.name == name) return p.get();
  }
  return nullptr;
}

std::vector<Player*> DemoWorld::Players() {
  std::vector<Player*> out;
  for (auto& p : m_players) out.push_back(p.get());
  return out;
}

LiveActor* DemoWorld::FindActor(uint32_t id) {
  for (LiveActor& a : m_actors) {
    if (a.mover.id == id) return &a;
  }
  return nullptr;
}

LiveActor* DemoWorld::FindActorNamed(const std::string& name) {
  for (LiveActor& a : m_actors) {
    if (a.data->name == name) return &a;
  }
  return nullptr;
}

Player& DemoWorld::Enter(Connection& connection, Character& character) {
  // An account plays one character at a time: an older connection of it leaves.
  if (Player* before = FindPlayer(character.accountId)) {
    before->connection->Close("its account entered the map again");
    LeaveMap(*before, kGoneLoggedOut);
  }
  auto player = std::make_unique<Player>();
  player->connection = &connection;
  player->character = &character;
  player->mover.id = character.accountId;
  player->mover.look = LookOf(character, character.accountId);
  player->mover.x = character.x;
  player->mover.y = character.y;
  player->mover.dir = character.dir;
  m_players.push_back(std::move(player));
  return *m_players.back();
}

void DemoWorld::LeaveMap(Player& player, uint8_t kind) {
  player.mover.Update(m_now);
  player.character->x = player.mover.x;
  player.character->y = player.mover.y;
  player.character->dir = player.mover.dir;
  for (auto& other : m_players) {
    const auto seen = std::find(other->seen.begin(), other->seen.end(), player.mover.id);
    if (seen == other->seen.end()) continue;
    other->connection->Send(serverpackets::ActorGonePacket(player.mover.id, kind));
    other->seen.erase(seen);
  }
  m_players.erase(
      std::remove_if(m_players.begin(), m_players.end(), [&player](const auto& p) { return p.get() == &player; }),
      m_players.end());
}

void DemoWorld::SendInventory(Player& player) {
  Connection& c = *player.connection;
  // The inventory as a list in parts: start, equipment, the stacks, end.
  constexpr uint8_t kInventory = 0;
  c.Send(serverpackets::ItemListStartPacket(kInventory));
  c.Send(serverpackets::ItemListEquipPartPacket(kInventory, player.character->equipment));
  c.Send(serverpackets::ItemListNormalPartPacket(kInventory, player.character->items));
  c.Send(serverpackets::ItemListEndPacket(kInventory));
  for (const auto& [kind, value] : player.character->values) c.Send(serverpackets::StatusValuePacket(kind, value));
  for (const auto& [id, value] : m_data.statuses) c.Send(serverpackets::PlayerStatusPacket(id, value));
}

}  // namespace demoserver
