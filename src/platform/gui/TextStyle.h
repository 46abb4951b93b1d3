#pragma once

namespace lf {

// Where a block of text sits: upper/middle/lower by left/center/right.
enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

// How the lines of a block line up with each other.
enum class TextAlignment { Left, Center, Right };

enum class FontStyle { Normal, Bold };

inline TextAlignment HorizontalOf(TextAnchor anchor) {
    return static_cast<TextAlignment>(static_cast<int>(anchor) % 3);
}
// 0 upper, 1 middle, 2 lower.
inline int VerticalOf(TextAnchor anchor) {
    return static_cast<int>(anchor) / 3;
}

// How far along `free` space something aligned this way starts: 0, half or all of it.
inline float AlignmentShare(TextAlignment alignment) {
    return static_cast<float>(static_cast<int>(alignment)) * 0.5f;
}

}  // namespace lf
