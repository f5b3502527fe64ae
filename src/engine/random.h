#pragma once

#include <cstdint>
#include <random>

namespace pip {

// The same draws on every machine for one seed.
class RandomSource {
 public:
  explicit RandomSource(std::uint32_t seed) : bits_(seed) {}

  // From min up to but not including max; min when the range is empty.
  int Int(int min, int max) {
    if (max <= min) return min;
    return static_cast<int>(min + static_cast<std::int64_t>(bits_() % (std::int64_t{max} - min)));
  }
  // Both ends included.
  float Real(float min, float max) {
    return static_cast<float>(min + (double{max} - min) * bits_() / std::mt19937::max());
  }

 private:
  std::mt19937 bits_;
};

// The run's own draws, seeded by the host.
int RandomInt(int min, int max);
float RandomReal(float min, float max);
inline bool Chance(int inAHundred) { return RandomInt(0, 100) < inAHundred; }

// An index into a list that is not empty.
template <class List>
int RandomIndex(const List& list) {
  return RandomInt(0, static_cast<int>(std::size(list)));
}

// Takes a random entry out of a list that is not empty.
template <class List>
auto TakeRandom(List& list) {
  const auto place = list.begin() + RandomIndex(list);
  auto taken = std::move(*place);
  list.erase(place);
  return taken;
}

}  // namespace pip
