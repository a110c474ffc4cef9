// The emotion hot keys' texts, from the message table and the values an older client left in the
// registry store, and typed lines that the emotion script takes as emotions.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "context/clientcontext.h"
#include "core/config/clientinfo.h"
#include "data/msgstringids.h"
#include "data/msgstringtable.h"
#include "platform/registry.h"
#include "support/context_fixture.h"
#include "support/platform_fixture.h"

namespace {

class EmotionHotkeyTest : public kestest::PlatformTest {
 protected:
  void SetUp() override {
    PlatformTest::SetUp();
    for (int id : kMsgEmotionHotkeys) SetMsgStringForTest(id, ("emotion " + std::to_string(id)).c_str());
  }
  void SetValue(const char* name, const std::string& text) {
    plat::CRegistryStore::Instance().SetValue(HKEY_LOCAL_MACHINE, ClientInfo.ClientRegistryKey + "\\ShortCutList\\",
                                              name, REG_SZ, text.data(), static_cast<DWORD>(text.size()));
  }
  std::vector<std::string> MessageTexts() const {
    std::vector<std::string> texts;
    for (int id : kMsgEmotionHotkeys) texts.push_back(GetMsgString(id));
    return texts;
  }
  kestest::ScopedClientContext context;
};

TEST_F(EmotionHotkeyTest, WithoutAKeyTheTextsAreTheMessages) {
  context->BuildEmotionCommands();
  EXPECT_EQ(context->m_emotionHotkeys, MessageTexts());
  EXPECT_EQ(context->m_emotionHotkeys[4], "emotion 549") << "548 is skipped";
}

TEST_F(EmotionHotkeyTest, StoredValuesReplaceTheMessagesButOldBuiltInTextsGiveWay) {
  SetValue("0", "/wave");
  SetValue("4", "/\xB6\xA1");           // "/땀", hot key 4's old built-in text
  SetValue("3", "/\xC7\xCF\xC6\xAE ");  // "/하트" and a blank: no exact match
  SetValue("9", "");
  SetValue("7", std::string(50, 'x'));  // does not fit the read
  SetValue("8", "/x");
  context->BuildEmotionCommands();
  std::vector<std::string> expected = MessageTexts();
  expected[0] = "/wave";
  expected[3] = "/\xC7\xCF\xC6\xAE ";
  expected[8] = "/x";
  EXPECT_EQ(context->m_emotionHotkeys, expected);
}

TEST_F(EmotionHotkeyTest, AnOldTextUnderAnotherKeyStays) {
  SetValue("5", "/!");  // hot key 0's old text, not 5's
  context->BuildEmotionCommands();
  EXPECT_EQ(context->m_emotionHotkeys[5], "/!");
}

constexpr const char* kEmotionScript = R"(
calls = {}
function ReqEmotionByMsgStr(word)
  calls[#calls + 1] = word
  if word == "/lv" or word == "/\180\161" then return 3 end
  return -1
end
)";

class EmotionLineTest : public testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(kestest::UseContextScript(*context, kEmotionScript)); }
  int Calls() {
    lua_State* state = context->m_luaBridge->GetState();
    lua_getglobal(state, "calls");
    const int count = static_cast<int>(lua_objlen(state, -1));
    lua_pop(state, 1);
    return count;
  }
  std::string LastWord() {
    lua_State* state = context->m_luaBridge->GetState();
    lua_getglobal(state, "calls");
    lua_rawgeti(state, -1, static_cast<int>(lua_objlen(state, -1)));
    std::string word = lua_tostring(state, -1);
    lua_pop(state, 2);
    return word;
  }
  kestest::ScopedClientContext context;
};

TEST_F(EmotionLineTest, TheFirstWordLowerCasedIsAsked) {
  EXPECT_TRUE(context->ReqEmotionByMsgStr("   /LV  and more"));
  EXPECT_EQ(LastWord(), "/lv");
  EXPECT_FALSE(context->ReqEmotionByMsgStr("/hello"));
  EXPECT_EQ(LastWord(), "/hello");
  EXPECT_TRUE(context->ReqEmotionByMsgStr("/\xB4\xA1")) << "double-byte text is left as it is";
  EXPECT_EQ(Calls(), 3);
}

TEST_F(EmotionLineTest, EmptyOrNullLinesAskNothing) {
  EXPECT_FALSE(context->ReqEmotionByMsgStr(nullptr));
  EXPECT_FALSE(context->ReqEmotionByMsgStr(""));
  EXPECT_FALSE(context->ReqEmotionByMsgStr(" \t "));
  EXPECT_EQ(Calls(), 0);
}

TEST_F(EmotionLineTest, WithoutTheScriptFunctionNothingIsAnEmotion) {
  ASSERT_TRUE(kestest::UseContextScript(*context, "x = 1"));
  EXPECT_FALSE(context->ReqEmotionByMsgStr("/lv"));
}

}  // namespace
