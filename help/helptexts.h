// The help sheets' titles and texts, line by line as each sheet's text box shows them.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace help {

struct SheetText
{
    QString name;
    QString title;
    QStringList lines;
};

// In the order the help page holds its sheets.
const QList<SheetText> &SheetTexts();

} // namespace help
