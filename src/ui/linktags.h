#pragma once
// The link tags of viewer texts: spans "<ITEM>", "<NAVI>", "<QUEST>", "<TIPBOX>" and "<URL>", each
// closed by its "</...>" and holding a label and a hidden part "<INFO>...</INFO>". Stripping keeps
// what the reader sees; parsing lists every span with where its label shows.
#include <cstdint>
#include <string>
#include <vector>

// One span of a text: where its label starts in the text as shown (tags and hidden parts left
// out), two values the caller fills, the label and the hidden information.
struct MarkupRun {
  int32_t visiblePosition = 0;
  int32_t value1 = 0;
  int32_t value2 = 0;
  std::string label;
  std::string info;
};

// Removes every pair of the two tags, keeping what stands between them; an opening tag that no
// closing tag follows ends the stripping, and the rest stays as it is.
std::string StripTagPair(const std::string& text, const char* openTag, const char* closeTag);
std::string StripItemTags(const std::string& text);
std::string StripNaviTags(const std::string& text);
std::string StripQuestTags(const std::string& text);
std::string StripTipboxTags(const std::string& text);
std::string StripUrlTags(const std::string& text);
// Removes every "<INFO>...</INFO>" block with what stands in it.
std::string StripInfoTags(const std::string& text);

// Appends one run for every span of the two tags.
void ParseTextMarkup(const std::string& text, const char* openTag, const char* closeTag, std::vector<MarkupRun>& runs);
void ParseNaviMarkup(const std::string& text, std::vector<MarkupRun>& runs);
void ParseTipboxMarkup(const std::string& text, std::vector<MarkupRun>& runs);
void ParseUrlMarkup(const std::string& text, std::vector<MarkupRun>& runs);

// Any of "<URL>", "<NAVI>", "<ITEM>", "<ITEML>", "<TIPBOX>" and "<QUEST>".
bool HasLinkTags(const std::string& text);
