#include "core/text/xmlnode.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct Doc {
  explicit Doc(const std::string& text) { parsed = root.Parse(text.data(), text.data() + text.size()); }
  CXmlNode root{"XMLDocument"};
  bool parsed = false;
};

TEST(XmlNode, ElementsTextsAndSiblings) {
  Doc doc(
      "<?xml version=\"1.0\"?>\r\n<!-- settings -->\r\n<clientinfo>\r\n"
      "  <servicetype>korea</servicetype>\r\n  <hideaccountlist/>\r\n"
      "  <aid><admin>300</admin><admin>100</admin></aid>\r\n"
      "  <desc>line one\r\nline two</desc>\r\n</clientinfo>\r\n");
  ASSERT_TRUE(doc.parsed);
  CXmlNode* info = doc.root.FindChild("clientinfo");
  ASSERT_NE(info, nullptr);
  EXPECT_EQ(info->FindChild("servicetype")->GetText(), "korea");
  EXPECT_NE(info->FindChild("hideaccountlist"), nullptr);
  EXPECT_EQ(info->FindChild("hideaccountlist")->GetText(), "");
  EXPECT_EQ(info->FindChild("ServiceType"), nullptr);
  CXmlNode* admin = info->FindChild("aid")->FindChild("admin");
  ASSERT_NE(admin, nullptr);
  EXPECT_EQ(admin->GetText(), "300");
  ASSERT_NE(admin->FindNextSibling("admin"), nullptr);
  EXPECT_EQ(admin->FindNextSibling("admin")->GetText(), "100");
  EXPECT_EQ(admin->FindNextSibling("admin")->FindNextSibling("admin"), nullptr);
  EXPECT_EQ(info->FindChild("desc")->GetText(), "line oneline two");
}

TEST(XmlNode, TextCases) {
  struct Case {
    const char* xml;
    const char* text;
  } cases[] = {
      {"<a>x &lt;y&gt; &amp; &quot;z</a>", "x <y> & z"},
      {"<registrationweb>http://x/?a=1&amp;b=2</registrationweb>", "http://x/?a=1&amp;b=2"},
      {"<a>x<b>inner</b>z</a>", "xz"},
      {"<a>x<b/>lost</a>", "x"},
      {"<a key=\"v\">text</a>", "key=\"v\">text"},
      {"<a>\tblank and tab </a>", "\tblank and tab "},
      {"<a>never closed", "never closed"},
      {"<a></a>", ""},
  };
  for (const Case& c : cases) {
    Doc doc(c.xml);
    ASSERT_TRUE(doc.parsed) << c.xml;
    EXPECT_EQ(doc.root.GetFirstChild()->GetText(), c.text) << c.xml;
  }
}

TEST(XmlNode, MalformedInputStaysInBounds) {
  for (const char* text : {"", "no element", "<", "</", "<a", "<a/", "</a>", "<a>&", "<a><b></a></b>", "<!", "<?"}) {
    Doc doc(text);
    if (doc.parsed) {
      for (CXmlNode* n = doc.root.GetFirstChild(); n; n = n->GetNextSibling()) (void)n->GetText();
    }
  }
  Doc stray("<a>one</b>two</a><c>three</c>");
  ASSERT_TRUE(stray.parsed);
  EXPECT_EQ(stray.root.FindChild("a")->GetText(), "one");  // the stray end tag's "<" ends the text
  EXPECT_EQ(stray.root.FindChild("c")->GetText(), "three");
  // Deep nesting and long sibling lists are built and freed without recursion.
  std::string deep;
  for (int i = 0; i < 200000; ++i) deep += "<d>";
  Doc nested(deep);
  EXPECT_TRUE(nested.parsed);
  std::string wide;
  for (int i = 0; i < 200000; ++i) wide += "<w/>";
  Doc siblings(wide);
  EXPECT_TRUE(siblings.parsed);
}

TEST(XmlNode, ParseReplacesTheTree) {
  Doc doc("<a>1</a>");
  std::string second = "<b>2</b>";
  EXPECT_TRUE(doc.root.Parse(second.data(), second.data() + second.size()));
  EXPECT_EQ(doc.root.FindChild("a"), nullptr);
  EXPECT_EQ(doc.root.FindChild("b")->GetText(), "2");
}

}  // namespace
