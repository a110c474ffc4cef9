#pragma once
// The demo world as its data file describes it (tools/demoserver/demoworld.tsv, whose header names
// every kind of row): the map, the characters of a new account, what a character carries, and the
// demo's own actors with their routines and whisper answers. Read once when the server starts; a
// fault names its line.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "serverpackets/loginpackets.h"
#include "serverpackets/mappackets.h"

namespace demoserver {

// One step of an actor's routine, taken one a beat.
struct ActorStep {
  enum class Action {
    kRest,
    kWalk,
    kAttack,
    kCast,
    kCastAtCell,
    kLeave,
    kReturn,
    kUse,
    kSay,
    kSkill,
    kStatus,
    kCooldown,
    kEffect,
    kSpheres,
    kSelfSkill
  };
  Action action = Action::kRest;
  int x = 0, y = 0;    // a walk's goal
  int32_t damage = 0;  // an attack's, with the kind of its blow (10: a critical)
  uint8_t actionType = 0;
  uint16_t skill = 0;  // a cast's or a use's skill, with the cast's time or the use's level value
  uint32_t castMs = 0;
  int32_t level = 0;
  int32_t item = 0;    // the number of the item a use takes
  int16_t status = 0;  // a status put on every player in view for castMs, with its value
  int32_t value = 0;   // also the count of spheres shown
  int32_t effect = 0;  // the effect an actor shows on itself
  std::string text;    // a line said
  // Played once a server run (the row's last cell "once"); the rounds after pass over it.
  bool once = false;
};
// How many kinds of step there are, and the world file's word for each ("walk", "castcell", ...).
inline constexpr size_t kActorStepActionCount = static_cast<size_t>(ActorStep::Action::kSelfSkill) + 1;
const char* ActorStepActionName(ActorStep::Action action);
// The kind of step the word names; false when it names none.
bool ActorStepActionNamed(const std::string& word, ActorStep::Action& action);

// What an actor says when a player clicks it: a first page with Next, a second page with the menu,
// and the answer to each option by its text. An option without an answer ends the talk.
struct TalkData {
  struct Answer {
    std::string option;
    std::string page;       // shown with Close; "{text}" stands for the line asked for
    bool asksText = false;  // the option first asks the player for a line of text
    // What the option opens once the talk is ended (no page then): nothing, the actor's shop of
    // stock rows (0x00C6), its storage (0x00F2 and the storage lists) or the refining window
    // (0x0AA0), the player's own stall (0x0A8D, then a sale 0x0137) or the attendance window
    // (0x0AE2 kind 7) or the dress room (0x0A02), or its limited-stock shop of parastock rows
    // (0x0AA9), the actor's next light of its lights row (0x01F3 on the actor to all in view), or
    // the barter market of the barteroffer rows (0x0B0E) or its luck box (0x0A4E), or its cash shop (0x0845),
    // or one of its item services (service rows: repair, weapon refine, making).
    enum class Opens {
      kNothing,
      kShop,
      kStorage,
      kRefining,
      kStall,
      kAttendance,
      kDressRoom,
      kParaShop,
      kLights,
      kBarter,
      kLuckBox,
      kCashShop,
      kService,
      kCompanions
    };
    Opens opens = Opens::kNothing;
    std::string service = {};  // kService's word (repair, weaponrefine, make)
  };
  std::string page;
  std::string ask;
  std::string illustration;  // the picture the talk shows at the lower right while it lasts
  std::vector<std::string> menu;
  std::vector<Answer> answers;

  bool Empty() const { return page.empty(); }
  const Answer* FindAnswer(std::string_view option) const;
};

struct ActorData {
  enum class Kind { kPlayer, kNpc, kMonster };
  uint32_t id = 0;
  std::string name;
  Kind kind = Kind::kNpc;
  int16_t job = 0, head = 0;
  uint8_t sex = 0;
  int x = 0, y = 0, dir = 0;  // its home cell and facing
  int16_t level = 1;
  int32_t hp = 0, maxHp = 0;  // a health row's: shown with a gauge when maxHp is above 0
  std::vector<ActorStep> steps;
  std::string says;          // its whisper answer, empty for none
  int backEmotion = -1;      // shown with the first step after each return; -1 for none
  std::string roundWhisper;  // whispered to every player with the first step of each round; empty for none
  TalkData talk;             // empty for an actor that does not talk
  // The party it leads and asks each player in view to join after its first step; 0 for none.
  uint32_t partyId = 0;
  std::string partyName;
  // Its vending shop: the sign over it (empty for none) and what it sells, looked into by 0x0130.
  std::string shopTitle;
  std::vector<serverpackets::VendorWare> wares;
  // What it sells as a shop of its talk (0x00C6): the item's number, type and price.
  struct StockItem {
    int32_t itemNumber = 0;
    uint8_t type = 0;
    int32_t price = 0;
  };
  std::vector<StockItem> stock;
  // What its limited-stock shop sells (0x0AA9): the item's number, price and how many are left.
  struct ParaStockItem {
    int32_t itemNumber = 0;
    int32_t price = 0;
    int32_t stock = 0;
  };
  std::vector<ParaStockItem> paraStock;
  // The synthesis box its luck-box option opens (luckbox row): the box's item number.
  int32_t luckBoxItem = 0;
  // What its make service offers (makes rows): the items' numbers.
  std::vector<int32_t> makes;
  // Its storage's title and what a player's storage holds when it is first opened.
  std::string storageTitle;
  // The materials its refining offers for every item (refinewith rows).
  std::vector<serverpackets::RefineMaterialEntry> refineMaterials;
  std::vector<serverpackets::ItemEntry> stored;
  uint16_t storageCapacity = 0;
  // The days of its attendance event a player has checked before today (attendance row).
  uint32_t attendanceDays = 0;
  // The player's stall its talk opens: which carried item, how many of it and at what price are
  // on sale, and how many a passer-by buys at once (stall rows).
  struct Stall {
    int32_t itemNumber = 0;
    int16_t count = 0;
    uint32_t price = 0;
    int16_t sold = 0;
  } stall;
  // The effects its lights option shows on it, one a pick, in turn (lights row).
  std::vector<int32_t> lightKinds;
  // The cash shop its talk opens (0x0845, a cashshop row) with the player's two balances.
  struct CashShop {
    uint32_t cash = 0;
    uint32_t free = 0;
  } cashShop;
  // A click on it opens the styling shop (0x0A38 kind 1) in place of a talk (styling row).
  bool styling = false;
};

// A ground skill unit that lies on the map from the start (0x011F at each player's entry).
struct GroundUnitData {
  uint32_t id = 0;
  uint8_t kind = 0;
  int16_t x = 0, y = 0;
};

// An item that drops near each player once it is on the map; whoever takes it reaches the level.
struct DropData {
  int32_t item = 0;
  int16_t count = 1;
  int dx = 0, dy = 0;  // cells from the player
  int32_t level = 0;   // the base level it gives, 0 for none
};

// An account that starts with one character whose deletion is already due, in place of the listed
// ones; the character is deleted only with the key.
struct RetiringData {
  static constexpr int32_t kDueSecondsAgo = 3600;
  std::string account;
  serverpackets::CharacterInfo character;
  std::string key;
};

struct WorldData {
  std::string serverName;
  std::string mapName;  // without ".gat"
  int startX = 0, startY = 0;
  int viewCells = 14;
  uint16_t speed = 150;
  int beatMs = 3000;
  // How long a player is on the map before the actors' whispers and invitations reach it.
  int calmMs = 0;
  // The characters a new account starts with, as records (the ids and map are the server's).
  std::vector<serverpackets::CharacterInfo> characters;
  std::vector<RetiringData> retiring;
  int16_t newCharacterHeadgear = 0;
  std::vector<serverpackets::ItemEntry> equipment;
  std::vector<serverpackets::ItemEntry> items;
  std::vector<std::pair<uint16_t, int32_t>> values;
  // Numbered statuses sent at the map's entry (0x00B0), the same for every player.
  std::vector<std::pair<uint16_t, int32_t>> statuses;
  int16_t propertyKind = 0;
  uint32_t propertyBits = 0;
  uint16_t challengeId = 0;    // 0: none
  uint16_t optionState = 0;    // the player's option word sent at entry (0x0229); 0: none
  uint16_t shortcutSkill = 0;  // the skill on the bar after its items, with its level; 0: none
  uint16_t shortcutLevel = 0;
  std::vector<int32_t> barItems;    // the items in the first slots of the bar, in order
  std::vector<int32_t> quickItems;  // the items in the two quick slots beside the bar, in order
  int32_t healOnUseAmount = 0;      // the heal (skill 28) each item use casts on the player; 0: none
  std::vector<int32_t> books;       // items whose use opens their book (0x0294) in place of using them up
  std::vector<ActorData> actors;
  // The barter market's offers (barteroffer rows): the item sold, the item paid and how many of it.
  struct BarterOffer {
    int32_t itemNumber = 0;
    int32_t priceItem = 0;
    int32_t count = 0;
  };
  std::vector<BarterOffer> barterOffers;
  std::vector<GroundUnitData> units;
  std::vector<DropData> drops;
  // The web service's port (webservice.h); -1: the server has none.
  int webPort = -1;
  // The emotion texts every account's web document starts with.
  std::array<std::string, 10> webEmotions;
  // What the cash shop lists (cashitem rows), sent at each player's entry: tab 8 items are on sale
  // for their minutes with their stock.
  struct CashItem {
    int16_t tab = 0;
    int32_t itemNumber = 0;
    int32_t price = 0;
    int32_t stock = 0;
    int32_t minutes = 0;
  };
  std::vector<CashItem> cashItems;
  // The homunculus and the mercenary a player is given by an actor's companions option (companion
  // and companionskill rows; companions.h); an id of 0: none of that kind.
  struct CompanionSkill {
    uint16_t id = 0;
    int32_t targetKind = 0;  // 0: passive
    uint16_t level = 0, spCost = 0;
    uint8_t upgradable = 0;
  };
  struct Companion {
    uint32_t id = 0;
    int16_t level = 1;
    int16_t skillPoints = 0;
    std::string name;
    std::vector<CompanionSkill> skills;
  };
  Companion homunculus, mercenary;

  const ActorData* FindActor(std::string_view name) const;
  const RetiringData* FindRetiring(std::string_view account) const;
  const ActorData* FindActor(uint32_t id) const;
};

// Reads the rows of a world file; false with "line N: what is wrong" in `error`.
bool ParseWorld(std::string_view text, WorldData& world, std::string& error);
// The file at the path, read and parsed; false with the path and the fault in `error`.
bool ReadWorldFile(const std::string& path, WorldData& world, std::string& error);

}  // namespace demoserver
