// The floor of the start-up benchmark: the plainest window of Huemill's kind. A main window with Huemill's
// menu and window icon (the same six pictures, given the plain Qt way), and one control of each kind the RGB
// page uses, in the same faces; no colour controls. What it costs is what any such window costs whoever
// writes it. Its menu items show, as Huemill's do, an HTML, a help and an about page, each built on its
// first showing and holding one stock control of each kind Huemill's page of that name shows (the help
// page with Huemill's topics), so that the memory after the four pages is measured against stock Qt showing
// the same. Until the first of them is picked the window is what it was at start, with no page control.
#include "platform/fonts.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QSlider>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTextEdit>
#include <QToolButton>
#include <QTreeWidget>

namespace {

QIcon swatch(const QColor &color)
{
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setBrush(color);
    painter.drawEllipse(QRectF(1, 1, 13, 13));
    return QIcon(pixmap);
}

// A slider group's controls: its caption's box, the Group check box, the hex box and one slider.
void sliderBox(QWidget *parent, const QString &caption, const QString &hexText, const QPoint &place)
{
    auto *box = new QGroupBox(caption, parent);
    box->setFont(platform::CaptionFont());
    box->setGeometry(QRect(place, QSize(230, 160)));
    auto *check = new QCheckBox(QStringLiteral("Group"), box);
    check->setFont(platform::ControlFont());
    check->move(10, 20);
    auto *hex = new QLineEdit(hexText, box);
    hex->setReadOnly(true);
    hex->setFont(platform::ControlFont());
    hex->setGeometry(100, 18, 100, 21);
    auto *slider = new QSlider(Qt::Vertical, box);
    slider->setRange(0, 255);
    slider->setGeometry(20, 45, 20, 100);
}

void textBox(QWidget *parent, const QString &text, const QRect &place)
{
    auto *box = new QPlainTextEdit(text, parent);
    box->setReadOnly(true);
    box->setFont(platform::ControlFont());
    box->setGeometry(place);
}

QWidget *htmlPage()
{
    auto *page = new QWidget;
    auto *bar = new QWidget(page);
    bar->setGeometry(10, 6, 245, 31);
    auto *safe = new QToolButton(bar);
    safe->setText(QStringLiteral("Browser Safe"));
    safe->setGeometry(0, 2, 80, 26);
    auto *separator = new QFrame(bar);
    separator->setFrameShape(QFrame::VLine);
    separator->setGeometry(81, 2, 8, 26);
    auto *preview = new QLabel(QStringLiteral("Link"), page);
    preview->setFont(platform::MakeFont(QStringLiteral("Arial"), 10, true));
    preview->move(20, 50);
    sliderBox(page, QStringLiteral(" B O D Y "), QStringLiteral("#FFFFFF"), QPoint(270, 0));
    textBox(page,
            QStringLiteral("<body bgcolor=\"#FFFFFF\" text=\"#000000\" link=\"#0000FF\" "
                           "vlink=\"#800080\" alink=\"#FF0000\">"),
            QRect(15, 170, 468, 40));
    return page;
}

QWidget *helpPage()
{
    auto *page = new QWidget;
    auto *tree = new QTreeWidget(page);
    tree->setGeometry(10, 10, 185, 300);
    tree->setHeaderHidden(true);
    tree->setIndentation(15);
    tree->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tree->setMouseTracking(true);
    const struct
    {
        const char *text;
        std::initializer_list<const char *> children;
    } topics[] = {
        {"RGB",
         {"Hex Value Type", "Browser Safe Colors", "Randomize", "Options", "Rectangle, Ellipse, Text"}},
        {"HTML Tags", {"Browser Safe Colors", "Randomize", "Body Tag", "Font Tag", "CSS", "Sliders"}},
        {"Support and Bug Reports", {}},
        {"License", {}},
    };
    for (const auto &topic : topics) {
        auto *item = new QTreeWidgetItem(tree, {QString::fromLatin1(topic.text)});
        for (const char *child : topic.children)
            new QTreeWidgetItem(item, {QString::fromLatin1(child)});
    }
    tree->topLevelItem(0)->setExpanded(true);
    tree->setCurrentItem(tree->topLevelItem(0));

    auto *sheets = new QTabWidget(page);
    sheets->setGeometry(210, 10, 285, 360);
    sheets->tabBar()->hide();
    auto *sheet = new QWidget;
    auto *title = new QLabel(QStringLiteral("RGB"), sheet);
    title->setFont(platform::MakeFont(QStringLiteral("MS Sans Serif"), 16));
    title->move(11, 7);
    QStringList lines;
    for (int line = 1; line <= 10; ++line)
        lines << QStringLiteral("  Line %1 of a help sheet, a little shorter than its box. ").arg(line);
    textBox(sheet, lines.join(QLatin1Char('\n')), QRect(10, 40, 255, 225));
    sheets->addTab(sheet, title->text());
    return page;
}

QWidget *aboutPage()
{
    auto *page = new QWidget;
    auto *version = new QLabel(QStringLiteral("Version 1.0"), page);
    version->setFont(platform::ControlFont(true));
    version->move(260, 20);
    auto *thanks = new QTextEdit(page);
    thanks->setReadOnly(true);
    thanks->setFont(platform::MakeFont(QStringLiteral("Arial"), 9));
    thanks->setPlainText(QStringLiteral("Thank-you for using Huemill."));
    thanks->setGeometry(260, 40, 200, 160);
    auto *frame = new QFrame(page);
    frame->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    frame->setGeometry(323, 210, 74, 73);
    QPixmap picture(65, 65);
    picture.fill(QColor(0, 128, 0));
    auto *logo = new QLabel(page);
    logo->setPixmap(picture);
    logo->setGeometry(327, 214, 65, 65);
    return page;
}

// Switches the window's pages from its menu, building each page on its first showing, as Huemill does.
class Pages : public QObject
{
public:
    explicit Pages(QMainWindow *window) : QObject(window), m_window(window) {}

    void buildMenu()
    {
        QMenuBar *bar = m_window->menuBar();
        bar->setNativeMenuBar(false);
        bar->addAction(QStringLiteral(" "));
        QMenu *file = bar->addMenu(QStringLiteral("&File"));
        QAction *splash = file->addAction(QStringLiteral("Splash Screen"));
        splash->setCheckable(true);
        splash->setChecked(true);
        file->setDefaultAction(splash);
        file->addSeparator();
        QAction *exit = file->addAction(QStringLiteral("E&xit"));
        exit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_X));
        connect(exit, &QAction::triggered, qApp, &QApplication::quit);
        m_rgb = bar->addAction(QStringLiteral("&RGB"));
        m_rgb->setEnabled(false);
        connect(m_rgb, &QAction::triggered, this, [this]() { show(m_first); });
        m_html = bar->addAction(QStringLiteral("HTML &Tags"));
        connect(m_html, &QAction::triggered, this, [this]() { show(m_htmlPage, htmlPage); });
        QMenu *help = bar->addMenu(QStringLiteral("&Help"));
        connect(help->addAction(QStringLiteral("&Contents")), &QAction::triggered, this,
                [this]() { show(m_helpPage, helpPage); });
        help->addSeparator();
        help->addAction(QStringLiteral("Velloran Labs Webpage"));
        help->addAction(QStringLiteral("Huemill Webpage"));
        help->addSeparator();
        connect(help->addAction(QStringLiteral("&About...")), &QAction::triggered, this,
                [this]() { show(m_aboutPage, aboutPage); });
    }

private:
    void show(QWidget *&page, QWidget *(*build)())
    {
        if (!page)
            page = build();
        show(page);
    }

    void show(QWidget *page)
    {
        if (!m_stack) {
            m_stack = new QStackedWidget;
            m_first = m_window->takeCentralWidget();
            m_stack->addWidget(m_first);
            m_window->setCentralWidget(m_stack);
        }
        if (m_stack->indexOf(page) < 0)
            m_stack->addWidget(page);
        m_stack->setCurrentWidget(page);
        // The item of the page shown is off, as in Huemill's menu.
        m_rgb->setEnabled(page != m_first);
        m_html->setEnabled(page != m_htmlPage);
    }

    QMainWindow *m_window;
    QStackedWidget *m_stack = nullptr;
    QWidget *m_first = nullptr;
    QWidget *m_htmlPage = nullptr;
    QWidget *m_helpPage = nullptr;
    QWidget *m_aboutPage = nullptr;
    QAction *m_rgb = nullptr;
    QAction *m_html = nullptr;
};

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    platform::InstallFontSubstitutions();

    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Floor"));
    QIcon icon;
    for (int size : {16, 24, 32, 48, 64, 128})
        icon.addFile(QStringLiteral(":/icons/huemill-%1.png").arg(size), QSize(size, size));
    window.setWindowIcon(icon);
    window.setFont(platform::ControlFont());
    (new Pages(&window))->buildMenu();

    auto *client = new QWidget(&window);
    client->setFixedSize(525, 405);
    window.setCentralWidget(client);

    auto *label = new QLabel(QStringLiteral("Hex Value Type:"), client);
    label->move(20, 20);
    auto *combo = new QComboBox(client);
    combo->setEditable(true);
    combo->addItems({QStringLiteral("HTML"), QStringLiteral("Java"), QStringLiteral("C / C++"),
                     QStringLiteral("Visual Basic"), QStringLiteral("Pascal/Delphi")});
    combo->setGeometry(105, 16, 96, 21);
    auto *button = new QPushButton(swatch(Qt::blue), QStringLiteral("Randomize"), client);
    button->setGeometry(210, 14, 95, 24);
    sliderBox(client, QStringLiteral(" R E C T A N G L E "), QStringLiteral("#808080"), QPoint(280, 45));
    auto *line = new QLabel(QStringLiteral("Velloran"), client);
    line->setFont(platform::MakeFont(QStringLiteral("Times New Roman"), 20));
    line->move(20, 60);

    window.setFixedSize(525, 405 + window.menuBar()->sizeHint().height());
    window.move(window.screen()->availableGeometry().center() - window.rect().center());
    window.show();
    return app.exec();
}
