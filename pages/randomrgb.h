// A random colour for a slider group, shared by the pages that offer Randomize.
#pragma once

class TRGBSlider;

// Red, green and blue, in this order, each a new draw from 0 to 255 through the group's own setters, so a
// checked Grouped box couples the three writes.
void RandomRGB(TRGBSlider *group);
