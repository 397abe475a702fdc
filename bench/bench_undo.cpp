// What undo and redo cost on the RGB page against the same change made by hand, and how much heap 1000
// steps of history hold. Run by hand: bench_undo [--runs N]; offscreen unless QT_QPA_PLATFORM says otherwise.
#include "support/rgbpagefixture.h"

#include "controls/vlslider.h"
#include "pages/pagehistory.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QSlider>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <malloc.h>
#include <vector>

namespace {

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

std::size_t heapInUse()
{
    return mallinfo2().uordblks;
}

// Each press moves the thumb to the other end: a change and a step every time.
void steps(QSlider *bar, int count)
{
    for (int i = 0; i < count; ++i)
        QTest::keyClick(bar, bar->value() == 0 ? Qt::Key_End : Qt::Key_Home);
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    int runs = 7;
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], "--runs") == 0)
            runs = std::max(1, std::atoi(argv[i + 1]));
    }
    const int count = pages::HistoryLimit;

    std::vector<double> byHand, undo, redo;
    double heapFill = 0;
    double heapSteady = 0;
    for (int run = 0; run < runs; ++run) {
        RgbPageFixture ui;
        ui.show();
        ui.activateWindow();
        if (!QTest::qWaitForWindowActive(&ui.page))
            return 1;
        QSlider *red = ui.rect_group->RedSlider()->findChild<QSlider *>(QStringLiteral("trackbar"));
        QTest::keyClick(red, Qt::Key_Home);
        QCoreApplication::processEvents();

        const std::size_t empty = heapInUse();
        QElapsedTimer clock;
        clock.start();
        steps(red, count);
        byHand.push_back(double(clock.nsecsElapsed()) / count / 1000.0);
        QCoreApplication::processEvents();
        const std::size_t full = heapInUse();
        // At the limit each new step drops the oldest: what grows now is not the history.
        steps(red, count);
        QCoreApplication::processEvents();
        const std::size_t later = heapInUse();
        heapFill = std::max(heapFill, double(full) - double(empty));
        heapSteady = std::max(heapSteady, double(later) - double(full));

        clock.restart();
        for (int i = 0; i < count; ++i)
            QTest::keyClick(red, Qt::Key_Z, Qt::ControlModifier);
        undo.push_back(double(clock.nsecsElapsed()) / count / 1000.0);
        clock.restart();
        for (int i = 0; i < count; ++i)
            QTest::keyClick(red, Qt::Key_Y, Qt::ControlModifier);
        redo.push_back(double(clock.nsecsElapsed()) / count / 1000.0);
    }
    std::printf("RGB page, %d runs of %d steps, %s\n", runs, count,
                qPrintable(QGuiApplication::platformName()));
    std::printf("  by hand (a key press on a channel)  %8.1f us a change (median)\n", median(byHand));
    std::printf("  Ctrl+Z                              %8.1f us an undo   (%.2f of by hand)\n", median(undo),
                median(undo) / median(byHand));
    std::printf("  Ctrl+Y                              %8.1f us a redo    (%.2f of by hand)\n", median(redo),
                median(redo) / median(byHand));
    std::printf("  heap for %d steps of history        %8.1f KiB (the next %d steps: %+.1f KiB)\n", count,
                (heapFill - heapSteady) / 1024.0, count, heapSteady / 1024.0);
    return 0;
}
