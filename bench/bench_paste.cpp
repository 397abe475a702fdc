// What a long paste into a preview line's text box costs, and one key typed after it, on the real RGB page
// with its Text Options open, against a plain QLineEdit whose textChanged drives a plain QLabel's setText,
// in the same places and font. Each time runs from the key press to the end of the repaint it causes.
// Run by hand: bench_paste [--runs N] [--max CHARACTERS] [--solid]; --solid pastes one word without blanks.
// Offscreen unless QT_QPA_PLATFORM says otherwise.
#include "support/rgbpagefixture.h"

#include "platform/fonts.h"

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <limits>
#include <vector>

namespace {

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

QString textOf(qsizetype length, bool solid)
{
    QString text;
    text.reserve(length + 32);
    while (text.size() < length)
        text +=
            solid ? QStringLiteral("Velloran") : QStringLiteral("Velloran Labs %1 W\u00e9 ").arg(text.size());
    text.truncate(length);
    return text;
}

// Counts the paints a widget gets, so that a time is known to include the repaint.
class PaintCount : public QObject
{
public:
    explicit PaintCount(QWidget *widget) { widget->installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++count;
        return false;
    }
};

struct Times
{
    double paste = 0;
    double key = 0;
};

// Pastes the clipboard's text over the box's text, then types one key at its end, each until painted.
Times measure(QLineEdit *edit, QWidget *line, bool *painted)
{
    PaintCount paints(line);
    edit->selectAll();
    QElapsedTimer clock;
    clock.start();
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    QCoreApplication::processEvents();
    Times times;
    times.paste = double(clock.nsecsElapsed()) / 1e6;
    const int afterPaste = paints.count;
    clock.restart();
    QTest::keyClick(edit, Qt::Key_X);
    QCoreApplication::processEvents();
    times.key = double(clock.nsecsElapsed()) / 1e6;
    *painted = afterPaste > 0 && paints.count > afterPaste;
    return times;
}

Times huemill(bool *painted)
{
    RgbPageFixture ui;
    ui.show();
    ui.activateWindow();
    if (!QTest::qWaitForWindowExposed(&ui.page))
        return {};
    ui.uptxt_edit->setFocus();
    QCoreApplication::processEvents();
    return measure(ui.uptxt_edit, ui.text1, painted);
}

// The same places as the page's: the box in the options panel, the line at its start in the rectangle.
Times plain(bool *painted)
{
    QWidget window;
    window.resize(700, 500);
    QLineEdit edit(&window);
    edit.setGeometry(20, 45, 200, 21);
    edit.setMaxLength(std::numeric_limits<int>::max());
    QWidget rectangle(&window);
    rectangle.setGeometry(250, 20, 228, 154);
    QLabel label(QStringLiteral("Velloran"), &rectangle);
    label.setTextFormat(Qt::PlainText);
    label.setFont(platform::MakeFont(QStringLiteral("Times New Roman"), 20));
    label.setGeometry(13, 34, rectangle.width() - 13, 40);
    QObject::connect(&edit, &QLineEdit::textChanged, &label, &QLabel::setText);
    window.show();
    window.activateWindow();
    if (!QTest::qWaitForWindowExposed(&window))
        return {};
    edit.setFocus();
    QCoreApplication::processEvents();
    return measure(&edit, &label, painted);
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    int runs = 3;
    qsizetype longest = 10'000'000;
    bool solid = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--runs") == 0 && i + 1 < argc)
            runs = std::max(1, std::atoi(argv[++i]));
        else if (std::strcmp(argv[i], "--max") == 0 && i + 1 < argc)
            longest = std::atoll(argv[++i]);
        else if (std::strcmp(argv[i], "--solid") == 0)
            solid = true;
    }

    std::printf("Paste into the upper line's box and one key after it, %s, %s text, median of %d runs (ms)\n",
                qPrintable(QGuiApplication::platformName()), solid ? "solid" : "worded", runs);
    std::printf("%11s %10s %10s %7s %10s %10s %7s\n", "characters", "paste", "plain", "ratio", "key", "plain",
                "ratio");
    const qsizetype lengths[] = {1'000, 10'000, 100'000, 1'000'000, 2'000'000, 4'000'000, 10'000'000};
    for (const qsizetype length : lengths) {
        if (length > longest)
            break;
        QGuiApplication::clipboard()->setText(textOf(length, solid));
        std::vector<double> ourPaste, ourKey, plainPaste, plainKey;
        bool allPainted = true;
        for (int run = 0; run < runs; ++run) {
            bool painted = false;
            const Times ours = huemill(&painted);
            allPainted = allPainted && painted;
            const Times theirs = plain(&painted);
            allPainted = allPainted && painted;
            ourPaste.push_back(ours.paste);
            ourKey.push_back(ours.key);
            plainPaste.push_back(theirs.paste);
            plainKey.push_back(theirs.key);
        }
        std::printf("%11lld %10.1f %10.1f %7.2f %10.1f %10.1f %7.2f%s\n", static_cast<long long>(length),
                    median(ourPaste), median(plainPaste), median(ourPaste) / median(plainPaste),
                    median(ourKey), median(plainKey), median(ourKey) / median(plainKey),
                    allPainted ? "" : "  (not repainted)");
        std::fflush(stdout);
    }
    return 0;
}
