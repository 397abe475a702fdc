// The program's top-level windows as a test of the whole start finds them.
#pragma once

#include <QApplication>
#include <QWidget>

// The first top-level window of that class, or null.
template<typename Form> Form *findWindow()
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *form = qobject_cast<Form *>(widget))
            return form;
    }
    return nullptr;
}
