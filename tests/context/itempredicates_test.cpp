// The yes-or-no questions over the item lists and the slot arrays: one table over a stocked
// context, then the cases that need the lists in several states.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <vector>

#include "context/clientcontext.h"
#include "support/context_fakes.h"
#include "support/context_fixture.h"

namespace {

CItemRecord PredicateItem(int32_t index, int32_t count, int32_t number) {
  CItemRecord record;
  record.m_index = index;
  record.m_count = count;
  record.SetItemNumber(number);
  return record;
}

// A context with something in every list the predicates read.
void Stock(CClientContext& c) {
  c.m_inventoryList.Append(PredicateItem(2, 100, 1750));  // the arrows in use
  c.m_inventoryList.Append(PredicateItem(5, 3, 501));
  c.m_inventoryList.Append(PredicateItem(7, 1, 1201));
  c.m_ammoInventoryIndex = 2;
  c.m_equipSlots[0] = PredicateItem(7, 1, 1201);
  c.m_equipSlots[3] = PredicateItem(8, 0, 2301);  // taken off: the slot keeps what it held
  c.m_costumeEquipSlots[4] = PredicateItem(40, 1, 19500);
  c.m_shopStockList.Append(PredicateItem(11, -1, 512));
  c.m_myShopList.Append(PredicateItem(21, 4, 909));
  CItemRecord cheap = PredicateItem(31, 2, 501), dear = PredicateItem(32, 1, 501), free = PredicateItem(33, 1, 909);
  cheap.m_price = 1000;
  dear.m_price = 2000;
  free.m_price = 0;
  c.m_vendorStockList.Append(cheap);
  c.m_vendorStockList.Append(dear);
  c.m_vendorStockList.Append(free);
  c.m_cashTabLists[0].Append(PredicateItem(51, 1, 607));
  c.m_cashTabLists[CClientContext::kCashTabCount - 1].Append(PredicateItem(59, 1, 12210));
  c.m_myExchangeSlots[0] = PredicateItem(5, 2, 501);
  c.m_myExchangeSlots[1] = PredicateItem(9, 0, 502);  // emptied: the index stays behind
}

struct AskCase {
  const char* name;
  std::function<int32_t(const CClientContext&)> ask;
  int32_t expected;
};
void PrintTo(const AskCase& c, std::ostream* os) { *os << c.name; }

class StockedContext : public testing::TestWithParam<AskCase> {
 protected:
  void SetUp() override { Stock(*context); }
  kestest::ScopedClientContext context;
};

TEST_P(StockedContext, Answers) { EXPECT_EQ(GetParam().ask(*context), GetParam().expected); }

using C = CClientContext;
#define ASK(call, expected)                                                  \
  AskCase {                                                                  \
#call, [](const C& c) { return static_cast<int32_t>(c.call); }, expected \
  }

INSTANTIATE_TEST_SUITE_P(ListsAndSlots, StockedContext,
                         testing::Values(ASK(IsInShopStock(11), 1), ASK(IsInShopStock(21), 0),  // the own shop's index
                                         ASK(IsInventoryIndexOfKind(5), 1), ASK(IsInventoryIndexOfKind(6), 0),
                                         ASK(IsInventoryIndexOfKind(0), 0), ASK(IsInMyShop(21), 1),
                                         ASK(IsInMyShop(11), 0), ASK(IsEquippedOrAmmo(2), 1),  // the ammunition
                                         ASK(IsEquippedOrAmmo(7), 1),                          // worn
                                         ASK(IsEquippedOrAmmo(5), 0),                          // only carried
                                         ASK(IsEquippedOrAmmo(8), 0),                          // a slot no longer used
                                         ASK(IsEquippedOrAmmo(0), 0),  // empty slots hold index 0
                                         ASK(CheckAmmoForAttack(1750), 1), ASK(CheckAmmoForAttack(1201), 1),
                                         ASK(CheckAmmoForAttack(2301), 1),  // slots are compared used or not
                                         ASK(CheckAmmoForAttack(19500), 1), ASK(CheckAmmoForAttack(501), 0),
                                         ASK(IsInMyExchange(5), 1), ASK(IsInMyExchange(9), 0),
                                         ASK(IsInMyExchange(0), 0), ASK(IsCashTabItem(12210), 1),
                                         ASK(IsCashTabItem(607), 0),           // only the last tab is asked
                                         ASK(GetVendorStockPrice(501), 1000),  // the first entry of the number
                                         ASK(GetVendorStockPrice(909), 0), ASK(GetVendorStockPrice(502), -1),
                                         ASK(GetVendorStockPrice(0), -1), ASK(AreCashTabsEmpty(), 0),
                                         ASK(AreMyExchangeSlotsFull(), 0), ASK(ArePartnerExchangeSlotsFull(), 0),
                                         ASK(AreSellItemsValid(), 1)),  // nothing to sell
                         [](const testing::TestParamInfo<AskCase>& info) {
                           std::string name;
                           for (const char* p = info.param.name; *p; ++p) {
                             if ((*p >= 'A' && *p <= 'Z') || (*p >= 'a' && *p <= 'z') || (*p >= '0' && *p <= '9'))
                               name += *p;
                           }
                           return name + "_" + std::to_string(info.index);
                         });

#undef ASK

// The sell list against the inventory of the stocked context (index 5 holds 3, index 7 holds 1).
struct SellCase {
  const char* name;
  std::vector<std::pair<int32_t, int32_t>> entries;  // index, count
  bool valid;
};
void PrintTo(const SellCase& c, std::ostream* os) { *os << c.name; }

class SellList : public testing::TestWithParam<SellCase> {
 protected:
  void SetUp() override { Stock(*context); }
  kestest::ScopedClientContext context;
};

TEST_P(SellList, IsBackedByTheInventory) {
  for (const auto& [index, count] : GetParam().entries) context->m_sellList.Append(PredicateItem(index, count, 501));
  EXPECT_EQ(context->AreSellItemsValid(), GetParam().valid);
}

INSTANTIATE_TEST_SUITE_P(Entries, SellList,
                         testing::Values(SellCase{"Empty", {}, true}, SellCase{"AllThatIsCarried", {{5, 3}}, true},
                                         SellCase{"TwoCarriedItems", {{5, 1}, {7, 1}}, true},
                                         SellCase{"MoreThanCarried", {{5, 4}}, false},
                                         SellCase{"OneOfTwoOverdrawn", {{5, 3}, {7, 2}}, false},
                                         SellCase{"NotCarried", {{5, 1}, {6, 1}}, false},
                                         // A count of 0 is still no reason to sell what the inventory lacks.
                                         SellCase{"NotCarriedAtCountZero", {{6, 0}}, false}),
                         [](const testing::TestParamInfo<SellCase>& info) { return std::string(info.param.name); });

class ItemPredicates : public testing::Test {
 protected:
  kestest::ScopedClientContext context;
  kestest::WindowNoticeSpy windows;  // the exchange merges tell the exchange window
};

TEST_F(ItemPredicates, CashTabsAreEmptyUntilAnyTabHoldsAnItem) {
  EXPECT_TRUE(context->AreCashTabsEmpty());
  context->m_cashTabLists[3].Append(PredicateItem(1, 1, 607));
  EXPECT_FALSE(context->AreCashTabsEmpty());
  EXPECT_FALSE(context->IsCashTabItem(607)) << "the item is on another tab than the last";
  context->ClearCashTabs();
  EXPECT_TRUE(context->AreCashTabsEmpty());
}

TEST_F(ItemPredicates, ExchangeSidesAreFullWithTenUsedSlots) {
  for (int32_t index = 1; index <= 9; ++index) {
    context->MergeMyExchangeItem(PredicateItem(index, 1, 501));
    context->MergePartnerExchangeItem(PredicateItem(index, 1, 501));
  }
  EXPECT_FALSE(context->AreMyExchangeSlotsFull());
  EXPECT_FALSE(context->ArePartnerExchangeSlotsFull());
  context->MergeMyExchangeItem(PredicateItem(10, 1, 501));
  EXPECT_TRUE(context->AreMyExchangeSlotsFull());
  EXPECT_FALSE(context->ArePartnerExchangeSlotsFull()) << "the sides are counted apart";
  context->MergePartnerExchangeItem(PredicateItem(10, 1, 501));
  EXPECT_TRUE(context->ArePartnerExchangeSlotsFull());
  EXPECT_TRUE(context->IsInMyExchange(10));

  context->m_myExchangeSlots[4].m_count = 0;
  EXPECT_FALSE(context->AreMyExchangeSlotsFull());
  EXPECT_FALSE(context->IsInMyExchange(5));
  context->ClearPartnerExchangeSlots();
  EXPECT_FALSE(context->ArePartnerExchangeSlotsFull());
}

TEST_F(ItemPredicates, IndexZeroIsNeverTheAmmunition) {
  ASSERT_EQ(context->m_ammoInventoryIndex, 0);
  EXPECT_FALSE(context->IsEquippedOrAmmo(0));
}

TEST_F(ItemPredicates, AnAmmunitionIndexWithoutARecordMatchesNoNumber) {
  for (int slot = 0; slot < CClientContext::kSlotCount; ++slot) {
    context->m_equipSlots[slot] = PredicateItem(slot + 1, 1, 1201);
    context->m_costumeEquipSlots[slot] = PredicateItem(slot + 20, 1, 19500);
  }
  context->m_ammoInventoryIndex = 99;
  EXPECT_FALSE(context->CheckAmmoForAttack(0));
  context->m_inventoryList.Append(PredicateItem(99, 10, 1750));
  EXPECT_TRUE(context->CheckAmmoForAttack(1750));
  EXPECT_FALSE(context->CheckAmmoForAttack(0));
}

}  // namespace
