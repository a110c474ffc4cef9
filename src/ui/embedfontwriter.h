#pragma once
// Writes the embedded-font files that CEmbedFont reads: a TrueType or OpenType face wrapped in the
// embedded-font header (version 2.1, uncompressed), its data optionally XOR-masked, bound to a
// site by the header's root string. The header's metrics and names are those of the face's OS/2,
// head and name tables.
#include <cstdint>
#include <string>
#include <vector>

struct EmbeddedFontOptions {
  std::string rootString;  // ASCII; empty for a font bound to no site
  bool xorMask = true;
};

// False, with the reason in error, when the data is no face with the tables the header needs.
bool WrapEmbeddedFont(const std::vector<uint8_t>& face, const EmbeddedFontOptions& options, std::vector<uint8_t>& eot,
                      std::string& error);
