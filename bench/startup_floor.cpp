// The floor of the start-up benchmark: the plainest window of Huemill's kind. A main window with Huemill's
// menu and window icon (the same six pictures, given the plain Qt way), and one control of each kind the RGB
// page uses, in the same faces; no pages, no colour controls. What it costs is what any such window costs
// whoever writes it.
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
#include <QPushButton>
#include <QScreen>
#include <QSlider>

namespace {

QIcon swatch(const QColor &colour)
{
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setBrush(colour);
    painter.drawEllipse(QRectF(1, 1, 13, 13));
    return QIcon(pixmap);
}

void buildMenu(QMenuBar *bar)
{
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
    QObject::connect(exit, &QAction::triggered, qApp, &QApplication::quit);
    bar->addAction(QStringLiteral("&RGB"))->setEnabled(false);
    bar->addAction(QStringLiteral("HTML &Tags"));
    QMenu *help = bar->addMenu(QStringLiteral("&Help"));
    help->addAction(QStringLiteral("&Contents"));
    help->addSeparator();
    help->addAction(QStringLiteral("Velloran Labs Webpage"));
    help->addAction(QStringLiteral("Huemill Webpage"));
    help->addSeparator();
    help->addAction(QStringLiteral("&About..."));
}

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
    buildMenu(window.menuBar());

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
    auto *box = new QGroupBox(QStringLiteral(" R E C T A N G L E "), client);
    box->setFont(platform::CaptionFont());
    box->setGeometry(280, 45, 230, 160);
    auto *check = new QCheckBox(QStringLiteral("Group"), box);
    check->setFont(platform::ControlFont());
    check->move(10, 20);
    auto *hex = new QLineEdit(QStringLiteral("#808080"), box);
    hex->setReadOnly(true);
    hex->setFont(platform::ControlFont());
    hex->setGeometry(100, 18, 100, 21);
    auto *slider = new QSlider(Qt::Vertical, box);
    slider->setRange(0, 255);
    slider->setGeometry(20, 45, 20, 100);
    auto *line = new QLabel(QStringLiteral("Velloran"), client);
    line->setFont(platform::MakeFont(QStringLiteral("Times New Roman"), 20));
    line->move(20, 60);

    window.setFixedSize(525, 405 + window.menuBar()->sizeHint().height());
    window.move(window.screen()->availableGeometry().center() - window.rect().center());
    window.show();
    return app.exec();
}
