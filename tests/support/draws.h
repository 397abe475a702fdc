// What the creation steps of the RGB page take from the generator: three draws per group, red first.
#pragma once

#include "platform/random.h"

#include <QStringList>

// The next nine draws as three "red green blue" texts, in the order the groups take them.
inline QStringList NextGroupDraws()
{
    QStringList draws;
    for (int group = 0; group < 3; ++group) {
        QStringList channels;
        for (int channel = 0; channel < 3; ++channel)
            channels << QString::number(platform::Random(256));
        draws << channels.join(QLatin1Char(' '));
    }
    return draws;
}
