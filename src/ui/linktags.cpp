#include "ui/linktags.h"

#include <cstring>

namespace {

constexpr const char* kInfoOpen = "<INFO>";
constexpr const char* kInfoClose = "</INFO>";

// Each closed pair of the tags goes, with what stands between them unless keepInside; an unclosed
// opening tag and what follows it stay.
std::string StripPairs(const std::string& text, const char* openTag, const char* closeTag, bool keepInside) {
  const size_t openLength = std::strlen(openTag);
  const size_t closeLength = std::strlen(closeTag);
  std::string out;
  size_t from = 0;
  for (;;) {
    const size_t open = text.find(openTag, from);
    if (open == std::string::npos) break;
    const size_t close = text.find(closeTag, open + openLength);
    if (close == std::string::npos) break;
    out.append(text, from, open - from);
    if (keepInside) out.append(text, open + openLength, close - open - openLength);
    from = close + closeLength;
  }
  out.append(text, from, std::string::npos);
  return out;
}

}  // namespace

std::string StripTagPair(const std::string& text, const char* openTag, const char* closeTag) {
  return StripPairs(text, openTag, closeTag, true);
}

std::string StripItemTags(const std::string& text) { return StripTagPair(text, "<ITEM>", "</ITEM>"); }
std::string StripNaviTags(const std::string& text) { return StripTagPair(text, "<NAVI>", "</NAVI>"); }
std::string StripQuestTags(const std::string& text) { return StripTagPair(text, "<QUEST>", "</QUEST>"); }
std::string StripTipboxTags(const std::string& text) { return StripTagPair(text, "<TIPBOX>", "</TIPBOX>"); }
std::string StripUrlTags(const std::string& text) { return StripTagPair(text, "<URL>", "</URL>"); }

std::string StripInfoTags(const std::string& text) { return StripPairs(text, kInfoOpen, kInfoClose, false); }

void ParseTextMarkup(const std::string& text, const char* openTag, const char* closeTag, std::vector<MarkupRun>& runs) {
  const size_t openLength = std::strlen(openTag);
  const size_t closeLength = std::strlen(closeTag);
  size_t open = text.find(openTag);
  if (open == std::string::npos) return;
  auto visible = static_cast<int32_t>(StripInfoTags(text.substr(0, open)).size());
  while (open != std::string::npos) {
    const size_t close = text.find(closeTag, open + openLength);
    if (close == std::string::npos) return;
    const std::string part = text.substr(open + openLength, close - open - openLength);
    MarkupRun run;
    run.visiblePosition = visible;
    const size_t info = part.find(kInfoOpen);
    if (info == std::string::npos) {
      run.label = part;
    } else {
      run.label = part.substr(0, info);
      const size_t infoStart = info + std::strlen(kInfoOpen);
      const size_t infoEnd = part.find(kInfoClose, infoStart);
      run.info = part.substr(infoStart, infoEnd == std::string::npos ? std::string::npos : infoEnd - infoStart);
    }
    visible += static_cast<int32_t>(run.label.size());
    runs.push_back(std::move(run));
    const size_t after = close + closeLength;
    open = text.find(openTag, after);
    const size_t gapEnd = open == std::string::npos ? text.size() : open;
    visible += static_cast<int32_t>(StripInfoTags(text.substr(after, gapEnd - after)).size());
  }
}

void ParseNaviMarkup(const std::string& text, std::vector<MarkupRun>& runs) {
  ParseTextMarkup(text, "<NAVI>", "</NAVI>", runs);
}
void ParseTipboxMarkup(const std::string& text, std::vector<MarkupRun>& runs) {
  ParseTextMarkup(text, "<TIPBOX>", "</TIPBOX>", runs);
}
void ParseUrlMarkup(const std::string& text, std::vector<MarkupRun>& runs) {
  ParseTextMarkup(text, "<URL>", "</URL>", runs);
}

bool HasLinkTags(const std::string& text) {
  for (const char* tag : {"<URL>", "<NAVI>", "<ITEM>", "<ITEML>", "<TIPBOX>", "<QUEST>"}) {
    if (text.find(tag) != std::string::npos) return true;
  }
  return false;
}
