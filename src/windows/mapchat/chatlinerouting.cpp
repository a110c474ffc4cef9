#include "windows/mapchat/chatlinerouting.h"

#include "context/chatlayout.h"
#include "context/playerstate.h"
#include "core/config/servicetypes.h"
#include "ui/colorcodes.h"
#include "ui/controls/chathisbox.h"
#include "ui/controls/tagmgr.h"
#include "ui/itemnumberlinks.h"

namespace {

bool SpeakerKind(int32_t kind) {
  return kind == kChatKindPublic || kind == kChatKindParty || kind == kChatKindGuild || kind == kChatKindClan;
}

// "Name : text": the name before the first " :", when it starts the line and fits a name field.
void TakeNameFromText(std::string_view text, std::string& name) {
  if (text.size() < 2) return;
  const size_t space = text.find(" :");
  if (space == std::string_view::npos || space == 0 || space >= PreparedChatLine::kNameBytes) return;
  name.assign(text.substr(0, space));
}

struct TextMarks {
  bool caret = false;
  bool link = false;
};

TextMarks ScanMarks(std::string_view text) {
  TextMarks marks;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '^') marks.caret = true;
    else if (text[i] == '<' && !marks.link) marks.link = CTagMgr::StartsLinkTag(text.substr(i));
  }
  return marks;
}

}  // namespace

bool PreparedChatLine::ShownBy(const ChatSubWndInfo& record) const { return everywhere || record.ShowsKind(kind); }

bool PrepareChatLine(const char* text, uint32_t colour, int32_t kind, std::string_view senderName,
                     const PlayerState* player, int32_t serviceType, PreparedChatLine& line) {
  if (!text) text = "";
  const std::string_view raw(text);
  line.kind = kind;
  line.name.assign(senderName);
  if (SpeakerKind(kind)) TakeNameFromText(raw, line.name);
  if (line.name.size() > PreparedChatLine::kNameBytes) {
    if (serviceType == kServiceGermany) return false;
    line.name.resize(PreparedChatLine::kNameBytes);
  }
  if (player && !line.name.empty() && player->IsCharacterName(line.name)) line.name.clear();
  // One pass finds both marks; most lines have neither.
  const TextMarks marks = ScanMarks(raw);
  const char* shown = text;
  line.linked = marks.link;
  if (marks.caret) {
    // A link may only appear once its colour codes are gone.
    line.stripped = StripColorCodes(std::string(raw));
    shown = line.stripped.c_str();
    line.linked = ScanMarks(line.stripped).link;
  }
  line.pieces.clear();
  line.wide.clear();
  line.measuredFor = -1;
  if (line.linked) line.pieces.emplace_back(shown);
  else if (*shown) SplitTextLines(shown, line.pieces, PreparedChatLine::kPieceBytes);
  line.everywhere = kind == kChatKindEverywhere || (kind == kChatKindGeneral && colour == kChatColorRed);
  return true;
}

void AddPreparedLine(UIChatHisBox& box, const char* raw, uint32_t colour, PreparedChatLine& line) {
  box.AppendLine(raw, colour, line.name.c_str());
  const int wide = box.GetWidth() - PreparedChatLine::kWideMargin;
  if (line.measuredFor != wide) {
    line.measuredFor = wide;
    line.wide.assign(line.pieces.size(), 0);
    for (size_t i = 0; i < line.pieces.size() && !line.linked; ++i) {
      line.wide[i] = box.GetTextWidth(line.pieces[i].c_str(), 0, 0, PreparedChatLine::kFontHeight, 0) > wide ? 1 : 0;
    }
  }
  for (size_t i = 0; i < line.pieces.size(); ++i) {
    const char* piece = line.pieces[i].c_str();
    if (line.wide[i]) box.AddLineEx(piece, colour, line.name.c_str());
    else box.AddChatLine(piece, colour, line.name.c_str());
  }
}
