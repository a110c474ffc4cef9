// The bare baseline of the text benchmarks: every glyph's advance looked up in advance through the
// font layer, then summed from plain tables; the least that measuring the same text can cost.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "3dlib/charwidths.h"
#include "platform/codepage.h"

// Every glyph's advance, looked up once through the font layer.
struct PreparedAdvances {
  std::vector<int16_t> single = std::vector<int16_t>(256), pairs = std::vector<int16_t>(65536);
  explicit PreparedAdvances(const std::vector<std::string>& strings) {
    const plat::CodePage& page = plat::ProcessCodePage();
    CCharWidths& widths = CharWidthsOf(0, 12, 0);
    for (const std::string& s : strings) {
      const char* end = s.data() + s.size();
      for (const char* p = s.data(); p < end;) {
        const char* next = page.Next(p, end);
        const auto lead = static_cast<unsigned char>(p[0]);
        if (next - p == 2)
          pairs[lead << 8 | static_cast<unsigned char>(p[1])] = static_cast<int16_t>(widths.Width(p, 2));
        else single[lead] = static_cast<int16_t>(widths.Width(p, 1));
        p = next;
      }
    }
  }
  int Width(const std::string& s, const plat::CodePage& page) const {
    int sum = 0;
    const char* end = s.data() + s.size();
    for (const char* p = s.data(); p < end;) {
      const auto lead = static_cast<unsigned char>(p[0]);
      if (page.IsLeadByte(lead) && p + 1 < end) {
        sum += pairs[lead << 8 | static_cast<unsigned char>(p[1])];
        p += 2;
      } else {
        sum += single[lead];
        ++p;
      }
    }
    return sum;
  }
};
