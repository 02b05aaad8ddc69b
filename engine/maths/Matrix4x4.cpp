/*
 * Implements a column-major 4×4 matrix: checked access, determinant and inverse, decomposition
 * into rotation and scale, and builders for transforms and projections. Access by index goes
 * through one table of member pointers, whose order must match index = row + column * 4. The
 * determinant and the inverse share one set of 2×2 minors. TRS starts from Rotate, LookAt is a TRS
 * of unit scale, and lossyScale measures the columns against what rotation returns, so a change to
 * one of these shows in those built on it.
 */
#include "engine/maths/Matrix4x4.hpp"

#include <cmath>

#include "engine/maths/Mathf.hpp"
#include "support/Equality.hpp"
#include "support/Exceptions.hpp"
#include "support/NumberText.hpp"

namespace Engine {
namespace {

// Fields in index order (column by column).
constexpr float Matrix4x4::*kFields[16] = {
    &Matrix4x4::m00, &Matrix4x4::m10, &Matrix4x4::m20, &Matrix4x4::m30,
    &Matrix4x4::m01, &Matrix4x4::m11, &Matrix4x4::m21, &Matrix4x4::m31,
    &Matrix4x4::m02, &Matrix4x4::m12, &Matrix4x4::m22, &Matrix4x4::m32,
    &Matrix4x4::m03, &Matrix4x4::m13, &Matrix4x4::m23, &Matrix4x4::m33};

// Row 1, column 2 gives 1 + 2 * 4 = 9, the slot of m12. Both parts are checked separately because
// a bad pair can still land in range: row 5, column 0 would give 5, which is m11.
int32_t IndexOf(int32_t row, int32_t column) {
  Support::CheckIndex(row, 4, "row");
  Support::CheckIndex(column, 4, "column");
  return row + column * 4;
}

// The 2×2 minors of the top two rows (s) and the bottom two rows (c) that both the determinant and
// the inverse are built from (Laplace expansion along row pairs).
struct Minors {
  // The number in each name is a column pair, in the order 01, 02, 03, 12, 13, 23.
  float s0, s1, s2, s3, s4, s5;
  float c0, c1, c2, c3, c4, c5;
  // Each s is multiplied by the c of the two columns it leaves out: s0 (columns 0 and 1) goes with
  // c5 (columns 2 and 3). For the identity only s0 and c5 are 1, so the result is 1.
  float Determinant() const { return s0 * c5 - s1 * c4 + s2 * c3 + s3 * c2 - s4 * c1 + s5 * c0; }
};

Minors MinorsOf(const Matrix4x4& m) {
  // The values fill the struct by position, so their order has to follow the field declarations:
  // s0 to s5, then c0 to c5.
  return {m.m00 * m.m11 - m.m10 * m.m01, m.m00 * m.m12 - m.m10 * m.m02, m.m00 * m.m13 - m.m10 * m.m03,
          m.m01 * m.m12 - m.m11 * m.m02, m.m01 * m.m13 - m.m11 * m.m03, m.m02 * m.m13 - m.m12 * m.m03,
          m.m20 * m.m31 - m.m30 * m.m21, m.m20 * m.m32 - m.m30 * m.m22, m.m20 * m.m33 - m.m30 * m.m23,
          m.m21 * m.m32 - m.m31 * m.m22, m.m21 * m.m33 - m.m31 * m.m23, m.m22 * m.m33 - m.m32 * m.m23};
}

}  // namespace

float Matrix4x4::operator()(int32_t row, int32_t column) const { return this->*kFields[IndexOf(row, column)]; }
void Matrix4x4::set_Item(int32_t row, int32_t column, float value) { this->*kFields[IndexOf(row, column)] = value; }

float Matrix4x4::operator[](int32_t index) const {
  Support::CheckIndex(index, 16);
  return this->*kFields[index];
}

void Matrix4x4::set_Item(int32_t index, float value) {
  Support::CheckIndex(index, 16);
  this->*kFields[index] = value;
}

Vector4 Matrix4x4::GetColumn(int32_t index) const {
  Support::CheckIndex(index, 4);
  return {(*this)[index * 4], (*this)[index * 4 + 1], (*this)[index * 4 + 2], (*this)[index * 4 + 3]};
}

Vector4 Matrix4x4::GetRow(int32_t index) const {
  Support::CheckIndex(index, 4);
  // Neighbours in a row lie four slots apart: row 1 reads 1, 5, 9 and 13.
  return {(*this)[index], (*this)[index + 4], (*this)[index + 8], (*this)[index + 12]};
}

// A bad index throws in the first set_Item, before any element is written; SetRow behaves the same
// way.
void Matrix4x4::SetColumn(int32_t index, Vector4 column) {
  for (int32_t row = 0; row < 4; ++row) set_Item(row, index, column[row]);
}

void Matrix4x4::SetRow(int32_t index, Vector4 row) {
  for (int32_t column = 0; column < 4; ++column) set_Item(index, column, row[column]);
}

Vector3 Matrix4x4::MultiplyPoint(Vector3 p) const {
  // The w of 1 lets the translation column take part. With a bottom row of 0, 0, 0, 1 the
  // resulting w is 1 and the divide changes nothing.
  Vector4 r = *this * Vector4(p.x, p.y, p.z, 1.0f);
  return {r.x / r.w, r.y / r.w, r.z / r.w};
}

float Matrix4x4::determinant() const { return MinorsOf(*this).Determinant(); }

// Adjugate over determinant. For Scale(2, 4, 5), s0 = 8 and c5 = 5, so det = 40 and m00 becomes 4
// * 5 / 40 = 0.5.
Matrix4x4 Matrix4x4::inverse() const {
  Minors n = MinorsOf(*this);
  float det = n.Determinant();
  // The test is for exactly 0; a tiny determinant still goes through and gives very large entries.
  if (det == 0) return zero;
  float k = 1.0f / det;
  Matrix4x4 r;
  // The first two columns of the result use the c minors, the last two the s minors. The signs
  // alternate like a chessboard.
  r.m00 = (m11 * n.c5 - m12 * n.c4 + m13 * n.c3) * k;
  r.m01 = (-m01 * n.c5 + m02 * n.c4 - m03 * n.c3) * k;
  r.m02 = (m31 * n.s5 - m32 * n.s4 + m33 * n.s3) * k;
  r.m03 = (-m21 * n.s5 + m22 * n.s4 - m23 * n.s3) * k;
  r.m10 = (-m10 * n.c5 + m12 * n.c2 - m13 * n.c1) * k;
  r.m11 = (m00 * n.c5 - m02 * n.c2 + m03 * n.c1) * k;
  r.m12 = (-m30 * n.s5 + m32 * n.s2 - m33 * n.s1) * k;
  r.m13 = (m20 * n.s5 - m22 * n.s2 + m23 * n.s1) * k;
  r.m20 = (m10 * n.c4 - m11 * n.c2 + m13 * n.c0) * k;
  r.m21 = (-m00 * n.c4 + m01 * n.c2 - m03 * n.c0) * k;
  r.m22 = (m30 * n.s4 - m31 * n.s2 + m33 * n.s0) * k;
  r.m23 = (-m20 * n.s4 + m21 * n.s2 - m23 * n.s0) * k;
  r.m30 = (-m10 * n.c3 + m11 * n.c1 - m12 * n.c0) * k;
  r.m31 = (m00 * n.c3 - m01 * n.c1 + m02 * n.c0) * k;
  r.m32 = (-m30 * n.s3 + m31 * n.s1 - m32 * n.s0) * k;
  r.m33 = (m20 * n.s3 - m21 * n.s1 + m22 * n.s0) * k;
  return r;
}

// The constructor takes columns, so handing it the rows is what transposes.
Matrix4x4 Matrix4x4::transpose() const { return {GetRow(0), GetRow(1), GetRow(2), GetRow(3)}; }

bool Matrix4x4::isIdentity() const { return Equals(identity); }

Quaternion Matrix4x4::rotation() const {
  Vector3 c0 = Vector3(GetColumn(0)).normalized(), c1 = Vector3(GetColumn(1)).normalized();
  Vector3 c2 = Vector3(GetColumn(2)).normalized();
  // Negating all three columns turns a left-handed basis into a right-handed one, which a
  // quaternion can express. Scale(-1, 1, 1) therefore comes back as a half turn about x, and
  // lossyScale then reports (-1, -1, -1); together they rebuild the same matrix.
  if (Vector3::Dot(Vector3::Cross(c0, c1), c2) < 0) c0 = -c0, c1 = -c1, c2 = -c2;  // a mirror is a negative scale
  return Quaternion::FromRotationColumns(c0, c1, c2);
}

Vector3 Matrix4x4::lossyScale() const {
  // Measuring along the unrotated axes, not by column length, is what keeps negative scales.
  Quaternion inverseRotation = Quaternion::Inverse(rotation());
  return {(inverseRotation * Vector3(GetColumn(0))).x, (inverseRotation * Vector3(GetColumn(1))).y,
          (inverseRotation * Vector3(GetColumn(2))).z};
}

// Every transform change comes here, so the columns are scaled in place rather than through the
// checked column accessors; the products are the same.
Matrix4x4 Matrix4x4::TRS(Vector3 position, Quaternion rotation, Vector3 scale) {
  Matrix4x4 r = Rotate(rotation);
  // Scaling the columns equals multiplying by a scale matrix on the right, so scale acts before
  // rotation. The translation is written to the fourth column afterwards and stays unscaled.
  r.m00 *= scale.x, r.m10 *= scale.x, r.m20 *= scale.x, r.m30 *= scale.x;
  r.m01 *= scale.y, r.m11 *= scale.y, r.m21 *= scale.y, r.m31 *= scale.y;
  r.m02 *= scale.z, r.m12 *= scale.z, r.m22 *= scale.z, r.m32 *= scale.z;
  r.m03 = position.x, r.m13 = position.y, r.m23 = position.z, r.m33 = 1.0f;
  return r;
}

Matrix4x4 Matrix4x4::Translate(Vector3 v) {
  Matrix4x4 r = identity;
  r.m03 = v.x, r.m13 = v.y, r.m23 = v.z;
  return r;
}

// Expects a unit quaternion, as nothing is normalised here; another length would distort the
// matrix. Each brace is a column: for 90° about z, z = w ≈ 0.7071 and the first column is (0, 1,
// 0, 0).
Matrix4x4 Matrix4x4::Rotate(Quaternion q) {
  float xx = q.x * q.x, yy = q.y * q.y, zz = q.z * q.z;
  float xy = q.x * q.y, xz = q.x * q.z, yz = q.y * q.z;
  float wx = q.w * q.x, wy = q.w * q.y, wz = q.w * q.z;
  return {{1 - 2 * (yy + zz), 2 * (xy + wz), 2 * (xz - wy), 0},
          {2 * (xy - wz), 1 - 2 * (xx + zz), 2 * (yz + wx), 0},
          {2 * (xz + wy), 2 * (yz - wx), 1 - 2 * (xx + yy), 0},
          {0, 0, 0, 1}};
}

Matrix4x4 Matrix4x4::Scale(Vector3 v) {
  Matrix4x4 r = identity;
  r.m00 = v.x, r.m11 = v.y, r.m22 = v.z;
  return r;
}

// Depth runs from -1 at z = -zNear to 1 at z = -zFar. With planes 1 and 11, m22 = -0.2 and m23 =
// -1.2, so z = -1 gives 0.2 - 1.2 = -1.
Matrix4x4 Matrix4x4::Ortho(float left, float right, float bottom, float top, float zNear, float zFar) {
  Matrix4x4 r = identity;
  r.m00 = 2.0f / (right - left);
  r.m11 = 2.0f / (top - bottom);
  r.m22 = -2.0f / (zFar - zNear);
  r.m03 = -(right + left) / (right - left);
  r.m13 = -(top + bottom) / (top - bottom);
  r.m23 = -(zFar + zNear) / (zFar - zNear);
  return r;
}

Matrix4x4 Matrix4x4::Perspective(float fov, float aspect, float zNear, float zFar) {
  // fov is the full vertical angle in degrees; 90 gives a focal of 1.
  float focal = 1.0f / std::tan(fov * Mathf::Deg2Rad * 0.5f);
  Matrix4x4 r;
  r.m00 = focal / aspect;
  r.m11 = focal;
  r.m22 = (zFar + zNear) / (zNear - zFar);
  r.m23 = 2.0f * zFar * zNear / (zNear - zFar);
  // Makes the clip w equal to -z, so the later divide shrinks distant points; m33 has to stay 0
  // for this. With planes 1 and 3, m22 = -2 and m23 = -3, so z = -3 gives (6 - 3) / 3 = 1.
  r.m32 = -1.0f;
  return r;
}

// The result maps local to world space; a view matrix is its inverse.
Matrix4x4 Matrix4x4::LookAt(Vector3 from, Vector3 to, Vector3 up) {
  return TRS(from, Quaternion::LookRotation(to - from, up), Vector3::one);
}

bool Matrix4x4::Equals(const Matrix4x4& other) const {
  for (int32_t i = 0; i < 16; ++i)
    if (!Support::Equal(this->*kFields[i], other.*kFields[i])) return false;
  return true;
}

int32_t Matrix4x4::GetHashCode() const {
  return Support::HashCombine(GetColumn(0).GetHashCode(), GetColumn(1).GetHashCode(), GetColumn(2).GetHashCode(),
                              GetColumn(3).GetHashCode());
}

std::string Matrix4x4::ToString() const { return ToString("F5"); }

std::string Matrix4x4::ToString(std::string_view format) const {
  std::string text;
  for (int32_t row = 0; row < 4; ++row)
    for (int32_t column = 0; column < 4; ++column)
      text += Support::FormatNumber((*this)(row, column), format) + (column < 3 ? "\t" : "\n");
  return text;
}

Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b) {
  // Column j of the product is a applied to column j of b, so b acts first on a vector.
  return {a * b.GetColumn(0), a * b.GetColumn(1), a * b.GetColumn(2), a * b.GetColumn(3)};
}

// Equals and isIdentity do not come through here; they compare field by field.
bool operator==(const Matrix4x4& a, const Matrix4x4& b) {
  for (int32_t i = 0; i < 4; ++i)
    if (!(a.GetColumn(i) == b.GetColumn(i))) return false;
  return true;
}

}  // namespace Engine
