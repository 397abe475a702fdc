// A check of each of the 16,777,216 colours, spread over the processors.
#pragma once

// The sanitizers look for faults of memory and arithmetic, which any colour's path shows; a sanitized build
// walks every Nth colour, and the whole walk is the plain build's.
#ifndef HUEMILL_EVERY_COLOR_STRIDE
#define HUEMILL_EVERY_COLOR_STRIDE 1
#endif

#include <QString>
#include <algorithm>
#include <functional>
#include <optional>
#include <thread>
#include <vector>

// The first fault found, if any; check takes the colour as 0xRRGGBB.
inline std::optional<QString> firstFault(const std::function<std::optional<QString>(int rgb)> &check)
{
    const int count = int(std::clamp(std::thread::hardware_concurrency(), 1u, 8u));
    const int step = count * HUEMILL_EVERY_COLOR_STRIDE;
    std::vector<std::optional<QString>> faults(static_cast<std::size_t>(count));
    std::vector<std::thread> workers;
    for (int w = 0; w < count; ++w) {
        workers.emplace_back([&, w] {
            for (int rgb = w; rgb <= 0xFFFFFF && !faults.at(std::size_t(w)); rgb += step)
                faults.at(std::size_t(w)) = check(rgb);
        });
    }
    for (std::thread &t : workers)
        t.join();
    for (const std::optional<QString> &f : faults) {
        if (f)
            return f;
    }
    return std::nullopt;
}
