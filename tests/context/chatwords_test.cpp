// The registry of the chat words: a word or a place in the testing order given twice keeps the
// first and is a fault, as is a row without a rule; the rows of a word come in testing order with
// those whose message text is the word; the program's own rows register without a fault.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "context/chatcommandline.h"
#include "context/chatwords.h"
#include "context/clientcontext.h"
#include "data/msgstringtable.h"

namespace {

std::optional<int32_t> GivesMinusOne(const ChatCommandLine&, ChatCommandArgs&) { return -1; }
std::optional<int32_t> NeedsTwoWords(const ChatCommandLine& line, ChatCommandArgs&) {
  if (line.Count() != 2) return std::nullopt;
  return 0;
}

std::vector<int32_t> IdsOf(const ChatWordRegistry& registry, const std::string& word) {
  std::vector<int32_t> ids;
  for (const ChatWordRegistry::Entry& row : registry.RowsOf(word)) ids.push_back(row.id);
  return ids;
}

constexpr int kTestWordMessage = 698;

class ChatWords : public testing::Test {
 protected:
  void TearDown() override { SetMsgStringForTest(kTestWordMessage, nullptr); }
  ChatWordRegistry registry;
};

TEST_F(ChatWords, AWordGivenTwiceKeepsTheFirstRowAndIsAFault) {
  EXPECT_EQ(registry.Register({{1, 10, {"/a", "/b"}, &GivesMinusOne}}, "first.cpp", 5), 1);
  EXPECT_EQ(registry.Register({{2, 20, {"/b", "/c"}, &NeedsTwoWords}}, "second.cpp", 7), 1);
  EXPECT_EQ(IdsOf(registry, "/b"), std::vector<int32_t>{10});
  EXPECT_EQ(IdsOf(registry, "/c"), std::vector<int32_t>{20});
  ASSERT_EQ(registry.Faults().size(), 1u);
  EXPECT_NE(registry.Faults()[0].find("second.cpp:7"), std::string::npos) << registry.Faults()[0];
  EXPECT_NE(registry.Faults()[0].find("first.cpp:5"), std::string::npos) << registry.Faults()[0];
}

TEST_F(ChatWords, AnOrderGivenTwiceOrARowWithoutRuleIsRefused) {
  EXPECT_EQ(
      registry.Register({{1, 10, {"/a"}, &GivesMinusOne}, {1, 20, {"/b"}, &GivesMinusOne}, {2, 30, {"/c"}, nullptr}},
                        "rows.cpp", 3),
      1);
  EXPECT_TRUE(IdsOf(registry, "/b").empty());
  EXPECT_TRUE(IdsOf(registry, "/c").empty());
  EXPECT_EQ(registry.Faults().size(), 2u);
}

TEST_F(ChatWords, MessageTextsJoinTheFixedWordInTestingOrder) {
  registry.Register({{5, 50, {"/late"}, &GivesMinusOne},
                     {3, 30, {"/own"}, &GivesMinusOne, kTestWordMessage},
                     {1, 10, {"/early"}, &GivesMinusOne}},
                    "rows.cpp", 1);
  SetMsgStringForTest(kTestWordMessage, "/late");
  EXPECT_EQ(IdsOf(registry, "/late"), (std::vector<int32_t>{30, 50}));
  SetMsgStringForTest(kTestWordMessage, "/early");
  EXPECT_EQ(IdsOf(registry, "/early"), (std::vector<int32_t>{10, 30}));
  // The text is one of the row's own words: the row is tried once.
  SetMsgStringForTest(kTestWordMessage, "/own");
  EXPECT_EQ(IdsOf(registry, "/own"), std::vector<int32_t>{30});
  EXPECT_TRUE(registry.Faults().empty());
}

TEST(ChatWordRows, TheProgramsRowsRegisterWithoutAFault) {
  for (const std::string& fault : ChatWordFaults()) ADD_FAILURE() << fault;
  EXPECT_FALSE(RegisteredChatWords().RowsOf("/b").empty());
}

}  // namespace
