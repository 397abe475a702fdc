#include "app/splash.h"

#include "platform/application.h"
#include "platform/fonts.h"
#include "widgets/label.h"
#include "widgets/panel.h"

#include <QTimer>
#include <utility>

namespace {

widgets::Label *makeLetter(const QString &letter, const QColor &color, int left, int width, QWidget *parent)
{
    auto *label = new widgets::Label(letter, parent);
    label->setFont(platform::MakeFont(QStringLiteral("Arial"), 60));
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, color);
    label->setPalette(palette);
    label->setGeometry(left, 46, width, 89);
    label->setVisible(false);
    return label;
}

widgets::Label *makeBand(const QString &text, int points, int top, int height, QWidget *parent)
{
    auto *label = new widgets::Label(text, parent);
    label->setFont(
        platform::MakeFont(points > 8 ? QStringLiteral("Arial") : QStringLiteral("MS Sans Serif"), points));
    label->setAlignment(Qt::AlignCenter);
    label->setAutoFillBackground(true);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, Qt::white);
    palette.setColor(QPalette::Window, Qt::black);
    label->setPalette(palette);
    label->setGeometry(0, top, 320, height);
    label->setVisible(false);
    return label;
}

} // namespace

Tsplash_form::Tsplash_form(QWidget *parent) : QWidget(parent, Qt::Window | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("splash_form"));
    setWindowTitle(QStringLiteral("Huemill"));
    setAccessibleName(QStringLiteral("Huemill"));
    setFont(platform::ControlFont());
    setFixedSize(320, 200);

    // Precise: the logo keeps its 300 ms steps, not a coarse timer's 5 % either way.
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setTimerType(Qt::PreciseTimer);
    Timer1->setInterval(300);
    platform::ConnectHandler(Timer1, &QTimer::timeout, this, &Tsplash_form::Timer1Timer);

    Panel1 = new widgets::TPanel(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setGeometry(0, 0, 320, 200);
    Panel1->setColor(Qt::white);
    Panel1->setBevelOuter(widgets::Bevel::Raised);
    Panel1->setBevelInner(widgets::Bevel::Raised);
    Panel1->setBevelWidth(2);
    Panel1->setSingleBorder(true);

    lbl_r = makeLetter(QStringLiteral("R"), QColor(255, 0, 0), 50, 58, Panel1);
    lbl_r->setObjectName(QStringLiteral("lbl_r"));
    lbl_g = makeLetter(QStringLiteral("G"), QColor(0, 128, 0), 126, 62, Panel1);
    lbl_g->setObjectName(QStringLiteral("lbl_g"));
    lbl_b = makeLetter(QStringLiteral("B"), QColor(0, 0, 255), 210, 53, Panel1);
    lbl_b->setObjectName(QStringLiteral("lbl_b"));
    lbl_pro = makeBand(QStringLiteral("H U E"), 60, 91, 110, Panel1);
    lbl_pro->setObjectName(QStringLiteral("lbl_pro"));
    lbl_co = makeBand(QStringLiteral("Velloran Labs"), 8, 182, 13, Panel1);
    lbl_co->setObjectName(QStringLiteral("lbl_co"));

    platform::CenterOnFirstShow(this);
    // Ticking from the first show: a box shown while the windows are made cannot run the logo to its end
    // before there is a main window to hand over to.
    platform::OnFirstShow(this, [this]() { Timer1->start(); });
    FormCreate(this);
}

Tsplash_form::~Tsplash_form() = default;

void Tsplash_form::FormCreate(QObject *)
{
    m_ticks = 0;
}

void Tsplash_form::Timer1Timer(QObject *)
{
    // A tick still on its way once the logo has gone.
    if (!Panel1)
        return;
    ++m_ticks;
    switch (m_ticks) {
    case 2:
        lbl_r->setVisible(true);
        break;
    case 3:
        lbl_g->setVisible(true);
        break;
    case 4:
        lbl_b->setVisible(true);
        break;
    case 6:
        for (widgets::Label *letter : {lbl_r, lbl_g, lbl_b})
            letter->move(letter->x(), 5);
        lbl_pro->setVisible(true);
        lbl_co->setVisible(true);
        break;
    case 9:
        // The hand-over waits for a main window; without one the splash would close and leave nothing.
        if (!m_mainForm) {
            --m_ticks;
            break;
        }
        HandOver();
        break;
    default:
        break;
    }
}

void Tsplash_form::HandOver()
{
    Timer1->stop();
    hide();
    // Hidden, the splash holds the main window's modal run for the rest of the session: its logo goes now,
    // some 90 KiB, and so does its window, which would stay among the application's windows, an empty
    // "Huemill" for a screen reader to come upon.
    delete std::exchange(Panel1, nullptr);
    lbl_r = lbl_g = lbl_b = lbl_pro = lbl_co = nullptr;
    destroy();
    platform::ShowModal(m_mainForm);
    close();
}
