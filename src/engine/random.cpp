#include "engine/random.h"

#include <random>

namespace quill {
namespace {

// std::mt19937 is the published MT19937, with the same seeding as init_genrand;
// 5489 is its documented default seed.
std::mt19937 twister{5489u};

}  // namespace

void init_genrand(std::uint32_t seed) { twister.seed(seed); }

std::uint32_t genrand_int32() { return static_cast<std::uint32_t>(twister()); }

double genrand_real2() { return genrand_int32() * (1.0 / 4294967296.0); }

}  // namespace quill
