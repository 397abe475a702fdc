// The pick command's way to the screen: huemill-pick, started only when a pick is asked for, so that the
// command itself keeps to QtCore.
#pragma once

#include <QString>

namespace cli {

struct PickResult
{
    enum Status
    {
        Picked,
        Cancelled,
        Failed
    } status = Failed;
    // "#RRGGBB" when picked, the reason when failed.
    QString text;
};

// Waits as long as the user takes to pick.
PickResult PickFromScreen(int notation);

} // namespace cli
