/*
 * Animates a reward as one sequence on the node itself, ending in its removal, so the caller has
 * nothing to clean up. A stream of coins is the same flight started several times with growing
 * delays.
 */
#include "effects/CoinFlight.h"

#include "audio/GameSound.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Sprite.h"

using namespace engine;

void flyPrize(Node* parent, Node* prize, Vec2 from, Vec2 to, int z, const PrizeFlight& flight) {
    if (!parent->place(prize, from, z)) return;
    prize->setScale(0);
    prize->setOpacity(5);

    // Both control points lie at the target's height, which makes the path climb early and then
    // level out. From (0, 0) to (400, 300) they are (100, 300) and (300, 300).
    const float quarter = (to.x - from.x) / 4;
    prize->run(sequence({
        delay(flight.delay),
        together({fadeIn(flight.appearTime), scaleTo(flight.appearTime, flight.appearScale)}),
        delay(flight.pause),
        together({bezierTo(flight.flightTime, {from.x + quarter, to.y}, {to.x - quarter, to.y}, to),
                  scaleTo(flight.flightTime, flight.landingScale)}),
        flight.chimes ? sequence({call([] { playSound(EffectCoins); }), delay(0.05f)}) : nullptr,
        removeSelf(),
    }));
}

void flyCoins(Node* parent, Vec2 from, Vec2 to, int z, const CoinStream& stream) {
    for (int i = 0; i < stream.coins; ++i) {
        // Coins are all added at once and wait their turn: with an interval of 0.1 the third sets
        // off after 0.2 seconds.
        flyPrize(parent, Sprite::createWithFrameName("CommonResource/gold.png"), from, to, z,
                 {.delay = stream.interval * static_cast<float>(i),
                  .flightTime = stream.flightTime,
                  .chimes = true});
    }
}
