// The status-icon image names: the script's answer wins its pass, the built-in passes 0 to 4 with
// their element-icon variants, and the kept answers that spare the script on later frames.
#include <gtest/gtest.h>

#include <string>

#include "context/skilltablerows.h"
#include "support/context_fixture.h"

namespace {

// CP949 of "effect\프레임런쳐.tga".
const std::string kFlameLauncher = "effect\\\xC7\xC1\xB7\xB9\xC0\xD3\xB7\xB1\xC3\xC4.tga";

std::string NameOr(const char* name) { return name ? name : "(null)"; }

int ScriptCalls(CClientContext& context) {
  lua_State* state = context.m_luaBridge->GetState();
  lua_getglobal(state, "calls");
  const int calls = static_cast<int>(lua_tointeger(state, -1));
  lua_pop(state, 1);
  return calls;
}

TEST(StatusIconNames, BuiltInPassesHoldTheirEntries) {
  int entries[kStatusIconPassCount] = {};
  for (size_t i = 0; i < kStatusIconRowCount; ++i) ++entries[kStatusIconRows[i].pass];
  // Status ids per pass: several ids may share one entry's file.
  EXPECT_EQ(entries[0], 4);
  EXPECT_GE(entries[1], 32);
  EXPECT_GE(entries[2], 176);
  kestest::ScopedClientContext context;
  struct Case {
    int32_t status, pass;
    const char* name;
  };
  for (const Case& c : {Case{762, 0, "effect\\SWORDCLAN.TGA"}, Case{762, 1, nullptr}, Case{762, 2, nullptr},
                        Case{250, 1, "effect\\exp.tga"}, Case{700, 2, "effect\\EXP.tga"},
                        Case{110, 2, "effect\\ICON05.tga"}, Case{1121, 2, "effect\\ICON05.tga"},
                        Case{151, 3, "effect\\PLUSMAGICPOWER.tga"}, Case{723, 4, "effect\\KINGS_GRACE.tga"},
                        Case{250, 5, nullptr}, Case{250, -1, nullptr}, Case{99999, 1, nullptr}}) {
    EXPECT_EQ(NameOr(context->GetEFSTImgFileName(c.status, c.pass)), NameOr(c.name)) << c.status << " " << c.pass;
  }
}

TEST(StatusIconNames, ElementIconJobsSeeTheElementIcon) {
  kestest::ScopedClientContext context;
  context->m_job = 4047;
  EXPECT_EQ(NameOr(context->GetEFSTImgFileName(90, 1)), "effect\\i_p_FIRE.tga");
  EXPECT_EQ(NameOr(context->GetEFSTImgFileName(91, 2)), "effect\\i_p_WATER.tga");
  EXPECT_EQ(NameOr(context->GetEFSTImgFileName(64, 4)), "effect\\i_p_SAINT.tga");
  context->m_job = 4001;
  EXPECT_EQ(NameOr(context->GetEFSTImgFileName(90, 1)), kFlameLauncher) << "a kept answer follows the job";
  for (const int32_t job : {4046, 4049, 4225, 4227, 4238, 4244}) {
    context->m_job = job;
    EXPECT_EQ(NameOr(context->GetEFSTImgFileName(93, 3)), "effect\\i_p_EARTH.tga") << job;
  }
  for (const int32_t job : {4045, 4050, 4224, 4228, 4237, 4245}) {
    context->m_job = job;
    EXPECT_NE(NameOr(context->GetEFSTImgFileName(93, 3)), "effect\\i_p_EARTH.tga") << job;
  }
}

TEST(StatusIconNames, KeptAnswersOfBothChoicesStayApartAsTheJobGoesBackAndForth) {
  kestest::ScopedClientContext context;
  struct Case {
    int32_t job;
    bool elementIcon;
  };
  // Each job asks twice: the first answer is looked up, the second found kept.
  for (const Case& c :
       {Case{4047, true}, Case{4001, false}, Case{4047, true}, Case{0, false}, Case{4238, true}, Case{4001, false}}) {
    context->m_job = c.job;
    for (int round = 0; round < 2; ++round) {
      for (const int32_t status : {64, 90, 91, 93, 110, 250, 762, 1023, 1024}) {
        for (int32_t pass = 0; pass <= 5; ++pass) {
          EXPECT_EQ(NameOr(context->GetEFSTImgFileName(status, pass)),
                    NameOr(FindStatusIconName(status, pass, c.elementIcon)))
              << c.job << " " << status << " " << pass << " round " << round;
        }
      }
    }
  }
}

TEST(StatusIconNames, ScriptAnswerWinsItsPassAndRunsOncePerStatusAndPass) {
  kestest::ScopedClientContext context;
  ASSERT_TRUE(kestest::UseContextScript(*context, R"(
    calls = 0
    function GetEFSTImgFileName(id, pass)
      calls = calls + 1
      if id == 250 and pass == 2 then return "effect\\mine.tga" end
      if id == 250 and pass == 1 then return "" end
      if id == 5000 and pass == 9 then return "effect\\far.tga" end
      return nil
    end
  )"));
  for (int frame = 0; frame < 100; ++frame) {
    for (int32_t pass = 1; pass <= 5; ++pass) {
      context->GetEFSTImgFileName(250, pass);
      context->GetEFSTImgFileName(5000, pass + 4);
    }
  }
  EXPECT_EQ(ScriptCalls(*context), 10);
  EXPECT_EQ(NameOr(context->GetEFSTImgFileName(250, 2)), "effect\\mine.tga");
  EXPECT_EQ(NameOr(context->GetEFSTImgFileName(250, 1)), "effect\\exp.tga") << "an empty answer leaves the table";
  EXPECT_EQ(NameOr(context->GetEFSTImgFileName(5000, 9)), "effect\\far.tga");
  EXPECT_EQ(ScriptCalls(*context), 10);
}

}  // namespace
