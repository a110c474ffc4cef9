// Model description files.
#include "resources/rmares.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/msgbox.h"
#include "support/temp_dir.h"

namespace {

class RmaTest : public ::testing::Test {
 protected:
  void SetUp() override { plat::SetMessageBoxService(&boxes); }
  void TearDown() override { plat::SetMessageBoxService(nullptr); }
  void Parse(const std::string& text) { rma.Parse(text.data(), text.size()); }

  plat::ScriptedMessageBox boxes;
  CRmaRes rma;
};

TEST_F(RmaTest, FourLineExampleGivesFourActions) {
  Parse("#rsxname a.rsx\n#action 3 8 1 2\n#rsxname b.rsx\n#action 0 4 5 6 7 9\n");
  ASSERT_EQ(rma.m_actions.size(), 4u);
  EXPECT_EQ(rma.m_modelFiles, (std::vector<std::string>{"a.rsx", "b.rsx"}));
  const CRmaRes::Action& three = rma.m_actions[3];
  EXPECT_EQ(three.first, 1);
  EXPECT_EQ(three.second, 2);
  EXPECT_EQ(three.third, 8);
  EXPECT_TRUE(three.extra.empty());
  const CRmaRes::Action& zero = rma.m_actions[0];
  EXPECT_EQ(zero.first, 5);
  EXPECT_EQ(zero.second, 6);
  EXPECT_EQ(zero.third, 4);
  EXPECT_EQ(zero.extra, std::vector<int32_t>{9});
  for (int unset : {1, 2}) {
    EXPECT_EQ(rma.m_actions[unset].first, -1);
    EXPECT_EQ(rma.m_actions[unset].second, -1);
    EXPECT_EQ(rma.m_actions[unset].third, 4);
  }
  EXPECT_EQ(rma.m_actionModels, (std::vector<int32_t>{1, 0, 0, 0}));
  EXPECT_TRUE(boxes.Seen().empty());
}

TEST_F(RmaTest, DuplicatesAndSyntaxErrorsAreShownAndTheRestApplies) {
  Parse("#action 3 1 2 3\r\n#zoom 2\n#action 3 7 8 9 // again\n\n   \n#interiorzoom 1.5\n#shadowzoom 0.25\n"
        "#interioroffsetx -12\n#interioroffsety 7\n#interiorframes 3 4\n#action -2 1 1 1\n#action 99999999 1 1 1");
  ASSERT_EQ(rma.m_actions.size(), 4u);
  EXPECT_EQ(rma.m_actions[3].first, 8);
  EXPECT_EQ(rma.m_actions[3].third, 7);
  EXPECT_EQ(rma.m_actionModels[3], -1);  // before any model file
  EXPECT_FLOAT_EQ(rma.m_interiorZoom, 1.5f);
  EXPECT_FLOAT_EQ(rma.m_shadowZoom, 0.25f);
  EXPECT_EQ(rma.m_interiorOffsetX, -12);
  EXPECT_EQ(rma.m_interiorOffsetY, 7);
  EXPECT_EQ(rma.m_interiorFrames[0], 3);
  EXPECT_EQ(rma.m_interiorFrames[1], 4);
  auto shown = boxes.TakeShown();
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[0].text, "Syntax Error in Rma");
  EXPECT_EQ(shown[1].text, "\xC1\xDF\xBA\xB9\xB5\xC7\xB4\xC2 \xBE\xD7\xBC\xC7\xC0\xCC \xC0\xD6\xC0\xBD");
}

TEST_F(RmaTest, MissingValuesReadAsZeroAndEmptyFilesKeepDefaults) {
  Parse("#interiorframes 5\n#action 1");
  EXPECT_EQ(rma.m_interiorFrames[0], 5);
  EXPECT_EQ(rma.m_interiorFrames[1], 0);
  ASSERT_EQ(rma.m_actions.size(), 2u);
  EXPECT_EQ(rma.m_actions[1].first, 0);
  EXPECT_EQ(rma.m_actions[1].third, 0);

  CRmaRes empty;
  std::string text = "// nothing but a comment\n";
  empty.Parse(text.data(), text.size());
  EXPECT_TRUE(empty.m_actions.empty());
  EXPECT_FLOAT_EQ(empty.m_interiorZoom, 1.0f);
  EXPECT_FLOAT_EQ(empty.m_shadowZoom, 1.0f);
}

TEST_F(RmaTest, LoadsThroughTheFileSystemAndResets) {
  kestest::TempDir dir;
  kestest::ScopedCwd cwd(dir.Path());
  std::filesystem::create_directories(dir.File("data/model"));
  ASSERT_TRUE(kestest::WriteTextFile(dir.File("data/model/x.rma"), "#rsxname a.rsx\n#action 0 1 2 3 4 5 6\n#shadowzoom 2"));
  ASSERT_TRUE(rma.Load("model\\x.rma"));
  EXPECT_EQ(rma.m_actions[0].extra, (std::vector<int32_t>{5, 6}));  // tokens 6 onward
  EXPECT_FALSE(CRmaRes().Load("model\\none.rma"));
  rma.Reset();
  EXPECT_TRUE(rma.m_actions.empty());
  EXPECT_TRUE(rma.m_modelFiles.empty());
  EXPECT_FLOAT_EQ(rma.m_shadowZoom, 2.0f);  // zoom, offset and frame values stay
  std::unique_ptr<CRes> clone(rma.Clone());
  EXPECT_NE(dynamic_cast<CRmaRes*>(clone.get()), nullptr);
}

}  // namespace
