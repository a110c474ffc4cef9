// The server's answers to a name asked for: by character id (an id without a name takes the
// nameless text), and the whole name cards of the actors in view that the name balloons show.
#include <array>
#include <cstdint>
#include <string>

#include "actors/actornamecardholder.h"
#include "context/actornamecard.h"
#include "data/msgstringtable.h"
#include "modes/game/gamemodeaccess.h"
#include "modes/game/gamemodeapi.h"
#include "modes/game/packets/dispatcher.h"
#include "modes/game/packets/petname.h"
#include "network/packetids.h"

namespace {

constexpr size_t kNameAnswerNameBytes = 24;
// 0x0194
constexpr size_t kNameAnswerIdAt = 2;
constexpr size_t kNameAnswerNameAt = 6;
// 0x0AF7
constexpr size_t kNameResultAt = 2;
constexpr size_t kNameResultIdAt = 4;
constexpr size_t kNameResultNameAt = 8;
constexpr int16_t kNameResultKnown = 3;
constexpr int16_t kNameResultNameless = 4;
constexpr int kMsgNameless = 581;
// 0x0195: the name, the party, the guild and the position in it, one after another
constexpr size_t kNameCardIdAt = 2;
constexpr size_t kNameCardTextsAt = 6;
constexpr size_t kNameCardTexts = 4;
// 0x0ADF
constexpr size_t kTitledIdAt = 2;
constexpr size_t kTitledNumberAt = 6;
constexpr size_t kTitledNameAt = 10;
constexpr size_t kTitledTitleAt = 34;

using NameCardTexts = std::array<std::string, CActorNameCard::kTextCount>;

void HandleNameAnswer(CGameMode& mode, const PacketView& packet) {
  GameModeApplyCharacterName(mode, packet.U32(kNameAnswerIdAt),
                             std::string(packet.FixedText(kNameAnswerNameAt, kNameAnswerNameBytes)));
}

void HandleNameAnswerResult(CGameMode& mode, const PacketView& packet) {
  const int16_t result = packet.I16(kNameResultAt);
  const uint32_t id = packet.U32(kNameResultIdAt);
  if (result == kNameResultNameless) {
    GameModeApplyCharacterName(mode, id, GetMsgString(kMsgNameless));
  } else if (result == kNameResultKnown) {
    GameModeApplyCharacterName(mode, id, std::string(packet.FixedText(kNameResultNameAt, kNameAnswerNameBytes)));
  }
}

void HandleNameAnswerFull(CGameMode& mode, const PacketView& packet) {
  NameCardTexts texts;
  for (size_t i = 0; i < kNameCardTexts; ++i) {
    texts[i] = std::string(packet.FixedText(kNameCardTextsAt + i * kNameAnswerNameBytes, kNameAnswerNameBytes));
  }
  GameModeNameCards(mode).ReadNameList(packet.U32(kNameCardIdAt), texts, 0);
}

void HandleNameAnswerTitle(CGameMode& mode, const PacketView& packet) {
  const uint32_t id = packet.U32(kTitledIdAt);
  NameCardTexts texts;
  texts[CActorNameCard::kName] = std::string(packet.FixedText(kTitledNameAt, kNameAnswerNameBytes));
  // The title is the card's last text, the line its balloon shows over the name.
  texts[CActorNameCard::kExtraLine] = std::string(packet.FixedText(kTitledTitleAt, kNameAnswerNameBytes));
  GameModeNameCards(mode).ReadNameList(id, texts, static_cast<int32_t>(packet.U32(kTitledNumberAt)));
  NoteOwnPetName(id, texts[CActorNameCard::kName]);
}

}  // namespace

REGISTER_PACKET_HANDLER(kPacketNameAnswer, HandleNameAnswer);
REGISTER_PACKET_HANDLER(kPacketNameAnswerResult, HandleNameAnswerResult);
REGISTER_PACKET_HANDLER(kPacketNameAnswerFull, HandleNameAnswerFull);
REGISTER_PACKET_HANDLER(kPacketNameAnswerTitle, HandleNameAnswerTitle);
