/*
 * Forwards to the one generator in the runtime, so callers share a single sequence.
 */
#include "engine/random.h"

#include "engine/internal/runtime.h"

namespace pip {

int RandomInt(int min, int max) { return Runtime::Get().random.Int(min, max); }
float RandomReal(float min, float max) { return Runtime::Get().random.Real(min, max); }

}  // namespace pip
