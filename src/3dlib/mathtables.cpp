#include "3dlib/mathtables.h"

#include <cmath>

namespace {

constexpr int kEntries = 361;
// Radians, negated radians, sines, negated sines, cosines, negated cosines.
float g_tables[6][kEntries];
bool g_built = false;

int TableIndex(int d) {
  if (d > 360 || d < -360) d %= 360;
  return d >= 0 ? d : kEntries + d;
}

float Lookup(int table, int degree) {
  if (!g_built) BuildTrigTables();
  return g_tables[table][TableIndex(degree)];
}

}  // namespace

void BuildTrigTables() {
  for (int i = 0; i < kEntries; ++i) {
    const float a = static_cast<float>(i) / 180.0f * 3.141592f;
    g_tables[0][i] = a;
    g_tables[1][i] = -a;
    g_tables[2][i] = std::sin(a);
    g_tables[3][i] = -std::sin(a);
    g_tables[4][i] = std::cos(a);
    g_tables[5][i] = -std::cos(a);
  }
  g_built = true;
}

float GetRadianByDegree(int degree) { return Lookup(0, degree); }
float GetSinByDegree(int degree) { return Lookup(2, degree); }
float GetCosByDegree(int degree) { return Lookup(4, degree); }
