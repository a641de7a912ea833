#pragma once

#include <vector>

#include "engine/actions/Action.h"
#include "engine/actions/Easing.h"
#include "engine/core/Color.h"
#include "engine/core/Geometry.h"

// The ready-made actions. Each returns a pooled action; durations are in seconds.
//
//     node->run(sequence({ease(easing::sineOut, scaleTo(0.2f, 1.1f)), call([this] { done(); })}));
namespace engine {

Action* moveTo(float duration, Vec2 position);
Action* moveBy(float duration, Vec2 offset);
/// A cubic curve from where the node stands.
Action* bezierTo(float duration, Vec2 firstControl, Vec2 secondControl, Vec2 position);
Action* jumpTo(float duration, Vec2 position, float height, int jumps);

Action* scaleTo(float duration, float scale);
Action* scaleTo(float duration, float scaleX, float scaleY);
Action* scaleBy(float duration, float factor);
/// Takes the shorter way round.
Action* rotateTo(float duration, float degrees);
Action* rotateBy(float duration, float degrees);
/// Turns the node about its upright axis like a card: edge-on at 90 degrees, its back at 180.
Action* flipTurn(float duration, float fromDegrees, float byDegrees);

/// All three start from the node's present opacity.
Action* fadeTo(float duration, int opacity);
Action* fadeIn(float duration);
Action* fadeOut(float duration);
Action* tintTo(float duration, Color color);
/// Leaves the node as visible as it found it.
Action* blink(float duration, int times);

/// Hands `apply` a value that runs from `from` to `to`.
Action* tween(float duration, float from, float to, std::function<void(float)> apply);

Action* delay(float duration);
Action* call(std::function<void()> callback);
Action* show();
Action* hide();
/// Removal stops the node's actions, this one's sequence included: it belongs last.
Action* removeSelf();

/// One after another. Leftover time carries into the next step and no step is skipped, however long
/// the frame. Null steps are left out.
Action* sequence(const std::vector<Action*>& steps);
/// All at once, for as long as the longest takes.
Action* together(const std::vector<Action*>& parts);
Action* repeat(Action* action, int times);
/// Never ends, so it is run by itself and not as a step of another action.
Action* forever(Action* action);
Action* ease(easing::Curve curve, Action* action);

}  // namespace engine
