// A window's part by its object name, the way the page tests reach a page's private controls.
#pragma once

#include <QObject>
#include <QString>
#include <stdexcept>

// Throws when the part is missing, so a renamed control fails the test that needs it.
template<typename T> T *named(const QObject &parent, const char *name)
{
    auto *found = parent.findChild<T *>(QString::fromLatin1(name));
    if (!found)
        throw std::logic_error(name);
    return found;
}
