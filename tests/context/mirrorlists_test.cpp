// The buying-store mirror lists: the inventory items the store deals in, and of those the ones a
// vendor's stock wants, at its price and outside the equipment sets.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "context/tradeoperations.h"
#include "support/context_fixture.h"

namespace {

CItemRecord MirrorPiece(int32_t index, const char* number, int32_t count = 1, int32_t price = 0) {
  CItemRecord item;
  item.m_index = index;
  item.m_itemNumber = number;
  item.m_count = count;
  item.m_price = price;
  item.m_isIdentified = 1;
  return item;
}

class MirrorLists : public testing::Test {
 protected:
  void SetUp() override {
    context->m_buyingStoreItems = {501, 502, 909};
    for (const CItemRecord& item : {MirrorPiece(2, "501", 4), MirrorPiece(3, "1201"), MirrorPiece(4, "502", 2),
                                    MirrorPiece(5, "909", 7), MirrorPiece(6, "501", 1)}) {
      context->AddInventoryItem(item, false);
    }
  }
  std::vector<int32_t> MirrorIndices() const {
    std::vector<int32_t> indices;
    for (int n = 0; n < context->GetMirrorItemCount(); ++n) {
      CItemRecord item;
      context->GetMirrorItemAt(item, n);
      indices.push_back(item.m_index);
    }
    return indices;
  }

  kestest::ScopedClientContext context;
};

TEST_F(MirrorLists, TheStoresItemsAreMirroredInInventoryOrder) {
  context->AddMirrorItem(MirrorPiece(40, "1201"), 0);
  BuildMirrorListFromInventory(*context);
  EXPECT_EQ(MirrorIndices(), (std::vector<int32_t>{2, 4, 5, 6}));
  CItemRecord first;
  context->GetMirrorItemAt(first, 0);
  EXPECT_EQ(first.m_count, 4);
}

TEST_F(MirrorLists, TheVendorsStockChoosesAndPricesTheMirror) {
  context->AddVendorStockItem(MirrorPiece(80, "501", 10, 1200));
  context->AddVendorStockItem(MirrorPiece(81, "909", 10, -1));  // not wanted at any price
  context->AddVendorStockItem(MirrorPiece(82, "501", 10, 99));  // a later entry of the same item
  context->m_equipSetB[3].m_index = 6;                          // registered in a set
  BuildMirrorListFromInventoryB(*context);
  // 4 (502) is not in the stock, 5 has no price, 6 is in a set.
  ASSERT_EQ(MirrorIndices(), (std::vector<int32_t>{2}));
  CItemRecord kept;
  context->GetMirrorItemAt(kept, 0);
  EXPECT_EQ(kept.m_price, 1200);
  EXPECT_EQ(kept.m_price2, 1200);
  EXPECT_EQ(context->GetMirrorItemAmount(2), 4);
}

TEST_F(MirrorLists, NoStockMirrorsNothing) {
  BuildMirrorListFromInventoryB(*context);
  EXPECT_EQ(context->GetMirrorItemCount(), 0);
}

}  // namespace
