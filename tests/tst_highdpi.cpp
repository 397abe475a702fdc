// Every page at a device pixel ratio of 2 against the same page at 1: the same layout, nothing clipped
// that fits at 1, the same picture scaled, and what the program draws itself drawn at the finer ratio.
// CTest runs it at QT_SCALE_FACTOR=2; it starts itself once more at 1 for the pages to compare with.
#include "platform/application.h"
#include "support/fakeservices.h"
#include "support/mainformparts.h"

#include <QAbstractButton>
#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>

namespace {

const char LayoutOption[] = "--pages-at-ratio-one";
const QStringList PageNames = {QStringLiteral("ts_RGB"), QStringLiteral("ts_HTML"), QStringLiteral("ts_help"),
                               QStringLiteral("ts_about")};

QAction *pageAction(TestMainForm &form, const QString &page)
{
    if (page == QLatin1String("ts_HTML"))
        return form.mm_HTML();
    if (page == QLatin1String("ts_help"))
        return form.Contents1();
    if (page == QLatin1String("ts_about"))
        return form.About1();
    return form.mm_RGB();
}

// A widget's place in the window by names, and by class and order where it has none: pages are built as
// they are first shown, so an index among all siblings would depend on what was shown before.
QString pathOf(const QWidget *widget, const QWidget *window)
{
    QStringList parts;
    for (const QWidget *w = widget; w && w != window; w = w->parentWidget()) {
        const char *type = w->metaObject()->className();
        if (!w->objectName().isEmpty()) {
            parts.prepend(QStringLiteral("%1:%2").arg(QLatin1String(type), w->objectName()));
            continue;
        }
        int index = 0;
        for (const QObject *sibling : w->parentWidget()->children()) {
            if (sibling == w)
                break;
            if (sibling->objectName().isEmpty() && qstrcmp(sibling->metaObject()->className(), type) == 0)
                ++index;
        }
        parts.prepend(QStringLiteral("%1#%2").arg(QLatin1String(type)).arg(index));
    }
    return parts.join(QLatin1Char('/'));
}

// Whether a caption needs more room than it has: at 1 and at 2 the answer must be the same.
bool clipped(const QWidget *widget)
{
    const auto *label = qobject_cast<const QLabel *>(widget);
    if (label && !label->wordWrap() && !label->text().isEmpty())
        return label->sizeHint().width() > label->width() || label->sizeHint().height() > label->height();
    if (qobject_cast<const QAbstractButton *>(widget))
        return widget->sizeHint().width() > widget->width();
    return false;
}

// One line a visible widget: path, place in the window, size, and whether its caption is clipped.
QStringList layoutOf(TestMainForm &form)
{
    QStringList lines;
    for (QWidget *widget : form.findChildren<QWidget *>()) {
        if (!widget->isVisibleTo(&form) || widget->isWindow())
            continue;
        const QPoint at = widget->mapTo(&form, QPoint(0, 0));
        lines.append(QStringLiteral("%1 %2,%3 %4x%5 %6")
                         .arg(pathOf(widget, &form))
                         .arg(at.x())
                         .arg(at.y())
                         .arg(widget->width())
                         .arg(widget->height())
                         .arg(clipped(widget) ? QStringLiteral("clipped") : QStringLiteral("fits")));
    }
    lines.sort();
    return lines;
}

struct Window
{
    QTemporaryDir dir;
    FakeServices *fake = installFakeServices();
    std::unique_ptr<TestMainForm> form;

    Window()
    {
        // No settings file and a fixed seed: both runs build the same window with the same colours.
        fake->exePath = QFile::encodeName(dir.filePath(QStringLiteral("huemill")));
        form = std::make_unique<TestMainForm>();
        form->show();
        // A window that never shows fails the test that made it, instead of comparing empty pictures.
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    }

    void show(const QString &page)
    {
        pageAction(*form, page)->trigger();
        QCoreApplication::processEvents();
    }
};

// The run at ratio 1: writes each page's layout and picture into the directory given.
int writePagesAtRatioOne(const QString &directory)
{
    Window window;
    for (const QString &page : PageNames) {
        window.show(page);
        QFile file(QDir(directory).filePath(page + QStringLiteral(".layout")));
        if (!file.open(QIODevice::WriteOnly | QIODevice::Text))
            return 1;
        QTextStream(&file) << layoutOf(*window.form).join(QLatin1Char('\n'));
        if (!window.form->grab().save(QDir(directory).filePath(page + QStringLiteral(".png"))))
            return 1;
    }
    return 0;
}

// The largest mean difference, over blocks of 8 x 8 pixels, of two pictures of the same size.
constexpr int Block = 16;
int largestBlockDifference(const QImage &a, const QImage &b, QPoint *where)
{
    const QImage x = a.convertToFormat(QImage::Format_RGB32), y = b.convertToFormat(QImage::Format_RGB32);
    int largest = 0;
    for (int top = 0; top + Block <= x.height(); top += Block / 2) {
        for (int left = 0; left + Block <= x.width(); left += Block / 2) {
            int sum = 0;
            for (int dy = 0; dy < Block; ++dy) {
                for (int dx = 0; dx < Block; ++dx) {
                    const QRgb p = x.pixel(left + dx, top + dy), q = y.pixel(left + dx, top + dy);
                    sum += qAbs(qRed(p) - qRed(q)) + qAbs(qGreen(p) - qGreen(q)) + qAbs(qBlue(p) - qBlue(q));
                }
            }
            if (sum / (Block * Block * 3) > largest) {
                largest = sum / (Block * Block * 3);
                *where = QPoint(left, top);
            }
        }
    }
    return largest;
}

} // namespace

class tst_HighDpi : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void pageLaysOutAsAtRatioOne_data();
    void pageLaysOutAsAtRatioOne();
    void picturesAreDrawnAtTheFinerRatio_data();
    void picturesAreDrawnAtTheFinerRatio();

private:
    QTemporaryDir m_atOne;
};

void tst_HighDpi::initTestCase()
{
    QCOMPARE(qApp->devicePixelRatio(), 2.0);
    QVERIFY(m_atOne.isValid());
    QProcess run;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_SCALE_FACTOR"), QStringLiteral("1"));
    run.setProcessEnvironment(environment);
    run.setProcessChannelMode(QProcess::ForwardedChannels);
    run.start(QCoreApplication::applicationFilePath(), {QLatin1String(LayoutOption), m_atOne.path()});
    QVERIFY(run.waitForFinished(120000));
    QCOMPARE(run.exitStatus(), QProcess::NormalExit);
    QCOMPARE(run.exitCode(), 0);
}

void tst_HighDpi::pageLaysOutAsAtRatioOne_data()
{
    QTest::addColumn<QString>("page");
    for (const QString &page : PageNames)
        QTest::newRow(qPrintable(page)) << page;
}

void tst_HighDpi::pageLaysOutAsAtRatioOne()
{
    QFETCH(QString, page);
    Window window;
    window.show(page);

    QFile file(m_atOne.filePath(page + QStringLiteral(".layout")));
    QVERIFY(file.open(QIODevice::ReadOnly | QIODevice::Text));
    const QStringList atOne = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    const QStringList atTwo = layoutOf(*window.form);
    for (qsizetype i = 0; i < qMin(atOne.size(), atTwo.size()); ++i)
        QCOMPARE(atTwo.at(i), atOne.at(i));
    QCOMPARE(atTwo.size(), atOne.size());

    const QPixmap grabbed = window.form->grab();
    QCOMPARE(grabbed.devicePixelRatio(), 2.0);
    const QImage one(m_atOne.filePath(page + QStringLiteral(".png")));
    QCOMPARE(grabbed.size(), one.size() * 2);
    // Scaled down, the finer page is the same picture: text is shaped a little differently, nothing moves.
    const QImage two = grabbed.toImage().scaled(one.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QPoint where;
    const int difference = largestBlockDifference(one, two, &where);
    QVERIFY2(difference < 40,
             qPrintable(QStringLiteral("%1 at %2,%3").arg(difference).arg(where.x()).arg(where.y())));
}

void tst_HighDpi::picturesAreDrawnAtTheFinerRatio_data()
{
    pageLaysOutAsAtRatioOne_data();
}

void tst_HighDpi::picturesAreDrawnAtTheFinerRatio()
{
    QFETCH(QString, page);
    Window window;
    window.show(page);
    QWidget *shown = window.form->ts_Control()->currentWidget();
    QCOMPARE(shown->objectName(), page);
    for (QAbstractButton *button : shown->findChildren<QAbstractButton *>()) {
        if (button->icon().isNull())
            continue;
        const QPixmap picture = button->icon().pixmap(button->iconSize(), 2.0);
        QVERIFY2(picture.devicePixelRatio() >= 2.0, qPrintable(pathOf(button, window.form.get())));
    }
    for (QLabel *label : shown->findChildren<QLabel *>()) {
        const QPixmap picture = label->pixmap();
        if (!picture.isNull())
            QVERIFY2(picture.devicePixelRatio() >= 2.0, qPrintable(pathOf(label, window.form.get())));
    }
    QVERIFY(window.form->windowIcon().pixmap(QSize(16, 16), 2.0).devicePixelRatio() >= 2.0);
}

int main(int argc, char **argv)
{
    platform::TApplication app(argc, argv);
    if (argc == 3 && qstrcmp(argv[1], LayoutOption) == 0)
        return writePagesAtRatioOne(QString::fromLocal8Bit(argv[2]));
    tst_HighDpi test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_highdpi.moc"
