#include "ui/controls/tagmgr.h"

#include <gtest/gtest.h>

#include <map>

#include "data/msgstringtable.h"

namespace {

// Message texts of the test's own, put back afterwards.
class TagTest : public testing::Test {
 protected:
  void TearDown() override {
    for (const auto& entry : m_set) SetMsgStringForTest(entry.first, nullptr);
  }
  void Message(int id, const std::string& text) {
    m_set[id] = text;
    SetMsgStringForTest(id, m_set[id].c_str());
  }

 private:
  std::map<int, std::string> m_set;
};

struct Base62Case {
  int32_t value;
  const char* text;
};

class Base62Test : public testing::TestWithParam<Base62Case> {};

TEST_P(Base62Test, EncodesAndDecodes) {
  EXPECT_EQ(CTagMgr::Base62Encode(GetParam().value), GetParam().text);
  EXPECT_EQ(CTagMgr::Base62Decode(GetParam().text), GetParam().value);
}

INSTANTIATE_TEST_SUITE_P(Values, Base62Test,
                         testing::Values(Base62Case{0, "00"}, Base62Case{5, "05"}, Base62Case{61, "0Z"},
                                         Base62Case{62, "10"}, Base62Case{1000, "g8"}, Base62Case{3843, "ZZ"},
                                         Base62Case{3844, "100"},
                                         // A negative value is its unsigned 32-bit pattern.
                                         Base62Case{-1, "4GFfc3"}));

TEST(Base62, DecodingIsUnsignedAndForgiving) {
  EXPECT_EQ(CTagMgr::Base62Decode("0g8"), 1000);
  EXPECT_EQ(CTagMgr::Base62Decode(""), 0);
  EXPECT_EQ(CTagMgr::Base62Decode("g#8"), 16 * 62 * 62 + 8);  // a stranger byte counts as 0
  // Far more digits than 32 bits hold wrap around instead of overflowing.
  EXPECT_EQ(CTagMgr::Base62Decode("ZZZZZZZZZZZZ"), 812126207);
}

TEST(Base62, EveryByteDecodesToItsPlaceInTheAlphabet) {
  const std::string digits = "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
  for (int byte = 0; byte < 256; ++byte) {
    const char c = static_cast<char>(byte);
    const size_t at = digits.find(c);
    const int32_t digit = at == std::string::npos ? 0 : static_cast<int32_t>(at);
    SCOPED_TRACE(byte);
    EXPECT_EQ(CTagMgr::Base62Decode(std::string(1, c)), digit);
    // As the last of two digits and as the first, behind a known one.
    EXPECT_EQ(CTagMgr::Base62Decode(std::string("Z") + c), 61 * 62 + digit);
    EXPECT_EQ(CTagMgr::Base62Decode(std::string(1, c) + "1"), digit * 62 + 1);
  }
}

TEST_F(TagTest, MessageReferences) {
  Message(5, "%s has %d");
  Message(9, "y");
  Message(12, "x");
  Message(13, "[%s]");
  Message(14, "%s %s");
  Message(15, "<MSG>12</MSG>-<MSG>12</MSG>");
  struct Case {
    const char* in;
    const char* out;
  } cases[] = {
      {"a<MSG>12</MSG>b", "axb"},
      {"<MSG>5</MSG>", "%s has %d"},  // no comma: the text unfilled
      {"<MSG>5,abc,7</MSG>", "abc has 7"},
      {"<MSG>13,MsgStr(9)</MSG>", "[y]"},
      {"<MSG>14,p</MSG>", "p %s"},
      {"<MSG>15</MSG>!", "x-x!"},  // a text with references is expanded too
      {"<MSG>12</MSG><MSG>12</MSG>", "xx"},
      {"<MSG>5,a", "<MSG>5,a"},
      {"<MSG>12</MSG><MSG>5", "<MSG>12</MSG><MSG>5"},  // an unclosed reference cancels it all
      {"x</MSG>y<MSG>12</MSG>", "x</MSG>yx"},
      {"plain", "plain"},
  };
  for (const Case& c : cases) EXPECT_EQ(CTagMgr::ExpandMsgTags(c.in), c.out) << c.in;
}

TEST_F(TagTest, AParametersPercentIsNeverAConversion) {
  Message(5, "%s has %d");
  EXPECT_EQ(CTagMgr::ExpandMsgTags("<MSG>5,%n%s,7</MSG>"), "%n%s has 7");
  EXPECT_EQ(CTagMgr::FormatMsgStr("5,%d,%s", 5), "%d has 0");
}

TEST_F(TagTest, ConversionsKeepFlagsWidthAndPrecision) {
  struct Case {
    const char* message;
    const char* content;
    const char* out;
  } cases[] = {
      {"[%5s]", "0,ab", "[   ab]"},    {"[%-4s]", "0,ab", "[ab  ]"}, {"[%.2s]", "0,abcd", "[ab]"},
      {"[%05d]", "0,42", "[00042]"},   {"[%+d]", "0,7", "[+7]"},     {"[%.1f]", "0,2.25", "[2.2]"},
      {"%x tail", "0,1", " tail"},      // another letter drops the head
      {"a %i tail", "0,1", " tail"},    // 'i' is another letter too
      {"50%", "0,a", "50%"},            // a '%' no letter follows: the rest stays unfilled
      {"%%d %s", "0,a,b", "%d b"},      // "%%" prints one '%' and takes its parameter
      {"%s", "0,a,,b", "a"},            // parameters beyond the conversions are ignored
      {"%s|%s|%s", "0,a,,b", "a||b"},   // an empty piece between commas is kept
      {"%s|%s", "0,a,", "a|%s"},        // but not one after the last comma
      {"[%s]", "0,MsgStr(", "[[%s]]"},  // a short nested reference reads message 0
  };
  for (const Case& c : cases) {
    Message(0, c.message);
    EXPECT_EQ(CTagMgr::FormatMsgStr(c.content, 0), c.out) << c.message << " / " << c.content;
  }
}

TEST_F(TagTest, TheFormattedHeadIsCutAt163Bytes) {
  Message(5, "%s!");
  const std::string result = CTagMgr::FormatMsgStr("5," + std::string(300, 'a'), 5);
  EXPECT_EQ(result, std::string(163, 'a') + "!");
  Message(6, "%999999s");
  EXPECT_EQ(CTagMgr::FormatMsgStr("6,b", 6), std::string(162, ' ') + "b");
}

TEST_F(TagTest, AMessageThatNamesItselfStops) {
  Message(7, "<MSG>7</MSG>x");
  const std::string out = CTagMgr::ExpandMsgTags("<MSG>7</MSG>");
  EXPECT_EQ(out, "<MSG>7</MSG>" + std::string(CTagMgr::kMaxExpansions, 'x'));
}

TEST(SplitByComma, Pieces) {
  std::vector<std::string> list;
  SplitByComma("a,,b", list);
  EXPECT_EQ(list, (std::vector<std::string>{"a", "", "b"}));
  list.clear();
  SplitByComma("a,", list);
  EXPECT_EQ(list, (std::vector<std::string>{"a"}));
  list.clear();
  SplitByComma("", list);
  EXPECT_TRUE(list.empty());
}

TEST(NaviLinks, DisplayForms) {
  EXPECT_EQ(CTagMgr::FormatNaviLink("<NAVIL>abc2s2U</NAVIL>", true), "<abc 152,180>");
  EXPECT_EQ(CTagMgr::FormatNaviLink("<NAVIL>abcg8g8</NAVIL>", true), "<abc>");
  EXPECT_EQ(CTagMgr::FormatNaviLink("<NAVIL>abcg82U</NAVIL>", false), "abc 1000,180");  // one above 999
  EXPECT_EQ(CTagMgr::FormatNaviLink("<NAVIL>abcg8g8</NAVIL>", false), "abc");
  EXPECT_EQ(CTagMgr::FormatNaviLink("garbage", true), "< 0,0>");
  EXPECT_EQ(CTagMgr::FormatNaviLink("ab</NAVIL>", true), "< 0,0>");  // too short for coordinates
  const std::string longName(200, 'n');
  EXPECT_EQ(CTagMgr::FormatNaviLink("<NAVIL>" + longName + "g8g8</NAVIL>", false).size(), 127u);
}

TEST(NaviLinks, ParsingLeavesUnreadableOutputs) {
  std::string name = "kept";
  int32_t x = -1, y = -1;
  CTagMgr::ParseNaviLink("no link", name, x, y);
  EXPECT_EQ(name, "kept");
  EXPECT_EQ(x, -1);
  CTagMgr::ParseNaviLink("abc2s2U</NAVIL>", name, x, y);  // coordinates but no opening tag
  EXPECT_EQ(name, "kept");
  EXPECT_EQ(x, 152);
  EXPECT_EQ(y, 180);
}

TEST(NaviLinks, ExpandingReplacesTheFirstLinkOnly) {
  EXPECT_EQ(CTagMgr::ExpandNaviLinks("go <NAVIL>a0102</NAVIL> or <NAVIL>b0304</NAVIL>"),
            "go <a 1,2> or <NAVIL>b0304</NAVIL>");
  EXPECT_EQ(CTagMgr::ExpandNaviLinks("none"), "none");
  EXPECT_EQ(CTagMgr::ExpandNaviLinks("open <NAVIL>a0102"), "open <NAVIL>a0102");  // unclosed: as it is
}

TEST(NaviLinks, Spans) {
  EXPECT_EQ(CTagMgr::GetNaviLinkSpan("x<NAVIL>a0102</NAVIL>y"), "<NAVIL>a0102</NAVIL>");
  EXPECT_EQ(CTagMgr::GetNaviLinkSpan("x<NAVIL>a01"), "<NAVIL>a01");
  EXPECT_EQ(CTagMgr::GetNaviLinkSpan("plain"), "plain");
}

TEST(Tags, LinkTagsAndTheNewRecordMarker) {
  EXPECT_TRUE(CTagMgr::HasLinkTag("only </ITEML>"));
  EXPECT_TRUE(CTagMgr::HasLinkTag("<NAVIL>"));
  EXPECT_FALSE(CTagMgr::HasLinkTag("<ITEM>"));
  EXPECT_TRUE(CTagMgr::HasItemLink("<ITEML>"));
  EXPECT_FALSE(CTagMgr::HasItemLink("</NAVIL>"));
  EXPECT_TRUE(CTagMgr::HasNaviLink("</NAVIL>"));
  EXPECT_EQ(CTagMgr::StripNR("a<NR>b<NR>"), std::make_pair(true, std::string("ab<NR>")));
  EXPECT_EQ(CTagMgr::StripNR("ab"), std::make_pair(false, std::string("ab")));
}

TEST(Tags, OneInstanceFromStartToShutdown) {
  CTagMgr::DestroyInstance();
  ASSERT_EQ(InstanceCTagMgr(), nullptr);
  ASSERT_TRUE(CTagMgr::CreateInstance());
  EXPECT_FALSE(CTagMgr::CreateInstance());
  EXPECT_EQ(InstanceCTagMgr()->m_valid, 1);
  CTagMgr::DestroyInstance();
  EXPECT_EQ(InstanceCTagMgr(), nullptr);
  CTagMgr::DestroyInstance();
}

}  // namespace
