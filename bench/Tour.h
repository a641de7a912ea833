#pragma once

/// Takes a new player through every scene and dialog, and prints the longest frame of each visit and the
/// peak memory of the whole.
void measureTour();
