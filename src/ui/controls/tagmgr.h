#pragma once
// The chat text markup that travels between clients through the server: message-table references
// with parameters ("<MSG>id,p1,p2</MSG>"), navigation links ("<NAVIL>" name x y "</NAVIL>", the
// coordinates in base 62), the "<NR>" marker of mail texts, and the base-62 number coding that item
// and navigation links share. Every operation takes its text by value and returns a new one.
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/syslib/singleton.h"

class CTagMgr : public CSingleton<CTagMgr> {
 public:
  // Expansions of one text stop here, so that a message that names itself ends.
  static constexpr int kMaxExpansions = 32;
  // A formatted head (the text up to and through a conversion) is cut at this many bytes, a
  // navigation link's display text at kMaxNaviTextBytes.
  static constexpr size_t kMaxHeadBytes = 163;
  static constexpr size_t kMaxNaviTextBytes = 127;
  // The coordinate value that stands for "the whole map" in a navigation link.
  static constexpr int32_t kNaviNoCell = 1000;

  // "<NAVIL>", "</NAVIL>", "<ITEML>" or "</ITEML>" anywhere in the text.
  static bool HasLinkTag(const std::string& text);
  static bool HasItemLink(const std::string& text);
  static bool HasNaviLink(const std::string& text);
  // Whether the text at this point starts one of the four link tags (a scan that already stands
  // on a '<' asks).
  static bool StartsLinkTag(std::string_view at);

  // Every message reference replaced by its filled message text, the outermost first; the input
  // unchanged when a reference is not closed.
  static std::string ExpandMsgTags(const std::string& text);
  // The message's text with its conversions filled from the parameters after the content's first
  // comma ('s' a text or "MsgStr(id)", 'd' an integer, 'f' a number). A parameter's own '%' is never
  // read as a conversion.
  static std::string FormatMsgStr(const std::string& content, int id);

  // Most significant digit first, at least two digits; a negative value is written as its unsigned
  // 32-bit pattern.
  static std::string Base62Encode(int32_t value);
  // In unsigned 32-bit arithmetic; a byte outside the alphabet counts as the digit 0.
  static int32_t Base62Decode(std::string_view text);

  // The name and the two coordinates of a span; outputs that cannot be read are left as they were.
  static void ParseNaviLink(const std::string& span, std::string& name, int32_t& x, int32_t& y);
  // "<name x,y>" (with brackets) or "name x,y"; the name alone when both coordinates are above 999.
  static std::string FormatNaviLink(const std::string& span, bool withBrackets);
  // The first navigation link shown in its display form with brackets; the text unchanged when it
  // has none or its link is not closed.
  static std::string ExpandNaviLinks(const std::string& text);
  // The first link's span with its tags; the text itself without "<NAVIL>"; to the end when it is
  // not closed.
  static std::string GetNaviLinkSpan(const std::string& text);
  // Removes the first "<NR>": (whether there was one, the text).
  static std::pair<bool, std::string> StripNR(const std::string& text);

  uint8_t m_valid = 1;

 private:
  friend class CSingleton<CTagMgr>;
  CTagMgr() = default;
};

inline CTagMgr* InstanceCTagMgr() { return CTagMgr::GetInstance(); }

// Appends the pieces between commas: empty pieces between two commas are kept, one after the last
// comma (or an empty text) is not.
void SplitByComma(const std::string& text, std::vector<std::string>& list);
