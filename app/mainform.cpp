#include "app/mainform.h"

#include "app/programicon.h"
#include "app/settings.h"
#include "help/aboutpage.h"
#include "help/helppage.h"
#include "help/links.h"
#include "pages/htmlpage.h"
#include "pages/rgbpage.h"
#include "platform/application.h"
#include "platform/fonts.h"
#include "platform/memory.h"
#include "platform/random.h"
#include "widgets/rainbowbar.h"

#include <QAction>
#include <QEvent>
#include <QIcon>
#include <QMenuBar>
#include <QStackedWidget>
#include <QTimer>
#include <algorithm>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace {

constexpr int ClientWidth = 525;
constexpr int FramedHeight = 405;

} // namespace

Tmain_form::Tmain_form(QWidget *parent)
    : QMainWindow(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                              Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      m_html(ts_HTML, [this]() { return AddPage(new THtmlPage(SafePalette, ts_Control), 1); }),
      m_help(ts_help, [this]() { return AddPage(new THelpPage(ts_Control), 2); }),
      m_about(ts_about, [this]() { return AddPage(new TAboutPage(ts_Control), 3); })
{
    setObjectName(QStringLiteral("main_form"));
    setWindowTitle(QStringLiteral("Huemill"));
    setAccessibleName(QStringLiteral("Huemill"));
    // The title bar's and task bar's sizes now; the larger ones once the window has first been drawn.
    setWindowIcon(app::FirstProgramIcon());
    platform::CenterOnFirstShow(this);
    setFont(platform::ControlFont());
    buildFrame();
    buildMenu();

    FormCreate(this);
}

Tmain_form::~Tmain_form() = default;

void Tmain_form::buildFrame()
{
    auto *client = new QWidget(this);
    client->setFixedSize(ClientWidth, FramedHeight);
    client->setAutoFillBackground(true);
    setCentralWidget(client);
    wearButtonFace();

    frame_top = new widgets::RainbowBar(Qt::Horizontal, false, client);
    frame_top->setObjectName(QStringLiteral("frame_top"));
    frame_top->setGeometry(1, 0, 520, 5);
    frame_bottom = new widgets::RainbowBar(Qt::Horizontal, true, client);
    frame_bottom->setObjectName(QStringLiteral("frame_bottom"));
    frame_bottom->setGeometry(1, 400, 520, 5);
    frame_left = new widgets::RainbowBar(Qt::Vertical, false, client);
    frame_left->setObjectName(QStringLiteral("frame_left"));
    frame_left->setGeometry(1, 0, 5, 405);
    frame_right = new widgets::RainbowBar(Qt::Vertical, false, client);
    frame_right->setObjectName(QStringLiteral("frame_right"));
    frame_right->setGeometry(520, 0, 5, 405);

    ts_Control = new QStackedWidget(client);
    ts_Control->setObjectName(QStringLiteral("ts_Control"));
    ts_Control->setGeometry(6, 7, 510, 390);
    ts_RGB = AddPage(new TRgbPage(SafePalette, ts_Control), 0);
}

template<typename Page> Page *Tmain_form::AddPage(Page *page, int order)
{
    m_pages[order] = page;
    const auto before = std::count_if(m_pages.begin(), m_pages.begin() + order, [](QWidget *p) { return p; });
    ts_Control->insertWidget(int(before), page);
    return page;
}

void Tmain_form::wearButtonFace()
{
    // Keeping the Window role, rather than painting the Button one, lets labels keep their text colours.
    QPalette face = palette();
    face.setColor(QPalette::Window, face.color(QPalette::Button));
    centralWidget()->setPalette(face);
}

void Tmain_form::changeEvent(QEvent *event)
{
    platform::Guard([&]() {
        if (event->type() == QEvent::PaletteChange && centralWidget())
            wearButtonFace();
        QMainWindow::changeEvent(event);
    });
}

void Tmain_form::paintEvent(QPaintEvent *event)
{
    platform::Guard([&]() {
        QMainWindow::paintEvent(event);
        if (m_fullIconGiven)
            return;
        m_fullIconGiven = true;
        // After this paint has reached the screen: decoding and sending them must not delay the first pixels.
        QTimer::singleShot(0, this, [this]() {
            setWindowIcon(app::FullProgramIcon());
            // Qt builds the window system's copy of all six pictures, some 200 KiB, and drops it again; at
            // this point of the start it lies at the heap's top, and the allocator would keep those pages
            // for good. A stock window gives its icon before it is shown, where the window's own making
            // takes that memory up again.
            platform::ReturnFreedMemory();
        });
    });
}

void Tmain_form::buildMenu()
{
    QMenuBar *bar = menuBar();
    bar->setNativeMenuBar(false);

    mm_blank = bar->addAction(QStringLiteral(" "));
    mm_blank->setObjectName(QStringLiteral("mm_blank"));

    File1 = bar->addMenu(QStringLiteral("&File"));
    File1->setObjectName(QStringLiteral("File1"));
    SplashScreen1 = File1->addAction(QStringLiteral("Splash Screen"));
    SplashScreen1->setObjectName(QStringLiteral("SplashScreen1"));
    SplashScreen1->setCheckable(true);
    SplashScreen1->setChecked(true);
    File1->setDefaultAction(SplashScreen1);
    File1->addSeparator()->setObjectName(QStringLiteral("N4"));
    Exit1 = File1->addAction(QStringLiteral("E&xit"));
    Exit1->setObjectName(QStringLiteral("Exit1"));
    Exit1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_X));
    if (auto *app = platform::TApplication::instance())
        app->addMenuShortcut(Exit1->shortcut());

    mm_RGB = bar->addAction(QStringLiteral("&RGB"));
    mm_RGB->setObjectName(QStringLiteral("mm_RGB"));
    mm_RGB->setEnabled(false);
    mm_HTML = bar->addAction(QStringLiteral("HTML &Tags"));
    mm_HTML->setObjectName(QStringLiteral("mm_HTML"));

    Help1 = bar->addMenu(QStringLiteral("&Help"));
    Help1->setObjectName(QStringLiteral("Help1"));
    Contents1 = Help1->addAction(QStringLiteral("&Contents"));
    Contents1->setObjectName(QStringLiteral("Contents1"));
    Help1->addSeparator()->setObjectName(QStringLiteral("N2"));
    VelloranLabsWebpage1 = Help1->addAction(QStringLiteral("Velloran Labs Webpage"));
    VelloranLabsWebpage1->setObjectName(QStringLiteral("VelloranLabsWebpage1"));
    HuemillWebpage1 = Help1->addAction(QStringLiteral("Huemill Webpage"));
    HuemillWebpage1->setObjectName(QStringLiteral("HuemillWebpage1"));
    Help1->addSeparator()->setObjectName(QStringLiteral("N3"));
    About1 = Help1->addAction(QStringLiteral("&About..."));
    About1->setObjectName(QStringLiteral("About1"));

    platform::ConnectHandler(SplashScreen1, &QAction::triggered, this, &Tmain_form::SplashScreen1Click);
    platform::ConnectHandler(Exit1, &QAction::triggered, this, &Tmain_form::Exit1Click);
    platform::ConnectHandler(mm_RGB, &QAction::triggered, this, &Tmain_form::mm_RGBClick);
    platform::ConnectHandler(mm_HTML, &QAction::triggered, this, &Tmain_form::mm_HTMLClick);
    platform::ConnectHandler(Contents1, &QAction::triggered, this, &Tmain_form::Contents1Click);
    platform::ConnectHandler(About1, &QAction::triggered, this, &Tmain_form::About1Click);
    platform::ConnectHandler(VelloranLabsWebpage1, &QAction::triggered, this,
                             &Tmain_form::VelloranLabsWebpage1Click);
    platform::ConnectHandler(HuemillWebpage1, &QAction::triggered, this, &Tmain_form::HuemillWebpage1Click);
}

// ---- Creation ---------------------------------------------------------------------------------------------

void Tmain_form::FormCreate(QObject *)
{
    // A failing step ends the sequence there; the window is still shown, with the earlier steps done.
    platform::Guard([this]() {
        SeedRandomGenerator();                   // 1
        ts_RGB->InitRectangleColor();            // 2
        ts_RGB->InitEllipseColor();              // 3
        ts_RGB->InitTextColor();                 // 4
        ts_RGB->MakeRectangleDoubleBuffered();   // 5
        ShowPage(ts_RGB);                        // 6
        m_help.run(&THelpPage::ShowFirstSheet);  // 6
        color::InitSafePalette(SafePalette);     // 7
        ts_RGB->FillFontLists();                 // 8
        ts_RGB->PlaceTextLines();                // 9
        m_help.run(&THelpPage::ExpandFirstNode); // 10
        m_html.run(&THtmlPage::InitStyleBody);   // 11
        m_html.run(&THtmlPage::InitTagState);    // 12
        SetOuterHeight();                        // 13
        InitSplashMenuItem();                    // 14
    });
}

void Tmain_form::SeedRandomGenerator()
{
    platform::Randomize();
    for (int i = 0; i < 1000; ++i)
        platform::Random(100);
}

void Tmain_form::SetOuterHeight()
{
    // The title bar is the window manager's; what the program sizes is the menu bar over the framed area.
    setFixedSize(ClientWidth, FramedHeight + menuBar()->sizeHint().height());
}

void Tmain_form::ShowPage(QWidget *page)
{
    if (ts_Control->currentWidget() == page)
        return;
    ts_Control->setCurrentWidget(page);
    // Making a page, hiding one and drawing the one shown free more than they keep (layouts measured and
    // dropped, pictures drawn through), and the allocator would hold those pages for good.
    platform::ReturnFreedMemoryAfterPaint(page);
}

// ---- Menu -------------------------------------------------------------------------------------------------

void Tmain_form::mm_RGBClick(QObject *)
{
    ShowPage(ts_RGB);
    mm_RGB->setEnabled(false);
    mm_HTML->setEnabled(true);
}

void Tmain_form::mm_HTMLClick(QObject *)
{
    ShowPage(m_html.get());
    mm_RGB->setEnabled(true);
    mm_HTML->setEnabled(false);
}

void Tmain_form::Contents1Click(QObject *)
{
    mm_RGB->setEnabled(true);
    mm_HTML->setEnabled(true);
    ShowPage(m_help.get());
}

void Tmain_form::About1Click(QObject *)
{
    mm_RGB->setEnabled(true);
    mm_HTML->setEnabled(true);
    ShowPage(m_about.get());
}

void Tmain_form::Exit1Click(QObject *)
{
    close();
}

void Tmain_form::VelloranLabsWebpage1Click(QObject *)
{
    help::OpenWebSite();
}

void Tmain_form::HuemillWebpage1Click(QObject *)
{
    help::OpenProductPage();
}

// ---- Settings file ----------------------------------------------------------------------------------------

void Tmain_form::InitSplashMenuItem()
{
    SettingsPath = SettingsFilePath();
    if (SplashTurnedOff(SettingsPath))
        SplashScreen1->setChecked(false);
}

void Tmain_form::SplashScreen1Click(QObject *)
{
    // The action has already flipped its check mark; the file follows it.
    RewriteSplashSetting(SettingsPath, SplashScreen1->isChecked());
}
