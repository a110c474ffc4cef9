#pragma once
// The map server's packets, written field by field from the protocol's layouts (see
// packetbytes.h). The tests' scripted servers and the demo server (tools/demoserver) send them.
#include <cstdint>
#include <string>
#include <vector>

#include "serverpackets/packetbytes.h"

namespace serverpackets {

// 0x0086: another actor walks from a cell to a cell.
Bytes OtherActorMovesPacket(uint32_t actorId, uint32_t startX, uint32_t startY, uint32_t goalX, uint32_t goalY,
                            uint32_t tick);
// 0x0087: the player's own walk.
Bytes PlayerMovesPacket(uint32_t tick, uint32_t startX, uint32_t startY, uint32_t goalX, uint32_t goalY);
// 0x008B: an action of the source on the target.
Bytes ActionPacket(uint32_t sourceId, uint32_t targetId, uint32_t tick, int16_t sourceSpeed, int16_t targetSpeed,
                   int16_t damage, int16_t count, uint8_t actionType);
// 0x009C: head and body direction.
Bytes FacingPacket(uint32_t actorId, int16_t headDir, uint8_t bodyDir);
// What an appearance packet says of an actor; each generation writes the fields it carries.
struct ActorLook {
  uint32_t id = 0;
  uint8_t type = 0;  // the object type of the generations that carry one (0 a player character)
  int16_t speed = 150;
  int16_t bodyState = 0, healthState = 0;
  uint32_t option = 0;
  int16_t job = 0, head = 0;
  uint32_t weapon = 0, shield = 0;
  int16_t lower = 0, firstGarment = 0, middle = 0, upper = 0, headPalette = 0, bodyPalette = 0, headDirection = 0;
  int16_t garment = 0;
  uint32_t guildId = 0;
  int16_t emblemVersion = 0, conduct = 0;
  uint32_t flags = 0;
  uint8_t actionMode = 0, sex = 0;
  uint32_t x = 0, y = 0, dir = 0;  // where it stands, or where a walk starts
  uint32_t goalX = 0, goalY = 0;   // where a walk ends
  uint32_t moveStart = 0;          // the server tick a walk starts at
  uint8_t xSize = 0, ySize = 0, stance = 0;
  int16_t level = 0, titleStyle = 0;
  int32_t maxHp = 0, hp = 0;  // the health gauge of the gauge generations
  uint8_t gaugeFlag = 0;
  uint32_t charId = 0;  // the newer gauge generations'
  int16_t bodyStyle = 0;
  std::string name;
};

// 0x0078, an actor standing in view (55 bytes).
Bytes ActorStandingPacket(const ActorLook& look);
// 0x0079, an actor that just appeared (53 bytes).
Bytes ActorSpawnedPacket(const ActorLook& look);
// 0x007B, an actor walking into view (60 bytes).
Bytes ActorMovingPacket(const ActorLook& look);
// 0x01D8, an actor standing in view, with the weapon pair (58 bytes).
Bytes ActorStanding2Packet(const ActorLook& look);
// 0x0856, an actor walking into view, with its name (75 bytes and the name).
Bytes ActorMovingNamedPacket(const ActorLook& look);
// 0x0857 and 0x0858, an actor standing in view or just appeared, with its name.
Bytes ActorStandingNamedPacket(const ActorLook& look);
Bytes ActorSpawnedNamedPacket(const ActorLook& look);
// The generations with a health gauge: standing 0x0915, 0x09DD, 0x09FF; just appeared 0x090F,
// 0x09DC, 0x09FE; walking 0x0914, 0x09DB, 0x09FD (the second of each adds the character id, the
// third also the body style). Any other id writes nothing.
Bytes ActorGaugePacket(uint16_t id, const ActorLook& look);
// One item of the inventory lists as a test or the demo server writes it.
struct ItemEntry {
  struct Option {
    uint16_t id = 0, value = 0;
    uint8_t parameter = 0;
  };
  int16_t index = 0;
  int32_t itemNumber = 0;
  uint8_t type = 0;
  int16_t count = 1;          // the normal list's; the equipment lists carry none
  uint32_t wearLocation = 0;  // where it can be worn
  uint32_t wornAt = 0;        // where it is worn (0: not worn)
  uint8_t refine = 0;
  int32_t cards[4] = {};
  uint32_t expireTime = 0;  // extra value 1
  uint16_t extra2 = 0, viewNumber = 0;
  Option options[5] = {};
  bool identified = true, damaged = false, favourite = false;
};
// The records of the inventory lists: 0x0A0D's 67 bytes, 0x0991's 34 bytes.
void PutEquipItem67(Bytes& out, const ItemEntry& item);
void PutNormalItem34(Bytes& out, const ItemEntry& item);
// 0x0A0D, the equipment list of 67-byte records; 0x0991, the normal list of 34-byte records.
Bytes EquipItemListPacket(const std::vector<ItemEntry>& items);
Bytes NormalItemListPacket(const std::vector<ItemEntry>& items);
// The list in parts for a container (0 inventory, 1 cart, 2 and 3 storage): 0x0B08 the start with
// the storage's name, 0x0B09 normal records, 0x0B0A equipment records, 0x0B0B the end.
Bytes ItemListStartPacket(uint8_t container, const std::string& name = "");
Bytes ItemListNormalPartPacket(uint8_t container, const std::vector<ItemEntry>& items);
Bytes ItemListEquipPartPacket(uint8_t container, const std::vector<ItemEntry>& items);
Bytes ItemListEndPacket(uint8_t container, uint8_t result = 0);

// 0x08C8: an action of the source on the target (damage, hit count, action type).
Bytes ActorActionPacket(uint32_t sourceId, uint32_t targetId, int32_t damage, uint16_t count, uint8_t actionType);
// 0x07FB: the caster begins a skill at the target (with a chat line) for the cast time.
Bytes SkillCastPacket(uint32_t casterId, uint32_t targetId, uint16_t skill, uint32_t castMs);
// 0x011F: a ground skill unit of a kind on a cell, placed by the creator.
Bytes GroundUnitPacket(uint32_t unitId, uint32_t creatorId, int16_t x, int16_t y, uint8_t kind);
// 0x0B1A: the caster begins a skill at a cell for the cast time.
Bytes GroundCastPacket(uint32_t casterId, uint16_t x, uint16_t y, uint16_t skill, uint32_t castMs);
// 0x0080: the actor leaves the view (kind 0 out of sight, 1 dead, 2 logged out, 3 teleported).
Bytes ActorGonePacket(uint32_t actorId, uint8_t kind);
// 0x00B1: one status value of the player.
Bytes StatusValuePacket(uint16_t kind, int32_t value);
// 0x099B: the properties of a map kind (the client answers with 0x0447).
Bytes MapPropertyPacket(int16_t mapKind, uint32_t bits);
// 0x0229: an actor's body state, option word (its bit 14 the trail of footprints), effect state.
Bytes StateChangePacket(uint32_t actorId, int16_t bodyState, uint16_t option, uint32_t effectState);
// 0x0195: an actor's whole name card, its name alone (no party, guild or position).
Bytes NameCardPacket(uint32_t actorId, const std::string& name);
// 0x0195 with the party's name beside the actor's.
Bytes PartyNameCardPacket(uint32_t actorId, const std::string& name, const std::string& party);
// 0x02C6: the player is asked to join the party of the id and name.
Bytes PartyInvitationPacket(uint32_t partyId, const std::string& partyName);
// One member of a whole party: ids, name, map, role (0 leads), offline flag, job and level.
struct PartyMemberInfo {
  uint32_t accountId = 0;
  uint32_t characterId = 0;
  std::string name;
  std::string mapName;  // with its ".gat"
  uint8_t role = 1;
  uint8_t offline = 0;
  uint16_t job = 0;
  uint16_t level = 1;
};
// 0x0AE5: the whole party by its name.
Bytes PartyListPacket(const std::string& partyName, const std::vector<PartyMemberInfo>& members);
// 0x008D: a character near the player speaks (its id, the line); 0x008E: the player's own line
// as the server repeats it.
Bytes ActorChatPacket(uint32_t speakerId, const std::string& text);
Bytes OwnChatPacket(const std::string& text);
// 0x0109: a party member's line.
Bytes PartyChatPacket(uint32_t accountId, const std::string& text);
// 0x0291: a message-table text by number.
Bytes MsgNoticePacket(uint16_t messageId);
// 0x09CB: the source used a skill on the target (level a 32-bit value; result 0 a failure).
Bytes SkillUsePacket(uint16_t skill, int32_t level, uint32_t targetId, uint32_t sourceId, uint8_t result);
// 0x0097: a whisper from the named sender.
Bytes WhisperPacket(const std::string& sender, const std::string& text);
// 0x09DE: a whisper from the named sender with the sender's code number.
Bytes CodedWhisperPacket(uint32_t code, const std::string& sender, const std::string& text);
// 0x09DF: how the whisper sent fared (0 delivered, 1 no such character) and the target's character.
Bytes WhisperResultPacket(uint8_t result, uint32_t charId);
// 0x00D1: the answer to a whisper block or unblock of one name (kind 0 block, 1 unblock; result 0
// done).
Bytes WhisperBlockResultPacket(uint8_t kind, uint8_t result);
// 0x007F: the server's clock.
Bytes ServerTimePacket(uint32_t tick);
// 0x00C0: the actor shows an emotion over its head (0 "!", 1 "?").
Bytes EmotionPacket(uint32_t actorId, uint8_t emotion);
// 0x01F3: an effect shown on the actor.
Bytes ActorEffectPacket(uint32_t actorId, int32_t effect);
// 0x01C8: an actor used an item of its inventory: what is left of it, and whether it was used.
Bytes ItemUsedPacket(int16_t index, int32_t itemNumber, uint32_t actorId, int16_t left, bool used);
// 0x009E: an item dropped just now on the cell (its place within the cell in sixteenths).
Bytes DroppedItemPacket(uint32_t groundId, int32_t itemNumber, int16_t x, int16_t y, int16_t count, uint8_t subX = 8,
                        uint8_t subY = 8);
// 0x00A1: the ground item is gone.
Bytes GroundItemGonePacket(uint32_t groundId);
// 0x0A37: the answer to a pick-up: the entry the item went to (result 0: a new one).
Bytes PickupResultPacket(const ItemEntry& item, uint8_t result);
// 0x00AF: an amount of the inventory entry is gone (moved or spent).
Bytes ItemRemovedPacket(int16_t index, int16_t count);
// One row of a non-player character's shop: the item's number, its type and price.
struct ShopStockEntry {
  int32_t itemNumber = 0;
  uint8_t type = 0;
  int32_t price = 0;
};
// 0x00C6: the shop's rows, 13 bytes each (price, the price after the player's discount, type,
// number); the demo gives no discount.
Bytes ShopStockPacket(const std::vector<ShopStockEntry>& stock);
// One row of a limited-stock shop: the item's number, type, price, how many are left, its weight in
// tenths and the index a purchase names it by.
struct ParaStockEntry {
  int32_t itemNumber = 0;
  uint8_t type = 0;
  int32_t price = 0;
  int32_t stock = 0;
  uint16_t weightTenths = 0;
  uint16_t index = 0;
};
// 0x0AA9: the limited-stock shop's rows, 34 bytes each (no refine, no cards).
Bytes ParaShopStockPacket(const std::vector<ParaStockEntry>& stock);
// One row of a limited-stock purchase's result: the item's number, the count bought, the price of
// one and its index.
struct ParaBoughtEntry {
  int32_t itemNumber = 0;
  int16_t count = 0;
  int32_t price = 0;
  uint16_t index = 0;
};
// 0x0AAB: what a limited-stock purchase bought (flag 1) or that it failed (flag 0), 29 bytes a row.
Bytes ParaPurchaseResultPacket(bool bought, const std::vector<ParaBoughtEntry>& rows);
// 0x00CA: how a purchase from the shop fared (0 bought, 1 too little money, 2 too heavy).
Bytes NpcBuyResultPacket(uint8_t result);
// 0x00F2: how many entries the storage holds, and how many it can.
Bytes StorageCountsPacket(int16_t count, int16_t capacity);
// 0x0A0A: the entry the storage took, with its options (57 bytes; the count is the amount added).
Bytes StorageItemAddedPacket(const ItemEntry& item);
// 0x00F8: the storage is closed.
Bytes StorageClosedPacket();
// The answer to a player leaving the game (0x018B): 0 lets it go, 1 keeps it.
Bytes QuitAnswerPacket(int16_t result);
// 0x00B0: one numbered status value of the player (11: the base level).
Bytes PlayerStatusPacket(uint16_t statusId, int32_t value);

// A non-player character's dialog: 0x00B4 a page of text (written as given, no NUL added), 0x00B5
// the next button, 0x00B6 the close button, 0x00B7 the choice menu (options joined by ':').
Bytes DialogTextPacket(uint32_t npcId, const std::string& text);
Bytes NextButtonPacket(uint32_t npcId);
Bytes CloseButtonPacket(uint32_t npcId);
Bytes ChoiceMenuPacket(uint32_t npcId, const std::string& menu);
// 0x01D4: the character asks the player for a line of text.
Bytes NpcTextInputPacket(uint32_t npcId);
// 0x01B3: the picture of the name (64 bytes) shown at the place (0 to 4; 255 takes it down).
Bytes IllustrationPacket(const std::string& name, uint8_t place);
// 0x0983: a status of the actor turns on or off, with its total and remaining time and three values.
Bytes StatusChangePacket(int16_t status, uint32_t actorId, bool on, int32_t totalMs, int32_t remainingMs,
                         int32_t value1, int32_t value2 = 0, int32_t value3 = 0);
// 0x043D: the skill cools down on the shortcut bars for the time.
Bytes SkillCooldownPacket(uint16_t skill, uint32_t ms);
// 0x01D0, the spheres an actor shows, started anew with their count.
Bytes SphereCountPacket(uint32_t actorId, int16_t count);
// One slot of a shortcut list: its kind (1 a skill), the id and the count or level.
struct ShortcutEntry {
  uint8_t kind = 0;
  uint32_t id = 0;
  uint16_t count = 0;
};
// 0x0B20: a shortcut list of the block kind (0 the first block and two extra slots, 1 the second),
// the page to show; slots past the entries given are empty.
Bytes ShortcutListPacket(int8_t page, uint16_t kind, const std::vector<ShortcutEntry>& entries);

// 0x0131: the vending shop's sign over its owner (the title in its 80 bytes, unterminated when full).
Bytes ShopSignPacket(uint32_t ownerId, const std::string& title);
// One item a vendor sells: an inventory entry with the shop's price.
struct VendorWare {
  ItemEntry item;
  uint32_t price = 0;
};
// 0x0800: the vendor's stock, 63-byte entries behind the owner's and the shop's ids.
Bytes VendorStockPacket(uint32_t ownerId, uint32_t shopId, const std::vector<VendorWare>& wares);
// 0x0A8D: a shop's listing with its kind (1: the player's own) and the time it has left, the
// entries as 0x0800's.
Bytes ShopListingPacket(uint32_t ownerId, uint32_t shopId, bool own, uint32_t leftMs,
                        const std::vector<VendorWare>& wares);
// 0x0137: an amount of the own shop's entry at that index sold.
Bytes ShopItemSoldPacket(int16_t index, int16_t amount);
// 0x0810: the buying store may be set up, with that many slots for wanted goods.
Bytes BuyingStoreSetupPacket(uint8_t slots);
// One good the player's buying store wants: its price, how many, its type and number.
struct WantedGood {
  uint32_t price = 0;
  int16_t count = 0;
  uint8_t type = 0;
  uint32_t itemNumber = 0;
};
// 0x0813: the player's own buying store with its Raru limit and its wanted goods (11 bytes each).
Bytes BuyingStoreListPacket(uint32_t accountId, uint32_t limit, const std::vector<WantedGood>& goods);
// 0x081B: the own buying store bought an amount of the good of that number for that Raru.
Bytes BuyingStorePurchasePacket(uint32_t itemNumber, int16_t amount, uint32_t raru);
// The player's status sheet: the free points, the six base stats (STR to LUK) with the points each
// raise costs, and the derived values (attack, refine attack, the two magic attacks, defence and its
// bonus, magic defence and its bonus, hit, flee and its bonus, critical, attack motion, one unused).
struct StatusSheet {
  int16_t points = 0;
  uint8_t stats[6] = {};
  uint8_t costs[6] = {};
  int16_t derived[14] = {};
};
// 0x00BD: the whole sheet.
Bytes StatusBlockPacket(const StatusSheet& sheet);
// 0x00BE: the raise cost of one stat (status 32 to 37 for STR to LUK).
Bytes StatusPointCostPacket(uint16_t statusId, uint8_t cost);
// 0x00BC: the answer to a raise of the stat (status 13 to 18): done or refused, and its value now.
Bytes StatusRaiseResultPacket(uint16_t statusId, bool done, uint8_t value);

// 0x0B0C: a quest received, active, without a time limit, with one hunt (its id, the monster, the
// count needed, the monster's name); the packet keeps room for three.
Bytes QuestAddedPacket(uint32_t questId, uint32_t huntId, uint32_t monster, uint16_t goal, const std::string& name);
// 0x0144: a mark on the mini-map, kept until removed (type 1), colour 0x00RRGGBB.
Bytes MiniMapMarkPacket(uint32_t npcId, uint8_t markId, uint32_t x, uint32_t y, uint32_t colour);
// 0x09FA: one hunt's progress (the hunt id is its key).
Bytes HuntingProgressPacket(uint32_t questId, uint32_t huntId, int16_t needed, int16_t reached);
// 0x09E7: whether the mail box may be opened (the mail icon).
Bytes MailBoxOpenPacket(uint8_t result);
// 0x0AC2: one box kind 0 mail header, the list complete; flags 2 raru, 4 items attached.
Bytes MailListPacket(int64_t mailId, const std::string& sender, const std::string& title, int32_t seconds,
                     uint8_t flags = 0);
// 0x09EB: a mail's text, raru and attached items (number and count each) in box kind 0.
struct MailItem {
  uint32_t itemNumber;
  uint16_t count;
};
Bytes MailContentsPacket(int64_t mailId, const std::string& body, int64_t raru, const std::vector<MailItem>& items);
// 0x09F2 / 0x09F4: the answer to taking a mail's raru or items (result 0: taken).
Bytes MailTakenPacket(uint16_t id, int64_t mailId, uint8_t kind, uint8_t result);
// 0x0A89: a player character placed by name (no weapon, shield or headgear), facing direction 4.
Bytes NamedCharacterPacket(uint32_t id, uint32_t job, int16_t x, int16_t y, uint8_t sex, int16_t head,
                           const std::string& name);
// One source's rates of 0x097B, in thousandths: its source (0, 2 or 3) and its three values.
struct RateEntryFields {
  uint8_t source = 0;
  int32_t exp = 0;
  int32_t death = 0;
  int32_t drop = 0;
};
// 0x097B: the server's rates in thousandths and each source's part.
Bytes RateInfoPacket(int32_t exp, int32_t death, int32_t drop, const std::vector<RateEntryFields>& entries);

// One skill of the player's skill list as the server knows it.
struct SkillEntry {
  uint16_t id = 0;
  int32_t kind = 0;  // 0: passive
  uint16_t level = 0;
  uint16_t spCost = 0;
  uint16_t range = 0;
  std::string name;  // the skill's id name
  uint8_t raisable = 0;
};
// 0x010F: the player's skills, 37 bytes each.
Bytes SkillListPacket(const std::vector<SkillEntry>& skills);
// 0x010E: a skill's new level after a raise.
Bytes SkillRaisedPacket(const SkillEntry& skill);

// 0x0AA0: the refining window opens.
Bytes RefiningOpenPacket();
// One material a refine may use: its item number, the chance of success in percent, the cost.
struct RefineMaterialEntry {
  uint32_t itemNumber = 0;
  uint8_t chance = 0;
  uint32_t cost = 0;
};
// 0x0AA2: the materials for the inventory item, with the blessing items protection needs.
Bytes RefineMaterialsPacket(int16_t index, uint8_t blessingNeeded, const std::vector<RefineMaterialEntry>& entries);
// 0x0188: the refine result (0 success) of the item and its refine level now.
Bytes RefineResultPacket(int16_t result, int16_t index, int16_t level);

}  // namespace serverpackets
