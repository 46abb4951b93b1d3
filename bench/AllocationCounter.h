#pragma once

#include <atomic>
#include <cstddef>

// Counts every heap allocation the process makes (the bench binary replaces operator new).
namespace AllocationCounter {
std::size_t Count();
}
