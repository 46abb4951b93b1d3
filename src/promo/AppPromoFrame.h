#pragma once

#include "platform/core/Behaviour.h"

// Marks one promotion frame of the promotion canvas; the displays find frames by it.
class AppPromoFrame : public lf::Behaviour {};

// Mark the two pictures of a promotion button.
class LandscapeRawImage : public lf::Behaviour {};
class PortraitRawImage : public lf::Behaviour {};
