#include "framework/random_source.h"

#include <chrono>

namespace pwedit {

void RandomSource::seedFromTimeOfDay() {
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  seed(static_cast<std::uint64_t>(
      std::chrono::duration_cast<std::chrono::microseconds>(now).count()));
}

double RandomSource::next() {
  // The top 53 bits as a fraction: every value is below 1, which
  // generate_canonical does not promise on every library.
  return static_cast<double>(engine_() >> 11) * 0x1.0p-53;
}

}  // namespace pwedit
