// The rows of a seeded test: a fixed list in the suite, so that CI gives the same verdict every run, or the
// one seed a person asks for by hand to replay a failure ("random" draws a fresh one).
#pragma once

#include <QRandomGenerator>
#include <QTest>

#include <cstdio>
#include <cstdlib>
#include <initializer_list>

inline void addSeedRows(const char *variable, std::initializer_list<quint32> fixed)
{
    QTest::addColumn<quint32>("seed");
    const QString asked = qEnvironmentVariable(variable);
    if (asked.isEmpty()) {
        for (const quint32 seed : fixed)
            QTest::addRow("seed %u", seed) << seed;
        return;
    }
    bool ok = asked == QLatin1String("random");
    const quint32 seed = ok ? QRandomGenerator::system()->generate() : asked.toUInt(&ok);
    if (!ok) {
        std::fprintf(stderr, "%s is neither a number nor \"random\"\n", variable);
        std::exit(2);
    }
    QTest::addRow("seed %u", seed) << seed;
}
