#pragma once
// Key tracks of node animation: time-stamped positions, rotations and scales read from model
// files. A scene node asks each track for its matrix at an integer time and combines them as
// scale x rotation x position.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/math3d.h"

class LEReader;

struct CPositionKey {
  int32_t time = 0;
  float x = 0, y = 0, z = 0;
};

struct CRotationKey {
  int32_t time = 0;
  CQuaternion q;
};
// Both are read word by word from their file records.
static_assert(sizeof(CPositionKey) == 16 && sizeof(CRotationKey) == 20);

struct CScaleKey {
  int32_t time = 0;
  float sx = 1, sy = 1, sz = 1;
  float axis[4] = {};  // the scale axis rotation; not used
};

// GetMatrix: the caller fills out with the identity first; a track may leave it untouched.
class CPositionTrack {
 public:
  static constexpr size_t kFileKeySize = 20;  // time, x, y, z and a dropped word
  // A key count, then the keys; false when the input ends first.
  bool Read(LEReader& in);
  void GetMatrix(int32_t time, CMatrix& out) const;
  std::vector<CPositionKey>& Keys() { return m_keys; }
  const std::vector<CPositionKey>& Keys() const { return m_keys; }

 private:
  std::vector<CPositionKey> m_keys;
};

class CRotationTrack {
 public:
  static constexpr size_t kFileKeySize = 20;
  bool Read(LEReader& in);
  void GetMatrix(int32_t time, CMatrix& out) const;
  std::vector<CRotationKey>& Keys() { return m_keys; }
  const std::vector<CRotationKey>& Keys() const { return m_keys; }

 private:
  std::vector<CRotationKey> m_keys;
};

class CScaleTrack {
 public:
  void GetMatrix(int32_t time, CMatrix& out) const;
  std::vector<CScaleKey>& Keys() { return m_keys; }
  const std::vector<CScaleKey>& Keys() const { return m_keys; }

 private:
  std::vector<CScaleKey> m_keys;
};
