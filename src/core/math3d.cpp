#include "core/math3d.h"

#include <cmath>

CVec3 Normalize(const CVec3& v) {
  float len = std::sqrt(Dot(v, v));
  return len > 0 ? v * (1.0f / len) : v;
}

void CMatrix::MakeScale(float sx, float sy, float sz) {
  *this = CMatrix();
  m00 = sx;
  m11 = sy;
  m22 = sz;
}

void CMatrix::MakeTranslation(float x, float y, float z) {
  *this = CMatrix();
  tx = x;
  ty = y;
  tz = z;
}

void CMatrix::MakeXRotation(float a) {
  *this = CMatrix();
  float c = std::cos(a), s = std::sin(a);
  m11 = c;
  m12 = s;
  m21 = -s;
  m22 = c;
}

void CMatrix::MakeYRotation(float a) {
  *this = CMatrix();
  float c = std::cos(a), s = std::sin(a);
  m00 = c;
  m02 = -s;
  m20 = s;
  m22 = c;
}

void CMatrix::MakeZRotation(float a) {
  *this = CMatrix();
  float c = std::cos(a), s = std::sin(a);
  m00 = c;
  m01 = s;
  m10 = -s;
  m11 = c;
}

void CMatrix::MakeFromQuaternion(const CQuaternion& q) {
  const float x = q.x, y = q.y, z = q.z, w = q.w;
  m00 = 1 - 2 * (y * y + z * z);
  m01 = 2 * (x * y + w * z);
  m02 = 2 * (x * z - w * y);
  m10 = 2 * (x * y - w * z);
  m11 = 1 - 2 * (x * x + z * z);
  m12 = 2 * (y * z + w * x);
  m20 = 2 * (x * z + w * y);
  m21 = 2 * (y * z - w * x);
  m22 = 1 - 2 * (x * x + y * y);
  tx = ty = tz = 0;
}

void CMatrix::MakeAxisRotation(const CVec3& axis, float angle) {
  float s = std::sin(angle / 2);
  MakeFromQuaternion({axis.x * s, axis.y * s, axis.z * s, std::cos(angle / 2)});
}

void CMatrix::MakeLookAt(const CVec3& eye, const CVec3& target, const CVec3& up) {
  CVec3 z = Normalize(target - eye);
  CVec3 x = Normalize(Cross(up, z));
  CVec3 y = Normalize(Cross(z, x));
  m00 = x.x, m10 = x.y, m20 = x.z;
  m01 = y.x, m11 = y.y, m21 = y.z;
  m02 = z.x, m12 = z.y, m22 = z.z;
  tx = -Dot(x, eye);
  ty = -Dot(y, eye);
  tz = -Dot(z, eye);
}

void CMatrix::Multiply(const CMatrix& a, const CMatrix& b) {
  CMatrix r;
  r.m00 = a.m00 * b.m00 + a.m01 * b.m10 + a.m02 * b.m20;
  r.m01 = a.m00 * b.m01 + a.m01 * b.m11 + a.m02 * b.m21;
  r.m02 = a.m00 * b.m02 + a.m01 * b.m12 + a.m02 * b.m22;
  r.m10 = a.m10 * b.m00 + a.m11 * b.m10 + a.m12 * b.m20;
  r.m11 = a.m10 * b.m01 + a.m11 * b.m11 + a.m12 * b.m21;
  r.m12 = a.m10 * b.m02 + a.m11 * b.m12 + a.m12 * b.m22;
  r.m20 = a.m20 * b.m00 + a.m21 * b.m10 + a.m22 * b.m20;
  r.m21 = a.m20 * b.m01 + a.m21 * b.m11 + a.m22 * b.m21;
  r.m22 = a.m20 * b.m02 + a.m21 * b.m12 + a.m22 * b.m22;
  r.tx = a.tx * b.m00 + a.ty * b.m10 + a.tz * b.m20 + b.tx;
  r.ty = a.tx * b.m01 + a.ty * b.m11 + a.tz * b.m21 + b.ty;
  r.tz = a.tx * b.m02 + a.ty * b.m12 + a.tz * b.m22 + b.tz;
  *this = r;
}

void CMatrix::Invert(const CMatrix& a) {
  const float det = a.m00 * (a.m11 * a.m22 - a.m12 * a.m21) - a.m01 * (a.m10 * a.m22 - a.m12 * a.m20) +
                    a.m02 * (a.m10 * a.m21 - a.m11 * a.m20);
  const float inv = 1.0f / det;
  CMatrix r;
  r.m00 = (a.m11 * a.m22 - a.m12 * a.m21) * inv;
  r.m01 = (a.m02 * a.m21 - a.m01 * a.m22) * inv;
  r.m02 = (a.m01 * a.m12 - a.m02 * a.m11) * inv;
  r.m10 = (a.m12 * a.m20 - a.m10 * a.m22) * inv;
  r.m11 = (a.m00 * a.m22 - a.m02 * a.m20) * inv;
  r.m12 = (a.m02 * a.m10 - a.m00 * a.m12) * inv;
  r.m20 = (a.m10 * a.m21 - a.m11 * a.m20) * inv;
  r.m21 = (a.m01 * a.m20 - a.m00 * a.m21) * inv;
  r.m22 = (a.m00 * a.m11 - a.m01 * a.m10) * inv;
  CVec3 t = r.Rotate({a.tx, a.ty, a.tz});
  r.tx = -t.x;
  r.ty = -t.y;
  r.tz = -t.z;
  *this = r;
}

void CMatrix::Scale(float sx, float sy, float sz) {
  m00 *= sx, m10 *= sx, m20 *= sx, tx *= sx;
  m01 *= sy, m11 *= sy, m21 *= sy, ty *= sy;
  m02 *= sz, m12 *= sz, m22 *= sz, tz *= sz;
}

void CMatrix::Translate(const CVec3& v) {
  tx += v.x;
  ty += v.y;
  tz += v.z;
}

void CMatrix::RotateX(float a) {
  CMatrix r;
  r.MakeXRotation(a);
  Multiply(CMatrix(*this), r);
}

void CMatrix::RotateY(float a) {
  CMatrix r;
  r.MakeYRotation(a);
  Multiply(CMatrix(*this), r);
}

void CMatrix::RotateZ(float a) {
  CMatrix r;
  r.MakeZRotation(a);
  Multiply(CMatrix(*this), r);
}

bool CMatrix::IsIdentity() const {
  const CMatrix id;
  const float* p = &m00;
  const float* q = &id.m00;
  for (int i = 0; i < 12; ++i) {
    if (std::fabs(p[i] - q[i]) > 0.00001f) return false;
  }
  return true;
}

int32_t MakeProjectionMatrix(gfx::Matrix4& out, float fov, float aspect, float nearPlane, float farPlane) {
  if (std::fabs(farPlane - nearPlane) < 0.01f || std::fabs(std::sin(fov / 2)) < 0.01f) return kE_INVALIDARG;
  const float c = std::cos(fov / 2) / std::sin(fov / 2);
  const float q = farPlane / (farPlane - nearPlane);
  out = gfx::Matrix4{};
  out.m[0][0] = c * aspect;
  out.m[1][1] = c;
  out.m[2][2] = q;
  out.m[2][3] = 1;
  out.m[3][2] = -q * nearPlane;
  return 0;
}

float Sin(float a) { return std::sin(a); }
float Cos(float a) { return std::cos(a); }
float Sqrt(float a) { return std::sqrt(a); }

bool IntersectRayBox(const CRay& ray, const COrientedBox& box) {
  float tmin = -999999.0f, tmax = 999999.0f;
  const CVec3 toCenter = box.center - ray.origin;
  for (int i = 0; i < 3; ++i) {
    const float e = box.halfExtents[i];
    const float f = Dot(box.axes[i], ray.direction);
    const float g = Dot(box.axes[i], toCenter);
    if (std::fabs(f) > 0.00001f) {
      float t1 = (g + e) / f, t2 = (g - e) / f;
      if (t1 > t2) std::swap(t1, t2);
      if (t2 < tmax) tmax = t2;
      if (t1 > tmin) tmin = t1;
      if (tmax < tmin || tmax < 0) return false;
    } else if (g < -e || g > e) {
      return false;
    }
  }
  return (tmin > 0 ? tmin : tmax) <= ray.length;
}

bool IntersectRayTriangle(const CRay& ray, const CVec3& a, const CVec3& b, const CVec3& c, float& u, float& v,
                          float& t) {
  const CVec3 e1 = b - a, e2 = c - a;
  const CVec3 p = Cross(ray.direction, e2);
  const float det = Dot(e1, p);
  if (det > -0.00001f && det < 0.00001f) return false;
  const CVec3 s = ray.origin - a;
  u = Dot(s, p) / det;
  if (u < 0 || u > 1) return false;
  const CVec3 q = Cross(s, e1);
  v = Dot(ray.direction, q) / det;
  if (v < 0 || u + v > 1) return false;
  t = Dot(e2, q) / det;
  return true;
}

CQuaternion SlerpQuaternion(float t, const CQuaternion& q0, const CQuaternion& q1, int spins) {
  const float d = q0.x * q1.x + q0.y * q1.y + q0.z * q1.z + q0.w * q1.w;
  const float x = std::fabs(d);
  float w0, w1;
  if (1 - x < 0.000001f) {
    w0 = 1 - t;
    w1 = t;
  } else {
    const float theta = std::acos(x);
    const float s = std::sin(theta);
    const float l = (spins * 3.141592f + theta) * t;
    w0 = std::sin(theta - l) / s;
    w1 = std::sin(l) / s;
  }
  if (d < 0) w1 = -w1;
  return {w0 * q0.x + w1 * q1.x, w0 * q0.y + w1 * q1.y, w0 * q0.z + w1 * q1.z, w0 * q0.w + w1 * q1.w};
}
