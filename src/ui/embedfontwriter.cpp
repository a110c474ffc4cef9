#include "ui/embedfontwriter.h"

#include <cstring>
#include <optional>

#include "core/lebytes.h"

namespace {

constexpr uint32_t kVersion21 = 0x00020001;
constexpr uint32_t kWriterFlagXor = 0x10000000;
constexpr uint8_t kWriterXorKey = 0x50;
constexpr uint16_t kMagic = 0x504C;
constexpr uint8_t kDefaultCharset = 1;

constexpr size_t kTableRecordSize = 16;
constexpr size_t kNameRecordSize = 12;
// The fields of the OS/2 table the header copies (version 0 tables end at 78 bytes, before the
// code-page ranges).
constexpr size_t kOs2WeightAt = 4, kOs2FsTypeAt = 8, kOs2PanoseAt = 32, kOs2UnicodeRangeAt = 42,
                 kOs2FsSelectionAt = 62, kOs2CodePageRangeAt = 78;
constexpr size_t kOs2Version0Size = 78, kOs2Version1Size = 86;
constexpr size_t kHeadChecksumAdjustmentAt = 8, kHeadMinSize = 12;

constexpr uint16_t kPlatformWindows = 3;
constexpr uint16_t kEncodingUnicodeBmp = 1;
constexpr uint16_t kLanguageEnglishUs = 0x0409;
constexpr uint16_t kNameFamily = 1, kNameStyle = 2, kNameFull = 4, kNameVersion = 5;

// Big-endian reads inside a byte range; every read is checked against the range.
class BEView {
 public:
  BEView(const uint8_t* data, size_t size) : m_data(data), m_size(size) {}
  bool Has(size_t at, size_t count) const { return at <= m_size && count <= m_size - at; }
  uint16_t U16(size_t at) const { return static_cast<uint16_t>(m_data[at] << 8 | m_data[at + 1]); }
  uint32_t U32(size_t at) const { return static_cast<uint32_t>(U16(at)) << 16 | U16(at + 2); }
  const uint8_t* At(size_t at) const { return m_data + at; }
  size_t Size() const { return m_size; }

 private:
  const uint8_t* m_data;
  size_t m_size;
};

// The table of that tag, or nothing when it is absent or runs past the data.
std::optional<BEView> FindTable(const BEView& face, const char (&tag)[5]) {
  if (!face.Has(0, 12)) return std::nullopt;
  const uint16_t tables = face.U16(4);
  const uint32_t wanted = static_cast<uint32_t>(tag[0]) << 24 | static_cast<uint32_t>(tag[1]) << 16 |
                          static_cast<uint32_t>(tag[2]) << 8 | static_cast<uint32_t>(tag[3]);
  for (size_t i = 0; i < tables; ++i) {
    const size_t record = 12 + i * kTableRecordSize;
    if (!face.Has(record, kTableRecordSize)) return std::nullopt;
    if (face.U32(record) != wanted) continue;
    const uint32_t offset = face.U32(record + 8), length = face.U32(record + 12);
    if (!face.Has(offset, length)) return std::nullopt;
    return BEView(face.At(offset), length);
  }
  return std::nullopt;
}

// A name of the Windows Unicode records, as UTF-16LE bytes: the US English one, else the first
// Windows Unicode one; empty when there is none.
std::vector<uint8_t> FindName(const BEView& names, uint16_t nameId) {
  if (!names.Has(0, 6)) return {};
  const uint16_t count = names.U16(2), strings = names.U16(4);
  std::optional<size_t> chosen;
  for (size_t i = 0; i < count; ++i) {
    const size_t record = 6 + i * kNameRecordSize;
    if (!names.Has(record, kNameRecordSize)) break;
    if (names.U16(record) != kPlatformWindows || names.U16(record + 2) != kEncodingUnicodeBmp ||
        names.U16(record + 6) != nameId) {
      continue;
    }
    if (!chosen || names.U16(record + 4) == kLanguageEnglishUs) chosen = record;
    if (names.U16(record + 4) == kLanguageEnglishUs) break;
  }
  if (!chosen) return {};
  const size_t length = names.U16(*chosen + 8) & ~size_t{1};
  const size_t at = static_cast<size_t>(strings) + names.U16(*chosen + 10);
  if (!names.Has(at, length)) return {};
  std::vector<uint8_t> out(length);
  for (size_t i = 0; i < length; i += 2) {
    out[i] = names.At(at)[i + 1];
    out[i + 1] = names.At(at)[i];
  }
  return out;
}

void WriteSizedName(LEWriter& out, const std::vector<uint8_t>& name) {
  out.U16(0);  // padding
  out.U16(static_cast<uint16_t>(name.size()));
  out.Bytes(name.data(), name.size());
}

}  // namespace

bool WrapEmbeddedFont(const std::vector<uint8_t>& faceBytes, const EmbeddedFontOptions& options,
                      std::vector<uint8_t>& eot, std::string& error) {
  const BEView face(faceBytes.data(), faceBytes.size());
  const std::optional<BEView> os2 = FindTable(face, "OS/2");
  const std::optional<BEView> head = FindTable(face, "head");
  const std::optional<BEView> names = FindTable(face, "name");
  if (!os2 || !os2->Has(0, kOs2Version0Size)) {
    error = "no usable OS/2 table";
    return false;
  }
  if (!head || !head->Has(0, kHeadMinSize)) {
    error = "no usable head table";
    return false;
  }
  if (!names) {
    error = "no name table";
    return false;
  }
  if (faceBytes.size() > UINT32_MAX / 2) {
    error = "face too large";
    return false;
  }

  std::vector<uint8_t> root;
  for (char c : options.rootString) {
    root.push_back(static_cast<uint8_t>(c));
    root.push_back(0);
  }
  if (!root.empty()) root.insert(root.end(), {0, 0});  // the list of roots ends with a zero

  std::vector<uint8_t> header;
  LEWriter out(header);
  out.U32(0);  // the whole size, set below
  out.U32(static_cast<uint32_t>(faceBytes.size()));
  out.U32(kVersion21);
  out.U32(options.xorMask ? kWriterFlagXor : 0);
  out.Bytes(os2->At(kOs2PanoseAt), 10);
  out.U8(kDefaultCharset);
  out.U8(static_cast<uint8_t>(os2->U16(kOs2FsSelectionAt) & 1));
  out.U32(os2->U16(kOs2WeightAt));
  out.U16(os2->U16(kOs2FsTypeAt));
  out.U16(kMagic);
  for (int i = 0; i < 4; ++i) out.U32(os2->U32(kOs2UnicodeRangeAt + 4 * static_cast<size_t>(i)));
  const bool hasCodePages = os2->Has(0, kOs2Version1Size);
  out.U32(hasCodePages ? os2->U32(kOs2CodePageRangeAt) : 0);
  out.U32(hasCodePages ? os2->U32(kOs2CodePageRangeAt + 4) : 0);
  out.U32(head->U32(kHeadChecksumAdjustmentAt));
  out.Zeros(16);  // four reserved values
  WriteSizedName(out, FindName(*names, kNameFamily));
  WriteSizedName(out, FindName(*names, kNameStyle));
  WriteSizedName(out, FindName(*names, kNameVersion));
  WriteSizedName(out, FindName(*names, kNameFull));
  WriteSizedName(out, root);

  eot = std::move(header);
  const size_t dataAt = eot.size();
  eot.insert(eot.end(), faceBytes.begin(), faceBytes.end());
  if (options.xorMask) {
    for (size_t i = dataAt; i < eot.size(); ++i) eot[i] ^= kWriterXorKey;
  }
  StoreLE32(eot.data(), static_cast<uint32_t>(eot.size()));
  return true;
}
