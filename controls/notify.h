// The colour controls' change callback: one replaceable handler that receives the sending control.
#pragma once

#include <functional>

class QObject;

using TNotifyEvent = std::function<void(QObject *sender)>;

enum TCheckBoxState
{
    cbUnchecked,
    cbChecked,
    cbGrayed
};
