#pragma once

#include "engine/actions/Action.h"

/// The scale of a button while it is held down.
inline constexpr float kPressedScale = 0.93f;
/// The stagger of a button that stands still.
inline constexpr float kNoWobble = -1;
/// The action tag of a button's idle animation.
inline constexpr int kIdleActionTag = 31;

/// The endless wobble of a button that invites a tap. Consecutive staggers wobble 0.05 s apart.
engine::Action* idleWobble(float stagger);
