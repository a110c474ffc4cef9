// What a chat line becomes before it reaches the tabs: the sender name, the pieces and whether it
// shows everywhere.
#include "windows/mapchat/chatlinerouting.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "context/chatlayout.h"
#include "context/playerstate.h"
#include "core/config/servicetypes.h"

namespace {

struct NameCase {
  int32_t kind;
  std::string text;
  std::string senderName;
  int32_t service;
  bool kept;
  std::string name;
};

TEST(ChatLineRouting, TheSenderNameComesFromTheTalkKindsAndFitsItsField) {
  const std::string longName(30, 'n');
  const std::string at24 = std::string(24, 'a') + " : hi";
  const std::string at23 = std::string(23, 'a') + " : hi";
  const NameCase cases[] = {
      {1, "Bobby : hi", "", kServiceKorea, true, "Bobby"},
      {3, "Bobby : hi", "given", kServiceKorea, true, "Bobby"},
      {4, "Bobby : hi", "", kServiceKorea, true, "Bobby"},
      {20, "Bobby : hi", "", kServiceKorea, true, "Bobby"},
      {2, "Bobby : hi", "given", kServiceKorea, true, "given"},  // whispers keep the name given
      {0, "Bobby : hi", "", kServiceKorea, true, ""},
      {1, at23, "", kServiceKorea, true, std::string(23, 'a')},
      {1, at24, "given", kServiceKorea, true, "given"},  // the space at byte 24: no name from the text
      {1, " : starts", "given", kServiceKorea, true, "given"},
      {1, ":", "given", kServiceKorea, true, "given"},
      {1, "no colon here", "given", kServiceKorea, true, "given"},
      {2, "hi", longName, kServiceKorea, true, std::string(24, 'n')},
      {2, "hi", longName, kServiceGermany, false, ""},
      {2, "hi", std::string(24, 'n'), kServiceGermany, true, std::string(24, 'n')},
      {1, "Me : hello", "", kServiceKorea, true, ""},  // the player's own line carries no name
      {1, "Mex : hello", "", kServiceKorea, true, "Mex"},
      {1, "M : hello", "", kServiceKorea, true, "M"},
      {2, "hello", "Me", kServiceKorea, true, ""},
  };
  PlayerState me;
  me.SetCharacterName("Me");
  for (const NameCase& c : cases) {
    PreparedChatLine line;
    const bool kept = PrepareChatLine(c.text.c_str(), 0xFFFFFF, c.kind, c.senderName, &me, c.service, line);
    EXPECT_EQ(kept, c.kept) << c.kind << " " << c.text;
    if (kept) {
      EXPECT_EQ(line.name, c.name) << c.kind << " " << c.text;
    }
  }
}

TEST(ChatLineRouting, KindTwentyTwoAndRedGeneralLinesShowEverywhere) {
  ChatSubWndInfo none;
  ChatSubWndInfo talk;
  for (int option = 2; option <= 5; ++option) talk.options[static_cast<size_t>(option - 1)] = 1;
  const struct {
    int32_t kind;
    uint32_t colour;
    bool inNone;
    bool inTalk;
  } cases[] = {
      {22, 0xFFFFFF, true, true},   {0, kChatColorRed, true, true}, {1, kChatColorRed, false, true},
      {0, 0xFFFFFF, false, false},  {1, 0xFFFFFF, false, true},     {4, 0xFFFFFF, false, true},
      {5, 0xFFFFFF, false, false},  {21, 0xFFFFFF, false, false},   {23, 0xFFFFFF, false, false},
      {-1, 0xFFFFFF, false, false},
  };
  for (const auto& c : cases) {
    PreparedChatLine line;
    ASSERT_TRUE(PrepareChatLine("text", c.colour, c.kind, "", nullptr, kServiceKorea, line));
    EXPECT_EQ(line.ShownBy(none), c.inNone) << c.kind;
    EXPECT_EQ(line.ShownBy(talk), c.inTalk) << c.kind;
  }
}

TEST(ChatLineRouting, PlainLinesArePiecesOfAtMost94BytesLinkedOnesOnePiece) {
  std::string words;
  while (words.size() < 200) words += "word" + std::to_string(words.size()) + " ";
  PreparedChatLine line;
  ASSERT_TRUE(PrepareChatLine(words.c_str(), 0xFFFFFF, 1, "", nullptr, kServiceKorea, line));
  EXPECT_FALSE(line.linked);
  EXPECT_GE(line.pieces.size(), 3u);
  std::string joined;
  for (const std::string& piece : line.pieces) {
    EXPECT_LE(piece.size(), 94u);
    joined += piece;
  }
  EXPECT_EQ(joined, words);
  // Colour codes go from the display text; a link keeps the line whole.
  ASSERT_TRUE(PrepareChatLine(("^FF0000red^000000 " + words + "<NAVIL>a0102</NAVIL>").c_str(), 0xFFFFFF, 1, "", nullptr,
                              kServiceKorea, line));
  EXPECT_TRUE(line.linked);
  ASSERT_EQ(line.pieces.size(), 1u);
  EXPECT_EQ(line.pieces[0].rfind("red " + words, 0), 0u);
}

// One line record serves every line of a window: nothing of the line before stays in it.
TEST(ChatLineRouting, AReusedLineTakesEachTextAfresh) {
  const struct {
    std::string text;
    bool linked;
    std::vector<std::string> pieces;
  } cases[] = {
      {"^FF0000red <ITEML>x</ITEML>", true, {"red <ITEML>x</ITEML>"}},
      {"plain", false, {"plain"}},
      {"<IT^00FF00EML>joined by the strip", true, {"<ITEML>joined by the strip"}},
      {"a < b ^ c", false, {"a < b ^ c"}},
      {"", false, {}},
      {"</NAVIL>", true, {"</NAVIL>"}},
  };
  PreparedChatLine line;
  for (const auto& c : cases) {
    ASSERT_TRUE(PrepareChatLine(c.text.c_str(), 0xFFFFFF, 1, "", nullptr, kServiceKorea, line));
    EXPECT_EQ(line.linked, c.linked) << c.text;
    EXPECT_EQ(line.pieces, c.pieces) << c.text;
  }
}

}  // namespace
