// What a user, the keyboard and a screen reader can tell of a widget tree, as lines of text: every widget
// in creation order with all its properties, the items of its lists and its accessible name and value, and
// the order in which Tab visits the tree. Two trees that give the same lines look and behave alike.
#pragma once

#include <QAbstractItemView>
#include <QAccessible>
#include <QComboBox>
#include <QCryptographicHash>
#include <QDebug>
#include <QIcon>
#include <QImage>
#include <QMetaProperty>
#include <QPixmap>
#include <QStringList>
#include <QWidget>

namespace snapshot_detail {

inline QString pathOf(const QWidget *widget, const QWidget *root)
{
    QStringList parts;
    for (const QWidget *w = widget; w && w != root; w = w->parentWidget()) {
        const QWidget *parent = w->parentWidget();
        const int index = parent ? int(parent->children().indexOf(const_cast<QWidget *>(w))) : 0;
        parts.prepend(QStringLiteral("%1:%2#%3")
                          .arg(QLatin1String(w->metaObject()->className()), w->objectName())
                          .arg(index));
    }
    return parts.join(QLatin1Char('/'));
}

inline QString pictureText(const QImage &image)
{
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    return QStringLiteral("%1x%2:%3")
        .arg(argb.width())
        .arg(argb.height())
        .arg(
            QString::fromLatin1(QCryptographicHash::hash(QByteArrayView(argb.constBits(), argb.sizeInBytes()),
                                                         QCryptographicHash::Md5)
                                    .toHex()));
}

inline QString text(const QVariant &value)
{
    // Icons and pictures by what they show; their cache keys differ from copy to copy.
    if (value.metaType() == QMetaType::fromType<QIcon>()) {
        const QIcon icon = value.value<QIcon>();
        QStringList looks;
        for (const QSize &size : icon.availableSizes()) {
            for (QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled, QIcon::Active, QIcon::Selected})
                looks << pictureText(icon.pixmap(size, mode).toImage());
        }
        return QStringLiteral("icon(%1)").arg(looks.join(QLatin1Char(',')));
    }
    if (value.metaType() == QMetaType::fromType<QPixmap>())
        return pictureText(value.value<QPixmap>().toImage());
    // An object by what it is, not where it lies in memory.
    if (value.metaType().flags() & QMetaType::PointerToQObject) {
        const QObject *object = value.value<QObject *>();
        return object ? QStringLiteral("%1:%2").arg(QLatin1String(object->metaObject()->className()),
                                                    object->objectName())
                      : QStringLiteral("null");
    }
    QString out;
    QDebug(&out).nospace() << value;
    return out;
}

} // namespace snapshot_detail

inline QStringList widgetSnapshot(const QWidget *root)
{
    using namespace snapshot_detail;
    QStringList lines;
    QList<const QWidget *> widgets{root};
    for (const QWidget *child : root->findChildren<QWidget *>())
        widgets << child;
    for (const QWidget *w : widgets) {
        // Windows of their own (a list's drop-down) are built by Qt when first needed, whoever builds the
        // list.
        if (w != root && w->isWindow())
            continue;
        const QString path = pathOf(w, root);
        const QMetaObject *meta = w->metaObject();
        for (int i = 0; i < meta->propertyCount(); ++i) {
            const QMetaProperty property = meta->property(i);
            if (property.isReadable())
                lines << QStringLiteral("%1 %2=%3")
                             .arg(path, QLatin1String(property.name()), text(property.read(w)));
        }
        lines << QStringLiteral("%1 palette=%2").arg(path, text(w->palette()));
        if (const auto *list = qobject_cast<const QComboBox *>(w)) {
            QStringList items;
            for (int i = 0; i < list->count(); ++i)
                items << list->itemText(i);
            lines << QStringLiteral("%1 items=%2").arg(path, items.join(QLatin1Char('|')));
        }
        if (QAccessibleInterface *spoken = QAccessible::queryAccessibleInterface(const_cast<QWidget *>(w))) {
            lines << QStringLiteral("%1 spoken=%2 [%3] %4 children=%5")
                         .arg(path, spoken->text(QAccessible::Name), spoken->text(QAccessible::Value),
                              spoken->text(QAccessible::Description))
                         .arg(spoken->childCount());
        }
    }
    // Tab order: the widgets of the tree that can take the focus, in the order of the focus chain.
    QStringList tabs;
    const QWidget *w = root;
    do {
        if (w != root && root->isAncestorOf(w) && (w->focusPolicy() & Qt::TabFocus))
            tabs << pathOf(w, root);
        w = w->nextInFocusChain();
    } while (w && w != root);
    lines << QStringLiteral("tab order: ") + tabs.join(QStringLiteral(" > "));
    return lines;
}

// The first line where two snapshots part, for a readable failure.
inline QString firstDifference(const QStringList &a, const QStringList &b)
{
    for (qsizetype i = 0; i < std::min(a.size(), b.size()); ++i) {
        if (a[i] != b[i])
            return QStringLiteral("\n  %1\n  %2").arg(a[i], b[i]);
    }
    return a.size() == b.size() ? QString() : QStringLiteral("lengths %1 and %2").arg(a.size()).arg(b.size());
}
