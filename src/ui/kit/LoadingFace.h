#pragma once

#include "engine/scene/Sprite.h"

// What a video button shows until its video has loaded. These need the common sheet.

/// A ring of dots that turns for ever.
engine::Sprite* loadingSpinner();
/// The word beside it: Chinese for Chinese players, English for all others.
engine::Sprite* loadingWord();

/// A group as large as `dimmedButton`, with spinner and word in a row on top: `gap` art pixels apart
/// and `lift` above the middle.
engine::Node* loadingFace(engine::Node* dimmedButton, float gap, float lift);
/// The same with a screen's own spinner and word.
engine::Node* loadingFace(engine::Node* dimmedButton, engine::Node* spinner, engine::Node* word, float gap,
                          float lift);
