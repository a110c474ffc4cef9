// Embedded-font files come from the client folder and the faces the font tool wraps from the
// machine: the reader checks the header's sizes against the file, the writer every table record
// against the face. What the writer makes the reader takes back unchanged; reading in place
// gives what reading into a copy gives.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "ui/embedfont.h"
#include "ui/embedfontwriter.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::vector<uint8_t> bytes(data, data + size);
  std::vector<uint8_t> font;
  const bool copied = ExtractEmbeddedFontData(bytes, font);
  // In place the bytes end as the copy, or stay as they were.
  std::vector<uint8_t> inPlace = bytes;
  if (ExtractEmbeddedFontDataInPlace(inPlace) != copied || inPlace != (copied ? font : bytes)) std::abort();

  std::vector<uint8_t> eot;
  std::string error;
  if (WrapEmbeddedFont(bytes, {"https://fuzz.example", (size & 1) != 0}, eot, error)) {
    std::vector<uint8_t> back;
    if (!ExtractEmbeddedFontData(eot, back) || back != bytes) std::abort();
  }
  return 0;
}
