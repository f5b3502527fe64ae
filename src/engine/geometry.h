#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

namespace pip {

inline constexpr float kRadiansPerDegree = std::numbers::pi_v<float> / 180;

struct Vec2 {
  float x = 0;
  float y = 0;

  constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
  constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
  constexpr Vec2 operator-() const { return {-x, -y}; }
  constexpr Vec2 operator*(Vec2 o) const { return {x * o.x, y * o.y}; }
  constexpr Vec2 operator*(float k) const { return {x * k, y * k}; }
  constexpr Vec2 operator/(float k) const { return {x / k, y / k}; }
  constexpr Vec2& operator+=(Vec2 o) { return *this = *this + o; }
  constexpr Vec2& operator-=(Vec2 o) { return *this = *this - o; }
  constexpr bool operator==(const Vec2&) const = default;
};

// A place or a scale. z only orders drawing and picking: a smaller z is nearer the viewer.
struct Vec3 {
  float x = 0;
  float y = 0;
  float z = 0;

  constexpr Vec3() = default;
  constexpr Vec3(float x, float y, float z) : x(x), y(y), z(z) {}
  constexpr Vec3(Vec2 xy, float z) : x(xy.x), y(xy.y), z(z) {}

  constexpr Vec2 xy() const { return {x, y}; }
  constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
  constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
  constexpr Vec3 operator*(float k) const { return {x * k, y * k, z * k}; }
  constexpr bool operator==(const Vec3&) const = default;
};

inline float Length(Vec2 v) { return std::sqrt(v.x * v.x + v.y * v.y); }
inline float Length(Vec3 v) { return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z); }
inline float Distance(Vec2 a, Vec2 b) { return Length(a - b); }
inline float Distance(Vec3 a, Vec3 b) { return Length(a - b); }

// Lands exactly on b when t is 1.
template <class T>
constexpr T Lerp(T a, T b, float t) {
  return t == 1 ? b : a + (b - a) * t;
}

// The same direction as an angle in [0, 360).
inline float WrapDegrees(float degrees) {
  const float wrapped = degrees - 360 * std::floor(degrees / 360);
  return wrapped >= 0 && wrapped < 360 ? wrapped : 0;
}

// An axis-aligned box; (x, y) is its lower left corner.
struct Rect {
  float x = 0;
  float y = 0;
  float width = 0;
  float height = 0;

  static constexpr Rect Around(Vec2 centre, Vec2 size) {
    return {centre.x - size.x / 2, centre.y - size.y / 2, size.x, size.y};
  }
  static constexpr Rect Between(Vec2 a, Vec2 b) {
    const Vec2 low{std::min(a.x, b.x), std::min(a.y, b.y)};
    return {low.x, low.y, std::max(a.x, b.x) - low.x, std::max(a.y, b.y) - low.y};
  }

  constexpr float Left() const { return x; }
  constexpr float Right() const { return x + width; }
  constexpr float Bottom() const { return y; }
  constexpr float Top() const { return y + height; }
  constexpr Vec2 Centre() const { return {x + width / 2, y + height / 2}; }
  constexpr Vec2 Size() const { return {width, height}; }

  // Edges count as inside.
  constexpr bool Contains(Vec2 p) const { return p.x >= x && p.x <= Right() && p.y >= y && p.y <= Top(); }
  constexpr bool Overlaps(const Rect& o) const {
    return x <= o.Right() && o.x <= Right() && y <= o.Top() && o.y <= Top();
  }
  constexpr Rect Union(const Rect& o) const {
    return Between({std::min(x, o.x), std::min(y, o.y)},
                   {std::max(Right(), o.Right()), std::max(Top(), o.Top())});
  }
  // The nearest point inside. A box of negative size tests its left and bottom edges first.
  constexpr Vec2 Clamp(Vec2 p) const {
    return {p.x < x ? x : std::min(p.x, Right()), p.y < y ? y : std::min(p.y, Top())};
  }
  constexpr bool operator==(const Rect&) const = default;
};

// Straight (not premultiplied) colour, each channel from 0 to 1.
struct Colour {
  float r = 1;
  float g = 1;
  float b = 1;
  float a = 1;

  static constexpr Colour White(float alpha = 1) { return {1, 1, 1, alpha}; }
  static constexpr Colour Hex(unsigned rgb) {
    return {(rgb >> 16 & 255) / 255.f, (rgb >> 8 & 255) / 255.f, (rgb & 255) / 255.f, 1};
  }
  constexpr bool operator==(const Colour&) const = default;
};

// A linear map and a shift in the plane.
struct Affine {
  Vec2 xAxis{1, 0};
  Vec2 yAxis{0, 1};
  Vec2 origin;

  static Affine From(Vec2 position, float degrees, Vec2 scale) {
    if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
    const float c = std::cos(degrees * kRadiansPerDegree);
    const float s = std::sin(degrees * kRadiansPerDegree);
    return {Vec2{c, s} * scale.x, Vec2{-s, c} * scale.y, position};
  }

  constexpr Vec2 Direction(Vec2 v) const { return xAxis * v.x + yAxis * v.y; }
  constexpr Vec2 operator*(Vec2 p) const { return Direction(p) + origin; }
  constexpr Affine operator*(const Affine& o) const {
    return {Direction(o.xAxis), Direction(o.yAxis), *this * o.origin};
  }
  // The box around a mapped box.
  Rect operator*(const Rect& box) const {
    const Vec2 across = xAxis * box.width;
    const Vec2 up = yAxis * box.height;
    return Rect::Around(*this * box.Centre(),
                        {std::abs(across.x) + std::abs(up.x), std::abs(across.y) + std::abs(up.y)});
  }
  // The point that maps to p; the zero point when the map is flat.
  constexpr Vec2 Inverse(Vec2 p) const {
    const float area = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
    if (area == 0) return {};
    const Vec2 d = p - origin;
    return Vec2{d.x * yAxis.y - d.y * yAxis.x, d.y * xAxis.x - d.x * xAxis.y} / area;
  }
};

}  // namespace pip
