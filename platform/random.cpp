#include "platform/random.h"

#include "platform/services.h"

namespace platform {

namespace {
std::uint32_t state = 0;
}

void Randomize()
{
    state = services().timeOfDaySeed();
}

void RandSeed(std::uint32_t seed)
{
    state = seed;
}

int Random(int bound)
{
    state = state * 134775813u + 1u;
    if (bound <= 0)
        return 0;
    // The high bits of the product are the well-mixed ones; this keeps the draw uniform.
    return int((std::uint64_t(state) * std::uint64_t(bound)) >> 32);
}

} // namespace platform
