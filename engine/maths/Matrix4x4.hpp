#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/maths/Quaternion.hpp"
#include "engine/maths/Vector3.hpp"
#include "engine/maths/Vector4.hpp"

namespace Engine {

// A 4×4 float matrix acting on column vectors (M × v). Fields are named m<row><column> and stored
// column by column; index i is row i % 4 of column i / 4.
struct Matrix4x4 {
  static constexpr std::string_view typeNamespace = "Engine", typeName = "Matrix4x4";

  float m00 = 0, m10 = 0, m20 = 0, m30 = 0;
  float m01 = 0, m11 = 0, m21 = 0, m31 = 0;
  float m02 = 0, m12 = 0, m22 = 0, m32 = 0;
  float m03 = 0, m13 = 0, m23 = 0, m33 = 0;

  constexpr Matrix4x4() = default;
  constexpr Matrix4x4(Vector4 column0, Vector4 column1, Vector4 column2, Vector4 column3)
      : m00(column0.x), m10(column0.y), m20(column0.z), m30(column0.w),
        m01(column1.x), m11(column1.y), m21(column1.z), m31(column1.w),
        m02(column2.x), m12(column2.y), m22(column2.z), m32(column2.w),
        m03(column3.x), m13(column3.y), m23(column3.z), m33(column3.w) {}

  static const Matrix4x4 identity, zero;

  // Out-of-range rows, columns or indices throw ArgumentOutOfRangeException.
  float operator()(int32_t row, int32_t column) const;
  void set_Item(int32_t row, int32_t column, float value);
  float operator[](int32_t index) const;
  void set_Item(int32_t index, float value);
  Vector4 GetColumn(int32_t index) const;
  Vector4 GetRow(int32_t index) const;
  void SetColumn(int32_t index, Vector4 column);
  void SetRow(int32_t index, Vector4 row);

  // The full product followed by the perspective divide.
  Vector3 MultiplyPoint(Vector3 point) const;
  // Affine transform: the bottom row is ignored.
  constexpr Vector3 MultiplyPoint3x4(Vector3 p) const {
    return {m00 * p.x + m01 * p.y + m02 * p.z + m03, m10 * p.x + m11 * p.y + m12 * p.z + m13,
            m20 * p.x + m21 * p.y + m22 * p.z + m23};
  }
  // Direction: the translation is ignored.
  constexpr Vector3 MultiplyVector(Vector3 v) const {
    return {m00 * v.x + m01 * v.y + m02 * v.z, m10 * v.x + m11 * v.y + m12 * v.z, m20 * v.x + m21 * v.y + m22 * v.z};
  }

  float determinant() const;
  // The zero matrix when this one is singular.
  Matrix4x4 inverse() const;
  Matrix4x4 transpose() const;
  bool isIdentity() const;
  // The rotation of the upper 3×3 part with its scale removed.
  Quaternion rotation() const;
  // The diagonal of rotation()⁻¹ × the upper 3×3 part: the scale, exact without skew.
  Vector3 lossyScale() const;
  static float Determinant(const Matrix4x4& m) { return m.determinant(); }
  static Matrix4x4 Inverse(const Matrix4x4& m) { return m.inverse(); }
  static Matrix4x4 Transpose(const Matrix4x4& m) { return m.transpose(); }

  // Translation × rotation × scale.
  static Matrix4x4 TRS(Vector3 position, Quaternion rotation, Vector3 scale);
  void SetTRS(Vector3 position, Quaternion rotation, Vector3 scale) { *this = TRS(position, rotation, scale); }
  static Matrix4x4 Translate(Vector3 vector);
  static Matrix4x4 Rotate(Quaternion rotation);
  static Matrix4x4 Scale(Vector3 vector);
  // Clip-space projections mapping the view volume to [-1, 1] on each axis, looking along -z.
  static Matrix4x4 Ortho(float left, float right, float bottom, float top, float zNear, float zFar);
  static Matrix4x4 Perspective(float fov, float aspect, float zNear, float zFar);
  // Places an object at from with its forward towards to.
  static Matrix4x4 LookAt(Vector3 from, Vector3 to, Vector3 up);

  bool Equals(const Matrix4x4& other) const;
  int32_t GetHashCode() const;
  // Rows of tab-separated "F5" numbers, each ending with a line break.
  std::string ToString() const;
  std::string ToString(std::string_view format) const;

  friend Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b);
  friend constexpr Vector4 operator*(const Matrix4x4& m, Vector4 v) {
    return {m.m00 * v.x + m.m01 * v.y + m.m02 * v.z + m.m03 * v.w,
            m.m10 * v.x + m.m11 * v.y + m.m12 * v.z + m.m13 * v.w,
            m.m20 * v.x + m.m21 * v.y + m.m22 * v.z + m.m23 * v.w,
            m.m30 * v.x + m.m31 * v.y + m.m32 * v.z + m.m33 * v.w};
  }
  // Column by column with the vectors' approximate ==.
  friend bool operator==(const Matrix4x4& a, const Matrix4x4& b);
};

inline constexpr Matrix4x4 Matrix4x4::identity{{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};
inline constexpr Matrix4x4 Matrix4x4::zero{};

}  // namespace Engine
