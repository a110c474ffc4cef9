// The login road of the demo: the first-stage login hands out a token for any account name whose
// password is at least as long as the client asks of one; the account login takes the token back
// and lists the one server (this one); the character server lists the account's characters, makes,
// deletes and starts them, and names this server as the map server.
#include <algorithm>
#include <cstring>

#include "demoserver/handlers.h"
#include "demoserver/world.h"
#include "modes/login/uiloginwnd.h"
#include "network/cipherkeys.h"
#include "network/rijndael.h"

namespace demoserver {

namespace {

using namespace serverpackets;

constexpr uint8_t kLoginFailedUnknownAccount = 0;
constexpr uint8_t kLoginFailedPassword = 1;
constexpr uint8_t kRefusedNameTaken = 0;
constexpr uint8_t kRefusedOther = 0xFF;
constexpr uint8_t kLocalHost[4] = {127, 0, 0, 1};
// The deletion requests' key: six bytes in the short one, 50 in the long one.
constexpr size_t kDeleteKeyAt = 6, kShortKeyBytes = 6, kLongKeyBytes = 50;

// The first-stage login: the version (4 bytes), the account (25), the password block (32).
constexpr size_t kFirstStageAccountAt = 6, kFirstStageAccountBytes = 25, kFirstStageBlockAt = 31;
constexpr size_t kBlockBytes = 32;
// The token login: the account (51 bytes at 9), the token from 92 on.
constexpr size_t kTokenAccountAt = 9, kTokenAccountBytes = 51, kTokenAt = 92;
// The plain account login: the account (24 bytes at 6), the password block (24 at 30).
constexpr size_t kPlainAccountAt = 6, kPlainAccountBytes = 24, kPlainBlockAt = 30, kPlainBlockBytes = 24;

std::string AccountName(const PacketView& packet, size_t at, size_t bytes) {
  return std::string(packet.FixedText(at, bytes));
}

// The password of a first-stage block: the server enciphers it with the keys the client deciphered
// it with (the settings' defaults) and reads the text up to its first NUL.
size_t FirstStagePasswordLength(const PacketView& packet) {
  const std::span<const uint8_t> block = packet.Bytes(kFirstStageBlockAt, kBlockBytes);
  if (block.size() != kBlockBytes) return 0;
  const CipherKeySettings& keys = DefaultCipherKeys();
  CRijndael cipher;
  cipher.Initialize(keys.key, keys.chain, static_cast<int>(kBlockBytes), static_cast<int>(kBlockBytes));
  uint8_t text[kBlockBytes] = {};
  cipher.EncryptSingleBlock(block.data(), text);
  return strnlen(reinterpret_cast<const char*>(text), kBlockBytes);
}

bool LongEnough(size_t passwordLength) { return passwordLength >= static_cast<size_t>(UILoginWnd::kMinPasswordLength); }

void HandleFirstStageLogin(DemoWorld& world, Connection& client, const PacketView& packet) {
  const std::string name = AccountName(packet, kFirstStageAccountAt, kFirstStageAccountBytes);
  if (!IsNameText(name)) {
    client.Send(LoginFailure(kLoginFailedUnknownAccount));
    return;
  }
  if (!LongEnough(FirstStagePasswordLength(packet))) {
    client.Send(LoginFailure(kLoginFailedPassword));
    return;
  }
  Account& account = world.AccountNamed(name);
  account.token = world.NewToken();
  client.accountId = account.id;
  client.Send(TokenResult(0, account.token));
}

void Accept(DemoWorld& world, Connection& client, Account& account) {
  account.loginId1 = world.NewLoginId();
  account.loginId2 = world.NewLoginId();
  client.accountId = account.id;
  ServerInfo entry;
  entry.port = world.Port();
  entry.name = world.Data().serverName;
  client.Send(AcceptLogin(account.loginId1, account.id, account.loginId2, 0, {entry}));
}

void HandleTokenLogin(DemoWorld& world, Connection& client, const PacketView& packet) {
  const std::string name = AccountName(packet, kTokenAccountAt, kTokenAccountBytes);
  const std::span<const uint8_t> token = packet.Tail(kTokenAt);
  Account* account = world.FindAccountNamed(name);
  // The token of this account's first-stage login, once: any other is refused.
  const bool known = account && !account->token.empty() && token.size() == account->token.size() &&
                     std::equal(token.begin(), token.end(), account->token.begin());
  if (!known) {
    client.Send(LoginFailure(kLoginFailedPassword));
    return;
  }
  account->token.clear();
  Accept(world, client, *account);
}

// Services without the first stage send the password in this block, as typed or enciphered by a
// cipher of their own: a typed one must be long enough, an enciphered one is taken.
void HandlePlainLogin(DemoWorld& world, Connection& client, const PacketView& packet) {
  const std::string name = AccountName(packet, kPlainAccountAt, kPlainAccountBytes);
  const std::span<const uint8_t> block = packet.Bytes(kPlainBlockAt, kPlainBlockBytes);
  const size_t typed = strnlen(reinterpret_cast<const char*>(block.data()), block.size());
  const bool text =
      std::all_of(block.begin(), block.begin() + static_cast<std::ptrdiff_t>(typed),
                  [](uint8_t c) { return c >= 0x20 && c < 0x7F; }) &&
      std::all_of(block.begin() + static_cast<std::ptrdiff_t>(typed), block.end(), [](uint8_t c) { return c == 0; });
  if (!IsNameText(name)) {
    client.Send(LoginFailure(kLoginFailedUnknownAccount));
    return;
  }
  if (text && !LongEnough(typed)) {
    client.Send(LoginFailure(kLoginFailedPassword));
    return;
  }
  Accept(world, client, world.AccountNamed(name));
}

// The account of a character server connection, or null (and the connection closed).
Account* AccountOf(DemoWorld& world, Connection& client) {
  Account* account = world.FindAccount(client.accountId);
  if (!account) client.Close("it asked the character server for no account that logged in");
  return account;
}

void HandleCharServerLogin(DemoWorld& world, Connection& client, const PacketView& packet) {
  Account* account = world.FindAccount(packet.U32(2));
  if (!account || account->loginId1 == 0 || packet.U32(6) != account->loginId1 || packet.U32(10) != account->loginId2) {
    client.Close("its character server login holds no account's login ids");
    return;
  }
  client.accountId = account->id;
  std::vector<CharacterInfo> records;
  for (const Character* c : world.CharactersOf(*account)) records.push_back(c->info);
  client.SendUnframed(RawAccountId(account->id));
  client.Send(SlotInfo(kCharacterSlots, 0, 0, kCharacterSlots, kCharacterSlots));
  client.Send(CharacterPage(records));
}

// The creation request: the name (24 bytes), the slot, the hair colour and style, the job, the sex.
void HandleCreateCharacter(DemoWorld& world, Connection& client, const PacketView& packet) {
  Account* account = AccountOf(world, client);
  if (!account) return;
  CharacterInfo made;
  made.name = std::string(packet.FixedText(2, 24));
  made.slot = packet.U8(26);
  made.headPalette = packet.I16(27);
  made.head = packet.I16(29);
  made.job = static_cast<int16_t>(packet.I32(31));
  made.sex = packet.U8(35);
  made.headgearTop = world.Data().newCharacterHeadgear;
  const std::vector<Character*> own = world.CharactersOf(*account);
  const bool slotTaken =
      std::any_of(own.begin(), own.end(), [&made](const Character* c) { return c->info.slot == made.slot; });
  if (!IsNameText(made.name)) {
    client.Send(CharacterRefused(kRefusedOther));
  } else if (world.FindCharacterNamed(made.name)) {
    client.Send(CharacterRefused(kRefusedNameTaken));
  } else if (slotTaken || made.slot >= kCharacterSlots) {
    client.Send(CharacterRefused(kRefusedOther));
  } else {
    client.Send(CharacterMade(world.AddCharacter(*account, made).info));
  }
}

void HandleDeleteCharacter(DemoWorld& world, Connection& client, const PacketView& packet) {
  Account* account = AccountOf(world, client);
  if (!account) return;
  const uint32_t charId = packet.U32(2);
  const bool own = std::find(account->charIds.begin(), account->charIds.end(), charId) != account->charIds.end();
  if (!own || world.FindPlayer(account->id)) {
    client.Send(CharacterDeleteRefused(0));
    return;
  }
  // A retiring account's character goes only with its key: the e-mail box's text.
  if (const RetiringData* retiring = world.Data().FindRetiring(account->name)) {
    const size_t keyBytes = packet.U16(0) == kPacketDeleteCharacter ? kShortKeyBytes : kLongKeyBytes;
    if (packet.FixedText(kDeleteKeyAt, keyBytes) != retiring->key) {
      world.LogLine("refuses to delete character " + std::to_string(charId) + ": the key is wrong");
      client.Send(CharacterDeleteRefused(0));
      return;
    }
    world.LogLine("deletes character " + std::to_string(charId) + " with its key");
  }
  world.DeleteCharacter(*account, charId);
  client.Send(CharacterDeleted());
}

void HandleSelectCharacter(DemoWorld& world, Connection& client, const PacketView& packet) {
  Account* account = AccountOf(world, client);
  if (!account) return;
  const uint8_t slot = packet.U8(2);
  for (const Character* c : world.CharactersOf(*account)) {
    if (c->info.slot != slot) continue;
    account->chosenCharId = c->info.charId;
    client.Send(NotifyMapServer(c->info.charId, c->info.map, kLocalHost, world.Port()));
    return;
  }
  // Nothing in that slot: the client stays on its selection.
  client.Send(CharServerRefused(0));
}

}  // namespace

REGISTER_DEMO_OPENING(Role::kLogin, kPacketFirstStageLogin, HandleFirstStageLogin);
REGISTER_DEMO_OPENING(Role::kAccount, kPacketTokenLogin, HandleTokenLogin);
REGISTER_DEMO_OPENING(Role::kAccount, kPacketAccountLogin, HandlePlainLogin);
REGISTER_DEMO_OPENING(Role::kChar, kPacketCharServerLogin, HandleCharServerLogin);
REGISTER_DEMO_HANDLER(Role::kChar, kPacketCreateCharacter, HandleCreateCharacter);
REGISTER_DEMO_HANDLER(Role::kChar, kPacketDeleteCharacter, HandleDeleteCharacter);
REGISTER_DEMO_HANDLER(Role::kChar, kPacketDeleteCharacterLong, HandleDeleteCharacter);
REGISTER_DEMO_HANDLER(Role::kChar, kPacketSelectCharacter, HandleSelectCharacter);

}  // namespace demoserver
