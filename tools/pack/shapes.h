#pragma once

#include <cairo.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pip::pack {

// Points and boxes are in a drawing's own coordinates, with y down.
struct Point {
  double x = 0;
  double y = 0;
};

struct Box {
  double x = 0;
  double y = 0;
  double width = 0;
  double height = 0;

  bool Empty() const { return width <= 0 || height <= 0; }
  Point Middle() const { return {x + width / 2, y + height / 2}; }
};

using Matrix = cairo_matrix_t;
inline constexpr Matrix kIdentity{1, 0, 0, 1, 0, 0};

Point Transformed(const Matrix& matrix, Point point);
Box Transformed(const Matrix& matrix, const Box& box);  // around its four corners

// Numbers parted by spaces or commas. None when the text holds anything else.
std::optional<std::vector<double>> ParseNumbers(std::string_view text);

// The value of an SVG transform attribute, applied inside `outer`.
std::optional<Matrix> ParseTransform(std::string_view text, const Matrix& outer);

std::vector<std::string> Words(const std::string& text);

}  // namespace pip::pack
