// The look-alike test of character names: a name that differs from another only by I and l, by a
// few characters put in front or by one character passes for it.
#include <cstdint>
#include <string>

#include "context/textrules.h"

namespace {

bool Alike(char x, char y) { return x == y || ((x == 'I' || x == 'l') && (y == 'I' || y == 'l')); }

// B lies inside A from the offset on, character for character.
bool AlikeFromOffset(const std::string& a, const std::string& b, size_t offset, size_t count) {
  for (size_t i = 0; i < count; ++i) {
    if (!Alike(a[i + offset], b[i])) return false;
  }
  return true;
}

}  // namespace

int32_t TextRules::CompareLookAlikeNames(const std::string& a, const std::string& b) {
  if (b.empty()) return 1;
  const size_t la = a.size(), lb = b.size();
  const size_t m = la < lb ? la : lb;
  const size_t difference = la > lb ? la - lb : lb - la;
  if (la >= lb + 2 && la <= lb + 4 && AlikeFromOffset(a, b, 2, m)) return 0;
  if (la >= lb + 1 && la <= lb + 4 && AlikeFromOffset(a, b, 1, m)) return 0;
  if (difference > 2) return 1;
  size_t same = 0;
  for (size_t i = 0; i < m; ++i) same += Alike(a[i], b[i]) ? 1 : 0;
  if (same + 2 >= m) return 0;
  // One character left out of the second name: its index waits one step at the first mismatch.
  size_t count = 0;
  bool heldBack = false;
  for (size_t i = 0, j = 0; i < m; ++i) {
    if (j < lb && Alike(a[i], b[j])) ++count;
    if (!heldBack && count < i + 1) {
      heldBack = true;
    } else {
      ++j;
    }
  }
  return count + 1 == m ? 0 : 1;
}
