/*
 * Sets a slider group's channels one by one; callers then refresh the preview themselves.
 */
#include "pages/randomrgb.h"

#include "controls/rgbslider.h"
#include "platform/random.h"

void RandomRGB(TRGBSlider *group)
{
    group->setRed(platform::Random(256));
    group->setGreen(platform::Random(256));
    group->setBlue(platform::Random(256));
}
