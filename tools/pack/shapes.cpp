/*
 * Reads the number lists and transforms of SVG attributes and applies matrices to points and
 * boxes. ParseTransform cuts its text into steps, has ParseNumbers read the arguments of each and
 * Operation build its matrix, then multiplies them together. Text that cannot be read gives no
 * value, and reporting that is left to the caller.
 */
#include "pack/shapes.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <iterator>
#include <numbers>
#include <sstream>

namespace pip::pack {
namespace {

constexpr std::string_view kSeparators = " ,\t\r\n";

std::string_view SkipSeparators(std::string_view text) {
  // With nothing but separators left the search gives npos, which is capped because substr throws
  // when it starts past the end.
  return text.substr(std::min(text.find_first_not_of(kSeparators), text.size()));
}

std::optional<Matrix> Operation(std::string_view name, const std::vector<double>& v) {
  const std::size_t count = v.size();
  if (count == 0) return std::nullopt;
  const double angle = v[0] * std::numbers::pi / 180;
  if (name == "matrix" && count == 6) return Matrix{v[0], v[1], v[2], v[3], v[4], v[5]};
  if (name == "translate" && count <= 2) return Matrix{1, 0, 0, 1, v[0], count == 2 ? v[1] : 0};
  // A single factor serves both axes, as back() is then v[0].
  if (name == "scale" && count <= 2) return Matrix{v[0], 0, 0, v.back(), 0, 0};
  if (name == "skewX" && count == 1) return Matrix{1, 0, std::tan(angle), 1, 0, 0};
  if (name == "skewY" && count == 1) return Matrix{1, std::tan(angle), 0, 1, 0, 0};
  if (name == "rotate" && (count == 1 || count == 3)) {
    const Point centre = count == 3 ? Point{v[1], v[2]} : Point{};
    Matrix turn{1, 0, 0, 1, centre.x, centre.y};
    cairo_matrix_rotate(&turn, angle);
    cairo_matrix_translate(&turn, -centre.x, -centre.y);
    return turn;
  }
  return std::nullopt;
}

}  // namespace

Point Transformed(const Matrix& matrix, Point point) {
  cairo_matrix_transform_point(&matrix, &point.x, &point.y);
  return point;
}

// A box 10 wide and 4 high, turned by 90 degrees, becomes 4 wide and 10 high around the same
// middle.
Box Transformed(const Matrix& matrix, const Box& box) {
  const Point middle = Transformed(matrix, box.Middle());
  const double width = std::abs(matrix.xx) * box.width + std::abs(matrix.xy) * box.height;
  const double height = std::abs(matrix.yx) * box.width + std::abs(matrix.yy) * box.height;
  return {middle.x - width / 2, middle.y - height / 2, width, height};
}

std::optional<std::vector<double>> ParseNumbers(std::string_view text) {
  std::vector<double> numbers;
  while (!(text = SkipSeparators(text)).empty()) {
    // from_chars takes a minus sign but no plus sign.
    if (text.front() == '+') text.remove_prefix(1);
    double number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc{} || !std::isfinite(number)) return std::nullopt;
    numbers.push_back(number);
    text.remove_prefix(end - text.data());
  }
  return numbers;
}

std::optional<Matrix> ParseTransform(std::string_view text, const Matrix& outer) {
  Matrix matrix = outer;
  while (!(text = SkipSeparators(text)).empty()) {
    const std::size_t open = text.find('(');
    // When there is no opening bracket this search starts at npos and fails too, so one check
    // covers both.
    const std::size_t close = text.find(')', open);
    if (close == std::string_view::npos) return std::nullopt;
    const auto numbers = ParseNumbers(text.substr(open + 1, close - open - 1));
    const auto step = numbers ? Operation(text.substr(0, text.find_first_of(" (")), *numbers) : std::nullopt;
    if (!step) return std::nullopt;
    // The new step acts on a point before those already gathered: "translate(10) scale(2)" takes x
    // = 3 to 16, not 26.
    cairo_matrix_multiply(&matrix, &*step, &matrix);
    text.remove_prefix(close + 1);
  }
  return matrix;
}

std::vector<std::string> Words(const std::string& text) {
  std::istringstream stream(text);
  return {std::istream_iterator<std::string>(stream), {}};
}

}  // namespace pip::pack
