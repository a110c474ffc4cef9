#pragma once
// The embedded decorative fonts of service type 0: ".eot" files in "System\Font" below the start-up
// folder, loaded for this process alone under their file names as family names (the font cache
// selects them by those names).
//
// An embedded-font file wraps TrueType data in a header; the data may be XOR-obfuscated (flag
// 0x10000000). Compressed (MicroType Express, flag 0x4) data is not supported: such a font stays
// unavailable.
#include <cstdint>
#include <string>
#include <vector>

class CEmbedFont {
 public:
  static void Create();
  static void Destroy();
  static CEmbedFont* Instance();
  // Copies the reference text (nothing without an object or text).
  static void SetReference(const char* text);

  // Loads one file of "System\Font\": 1 on success, 0 without an object, -1 when its header shows
  // no usable font. A missing file ends the process with a failure code after a box. The font data
  // is read when a text first asks for the face.
  int LoadFontFile(uint32_t* reference, const char* fileName);

  const std::string& GetReference() const { return m_reference; }
  // Where LoadFontFile looks for a file: "System/Font/" under the process's current folder.
  static std::string FontFilePath(const char* fileName);

 private:
  std::string m_reference;
};

// The TrueType data inside an embedded-font file; false for data that is no usable embedded font.
bool ExtractEmbeddedFontData(const std::vector<uint8_t>& eot, std::vector<uint8_t>& font);
// The same in place: the file's bytes become the font data; unchanged when it is none.
bool ExtractEmbeddedFontDataInPlace(std::vector<uint8_t>& bytes);
