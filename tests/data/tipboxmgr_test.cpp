// The tip box's script: run from the client folder, source before the compiled form, adding its
// tips through the four functions it is given.
#include "data/tipboxmgr.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/log.h"
#include "platform/msgbox.h"
#include "support/pack_fixture.h"
#include "support/temp_dir.h"

namespace {

class TipBoxTest : public testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::create_directories(dir.File("System"));
    plat::SetMessageBoxService(&boxes);
  }
  void TearDown() override {
    CTipBoxMgr::DestroyInstance();
    plat::SetMessageBoxService(nullptr);
  }
  void Write(const char* name, const char* text) { ASSERT_TRUE(kestest::WriteTextFile(dir.File(name), text)); }

  kestest::TempDir dir;
  kestest::ScopedCwd cwd{dir.Path()};
  kestest::ScopedFileSystem fs;
  plat::ScriptedMessageBox boxes;
};

TEST_F(TipBoxTest, CreatedOnceAndLoadedFromEitherForm) {
  EXPECT_TRUE(CTipBoxMgr::CreateInstance());
  CTipBoxMgr* tips = InstanceCTipBoxMgr();
  EXPECT_FALSE(CTipBoxMgr::CreateInstance());
  EXPECT_EQ(InstanceCTipBoxMgr(), tips) << "a second call keeps the instance";

  Write("System/tipbox.lub", "function main() return true, 'good' end");
  EXPECT_TRUE(tips->Load());
  Write("System/tipbox.lua", "function main() return false, 'from source' end");
  EXPECT_FALSE(tips->Load());
  auto shown = boxes.TakeShown();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].caption, "TipBox");
  EXPECT_EQ(shown[0].text, "error found :from source");
}

TEST_F(TipBoxTest, MissingScriptShowsOneBox) {
  CTipBoxMgr tips;
  EXPECT_FALSE(tips.Load());
  auto shown = boxes.TakeShown();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].caption, "TipBox");
  EXPECT_EQ(shown[0].text, "cannot open System/tipbox.lub");
}

// Each function answers (true, "good") or (false, the first bad argument's text, checked in the
// function's own order); main hands the answer on, so a refusal is the box's text.
struct TipScriptCall {
  const char* call;
  const char* refusal;  // null: (true, "good")
};

const TipScriptCall kTipScriptCalls[] = {
    {"AddTip(0, 't', 1, '')", "1st argment is must number"},
    {"AddTip(0.5, 't', 1, '')", "1st argment is must number"},
    {"AddTip('x', 't', 1, '')", "1st argment is must number"},
    {"AddTip(1, {}, 1, '')", "2st argment is must string"},
    {"AddTip(1, 't', 'x', '')", "3nd argment is must number"},
    {"AddTip(1, 't', 1, nil)", "4th argment is must string"},
    {"AddTip('x', {}, 'x', nil)", "4th argment is must string"},
    {"AddTip(1, 't', 1, 'p')", nullptr},
    {"AddPage('x', 't')", "2st argment is must number"},
    {"AddPage(1, {})", "1th argment is must string"},
    {"AddPage('x', {})", "2st argment is must number"},
    {"AddPage(1, 'text')", nullptr},
    {"AddImgcoord({}, 1, 1)", "1st argment is must number"},
    {"AddImgcoord(1, {}, 1)", "2nd argment is must number"},
    {"AddImgcoord(1, 4, 'x')", "3nd argment is must number"},
    {"AddImgcoord(1, 4, 100)", nullptr},
    {"AddPageEx({}, 1, 1, 1, 1, 1, 1, 1)", "1st argment is must number"},
    {"AddPageEx(1, {}, 1, 1, 1, 1, 1, 1)", "2st argment is must number"},
    {"AddPageEx(1, 1, {}, 1, 1, 1, 1, 1)", "3st argment is must number"},
    {"AddPageEx(1, 1, 1, {}, 1, 1, 1, 1)", "4st argment is must number"},
    {"AddPageEx(1, 1, 1, 1, {}, 1, 1, 1)", "5st argment is must number"},
    {"AddPageEx(1, 1, 1, 1, 1, {}, 1, 1)", "6st argment is must number"},
    {"AddPageEx(1, 1, 1, 1, 1, 1, {}, 1)", "7nd argment is must number"},
    {"AddPageEx(1, 1, 1, 1, 1, 1, 1, {})", "8nd argment is must number"},
    {"AddPageEx({}, 1, 1, 1, 1, 1, 1, {})", "8nd argment is must number"},
    {"AddPageEx(1, 6, 0, 1, 2, 3, 4, 0.5)", nullptr},
    {"AddPageEx(1, -1, 0, 1, 2, 3, 4, 0.5)", nullptr},
    {"AddPageEx(0, 6, 0, 1, 2, 3, 4, 0.5)", nullptr},
};

TEST_F(TipBoxTest, ScriptFunctionsAnswerGoodOrTheBadArgument) {
  for (const TipScriptCall& c : kTipScriptCalls) {
    SCOPED_TRACE(c.call);
    Write("System/tipbox.lua",
          ("function main() local ok, text = " + std::string(c.call) + " return ok and text == 'good', text end")
              .c_str());
    CTipBoxMgr tips;
    EXPECT_EQ(tips.Load(), c.refusal == nullptr);
    const auto shown = boxes.TakeShown();
    if (c.refusal) {
      ASSERT_EQ(shown.size(), 1u);
      EXPECT_EQ(shown[0].text, std::string("error found :") + c.refusal);
      EXPECT_FALSE(tips.HasTips()) << "a refused call adds nothing";
    } else {
      EXPECT_TRUE(shown.empty());
    }
  }
}

TEST_F(TipBoxTest, ScriptBuildsTheTipsItsFunctionsName) {
  Write("System/tipbox.lua", R"(
    AddTip(7, "Walking", 1, "picture")
    AddTip(8, "Hidden", 0, "")
    AddPage(7, "a\\nb")
    AddPage(7, "plain \\ text\\")
    AddImgcoord(7, 4.9, 100.5)
    AddPageEx(7, 6, 1, 10, 20, 30, 40, 2.5)
    AddPageEx(7, -1, 1, 10, 20, 30, 40, 2.5)
    AddPageEx(-3, 6, 1, 10, 20, 30, 40, 2.5)
    function main() return true, "good" end)");
  CTipBoxMgr tips;
  ASSERT_TRUE(tips.Load());
  EXPECT_TRUE(boxes.TakeShown().empty());
  const TipRecord& tip = tips.GetTip(7);
  EXPECT_EQ(tip.title, "Walking");
  EXPECT_TRUE(tip.listed);
  EXPECT_FALSE(tips.GetTip(8).listed) << "listed only for 1";
  EXPECT_EQ(tip.image, "picture");
  ASSERT_EQ(tip.pages.size(), 2u);
  EXPECT_EQ(tip.pages[0], "a\nb") << "two lines";
  EXPECT_EQ(tip.pages[1], "plain \\ text\\") << "other backslashes stay";
  EXPECT_EQ(tip.imageCell, 4);
  EXPECT_EQ(tip.imageScale, 100);
  ASSERT_EQ(tip.marks.size(), 1u) << "kind -1 and id -3 add no mark";
  const TipMark& mark = tip.marks[0];
  EXPECT_EQ((std::vector<int32_t>{mark.kind, mark.parameter, mark.x1, mark.y1, mark.x2, mark.y2}),
            (std::vector<int32_t>{6, 1, 10, 20, 30, 40}));
  EXPECT_FLOAT_EQ(mark.value, 2.5f);
  EXPECT_EQ(tips.GetTip(-3).marks.size(), 0u);
  // The picture cannot be loaded here: its place in cell 4 is still worked out.
  tips.SelectTip(7);
  EXPECT_FLOAT_EQ(tips.CurrentImage().x, 40.0f);
  EXPECT_FLOAT_EQ(tips.CurrentImage().y, 106.666664f + 70.33333f);
  EXPECT_EQ(tips.SelectRandomTip().title, "Walking") << "the one listed tip";
}

// Whatever goes wrong, one box says so, and the tips added before it stay.
TEST_F(TipBoxTest, AFailingScriptShowsOneBox) {
  struct Case {
    const char* script;
    const char* box;     // a part of the box's text
    const char* logged;  // a part of the log's lines, or null
    bool ran;            // the AddTip before the failure ran
  };
  const Case cases[] = {
      {"AddTip(3, 't', 1, '') os.execute('true')", "'os'", nullptr, true},
      {"AddTip(3, 't', 1, '') function main() os.execute('true') return true, 'good' end", "'os'", nullptr, true},
      {"AddTip(3, 't', 1, '') while true do end", "budget", "tipbox.lua", true},
      {"AddTip(3, 't', 1, '') function main() while true do end end", "budget", "main", true},
      {"AddTip(3, 't', 1, '') function main() return true, {} end", "second return value is not string...", nullptr,
       true},
      {"AddTip(3, 't', 1, '') function main() return true end", "second return value is not string...", nullptr, true},
      {"AddTip(3, 't', 1, '') function main() return nil, 'why' end", "error found :why", nullptr, true},
      {"AddTip(3, 't', 1, '') syntax error here", "tipbox.lua:1:", nullptr, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    Write("System/tipbox.lua", c.script);
    CTipBoxMgr tips;
    plat::LogCapture notes;
    EXPECT_FALSE(tips.Load());
    const auto shown = boxes.TakeShown();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].caption, "TipBox");
    EXPECT_NE(shown[0].text.find(c.box), std::string::npos) << shown[0].text;
    if (c.logged) {
      EXPECT_TRUE(notes.Contains(c.logged));
    }
    EXPECT_EQ(tips.GetTip(3).title, c.ran ? "t" : "") << "added before the failure";
  }
}

}  // namespace
