#pragma once

// Where the advert manager's banner goes.
enum class BannerPos : int {
    LowerCenter = 0,
    LowerLeft = 1,
    LowerRight = 2,
    UpperCenter = 3,
    UpperLeft = 4,
    UpperRight = 5,
    none = 6,
};
