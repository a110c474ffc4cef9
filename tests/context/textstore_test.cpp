// The text store behind the name tables: copies that stay where they are.
#include "context/textstore.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(TextStore, CopiesStayInPlaceAsTheStoreGrows) {
  CTextStore store;
  std::vector<const char*> copies;
  std::vector<std::string> texts;
  for (int i = 0; i < 20000; ++i) {
    texts.push_back("name_" + std::to_string(i));
    copies.push_back(store.Add(texts.back().c_str()));
  }
  const std::string longText(100000, 'L');  // longer than a block
  const char* longCopy = store.Add(longText.c_str());
  for (size_t i = 0; i < texts.size(); ++i) ASSERT_EQ(texts[i], copies[i]) << i;
  EXPECT_EQ(longText, longCopy);
  EXPECT_STREQ(store.Add(nullptr), "");
  EXPECT_EQ(store.GetCount(), 20002u);
}

TEST(TextStore, AnEmptiedStoreFillsItsBlocksAgain) {
  CTextStore store;
  const char* first = store.Add("first");
  store.Add("second");
  store.Clear();
  EXPECT_EQ(store.GetCount(), 0u);
  EXPECT_EQ(store.Add("again"), first) << "the first block is used again";
  EXPECT_STREQ(first, "again");
}

}  // namespace
