/*
 * Formats through a default stream, which drops trailing zeros and keeps six significant digits.
 */
#include "ui/menus/TouchpadText.h"

#include <sstream>

namespace TouchpadText {
std::string Format(float value) {
    std::ostringstream out;
    out << value;
    return out.str();
}
}  // namespace TouchpadText
