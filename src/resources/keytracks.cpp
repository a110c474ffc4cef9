#include "resources/keytracks.h"

#include "core/lebytes.h"

namespace {

// The first key after time and the fraction between it and the key before; false when time is at
// or after the last key. Times before the first key extrapolate from the first two.
template <class Key>
bool FindSpan(const std::vector<Key>& keys, int32_t time, size_t& i, float& t) {
  for (i = 1; i < keys.size(); ++i) {
    if (keys[i].time > time) break;
  }
  if (i == keys.size()) return false;
  const int64_t t0 = keys[i - 1].time, t1 = keys[i].time;
  t = static_cast<float>(int64_t{time} - t0) / static_cast<float>(t1 - t0);
  return true;
}

template <class Key>
bool ReadKeys(LEReader& in, std::vector<Key>& keys, size_t keySize, void (*read)(const uint8_t*, Key&)) {
  int32_t count = 0;
  if (!in.I32(count) || count < 0 || static_cast<uint64_t>(count) > in.Remaining() / keySize) return false;
  const uint8_t* p = in.Take(static_cast<size_t>(count) * keySize);
  keys.reserve(keys.size() + static_cast<size_t>(count));
  for (int32_t i = 0; i < count; ++i, p += keySize) {
    Key key;
    read(p, key);
    keys.push_back(key);
  }
  return true;
}

}  // namespace

bool CPositionTrack::Read(LEReader& in) {
  return ReadKeys<CPositionKey>(in, m_keys, kFileKeySize, [](const uint8_t* p, CPositionKey& key) {
    LoadLE32Words(&key, p, 4);  // the fifth word is dropped
  });
}

void CPositionTrack::GetMatrix(int32_t time, CMatrix& out) const {
  if (m_keys.empty()) {
    out.MakeIdentity();
  } else if (m_keys.size() == 1) {
    out.MakeTranslation(m_keys[0].x, m_keys[0].y, m_keys[0].z);
  } else {
    size_t i;
    float t;
    if (!FindSpan(m_keys, time, i, t)) return;
    const CPositionKey &a = m_keys[i - 1], &b = m_keys[i];
    out.MakeTranslation((1 - t) * a.x + t * b.x, (1 - t) * a.y + t * b.y, (1 - t) * a.z + t * b.z);
  }
}

bool CRotationTrack::Read(LEReader& in) {
  return ReadKeys<CRotationKey>(in, m_keys, kFileKeySize,
                                [](const uint8_t* p, CRotationKey& key) { LoadLE32Words(&key, p, 5); });
}

void CRotationTrack::GetMatrix(int32_t time, CMatrix& out) const {
  if (m_keys.empty()) {
    out.MakeIdentity();
  } else if (m_keys.size() == 1) {
    out.MakeFromQuaternion(m_keys[0].q);
  } else {
    size_t i;
    float t;
    if (!FindSpan(m_keys, time, i, t)) return;
    const CQuaternion &a = m_keys[i - 1].q, &b = m_keys[i].q;
    if (a.w == 1.0f && b.w == 1.0f) {
      out.MakeIdentity();
      return;
    }
    out.MakeFromQuaternion(SlerpQuaternion(t, a, b, 0));
  }
}

void CScaleTrack::GetMatrix(int32_t, CMatrix& out) const {
  if (m_keys.empty()) {
    out.MakeIdentity();
  } else if (m_keys.size() == 1) {
    out.MakeScale(m_keys[0].sx, m_keys[0].sy, m_keys[0].sz);
  }
}
