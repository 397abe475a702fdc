// How much one slider move costs, free and coupled, with the group's change driving a preview panel, and
// how often each readout is rewritten and repainted per move; Qt's colour dialog is the yardstick.
// Run by hand (offscreen unless QT_QPA_PLATFORM says otherwise): bench_sliders [Qt Test options]
#include "controls/rgbslider.h"
#include "controls/vlslider.h"
#include "platform/colors.h"
#include "platform/fonts.h"
#include "platform/panel.h"

#include <QApplication>
#include <QColorDialog>
#include <QElapsedTimer>
#include <QTest>
#include <cstdio>
#include <limits>
#include <memory>

namespace {

constexpr int Moves = 10000;

// A drag back and forth across the whole track: 0, 1, ... 255, 254, ... 0, 1, ...
int dragPosition(int move)
{
    const int phase = move % 510;
    return phase <= 255 ? phase : 510 - phase;
}

struct Run
{
    double nsPerMove = std::numeric_limits<double>::max();
    qint64 channelChanges = 0;
    qint64 paneRepaints = 0;
    TvlSlider::ReadoutCounts counts[3];
};

} // namespace

class BenchSliders : public QObject
{
    Q_OBJECT

    std::unique_ptr<QWidget> m_window;
    TRGBSlider *m_group = nullptr;
    platform::TPanel *m_preview = nullptr;
    Run m_free;
    Run m_coupled;
    double m_dialogNs = 0;

    TvlSlider *channel(int i) const
    {
        return i == 0 ? m_group->RedSlider() : i == 1 ? m_group->GreenSlider() : m_group->BlueSlider();
    }

    void runMoves(TCheckBoxState grouped, Run &best)
    {
        m_group->setGrouped(cbUnchecked);
        m_group->setRGB(TColor::fromRgb(0, 128, 128));
        m_group->setGrouped(grouped);
        QCoreApplication::processEvents();
        for (int i = 0; i < 3; ++i)
            channel(i)->resetReadoutCounts();
        Run run;
        QElapsedTimer timer;
        timer.start();
        for (int move = 1; move <= Moves; ++move) {
            const TColor before = m_group->RGB();
            m_group->setRed(dragPosition(move));
            // Paint as the event loop would between two mouse moves.
            QCoreApplication::processEvents();
            const TColor after = m_group->RGB();
            run.channelChanges += (before.red() != after.red()) + (before.green() != after.green()) +
                                  (before.blue() != after.blue());
        }
        run.nsPerMove = double(timer.nsecsElapsed()) / Moves;
        for (int i = 0; i < 3; ++i)
            run.counts[i] = channel(i)->readoutCounts();
        if (run.nsPerMove < best.nsPerMove)
            best = run;
    }

    static void printRun(const char *mode, const Run &run, double dialogNs)
    {
        std::printf("%-8s %10.0f ns/move  %6.2f x the dialog  channel values changed per move %.3f\n", mode,
                    run.nsPerMove, run.nsPerMove / dialogNs, double(run.channelChanges) / Moves);
        const char *names[3] = {"red", "green", "blue"};
        qint64 writes = 0;
        for (int i = 0; i < 3; ++i) {
            const TvlSlider::ReadoutCounts &c = run.counts[i];
            writes += c.hexWrites + c.decWrites;
            std::printf("         %-5s hex: %.3f rewrites, %.3f repaints per move;"
                        " dec: %.3f rewrites, %.3f repaints per move\n",
                        names[i], double(c.hexWrites) / Moves, double(c.hexPaints) / Moves,
                        double(c.decWrites) / Moves, double(c.decPaints) / Moves);
        }
        // Each changed channel value rewrites its two readouts once; anything above that is redundant.
        std::printf("         redundant readout rewrites: %lld\n", writes - 2 * run.channelChanges);
    }

private Q_SLOTS:
    void initTestCase()
    {
        platform::InstallFontSubstitutions();
        m_window = std::make_unique<QWidget>();
        m_window->resize(460, 180);
        m_group = new TRGBSlider(m_window.get());
        m_group->setGeometry(10, 10, 215, 140);
        m_group->setBevelOuter(platform::Bevel::None);
        m_group->setCaption(QStringLiteral(" "));
        QFont font(QStringLiteral("MS Sans Serif"));
        font.setPixelSize(11);
        m_group->setFont(font);
        m_preview = new platform::TPanel(m_window.get());
        m_preview->setGeometry(240, 10, 200, 140);
        // What the RGB page's handler does with a change.
        m_group->setOnChange([this](QObject *) {
            m_preview->setColor(platform::ToQColor(m_group->RGB()));
            m_preview->setToolTip(m_group->HexString());
        });
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    }

    void freeMoves()
    {
        QBENCHMARK
        {
            runMoves(cbUnchecked, m_free);
        }
    }

    void coupledMoves()
    {
        QBENCHMARK
        {
            runMoves(cbChecked, m_coupled);
        }
    }

    void colorDialogChanges()
    {
        QColorDialog dialog;
        dialog.setOption(QColorDialog::DontUseNativeDialog);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        double best = std::numeric_limits<double>::max();
        QBENCHMARK
        {
            QElapsedTimer timer;
            timer.start();
            for (int move = 1; move <= Moves; ++move) {
                dialog.setCurrentColor(QColor(dragPosition(move), 128, 128));
                QCoreApplication::processEvents();
            }
            best = std::min(best, double(timer.nsecsElapsed()) / Moves);
        }
        m_dialogNs = best;
    }

    void cleanupTestCase()
    {
        std::printf("\n%d moves of the red thumb, each followed by painting; best run of each\n", Moves);
        std::printf("QColorDialog::setCurrentColor %10.0f ns/change\n", m_dialogNs);
        printRun("free", m_free, m_dialogNs);
        printRun("coupled", m_coupled, m_dialogNs);
        std::fflush(stdout);
    }
};

int main(int argc, char **argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    BenchSliders bench;
    return QTest::qExec(&bench, argc, argv);
}

#include "bench_sliders.moc"
