/*
 * Repeats a delay and five scalings that end at 1; stagger 1 waits 0.15 s each round, stagger 3
 * 0.25 s.
 */
#include "ui/kit/IdleWobble.h"

#include "engine/actions/Actions.h"

using namespace engine;

Action* idleWobble(float stagger) {
    return forever(sequence({delay((stagger - 1) * 0.05f + 0.15f), scaleTo(0.2f, 1.08f, 1.05f),
                             scaleTo(0.1f, 0.96f, 0.93f), scaleTo(0.1f, 1.02f, 0.98f),
                             scaleTo(0.1f, 0.99f, 0.96f), scaleTo(0.1f, 1)}));
}
