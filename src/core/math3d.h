#pragma once
// The 3D math shared by the renderer, the resource readers, the world, the actors and the effects:
// vectors, the 4 x 3 affine matrix, quaternions of rotation keys, the projection matrix handed to
// the device, and the ray tests used for picking.
#include <cstdint>
#include <cstring>
#include <type_traits>

#include "platform/gfx_types.h"

struct CVec3 {
  float x = 0, y = 0, z = 0;
};

inline CVec3 operator+(const CVec3& a, const CVec3& b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
inline CVec3 operator-(const CVec3& a, const CVec3& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
inline CVec3 operator*(const CVec3& a, float s) { return {a.x * s, a.y * s, a.z * s}; }
inline float Dot(const CVec3& a, const CVec3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
inline CVec3 Cross(const CVec3& a, const CVec3& b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
// The unit vector of v (v itself when its length is 0).
CVec3 Normalize(const CVec3& v);

// Quaternion of a rotation key: x, y, z, then w.
struct CQuaternion {
  float x = 0, y = 0, z = 0, w = 1;
};

// Twelve floats: the 3 x 3 rotation and scale part row by row, then the translation row. Points are
// row vectors: p' = p x R + t.
class CMatrix {
 public:
  float m00 = 1, m01 = 0, m02 = 0;
  float m10 = 0, m11 = 1, m12 = 0;
  float m20 = 0, m21 = 0, m22 = 1;
  float tx = 0, ty = 0, tz = 0;

  void MakeIdentity() { *this = CMatrix(); }
  void MakeScale(float sx, float sy, float sz);
  void MakeTranslation(float x, float y, float z);
  void MakeXRotation(float a);
  void MakeYRotation(float a);
  void MakeZRotation(float a);
  void MakeFromQuaternion(const CQuaternion& q);
  void MakeAxisRotation(const CVec3& axis, float angle);
  void MakeLookAt(const CVec3& eye, const CVec3& target, const CVec3& up);
  // this = a x b: applying the result applies a, then b.
  void Multiply(const CMatrix& a, const CMatrix& b);
  // this = inverse of a (a singular matrix gives non-finite elements).
  void Invert(const CMatrix& a);

  // In place, applied after the existing transform.
  void Scale(float sx, float sy, float sz);
  void Translate(const CVec3& v);
  void RotateX(float a);
  void RotateY(float a);
  void RotateZ(float a);
  bool IsIdentity() const;

  CVec3 Transform(const CVec3& p) const {
    return {p.x * m00 + p.y * m10 + p.z * m20 + tx, p.x * m01 + p.y * m11 + p.z * m21 + ty,
            p.x * m02 + p.y * m12 + p.z * m22 + tz};
  }
  // The 3 x 3 part alone (directions).
  CVec3 Rotate(const CVec3& d) const {
    return {d.x * m00 + d.y * m10 + d.z * m20, d.x * m01 + d.y * m11 + d.z * m21, d.x * m02 + d.y * m12 + d.z * m22};
  }
};

struct CRay {
  CVec3 origin;
  CVec3 direction;
  float length = 0;  // read by the bounded box test only
};

// Whether two values of floats only hold the same bits: a kept result made from one is then the
// one the other would give (no tolerance, and a NaN matches itself).
template <class T>
bool SameBits(const T& a, const T& b) {
  static_assert(std::is_trivially_copyable_v<T> && sizeof(T) % sizeof(float) == 0);
  return std::memcmp(&a, &b, sizeof(T)) == 0;
}

struct COrientedBox {
  float halfExtents[3] = {};
  CVec3 center;
  CVec3 axes[3];
};

constexpr int32_t kE_INVALIDARG = static_cast<int32_t>(0x80070057);

// Direct3D projection: 0, or E_INVALIDARG when near and far or the angle are degenerate.
int32_t MakeProjectionMatrix(gfx::Matrix4& out, float fov, float aspect, float nearPlane, float farPlane);

float Sin(float a);
float Cos(float a);
float Sqrt(float a);

bool IntersectRayBox(const CRay& ray, const COrientedBox& box);
// Moeller-Trumbore without back-face culling; t may be negative (a hit behind the origin).
bool IntersectRayTriangle(const CRay& ray, const CVec3& a, const CVec3& b, const CVec3& c, float& u, float& v,
                          float& t);

// Spherical interpolation of two rotation keys' quaternions; the shorter way round, not normalised.
CQuaternion SlerpQuaternion(float t, const CQuaternion& q0, const CQuaternion& q1, int spins);
