#pragma once
// The demo server's state for one run: accounts and their characters, the map, every connected
// player (where it stands or walks, what it carries) and the demo's own actors, on one clock. The
// sockets stay outside (server.h): the world takes the bytes a client sent, answers through the
// connection's outbox, and goes on a step at a time (Tick), so the tests drive it without a network.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "demoserver/connection.h"
#include "demoserver/demomap.h"
#include "demoserver/worldfile.h"
#include "network/packetview.h"
#include "serverpackets/loginpackets.h"
#include "serverpackets/mappackets.h"

namespace demoserver {

// The first ids the server hands out: the first account is the demo's administrator
// (demo/pack/data/clientinfo.xml names it).
inline constexpr uint32_t kFirstAccountId = 2000001;
inline constexpr uint32_t kFirstCharId = 150001;
// How many character slots an account has.
inline constexpr uint8_t kCharacterSlots = 9;
// How many accounts the server keeps: past them a new name makes room by forgetting the account
// least lately logged in that no connection holds (never the first, the administrator).
inline constexpr size_t kMaxAccounts = 1000;

struct Character {
  serverpackets::CharacterInfo info;
  uint32_t accountId = 0;
  int x = 0, y = 0, dir = 0;  // where it stood when it last left the map
  std::vector<serverpackets::ItemEntry> equipment;
  std::vector<serverpackets::ItemEntry> items;
  std::vector<std::pair<uint16_t, int32_t>> values;
  // Its storage: filled from the world file the first time it is opened, kept after.
  std::vector<serverpackets::ItemEntry> storage;
  bool storageFilled = false;
};

struct Account {
  uint32_t id = 0;
  std::string name;
  std::string token;  // handed out by the first-stage login, taken by the account login
  uint32_t loginId1 = 0, loginId2 = 0;
  uint32_t chosenCharId = 0;  // the character started on the character server, 0 before
  std::vector<uint32_t> charIds;
  uint64_t lastLogin = 0;  // the order of the logins by name, the latest highest
};

// Something that stands on the map or walks on it: a connected player or one of the demo's actors.
struct Mover {
  uint32_t id = 0;
  serverpackets::ActorLook look;  // its name and looks; its cell is below
  int x = 0, y = 0, dir = 0;
  CCellPath path;       // the walk under way, empty when it stands
  bool present = true;  // in the world (an actor that left is not)

  bool Walking() const { return !path.m_steps.empty(); }
  // Moves the cell along the walk to the time; a walk that has ended is forgotten.
  void Update(uint32_t now);
  // The appearance packet for a viewer: walking (0x0856) or standing (0x0857); with a health
  // gauge walking 0x09FD or standing 0x09FF.
  serverpackets::Bytes Appearance() const;
};

struct Player {
  Mover mover;
  Connection* connection = nullptr;
  Character* character = nullptr;
  bool loaded = false;  // the client has loaded the map: it sees and is seen
  uint32_t loadedAt = 0;  // the world's time it loaded the map at
  // The ids it has been shown (appeared, not yet gone).
  std::vector<uint32_t> seen;
  // The actor it talks to (0 for none) and the option whose line of text it was asked for.
  uint32_t talkPartner = 0;
  std::string pendingReply;
  // The party it was asked to join (0 for none yet) and the one it joined (0 for none).
  uint32_t invitedParty = 0;
  uint32_t joinedParty = 0;
  // Its status sheet as the server keeps it: the map entry sends it, a raise changes it.
  serverpackets::StatusSheet status;
  // The actor whose shop (from its talk) or storage the player has open (0 for none).
  uint32_t shopOf = 0;
  // The actor whose limited-stock shop is open, and what is left of each row of each such shop
  // the player has opened.
  uint32_t paraShopOf = 0;
  std::map<uint32_t, std::vector<int32_t>> paraStockLeft;
  uint32_t storageOf = 0;
  uint32_t refiningOf = 0;
  // The actor whose item service (services.h) is open and the service's word (0: none).
  uint32_t serviceOf = 0;
  std::string serviceKind;
  // The days checked of the attendance event last shown (0 before one); today once checked.
  uint32_t attendanceDays = 0;
  bool attendanceShown = false;
  bool attendanceToday = false;
  // The demo's hunting quest: given when the guide's talk first closes, then counted by the
  // hunted monster's blows.
  bool questGiven = false;
  int16_t questHunted = 0;
  // What the welcome mail still carries.
  bool mailRaruTaken = false;
  bool mailItemsTaken = false;
  // The captcha picture's bytes still to come after a registered answer (captcha.cpp).
  uint32_t captchaUploadLeft = 0;
  // The skill points left and the basic skill's level (skills.cpp).
  int32_t skillPoints = 0;
  uint16_t basicSkillLevel = 0;
  // The guild's skill points left and the level of its wing skill (guildskills.cpp).
  int32_t guildSkillPoints = 1;
  uint16_t guildWingsLevel = 0;
  // The actors whose whisper it has been sent (each whispers a player once).
  std::vector<uint32_t> whispersHeard;
  int64_t whisperRound = -1;  // the round of the actors' routines the last whisper came in
  // The achievements whose reward it took (achievements.cpp).
  std::vector<uint32_t> achievementRewardsTaken;
};

// The hunting quest the guide gives (a quest of the client's quest list script) and the welcome
// mail of the map entry.
struct DemoQuest {
  static constexpr uint32_t kQuestId = 1001;
  static constexpr uint32_t kHuntId = 100101;
  static constexpr int16_t kGoal = 3;
  static constexpr const char* kGiver = "Guide Maren";
  static constexpr const char* kHunted = "Bloblet";
  static constexpr uint8_t kMarkId = 1;
  static constexpr uint32_t kMarkColour = 0xFF3030;
  static constexpr int64_t kMailId = 7001;
  static constexpr const char* kMailTitle = "Welcome";
  static constexpr int32_t kMailSeconds = 30 * 24 * 3600;
  static constexpr const char* kMailBody =
      "Welcome to the village!\r\nTake this potion for the road.\r\nCome and see me by the pond.";
  static constexpr int64_t kMailRaru = 500;
  static constexpr uint32_t kMailItem = 501;
  static constexpr uint8_t kMailRaruFlag = 2;
  static constexpr uint8_t kMailItemsFlag = 4;
  // A character the server places by name (0x0A89) beside the start.
  static constexpr uint32_t kCartographerId = 150301;
  static constexpr uint32_t kCartographerJob = 0;
  static constexpr int16_t kCartographerHead = 2;
  static constexpr const char* kCartographer = "Ilse";
};

// Sends the player the status sheet of a character new on the map: its free points, its stats with
// their raise costs and its derived values (status.cpp).
void SendStatusSheet(Connection& client, Player& player);
class DemoWorld;
// The player's skills and skill points (skills.cpp), sent at map entry.
void SendSkillTree(const DemoWorld& world, Connection& client, Player& player);
// Tells the player of the guild it masters (guild.cpp).
void SendDemoGuild(Connection& client, const Player& player);
// The demo guild's emblem version, its kestrel emblem and its allied guild (guildemblem.cpp).
inline constexpr int32_t kDemoGuildEmblemVersion = 1;
void SendDemoGuildEmblem(Connection& client);
void SendDemoGuildRelations(Connection& client);
class DemoWorld;
// Answers the guild window's member, position and skill pages (guildpages.cpp); other pages get
// nothing.
void SendDemoGuildPage(DemoWorld& world, Connection& client, const Player& player, uint32_t page);
// The guild's skill page (guildskills.cpp); a raise of one of its skills, true when the id is one
// of them (raised when a point affords it).
void SendDemoGuildSkills(Connection& client, const Player& player);
bool RaiseDemoGuildSkill(DemoWorld& world, Connection& client, Player& player, uint16_t skillId);

// The inventory index after every one the character uses (items.cpp).
int16_t NextFreeIndex(const Character& c);
// An option of the talk ended it and opens the actor's shop (npcshop.cpp) or storage (storage.cpp).
void OpenShopOfTalk(Connection& client, Player& player, const ActorData& actor);
// The actor's limited-stock shop (npcshop.cpp): its rows with their stock left and an index each.
void OpenParaShopOfTalk(Connection& client, Player& player, const ActorData& actor);
void OpenStorageOfTalk(DemoWorld& world, Connection& client, Player& player, const ActorData& actor);
// The same for the refining window (refining.cpp): its materials come at once for the first
// unworn equipment item, so the person sees the choice without putting an item in.
void OpenRefiningOfTalk(DemoWorld& world, Connection& client, Player& player, const ActorData& actor);
// The actor's attendance event: its window with the days checked and today open (attendance.cpp).
void OpenAttendanceOfTalk(DemoWorld& world, Connection& client, Player& player, const ActorData& actor);
// The dress room the actor's talk opens (dressroom.cpp).
void OpenDressRoomOfTalk(DemoWorld& world, Connection& client, Player& player, const ActorData& actor);
void OpenStallOfTalk(DemoWorld& world, Connection& client, Player& player, const ActorData& actor);

// An item lying on the map for the player it dropped near.
struct GroundItem {
  uint32_t id = 0;
  uint32_t ownerId = 0;  // the player who sees it
  const DropData* data = nullptr;
  int x = 0, y = 0;
};

struct LiveActor {
  Mover mover;
  const ActorData* data = nullptr;
  // Once the tests' control has asked for one of its steps, the actor takes its steps from the
  // control alone (the beats leave it be, so that what a test asks for is all that happens); the
  // count of its next step. Both start over with its routine.
  bool controlled = false;
  int64_t nextStep = 0;
  // The count of its next light (lights.cpp).
  size_t nextLight = 0;
  // Which of its steps marked once were played (by the index of the step): for the server's run,
  // whoever watches.
  std::vector<bool> playedOnce;

  bool PlayedOnce(size_t index) const { return index < playedOnce.size() && playedOnce[index]; }
};

// The actor's next light of its lights row, in turn, on it to all in view (0x01F3).
void ShowNextLight(DemoWorld& world, LiveActor& actor);
// Its light of that kind, when its lights row lists the kind; the turn moves past it. False when
// the row does not list it.
bool ShowLight(DemoWorld& world, LiveActor& actor, int32_t kind);

// The actor stands on its own cell again, in the world.
void SendActorHome(LiveActor& actor);
// Runs the step of that count of the actor's routine (actorsteps.cpp, one function for each kind of
// step), with what comes with it: the round's whisper on its first step, the party's invitation
// after it, the emotion after a return. A step marked once is played the first time only, a rest
// after; `passOnce` passes over one not played yet as well, leaving its one time for later. The
// index of the step run; -1 when the actor has none.
int RunActorStep(DemoWorld& world, LiveActor& actor, int64_t count, bool asked = false, bool passOnce = false);

class DemoWorld {
 public:
  using Log = std::function<void(const std::string&)>;

  DemoWorld(WorldData data, std::unique_ptr<DemoMap> map);
  DemoWorld(const DemoWorld&) = delete;
  DemoWorld& operator=(const DemoWorld&) = delete;

  // Where the client reaches this server again (the server list, the map server's notice).
  void SetPort(uint16_t port) { m_port = port; }
  uint16_t Port() const { return m_port; }
  void SetLog(Log log) { m_log = std::move(log); }
  void LogLine(const std::string& line) const;
  // Logs the request's bytes as "got 64 03 …" (only for requests that carry no secret).
  void LogRequestBytes(const PacketView& packet) const;
  // The server's clock in milliseconds.
  void SetNow(uint32_t now);
  uint32_t Now() const { return m_now; }
  // The time between the actors' steps (the world file's beat unless set here).
  void SetBeatMs(int beatMs) { m_beatMs = beatMs; }
  void SetCalmMs(int calmMs) { m_data.calmMs = calmMs; }

  // A new client; the world keeps it until Remove.
  Connection& Open(const std::string& peer);
  // Bytes the client sent: cut into packets and answered; garbage closes the connection.
  void Receive(Connection& connection, const uint8_t* data, size_t size);
  // Runs one whole packet through its handler (the connection's framing has checked its length).
  void Dispatch(Connection& connection, const uint8_t* packet, size_t length);
  // Ends a connection (its player leaves the map) and forgets it.
  void Remove(Connection& connection);
  // The actors' steps of the beats passed, the walks, and who sees whom.
  void Tick();
  // Runs the actor's next step at once (the tests' control, control.h), and shows who sees it;
  // from then on the beats leave the actor to the control. The index of the step run; -1 when the
  // actor has no steps. `passOnce` as RunActorStep's.
  int RunNextStep(LiveActor& actor, bool passOnce = false);
  // The index of the step RunNextStep runs; 0 for an actor without steps.
  size_t NextStepIndex(const LiveActor& actor) const;
  std::vector<Connection*> Connections() const;

  const WorldData& Data() const { return m_data; }
  DemoMap& Map() { return *m_map; }

  // The login road's state. An account is made on its first login (any name the login takes); it
  // starts with the world file's characters.
  Account& AccountNamed(const std::string& name);
  size_t AccountCount() const { return m_accounts.size(); }
  Account* FindAccountNamed(const std::string& name);
  Account* FindAccount(uint32_t id);
  Character* FindCharacter(uint32_t charId);
  Character* FindCharacterNamed(const std::string& name);
  std::vector<Character*> CharactersOf(const Account& account);
  // A new character of the account (the creation request's record); its id and the map are given.
  Character& AddCharacter(Account& account, serverpackets::CharacterInfo info);
  void DeleteCharacter(Account& account, uint32_t charId);
  uint32_t NewLoginId();
  std::string NewToken();

  // The map's state.
  Player* PlayerOf(const Connection& connection);
  Player* FindPlayer(uint32_t id);
  Player* FindPlayerNamed(const std::string& name);
  // The character enters the map on the connection.
  Player& Enter(Connection& connection, Character& character);
  LiveActor* FindActor(uint32_t id);
  LiveActor* FindActorNamed(const std::string& name);
  std::vector<Player*> Players();
  // Whether the viewer sees the mover (both on the map, within the view's cells).
  bool InView(const Player& viewer, const Mover& mover) const;
  // The player has been on the map long enough for the actors' whispers and invitations.
  bool Calm(const Player& player) const {
    return player.loaded && m_now - player.loadedAt >= static_cast<uint32_t>(m_data.calmMs);
  }
  // Sends the packet to every loaded player that sees the mover (but the one left out).
  void SendToViewers(const Mover& mover, const serverpackets::Bytes& packet, const Player* leftOut = nullptr);
  // Starts a walk of the mover to the goal from where it is now; false (and no walk) when the goal
  // cannot be reached.
  bool StartWalk(Mover& mover, int goalX, int goalY, int msPerCell);
  // Sends the player what it carries and its values (the map's entry, after a change).
  void SendInventory(Player& player);
  // The world file's drops fall near the player (items.cpp).
  void DropItemsNear(Player& player);
  // The player takes the ground item: it leaves the ground for the inventory, and its level comes
  // with it. False when the player sees no item of the id.
  bool PickUp(Player& player, uint32_t groundId);
  // What a feature keeps of this world's players (its own type): made on first use, gone with the
  // world, so a second world (a test's) starts from nothing.
  template <class T>
  T& FeatureState() {
    std::shared_ptr<void>& slot = m_featureStates[std::type_index(typeid(T))];
    if (!slot) slot = std::make_shared<T>();
    return *static_cast<T*>(slot.get());
  }

 private:
  void LeaveMap(Player& player, uint8_t kind);
  // Forgets the account least lately logged in that no connection holds, and its characters.
  void ForgetAnIdleAccount();
  void UpdateViews();
  void RunBeat(int64_t beat);
  std::vector<Mover*> Movers();

  WorldData m_data;
  std::unique_ptr<DemoMap> m_map;
  Log m_log;
  uint16_t m_port = 0;
  uint32_t m_now = 0;
  uint32_t m_beatOrigin = 0;  // the actors' beats count from here
  bool m_watched = false;     // a player was on the map at the last tick
  int64_t m_beatsDone = 0;
  int m_beatMs = 0;
  uint32_t m_nextConnection = 1;
  uint32_t m_nextAccountId = kFirstAccountId;
  uint32_t m_nextCharId = kFirstCharId;
  uint64_t m_logins = 0;
  std::vector<std::unique_ptr<Connection>> m_connections;
  std::map<std::string, Account> m_accounts;   // by name
  std::map<uint32_t, Character> m_characters;  // by character id
  std::vector<std::unique_ptr<Player>> m_players;
  std::vector<LiveActor> m_actors;
  std::vector<GroundItem> m_groundItems;
  uint32_t m_nextGroundItemId = 5000001;
  std::map<std::type_index, std::shared_ptr<void>> m_featureStates;
};

}  // namespace demoserver
