#pragma once

#include "support/Stage.h"

// For tests that look at what the real renderer draws.

inline constexpr engine::Color kRed{255, 0, 0};
inline constexpr engine::Color kGreen{0, 255, 0};
inline constexpr engine::Color kBlue{0, 0, 255};

/// A node that fills `area` of its parent with one colour.
engine::Node* block(engine::Color color, engine::Rect area, int opacity = engine::kOpaque);

/// The colours expected at points of the world, within rounding.
void expectColors(Stage& stage, const std::vector<std::pair<engine::Vec2, engine::Color>>& points);
