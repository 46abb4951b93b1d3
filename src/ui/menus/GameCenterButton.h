#pragma once

#include "ui/widgets/ButtonPress.h"

// The leaderboard button of the flat overlay: pressed like any ButtonPress.
class GameCenterButton : public ButtonPress {};
