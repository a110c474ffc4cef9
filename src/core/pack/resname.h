#pragma once
// A data file name lower-cased in its ASCII letters, with its 32-bit hash: the key of the pack
// tables and of the resource caches.
#include <cstdint>
#include <cstring>
#include <string>

class CResName {
 public:
  static constexpr size_t kMaxLength = 251;

  CResName() = default;
  explicit CResName(const char* text) { Set(text); }
  explicit CResName(const std::string& text) { Set(text.c_str()); }

  // Copies at most kMaxLength bytes, lower-cases 'A'..'Z' (trail bytes of double-byte characters
  // too, as the pack tools do) and hashes the result. The bytes after the name stay zero.
  void Set(const char* text);

  const char* c_str() const { return m_name; }
  uint32_t Hash() const { return m_hash; }
  bool Empty() const { return m_name[0] == '\0'; }

  // By hash first, then by the bytes as unsigned values.
  bool operator<(const CResName& other) const;
  bool operator==(const CResName& other) const;

  // h = h * 33 + b from 5381, each byte taken as a signed 8-bit value.
  static uint32_t HashOf(const char* lowered);
  // Writes length bytes of text lower-cased as Set does (no terminating zero; out may be text) and
  // returns their hash: a pack table keys its names this way without making a CResName of each.
  static uint32_t LowerAndHash(const char* text, size_t length, char* out);

 private:
  uint32_t m_hash = 5381;
  char m_name[kMaxLength + 1] = {};
};
