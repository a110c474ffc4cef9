#include "windows/shop/likelistfile.h"

#include <charconv>
#include <vector>

#include "platform/files.h"

namespace likelist {

namespace {

// One record of the text: where it stands, and its values when every line read.
struct Record {
  size_t begin = 0;
  size_t end = 0;  // after the "*" line's end
  bool whole = true;
  bool hasSlot = false;
  std::string name;
  int32_t slot = -1;
  StyleLook look;
};

bool ReadNumber(std::string_view text, int32_t& value) {
  const char* first = text.data();
  const char* last = text.data() + text.size();
  const auto [at, fault] = std::from_chars(first, last, value);
  return fault == std::errc() && at == last;
}

// The key's field of the look, or null for a key this file does not know.
int32_t* FieldOf(Record& r, std::string_view key) {
  if (key == "headPaletteNum") return &r.look.hairColour;
  if (key == "headStyle") return &r.look.hairStyle;
  if (key == "bodyStyle") return &r.look.bodyStyle;
  if (key == "bodyPaletteNum") return &r.look.clothesColour;
  if (key == "topAccNum") return &r.look.topView;
  if (key == "midAccNum") return &r.look.midView;
  if (key == "bottomAccNum") return &r.look.bottomView;
  if (key == "Robe") return &r.look.robe;
  return nullptr;
}

void ReadLine(Record& r, std::string_view line) {
  if (line.size() > kMostLineBytes) {
    r.whole = false;
    return;
  }
  const size_t colon = line.find(':');
  if (colon == std::string_view::npos) return;
  const std::string_view key = line.substr(0, colon), value = line.substr(colon + 1);
  if (key == "characterName") {
    r.name = std::string(value);
    return;
  }
  int32_t number = 0;
  const bool known = key == "slotNum" || FieldOf(r, key);
  if (!known) return;
  if (!ReadNumber(value, number)) {
    r.whole = false;
    return;
  }
  if (key == "slotNum") {
    r.slot = number;
    r.hasSlot = true;
  } else {
    *FieldOf(r, key) = number;
  }
}

// The records in file order; text after the last "*" is no record.
std::vector<Record> Records(std::string_view text) {
  std::vector<Record> records;
  Record r;
  for (size_t at = 0; at < text.size();) {
    size_t end = text.find_first_of("\r\n", at);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view line = text.substr(at, end - at);
    // CRLF, LF or CR alone ends the line.
    size_t next = end;
    if (next < text.size() && text[next] == '\r') ++next;
    if (next < text.size() && text[next] == '\n') ++next;
    if (line == "*") {
      r.end = next;
      records.push_back(r);
      r = Record();
      r.begin = next;
    } else {
      ReadLine(r, line);
    }
    at = next;
  }
  return records;
}

// A name that holds a line end could write records of its own into the file.
bool IsKeepableName(const std::string& character) {
  return !character.empty() && character.size() <= kMostNameBytes &&
         character.find_first_of("\r\n") == std::string::npos;
}

bool IsOwn(const Record& r, const std::string& character) {
  return r.name.size() <= kMostNameBytes && r.name == character;
}

}  // namespace

Slots ReadSlots(std::string_view text, const std::string& character) {
  Slots slots;
  if (!IsKeepableName(character)) return slots;
  for (const Record& r : Records(text)) {
    if (!IsOwn(r, character) || !r.whole || !r.hasSlot || r.slot < 0 || r.slot >= kSlots) continue;
    StyleLook look = r.look;
    look.slot = r.slot;
    slots[static_cast<size_t>(r.slot)] = look;
  }
  return slots;
}

std::string FormatRecord(const std::string& character, int slot, const StyleLook& look) {
  const auto line = [](const char* key, int32_t value) {
    return std::string(key) + ":" + std::to_string(value) + "\r\n";
  };
  return "characterName:" + character + "\r\n" + line("slotNum", slot) + line("headPaletteNum", look.hairColour) +
         line("headStyle", look.hairStyle) + line("bodyStyle", look.bodyStyle) +
         line("bodyPaletteNum", look.clothesColour) + line("topAccNum", look.topView) +
         line("midAccNum", look.midView) + line("bottomAccNum", look.bottomView) + line("Robe", look.robe) + "*\r\n";
}

std::string WriteText(std::string_view oldText, const std::string& character, const Slots& slots) {
  std::string text;
  for (const Record& r : Records(oldText)) {
    if (IsOwn(r, character)) continue;
    text.append(oldText.substr(r.begin, r.end - r.begin));
    // A last "*" without its line end gets one, so that the next record does not run into it.
    if (text.back() != '\n' && text.back() != '\r') text += "\r\n";
  }
  for (int s = 0; s < kSlots; ++s) {
    if (slots[static_cast<size_t>(s)]) text += FormatRecord(character, s, *slots[static_cast<size_t>(s)]);
  }
  return text;
}

namespace {

std::string ReadText(const std::string& path) {
  std::vector<uint8_t> bytes;
  if (!plat::ReadWholeFile(path, bytes)) return {};
  return std::string(bytes.begin(), bytes.end());
}

bool SameSlots(const Slots& a, const Slots& b) {
  for (size_t s = 0; s < a.size(); ++s) {
    if (a[s].has_value() != b[s].has_value()) return false;
    if (!a[s]) continue;
    const StyleLook &x = *a[s], &y = *b[s];
    if (x.hairColour != y.hairColour || x.hairStyle != y.hairStyle || x.bodyStyle != y.bodyStyle ||
        x.clothesColour != y.clothesColour || x.topView != y.topView || x.midView != y.midView ||
        x.bottomView != y.bottomView || x.robe != y.robe) {
      return false;
    }
  }
  return true;
}

}  // namespace

Slots LoadSlots(const std::string& path, const std::string& character) { return ReadSlots(ReadText(path), character); }

bool SaveSlots(const std::string& path, const std::string& character, const Slots& slots) {
  if (!IsKeepableName(character)) return false;
  const std::string old = ReadText(path);
  // Nothing changed: the file is not touched.
  if (SameSlots(ReadSlots(old, character), slots)) return true;
  const std::string text = WriteText(old, character, slots);
  return plat::WriteFileAtomically(path, text.data(), text.size());
}

}  // namespace likelist
