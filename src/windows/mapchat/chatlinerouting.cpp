#include "windows/mapchat/chatlinerouting.h"

#include "context/chatlayout.h"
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

}  // namespace

bool PreparedChatLine::ShownBy(const ChatSubWndInfo& record) const { return everywhere || record.ShowsKind(kind); }

bool PrepareChatLine(std::string_view text, uint32_t colour, int32_t kind, std::string_view senderName,
                     std::string_view ownName, int32_t serviceType, PreparedChatLine& line) {
  line.kind = kind;
  line.name.assign(senderName);
  if (SpeakerKind(kind)) TakeNameFromText(text, line.name);
  if (line.name.size() > PreparedChatLine::kNameBytes) {
    if (serviceType == kServiceGermany) return false;
    line.name.resize(PreparedChatLine::kNameBytes);
  }
  if (!ownName.empty() && line.name == ownName) line.name.clear();
  // Most lines carry no colour code: a caret starts every one.
  const std::string shown =
      text.find('^') == std::string_view::npos ? std::string(text) : StripColorCodes(std::string(text));
  line.pieces.clear();
  line.wide.clear();
  line.measuredFor = -1;
  line.linked = CTagMgr::HasLinkTag(shown);
  if (line.linked) line.pieces.push_back(shown);
  else SplitTextLines(shown.c_str(), line.pieces, PreparedChatLine::kPieceBytes);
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
