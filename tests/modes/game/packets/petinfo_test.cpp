// The pet information: the own pet's values land in the context's pet block and an open pet
// window shows the new name and intimacy word; another player's pet changes only the class and
// goes to the item detail window.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "context/clientcontext.h"
#include "data/msgstringtable.h"
#include "network/packetids.h"
#include "support/game_packet_fixture.h"
#include "ui/controls/editvariants.h"
#include "ui/controls/textviewer.h"
#include "ui/uiwindowmgr.h"
#include "windows/character/itemcollectionwnd.h"
#include "windows/character/uipetinfownd.h"

namespace {

void PutLEAt(std::vector<uint8_t>& p, size_t at, uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) p[at + static_cast<size_t>(i)] = static_cast<uint8_t>(value >> (8 * i));
}

struct PetFields {
  const char* name;
  uint8_t nameFlag;
  int16_t level;
  int16_t fullness;
  int16_t intimacy;
  uint16_t accessory;
  int16_t job;
};

std::vector<uint8_t> PetinfoPetInfo(const PetFields& f) {
  std::vector<uint8_t> p(37, 0);
  PutLEAt(p, 0, kPacketPetInfo01A2, 2);
  std::memcpy(p.data() + 2, f.name, std::min<size_t>(std::strlen(f.name), 24));
  p[26] = f.nameFlag;
  PutLEAt(p, 27, static_cast<uint16_t>(f.level), 2);
  PutLEAt(p, 29, static_cast<uint16_t>(f.fullness), 2);
  PutLEAt(p, 31, static_cast<uint16_t>(f.intimacy), 2);
  PutLEAt(p, 33, f.accessory, 2);
  PutLEAt(p, 35, static_cast<uint16_t>(f.job), 2);
  return p;
}

class PetInfoPacket : public kestest::GamePacketTest {
 protected:
  void SetUp() override {
    GamePacketTest::SetUp();
    LoadMsgStringTable();
    context->m_pet.job = 1002;
    context->m_pet.fullness = 40;
    context->m_pet.intimacy = 100;
    context->m_pet.level = 3;
    context->m_petName = "Poring";
    context->m_petId = 110003;
  }
  void TearDown() override {
    InstanceUIWindowMgr()->CloseWindowById(UIPetInfoWnd::kWindowId);
    GamePacketTest::TearDown();
  }
};

TEST_F(PetInfoPacket, TheOwnPetFillsTheBlockAndTheOpenWindow) {
  auto* window = dynamic_cast<UIPetInfoWnd*>(InstanceUIWindowMgr()->CreateWindowById(UIPetInfoWnd::kWindowId));
  ASSERT_NE(window, nullptr);
  ASSERT_NE(window->NameBox(), nullptr);
  EXPECT_EQ(window->IntimacyWord(), GetMsgString(672));
  Feed(PetinfoPetInfo({"Drops%s", 1, 7, 55, 950, 10013, 1113}));
  const PetBlock& pet = context->m_pet;
  EXPECT_EQ(pet.job, 1113);
  EXPECT_EQ(pet.level, 7);
  EXPECT_EQ(pet.fullness, 55);
  EXPECT_EQ(pet.intimacy, 950);
  EXPECT_EQ(pet.accessory, 10013);
  EXPECT_EQ(pet.nameFlag, 1);
  EXPECT_EQ(context->m_petName, "Drops%s");  // a percent sign is kept as it came
  EXPECT_EQ(window->IntimacyWord(), GetMsgString(675));
  EXPECT_EQ(std::string(window->NameBox()->GetText()), "Drops%s");
}

TEST_F(PetInfoPacket, WithoutAnOpenWindowOnlyTheBlockChanges) {
  Feed(PetinfoPetInfo({"Lunatic", 0, 2, 20, 300, 0, 1063}));
  EXPECT_EQ(context->m_pet.intimacy, 300);
  EXPECT_EQ(context->m_petName, "Lunatic");
  EXPECT_EQ(InstanceUIWindowMgr()->FindWindowById(UIPetInfoWnd::kWindowId), nullptr);
}

TEST_F(PetInfoPacket, AnotherPlayersPetChangesOnlyTheClassAndShowsInTheDetailWindow) {
  Feed(PetinfoPetInfo({"Stranger", 1, 10025, 90, 999, 10020, 1031}));
  EXPECT_EQ(context->m_pet.job, 1031);
  EXPECT_EQ(context->m_pet.level, 3);
  EXPECT_EQ(context->m_pet.fullness, 40);
  EXPECT_EQ(context->m_pet.intimacy, 100);
  EXPECT_EQ(context->m_petName, "Poring");
  auto* detail = dynamic_cast<UIItemCollectionWnd*>(InstanceUIWindowMgr()->FindWindowById(kWindowIdItemCollection));
  ASSERT_NE(detail, nullptr);
  const UIItemCollectionWnd::PetEggStatus& egg = detail->GetPetEggStatus();
  EXPECT_EQ(egg.level, 25);
  EXPECT_EQ(egg.hunger, 90);
  EXPECT_EQ(egg.intimacy, 999);
  EXPECT_EQ(egg.accessory, 10020);
  EXPECT_EQ(egg.nameChanged, 1);
  EXPECT_EQ(egg.name, "Stranger");
  ASSERT_NE(detail->GetViewer(), nullptr);
  EXPECT_EQ(detail->GetViewer()->GetRows().front(), "Stranger");
  InstanceUIWindowMgr()->CloseWindowById(kWindowIdItemCollection);
}

TEST_F(PetInfoPacket, AnEggPetsNameOfTheWholeFieldIsCutAtIt) {
  Feed(PetinfoPetInfo({"ABCDEFGHIJKLMNOPQRSTUVWX", 0, 10001, 1, 2, 0, 1002}));
  auto* detail = dynamic_cast<UIItemCollectionWnd*>(InstanceUIWindowMgr()->FindWindowById(kWindowIdItemCollection));
  ASSERT_NE(detail, nullptr);
  EXPECT_EQ(detail->GetPetEggStatus().name, "ABCDEFGHIJKLMNOPQRSTUVWX");
  InstanceUIWindowMgr()->CloseWindowById(kWindowIdItemCollection);
}

TEST_F(PetInfoPacket, AShortPacketChangesNothing) {
  std::vector<uint8_t> packet = PetinfoPetInfo({"Poporing", 0, 9, 80, 500, 0, 1031});
  packet.pop_back();
  Feed(packet);
  EXPECT_EQ(context->m_pet.job, 1002);
  EXPECT_EQ(context->m_petName, "Poring");
}

}  // namespace
