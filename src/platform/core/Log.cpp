/*
 * Writes length-bounded lines to standard error, since a string_view need not end in a null, and
 * finds captured lines by whole-line equality.
 */
#include "platform/core/Log.h"

#include <algorithm>
#include <cstdio>

namespace lf {

void StderrLog::Write(std::string_view line) {
    std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
}

bool CapturedLog::Contains(std::string_view line) const {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

}  // namespace lf
