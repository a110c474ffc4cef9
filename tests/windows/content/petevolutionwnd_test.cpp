// The pet evolution window: the recipe's materials from message 142, the request with the
// materials' inventory places, the refusals for a short material (later ones not looked at) and a
// worn accessory, the request without a recipe, and the descriptions its names open.
#include "windows/content/petevolutionwnd.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "context/clientcontext.h"
#include "core/lebytes.h"
#include "core/shell/messagenumbers.h"
#include "data/itemrecord.h"
#include "data/msgstringtable.h"
#include "network/packetids.h"
#include "support/context_fixture.h"
#include "support/window_makers.h"
#include "ui/controls/uitextbutton.h"
#include "windows/character/dialog_fixture.h"

namespace {

constexpr int32_t kEvoEgg = 9001, kEvoTarget = 9002, kEvoOtherTarget = 9003;
constexpr int32_t kEvoMaterials[] = {501, 502, 503};

CItemRecord EvoCarried(int32_t index, int32_t number, int32_t count) {
  CItemRecord r;
  r.m_index = index;
  r.SetItemNumber(number);
  r.m_count = count;
  r.m_isIdentified = 1;
  return r;
}

// What the description window behind id 12 was shown.
class EvoDescription : public UIWindow {
 public:
  explicit EvoDescription(std::vector<int32_t>* shown) : m_shown(shown) {}
  int64_t HandleMessage(UIWindow*, int message, intptr_t a1, intptr_t, intptr_t, intptr_t) override {
    if (message == kWndMsgShowItemDescription && a1) {
      const auto* item = reinterpret_cast<const CItemRecord*>(a1);
      if (item->m_isIdentified) m_shown->push_back(item->GetItemNumber());
    }
    return 0;
  }

 private:
  std::vector<int32_t>* m_shown;
};

class PetEvolutionWindow : public kestest::DialogWindowTest {
 protected:
  void SetUp() override {
    DialogWindowTest::SetUp();
    LoadMsgStringTable();
    if (!InstanceCPetEvolutionMgr()) CSingleton<CPetEvolutionMgr>::CreateInstance();
    for (int32_t material : kEvoMaterials) InstanceCPetEvolutionMgr()->AddRecipe(kEvoEgg, kEvoTarget, material, 2);
  }
  UIPetEvolutionWnd* Open(int32_t target) {
    auto* w = dynamic_cast<UIPetEvolutionWnd*>(Manager().CreateWindowById(UIPetEvolutionWnd::kWindowId));
    if (w) w->HandleMessage(nullptr, UIPetEvolutionWnd::kMsgEggs, kEvoEgg, target, 0, 0);
    return w;
  }
  void Carry(int32_t index, int32_t number, int32_t count) {
    context->AddInventoryItem(EvoCarried(index, number, count), false);
  }
  std::string LastLine() { return Manager().ChatLines().empty() ? "" : Manager().ChatLines().back(); }
  kestest::ScopedClientContext context;
};

TEST_F(PetEvolutionWindow, ThreeMaterialsHeldSendTwentyBytesWithTheirInventoryPlaces) {
  Carry(7, kEvoMaterials[0], 5);
  Carry(3, kEvoMaterials[1], 2);
  Carry(11, kEvoMaterials[2], 9);
  UIPetEvolutionWnd* w = Open(kEvoTarget);
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->GetMaterials().size(), 3u);
  ASSERT_EQ(w->GetMaterialButtons().size(), 3u);
  EXPECT_EQ(w->GetMaterialButtons()[1]->GetY(), 230 + 20);
  w->HandleMessage(nullptr, kWndMsgCommand, UIPetEvolutionWnd::kCmdEvolve, 0, 0, 0);
  ASSERT_EQ(sent.size(), 1u);
  const std::vector<uint8_t>& p = sent[0];
  ASSERT_EQ(p.size(), 20u);
  EXPECT_EQ(LoadLE16(p.data()), kPacketPetEvolution);
  EXPECT_EQ(LoadLE16(p.data() + 2), 20);
  EXPECT_EQ(LoadLE32(p.data() + 4), static_cast<uint32_t>(kEvoTarget));
  const uint16_t pairs[][2] = {{7, 2}, {3, 2}, {11, 2}};
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(LoadLE16(p.data() + 8 + 4 * i), pairs[i][0]) << i;
    EXPECT_EQ(LoadLE16(p.data() + 10 + 4 * i), pairs[i][1]) << i;
  }
  Frame();
  EXPECT_EQ(Manager().FindWindowById(UIPetEvolutionWnd::kWindowId), nullptr);
}

TEST_F(PetEvolutionWindow, AShortMaterialOrAWornAccessoryRefusesAndKeepsTheWindow) {
  struct Case {
    const char* name;
    std::vector<std::pair<int32_t, int32_t>> held;  // item, count
    int32_t accessory;
    int refusal;
  };
  const Case cases[] = {
      // The first is short: the later ones are never looked at, held or not.
      {"first short", {{kEvoMaterials[0], 1}}, 0, UIPetEvolutionWnd::kMsgMaterialsShort},
      {"second missing", {{kEvoMaterials[0], 2}, {kEvoMaterials[2], 2}}, 0, UIPetEvolutionWnd::kMsgMaterialsShort},
      {"accessory",
       {{kEvoMaterials[0], 2}, {kEvoMaterials[1], 2}, {kEvoMaterials[2], 2}},
       10001,
       UIPetEvolutionWnd::kMsgAccessoryWorn},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    context->ClearInventory();
    int16_t index = 2;
    for (const auto& [item, count] : c.held) Carry(index++, item, count);
    context->m_pet.accessory = c.accessory;
    UIPetEvolutionWnd* w = Open(kEvoTarget);
    ASSERT_NE(w, nullptr);
    w->HandleMessage(nullptr, kWndMsgCommand, UIPetEvolutionWnd::kCmdEvolve, 0, 0, 0);
    EXPECT_TRUE(sent.empty());
    EXPECT_EQ(LastLine(), GetMsgString(c.refusal));
    EXPECT_EQ(Manager().ChatLineColors().back(), 0x0000FFu);
    Frame();
    EXPECT_NE(Manager().FindWindowById(UIPetEvolutionWnd::kWindowId), nullptr);
    Manager().CloseWindowById(UIPetEvolutionWnd::kWindowId);
    Frame();
  }
}

TEST_F(PetEvolutionWindow, WithoutARecipeTheRequestHoldsNoMaterial) {
  UIPetEvolutionWnd* w = Open(kEvoOtherTarget);
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(w->GetMaterials().empty());
  EXPECT_TRUE(w->GetMaterialButtons().empty());
  w->HandleMessage(nullptr, kWndMsgCommand, UIPetEvolutionWnd::kCmdEvolve, 0, 0, 0);
  ASSERT_EQ(sent.size(), 1u);
  ASSERT_EQ(sent[0].size(), 8u);
  EXPECT_EQ(LoadLE16(sent[0].data() + 2), 8);
  EXPECT_EQ(LoadLE32(sent[0].data() + 4), static_cast<uint32_t>(kEvoOtherTarget));
}

TEST_F(PetEvolutionWindow, AClickedNameShowsThatItemsDescription) {
  std::vector<int32_t> shown;
  kestest::ScopedWindowMakers makers;
  makers.Set(kWindowIdItemCollection, [&shown] { return new EvoDescription(&shown); });
  UIPetEvolutionWnd* w = Open(kEvoTarget);
  ASSERT_NE(w, nullptr);
  ASSERT_EQ(w->GetMaterialButtons().size(), 3u);
  w->HandleMessage(w->GetMaterialButtons()[2], kWndMsgTextLeftClick, w->GetMaterialButtons()[2]->GetId(), 0, 0, 0);
  w->HandleMessage(nullptr, kWndMsgTextLeftClick, kEvoEgg, 0, 0, 0);
  EXPECT_EQ(shown, (std::vector<int32_t>{kEvoMaterials[2], kEvoEgg}));
}

}  // namespace
