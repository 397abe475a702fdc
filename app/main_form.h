// The program's one working window: the spectrum frame, the hidden-tab page control and the menu.
// The handlers of each page are methods of this window; their bodies live in the page's own directory.
#pragma once

#include "colour/safepalette.h"
#include "colour/tcolor.h"

#include <QMainWindow>

class QAction;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QMenu;
class QStackedWidget;
class TRGBSlider;

namespace platform {
class Label;
class TPanel;
class TRadioGroup;
class TShape;
} // namespace platform

class Tmain_form : public QMainWindow
{
    Q_OBJECT

public:
    explicit Tmain_form(QWidget *parent = nullptr);
    ~Tmain_form() override;

    // ---- Shell (app/main_form.cpp) -------------------------------------------------------------------
    void FormCreate(QObject *Sender);
    void mm_RGBClick(QObject *Sender);
    void mm_HTMLClick(QObject *Sender);
    void Contents1Click(QObject *Sender);
    void About1Click(QObject *Sender);
    void Exit1Click(QObject *Sender);

    // ---- Settings file (app/main_form.cpp, over app/settings.h) ---------------------------------------
    void InitSplashMenuItem();
    void SplashScreen1Click(QObject *Sender);
    QString SettingsPath;

    // ---- Hex texts for the HTML page (app/main_form.cpp, over colour/) --------------------------------
    QString RGBToHex(TColor color) const;
    QString RGBToHexSS(TColor color) const;

    // The browser-safe reference palette; creation step 7 fills it with colour::InitSafePalette.
    colour::TSafePalette SafePalette;

    // Frame and pages
    QWidget *Image1 = nullptr;
    QWidget *Image2 = nullptr;
    QWidget *Image3 = nullptr;
    QWidget *Image4 = nullptr;
    QStackedWidget *ts_Control = nullptr;
    QWidget *ts_RGB = nullptr;
    QWidget *ts_HTML = nullptr;
    QWidget *ts_help = nullptr;
    QWidget *ts_about = nullptr;

    // Main menu
    QAction *N1 = nullptr;
    QMenu *File1 = nullptr;
    QAction *SplashScreen1 = nullptr;
    QAction *Exit1 = nullptr;
    QAction *mm_RGB = nullptr;
    QAction *mm_HTML = nullptr;
    QMenu *Help1 = nullptr;
    QAction *Contents1 = nullptr;
    QAction *VelloranLabsWebpage1 = nullptr;
    QAction *HuemillWebpage1 = nullptr;
    QAction *About1 = nullptr;

    // ---- RGB page (pages/rgb_page.cpp) ----------------------------------------------------------------
    // (declared by the RGB page's work)

    // ---- Text options (pages/text_options.cpp) --------------------------------------------------------
    // (declared by the text options' work)

protected:
    void showEvent(QShowEvent *event) override;

private:
    void buildFrame();
    void buildMenu();
    void ShowPage(QWidget *page);
    // Creation steps of the shell itself.
    void SeedRandomGenerator();
    void SetOuterHeight();

    bool m_placed = false;
};
