// The whole window driven by seeded random user actions on every page: keys, drags and clicks on the
// sliders, typed entries, Grouped, every button and menu item but Exit, the notation box and the text
// options, the accessibility interface's presses, values and texts, and undo and redo by their keys. After
// each action the pages must still show what they promise, and no error may have reached the user but the
// program's own messages. HUEMILL_MONKEY_SEED replays a run; HUEMILL_MONKEY_ACTIONS sets its length.
#include "app/mainform.h"
#include "color/htmltexts.h"
#include "color/notation.h"
#include "controls/rgbslider.h"
#include "controls/vlslider.h"
#include "platform/application.h"
#include "platform/colors.h"
#include "platform/errors.h"
#include "support/fakeservices.h"
#include "support/files.h"
#include "support/seeds.h"
#include "widgets/panel.h"
#include "widgets/radiogroup.h"
#include "widgets/shape.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAccessibleEditableTextInterface>
#include <QAccessibleValueInterface>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSlider>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

#include <cstdio>
#include <functional>
#include <memory>

namespace {

constexpr int DefaultActions = 20000;

// What a user can type into the program's boxes: digits, hex letters and the rest, blanks, signs.
const QString Typeable = QStringLiteral("0123456789ABCDEFabcdefGZz -+.$#,xX");

class Monkey
{
public:
    Monkey(Tmain_form &window, FakeServices &services, quint32 seed)
        : m_window(window), m_services(services), m_random(seed)
    {}

    // Runs one action and returns what it did, for the replay log.
    QString act()
    {
        closePopups();
        QWidget *page = currentPage();
        const int choice = pick(100);
        QString done;
        if (choice < 22)
            done = sliderKey(page);
        else if (choice < 28)
            done = sliderDrag(page);
        else if (choice < 33)
            done = clickBesideThumb(page);
        else if (choice < 43)
            done = typedEntry(page);
        else if (choice < 50)
            done = clickButton(page);
        else if (choice < 58)
            done = menuItem();
        else if (choice < 62)
            done = notationBox(page);
        else if (choice < 74)
            done = textOption(page);
        else if (choice < 78)
            done = previewMenu(page);
        else if (choice < 84)
            done = helpTree(page);
        else if (choice < 89)
            done = accessibleAction(page);
        else if (choice < 93)
            done = undoKey(page);
        else
            done = clickAnywhere(page);
        ++tally[m_kind];
        return done;
    }

    // How often each kind of action ran.
    QMap<QString, int> tally;

    // What the pages promise, checked from what they show; empty when all holds.
    QString broken()
    {
        QString problem = unexpectedMessage();
        if (problem.isEmpty())
            problem = rgbPageBroken();
        if (problem.isEmpty())
            problem = htmlPageBroken();
        return problem;
    }

    QSet<QString> pagesSeen;

private:
    int pick(int bound) { return int(m_random.bounded(bound)); }
    template<typename T> T *any(const QList<T *> &list)
    {
        return list.isEmpty() ? nullptr : list.at(pick(int(list.size())));
    }

    QWidget *currentPage() const
    {
        auto *pages = m_window.findChild<QStackedWidget *>(QStringLiteral("ts_Control"));
        return pages ? pages->currentWidget() : nullptr;
    }

    template<typename T> QList<T *> visible(QWidget *within, const QString &name = QString()) const
    {
        QList<T *> found;
        if (!within)
            return found;
        for (T *widget : within->findChildren<T *>(name)) {
            if (widget->isVisible() && widget->isEnabled())
                found.append(widget);
        }
        return found;
    }

    QPoint randomPointIn(const QWidget *widget)
    {
        return QPoint(pick(std::max(1, widget->width())), pick(std::max(1, widget->height())));
    }

    QString randomText(int maxLength)
    {
        QString text;
        const int length = pick(maxLength + 1);
        for (int i = 0; i < length; ++i)
            text += Typeable.at(pick(int(Typeable.size())));
        return text;
    }

    void closePopups()
    {
        for (int i = 0; i < 5; ++i) {
            QWidget *popup = QApplication::activePopupWidget();
            if (!popup)
                return;
            QTest::keyClick(popup, Qt::Key_Escape);
            if (QApplication::activePopupWidget() == popup)
                popup->close();
        }
    }

    QString sliderKey(QWidget *page)
    {
        m_kind = QStringLiteral("slider key");
        QSlider *bar = any(visible<QSlider>(page, QStringLiteral("trackbar")));
        if (!bar)
            return elsewhere(page);
        static const Qt::Key keys[] = {Qt::Key_Left,   Qt::Key_Right,    Qt::Key_Up,   Qt::Key_Down,
                                       Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_Home, Qt::Key_End};
        const Qt::Key key = keys[pick(8)];
        QTest::keyClick(bar, key);
        return QStringLiteral("key %1 on %2").arg(QKeySequence(key).toString(), path(bar));
    }

    QString sliderDrag(QWidget *page)
    {
        m_kind = QStringLiteral("thumb drag");
        QSlider *bar = any(visible<QSlider>(page, QStringLiteral("trackbar")));
        if (!bar)
            return elsewhere(page);
        const int span = bar->maximum() - bar->minimum();
        const int x = 8 + (bar->width() - 16) * (bar->value() - bar->minimum()) / std::max(1, span);
        QPoint at(x, bar->height() / 2);
        QTest::mousePress(bar, Qt::LeftButton, {}, at);
        const int moves = 1 + pick(5);
        for (int i = 0; i < moves; ++i) {
            at.setX(std::clamp(at.x() + pick(61) - 30, -20, bar->width() + 20));
            QTest::mouseMove(bar, at);
        }
        QTest::mouseRelease(bar, Qt::LeftButton, {}, at);
        return QStringLiteral("drag of %1 in %2 moves").arg(path(bar)).arg(moves);
    }

    QString clickBesideThumb(QWidget *page)
    {
        m_kind = QStringLiteral("click beside the thumb");
        QSlider *bar = any(visible<QSlider>(page, QStringLiteral("trackbar")));
        if (!bar)
            return elsewhere(page);
        const QPoint at(pick(2) ? 2 : bar->width() - 3, bar->height() / 2);
        QTest::mouseClick(bar, Qt::LeftButton, {}, at);
        return QStringLiteral("click beside the thumb of %1 at %2").arg(path(bar)).arg(at.x());
    }

    QString typedEntry(QWidget *page)
    {
        m_kind = QStringLiteral("readout entry");
        QList<QLabel *> readouts = visible<QLabel>(page, QStringLiteral("hex_readout"));
        readouts += visible<QLabel>(page, QStringLiteral("dec_readout"));
        QLabel *readout = any(readouts);
        if (!readout)
            return elsewhere(page);
        QTest::mouseClick(readout, Qt::LeftButton);
        const QString entryName =
            readout->objectName().replace(QStringLiteral("readout"), QStringLiteral("entry"));
        auto *entry = readout->parentWidget()->findChild<QLineEdit *>(entryName);
        if (!entry || !entry->isVisible())
            return QStringLiteral("click on %1 opened no box").arg(path(readout));
        const QString typed = randomText(4);
        QTest::keyClicks(entry, typed);
        const int end = pick(10);
        QString how;
        if (end < 7) {
            QTest::keyClick(entry, Qt::Key_Return);
            how = QStringLiteral("Enter");
        } else if (end < 9) {
            QTest::keyClick(entry, Qt::Key_Escape);
            how = QStringLiteral("Escape");
        } else {
            QTest::mouseClick(readout->parentWidget(), Qt::LeftButton, {}, QPoint(2, 2));
            how = QStringLiteral("a click elsewhere");
        }
        return QStringLiteral("typed \"%1\" into %2, then %3").arg(typed, path(entry), how);
    }

    QString clickButton(QWidget *page)
    {
        m_kind = QStringLiteral("button click");
        QAbstractButton *button = any(visible<QAbstractButton>(page));
        if (!button)
            return elsewhere(page);
        QTest::mouseClick(button, Qt::LeftButton, {}, randomPointIn(button));
        return QStringLiteral("click on %1").arg(path(button));
    }

    QString menuItem()
    {
        m_kind = QStringLiteral("menu item");
        static const char *const items[] = {"mm_RGB",         "mm_HTML",       "Contents1",
                                            "About1",         "SplashScreen1", "VelloranLabsWebpage1",
                                            "HuemillWebpage1"};
        const QString name = QLatin1String(items[pick(7)]);
        auto *item = m_window.findChild<QAction *>(name);
        if (!item)
            return QStringLiteral("no menu item %1").arg(name);
        // Clicked as a user clicks it: in the bar, or in the menu the bar opens.
        QMenuBar *bar = m_window.menuBar();
        QAction *inBar = item;
        auto *menu = qobject_cast<QMenu *>(item->parent());
        if (menu && bar->actions().contains(menu->menuAction()))
            inBar = menu->menuAction();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(inBar).center());
        if (inBar != item) {
            auto *popup = qobject_cast<QMenu *>(QApplication::activePopupWidget());
            if (!popup)
                return QStringLiteral("the bar opened no menu for %1").arg(name);
            QTest::mouseClick(popup, Qt::LeftButton, {}, popup->actionGeometry(item).center());
        }
        if (QWidget *page = currentPage())
            pagesSeen.insert(page->objectName());
        return QStringLiteral("menu item %1").arg(name);
    }

    QString notationBox(QWidget *page)
    {
        m_kind = QStringLiteral("notation box");
        auto *box = any(visible<QComboBox>(page, QStringLiteral("HexType_dropdown")));
        if (!box)
            return elsewhere(page);
        if (pick(4) == 0) {
            static const char *const typed[] = {"Java", "visual basic", "C / C++", "Pascal", "Basic", ""};
            box->lineEdit()->selectAll();
            const QString text = QLatin1String(typed[pick(6)]);
            QTest::keyClicks(box->lineEdit(), text);
            QTest::keyClick(box->lineEdit(), Qt::Key_Return);
            return QStringLiteral("typed \"%1\" into the notation box").arg(text);
        }
        const Qt::Key key = pick(2) ? Qt::Key_Down : Qt::Key_Up;
        QTest::keyClick(box, key);
        return QStringLiteral("key %1 on the notation box").arg(QKeySequence(key).toString());
    }

    QString textOption(QWidget *page)
    {
        m_kind = QStringLiteral("text option");
        auto *options = page ? page->findChild<QWidget *>(QStringLiteral("rgbopt_box")) : nullptr;
        if (!options)
            return elsewhere(page);
        if (!options->isVisible()) {
            auto *open = page->findChild<QAbstractButton *>(QStringLiteral("rgb_options1"));
            QTest::mouseClick(open, Qt::LeftButton);
            return QStringLiteral("opened the text options");
        }
        const bool upper = pick(2);
        const QString side = upper ? QStringLiteral("uptxt") : QStringLiteral("lwrtxt");
        switch (pick(5)) {
        case 0: {
            auto *edit = options->findChild<QLineEdit *>(side + QStringLiteral("_edit"));
            edit->selectAll();
            if (pick(10) == 0) {
                // Twice the 32,767 characters at which the boxes once cut a paste, pasted as a user pastes
                // it: the whole of it now reaches the preview line, which lays it out again on every change.
                m_kind = QStringLiteral("text option: 64 KiB paste");
                QApplication::clipboard()->setText(QString(64 * 1024, QLatin1Char('W')));
                QTest::keySequence(edit, QKeySequence::Paste);
                return QStringLiteral("pasted 64 KiB into %1").arg(path(edit));
            }
            const QString text = randomText(12);
            QTest::keyClicks(edit, text);
            return QStringLiteral("typed \"%1\" into %2").arg(text, path(edit));
        }
        case 1: {
            auto *font = options->findChild<QComboBox *>(side + QStringLiteral("_font"));
            if (pick(3) == 0) {
                font->lineEdit()->selectAll();
                QTest::keyClicks(font->lineEdit(), QStringLiteral("No Such Font %1").arg(pick(100)));
                QTest::keyClick(font->lineEdit(), Qt::Key_Return);
                return QStringLiteral("typed an unknown font into %1").arg(path(font));
            }
            QTest::keyClick(font, pick(2) ? Qt::Key_Down : Qt::Key_Up);
            return QStringLiteral("stepped %1").arg(path(font));
        }
        case 2: {
            auto *size = options->findChild<QComboBox *>(side + QStringLiteral("_size"));
            m_kind = QStringLiteral("text option: size");
            static const char *const sizes[] = {"12",         "0",   "-5", "abc", "99999",
                                                "2147483648", "1 2", "",   "72"};
            const QString text = QLatin1String(sizes[pick(9)]);
            size->lineEdit()->selectAll();
            QTest::keyClicks(size->lineEdit(), text);
            QTest::keyClick(size->lineEdit(), Qt::Key_Return);
            return QStringLiteral("typed size \"%1\" into %2").arg(text, path(size));
        }
        case 3: {
            auto *align = options->findChild<QWidget *>(side + QStringLiteral("_align"));
            QAbstractButton *button = any(visible<QAbstractButton>(align));
            if (button)
                QTest::mouseClick(button, Qt::LeftButton);
            return QStringLiteral("alignment of %1").arg(side);
        }
        default: {
            auto *hide = options->findChild<QWidget *>(QStringLiteral("rgbopt_hide"));
            QTest::mouseClick(hide, Qt::LeftButton);
            return QStringLiteral("closed the text options");
        }
        }
    }

    QString previewMenu(QWidget *page)
    {
        m_kind = QStringLiteral("preview menu");
        auto *rectangle = page ? page->findChild<QWidget *>(QStringLiteral("rectangle")) : nullptr;
        if (!rectangle || !rectangle->isVisible())
            return elsewhere(page);
        const QPoint at = randomPointIn(rectangle);
        QContextMenuEvent request(QContextMenuEvent::Mouse, at, rectangle->mapToGlobal(at));
        QApplication::sendEvent(rectangle, &request);
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (!menu)
            return QStringLiteral("right click on the preview showed no menu");
        QList<QAction *> actions;
        for (QAction *action : menu->actions()) {
            if (!action->isSeparator() && action->isEnabled())
                actions.append(action);
        }
        QAction *chosen = any(actions);
        if (!chosen) {
            menu->close();
            return QStringLiteral("preview menu with no item");
        }
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(chosen).center());
        return QStringLiteral("preview menu item %1").arg(chosen->objectName());
    }

    QString helpTree(QWidget *page)
    {
        m_kind = QStringLiteral("help tree");
        auto *tree = any(visible<QTreeWidget>(page, QStringLiteral("Help_Tree")));
        if (!tree)
            return elsewhere(page);
        if (pick(2)) {
            static const Qt::Key keys[] = {Qt::Key_Down, Qt::Key_Up, Qt::Key_Right, Qt::Key_Left,
                                           Qt::Key_Return};
            QTest::keyClick(tree, keys[pick(5)]);
            return QStringLiteral("key in the help tree");
        }
        QWidget *view = tree->viewport();
        QTest::mouseClick(view, Qt::LeftButton, {}, randomPointIn(view));
        return QStringLiteral("click in the help tree");
    }

    // As a screen reader or voice control drives the page: a press, a value set, a text inserted.
    QString accessibleAction(QWidget *page)
    {
        m_kind = QStringLiteral("accessible action");
        switch (pick(3)) {
        case 0: {
            QAbstractButton *button = any(visible<QAbstractButton>(page));
            QAccessibleInterface *accessible =
                button ? QAccessible::queryAccessibleInterface(button) : nullptr;
            if (!accessible || !accessible->actionInterface())
                return elsewhere(page);
            accessible->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
            return QStringLiteral("accessible press of %1").arg(path(button));
        }
        case 1: {
            QSlider *bar = any(visible<QSlider>(page, QStringLiteral("trackbar")));
            QAccessibleInterface *accessible = bar ? QAccessible::queryAccessibleInterface(bar) : nullptr;
            if (!accessible || !accessible->valueInterface())
                return elsewhere(page);
            const int value = pick(300) - 20;
            accessible->valueInterface()->setCurrentValue(value);
            return QStringLiteral("accessible value %1 of %2").arg(value).arg(path(bar));
        }
        default: {
            QList<QLineEdit *> boxes;
            for (QLineEdit *box : visible<QLineEdit>(page)) {
                if (!box->isReadOnly())
                    boxes.append(box);
            }
            QLineEdit *box = any(boxes);
            QAccessibleInterface *accessible = box ? QAccessible::queryAccessibleInterface(box) : nullptr;
            if (!accessible || !accessible->editableTextInterface())
                return elsewhere(page);
            const QString text = randomText(3);
            accessible->editableTextInterface()->insertText(pick(int(box->text().size()) + 1), text);
            return QStringLiteral("accessible insert of \"%1\" into %2").arg(text, path(box));
        }
        }
    }

    // Undo and redo by their keys, wherever the focus is.
    QString undoKey(QWidget *page)
    {
        m_kind = QStringLiteral("undo or redo key");
        QWidget *at = QApplication::focusWidget() ? QApplication::focusWidget() : page;
        if (!at)
            return QStringLiteral("no page for the keys");
        static const QKeyCombination keys[] = {
            QKeyCombination(Qt::ControlModifier, Qt::Key_Z), QKeyCombination(Qt::ControlModifier, Qt::Key_Y),
            QKeyCombination(Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_Z)};
        const QKeyCombination key = keys[pick(3)];
        QTest::keyClick(at, key.key(), key.keyboardModifiers());
        return QStringLiteral("%1 on %2").arg(QKeySequence(key).toString(), path(at));
    }

    // What a user does on a page without the control the action wanted: goes to another page, or clicks.
    QString elsewhere(QWidget *page) { return pick(2) ? menuItem() : clickAnywhere(page); }

    QString clickAnywhere(QWidget *page)
    {
        m_kind = QStringLiteral("click anywhere");
        QWidget *target = any(visible<QWidget>(page));
        if (!target)
            return QStringLiteral("nothing to click");
        const QPoint at = randomPointIn(target);
        QTest::mouseClick(target, Qt::LeftButton, {}, at);
        return QStringLiteral("click on %1 at %2,%3").arg(path(target)).arg(at.x()).arg(at.y());
    }

    static QString path(const QWidget *widget)
    {
        QStringList names;
        for (const QObject *o = widget; o && names.size() < 4; o = o->parent())
            names.prepend(o->objectName().isEmpty() ? QLatin1String(o->metaObject()->className())
                                                    : o->objectName());
        return names.join(QLatin1Char('/'));
    }

    // The program's own messages are the decimal entry's, the font size's and the About link's question;
    // anything else escaped.
    QString unexpectedMessage()
    {
        static const QRegularExpression notInteger(QStringLiteral("^'.*' is not a valid integer value\\.$"),
                                                   QRegularExpression::DotMatchesEverythingOption);
        for (; m_messagesSeen < m_services.messages.size(); ++m_messagesSeen) {
            const platform::MessageRequest &box = m_services.messages.at(m_messagesSeen);
            const bool entry = box.caption == QLatin1String("Information") &&
                               box.text == QLatin1String("Please enter an integer value between 0 and 255.");
            const bool size = box.caption == QLatin1String("Huemill") &&
                              box.icon == platform::MessageIcon::Error &&
                              notInteger.match(box.text).hasMatch();
            const bool website = box.caption.isEmpty() && box.text == QLatin1String("Connect to website?") &&
                                 box.buttons == platform::MessageButtons::OkCancel;
            if (!entry && !size && !website)
                return QStringLiteral("unexpected box \"%1\": %2").arg(box.caption, box.text.left(200));
        }
        return QString();
    }

    static QString expectedHex(TRGBSlider *group)
    {
        return color::FormatNotation(group->LangType(), group->RedSlider()->HexValue(),
                                     group->GreenSlider()->HexValue(), group->BlueSlider()->HexValue());
    }

    static QString mismatch(const QString &what, const QString &shown, const QString &expected)
    {
        return shown == expected ? QString()
                                 : QStringLiteral("%1 shows %2, its group %3").arg(what, shown, expected);
    }

    QString rgbPageBroken()
    {
        auto *page = m_window.findChild<QWidget *>(QStringLiteral("ts_RGB"));
        if (!page)
            return QStringLiteral("no RGB page");
        auto *rect = page->findChild<TRGBSlider *>(QStringLiteral("rect_group"));
        auto *elli = page->findChild<TRGBSlider *>(QStringLiteral("elli_group"));
        auto *text = page->findChild<TRGBSlider *>(QStringLiteral("text_group"));
        auto *rectangle = page->findChild<widgets::TPanel *>(QStringLiteral("rectangle"));
        auto *ellipse = page->findChild<widgets::TShape *>(QStringLiteral("ellipse"));
        auto *text1 = page->findChild<QLabel *>(QStringLiteral("text1"));
        auto *text2 = page->findChild<QLabel *>(QStringLiteral("text2"));
        if (!rect || !elli || !text || !rectangle || !ellipse || !text1 || !text2)
            return QStringLiteral("an RGB page control is missing");
        // The notation is the one the box names, in any case; a text that names none is HTML.
        auto *box = page->findChild<QComboBox *>(QStringLiteral("HexType_dropdown"));
        const int named = box ? box->findText(box->currentText(), Qt::MatchFixedString) : -1;
        const TLanguage chosen = color::IsLanguage(named) ? TLanguage(named) : langHTML;
        for (TRGBSlider *group : {rect, elli, text}) {
            if (group->LangType() != chosen)
                return QStringLiteral("%1 writes notation %2, the box names %3")
                    .arg(group->objectName())
                    .arg(int(group->LangType()))
                    .arg(int(chosen));
        }
        const auto colorName = [](const QColor &c) { return c.name(); };
        const QString rectColor = colorName(platform::ToQColor(rect->RGB()));
        const QString elliColor = colorName(platform::ToQColor(elli->RGB()));
        const QString textColor = colorName(platform::ToQColor(text->RGB()));
        QString problem;
        for (const QString &p :
             {mismatch(QStringLiteral("the rectangle"), colorName(rectangle->Color()), rectColor),
              mismatch(QStringLiteral("the rectangle's hint"), rectangle->toolTip(), expectedHex(rect)),
              mismatch(QStringLiteral("the ellipse's fill"), colorName(ellipse->FillColor()), elliColor),
              mismatch(QStringLiteral("the ellipse's outline"), colorName(ellipse->OutlineColor()),
                       elliColor),
              mismatch(QStringLiteral("the ellipse's hint"), ellipse->toolTip(), expectedHex(elli)),
              mismatch(QStringLiteral("text1"), colorName(text1->palette().color(text1->foregroundRole())),
                       textColor),
              mismatch(QStringLiteral("text2"), colorName(text2->palette().color(text2->foregroundRole())),
                       textColor),
              mismatch(QStringLiteral("text1's hint"), text1->toolTip(), expectedHex(text)),
              mismatch(QStringLiteral("text2's hint"), text2->toolTip(), expectedHex(text))}) {
            if (problem.isEmpty())
                problem = p;
        }
        return problem;
    }

    QString htmlPageBroken()
    {
        auto *page = m_window.findChild<QWidget *>(QStringLiteral("ts_HTML"));
        // Built when first shown.
        if (!page)
            return QString();
        auto *group = page->findChild<TRGBSlider *>(QStringLiteral("html_group"));
        auto *tags = page->findChild<widgets::TRadioGroup *>(QStringLiteral("rg_html"));
        auto *background = page->findChild<widgets::TPanel *>(QStringLiteral("pnl_bkgrnd"));
        auto *body = page->findChild<QLineEdit *>(QStringLiteral("re_body1"));
        if (!group || !tags || !background || !body)
            return QStringLiteral("an HTML page control is missing");
        static const char *const elements[] = {"pnl_bkgrnd", "lbl_link",    "lbl_bodytext",
                                               "lbl_alink",  "lbl_fonttag", "lbl_vlink"};
        const auto shown = [&](int tag) {
            if (tag == 0)
                return background->Color();
            auto *label = page->findChild<QLabel *>(QLatin1String(elements[tag]));
            return label ? label->palette().color(label->foregroundRole()) : QColor();
        };
        const int tag = tags->ItemIndex();
        if (tag >= 0 && tag < 6) {
            const QString p = mismatch(QLatin1String(elements[tag]), shown(tag).name(),
                                       platform::ToQColor(group->RGB()).name());
            if (!p.isEmpty())
                return p;
        }
        const auto plain = [](const QColor &c) { return TColor::fromRgb(c.red(), c.green(), c.blue()); };
        color::HtmlColors colors;
        colors.background = plain(shown(0));
        colors.link = plain(shown(1));
        colors.bodyText = plain(shown(2));
        colors.activeLink = plain(shown(3));
        colors.visitedLink = plain(shown(5));
        // The page starts with the tag's text as laid out; from the first rebuild on, it follows the colours.
        if (m_firstBodyTag.isNull())
            m_firstBodyTag = body->text();
        if (body->text() == m_firstBodyTag)
            return QString();
        return mismatch(QStringLiteral("the body tag"), body->text(), color::BodyTag(colors));
    }

    Tmain_form &m_window;
    FakeServices &m_services;
    QRandomGenerator m_random;
    qsizetype m_messagesSeen = 0;
    QString m_firstBodyTag;
    QString m_kind;
};

} // namespace

class tst_Monkey : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void randomUserActionsKeepEveryPagesPromises_data();
    void randomUserActionsKeepEveryPagesPromises();
};

void tst_Monkey::randomUserActionsKeepEveryPagesPromises_data()
{
    // A seed that ever finds a fault joins these.
    addSeedRows("HUEMILL_MONKEY_SEED", {1, 20261224, 3735928559u});
}

void tst_Monkey::randomUserActionsKeepEveryPagesPromises()
{
    QFETCH(quint32, seed);
    bool sized = false;
    const int requested = qEnvironmentVariableIntValue("HUEMILL_MONKEY_ACTIONS", &sized);
    const int actions = sized ? requested : DefaultActions;
    std::printf("monkey: HUEMILL_MONKEY_SEED=%u HUEMILL_MONKEY_ACTIONS=%d\n", seed, actions);
    std::fflush(stdout);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    writeBytes(dir.filePath(QStringLiteral("huemill.ini")), "Splash: true\r\nkept 2\r\nkept 3\r\nkept 4\r\n");
    FakeServices *services = installFakeServices();
    services->exePath = QFile::encodeName(dir.filePath(QStringLiteral("huemill")));
    services->seed = seed;

    Tmain_form window;
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    Monkey monkey(window, *services, seed);
    monkey.pagesSeen.insert(QStringLiteral("ts_RGB"));
    const QString atStart = monkey.broken();
    QVERIFY2(atStart.isEmpty(), qPrintable(atStart));

    QStringList recent;
    for (int n = 1; n <= actions; ++n) {
        recent.append(QStringLiteral("%1: %2").arg(n).arg(monkey.act()));
        if (recent.size() > 12)
            recent.removeFirst();
        QCoreApplication::processEvents();
        const QString problem = monkey.broken();
        if (!problem.isEmpty())
            QFAIL(qPrintable(QStringLiteral("after action %1 of seed %2: %3\nlast actions:\n  %4")
                                 .arg(n)
                                 .arg(seed)
                                 .arg(problem, recent.join(QStringLiteral("\n  ")))));
        QVERIFY2(window.isVisible(), qPrintable(QStringLiteral("the window closed at action %1").arg(n)));
    }
    std::printf("monkey: %d actions, pages seen: %s, boxes shown: %lld\n", actions,
                qPrintable(QStringList(monkey.pagesSeen.values()).join(QLatin1Char(' '))),
                static_cast<long long>(services->messages.size()));
    for (auto kind = monkey.tally.cbegin(); kind != monkey.tally.cend(); ++kind)
        std::printf("  %6d  %s\n", kind.value(), qPrintable(kind.key()));
    if (actions >= 500) {
        for (const char *page : {"ts_RGB", "ts_HTML", "ts_help", "ts_about"})
            QVERIFY2(monkey.pagesSeen.contains(QLatin1String(page)), page);
    }
    // The toggle wrote only whole files of four lines.
    const QByteArray settings = readBytes(dir.filePath(QStringLiteral("huemill.ini")));
    QVERIFY(settings == "Splash: true\r\nkept 2\r\nkept 3\r\nkept 4\r\n" ||
            settings == "Splash: false\r\nkept 2\r\nkept 3\r\nkept 4\r\n");
}

int main(int argc, char **argv)
{
    platform::TApplication app(argc, argv);
    app.setTitle(QStringLiteral("Huemill"));
    tst_Monkey test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_monkey.moc"
