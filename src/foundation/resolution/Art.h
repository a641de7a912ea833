#pragma once

#include "engine/core/Geometry.h"

// Layout numbers in art pixels (the screen is 768 wide), turned into design units for this device.
// Three values are those for the small, the regular and the tall screen: resolution types 6, 7 and 8.

float art(float pixels);
float art(float small, float regular, float tall);

engine::Vec2 artPoint(float x, float y);
engine::Vec2 artPoint(engine::Vec2 small, engine::Vec2 regular, engine::Vec2 tall);

engine::Size artSize(float width, float height);

/// The device is of the tall family, resolution type 8.
bool isTallScreen();
/// What backgrounds and panels are scaled by: they are stored smaller than the rest of the art.
float backdropScale();
