// The program's one working window: the spectrum frame, the hidden-tab page control and the menu. It frames,
// switches and starts the pages; each page owns its controls and handlers.
#pragma once

#include "app/deferredpage.h"
#include "color/safepalette.h"

#include <QMainWindow>
#include <array>

class QAction;
class QMenu;
class QStackedWidget;
class TAboutPage;
class THelpPage;
class THtmlPage;
class TRgbPage;

class Tmain_form : public QMainWindow
{
    Q_OBJECT

public:
    explicit Tmain_form(QWidget *parent = nullptr);
    ~Tmain_form() override;

    // ---- Shell ------------------------------------------------------------------------------------------
    void FormCreate(QObject *Sender);
    void mm_RGBClick(QObject *Sender);
    void mm_HTMLClick(QObject *Sender);
    void Contents1Click(QObject *Sender);
    void About1Click(QObject *Sender);
    void Exit1Click(QObject *Sender);
    void VelloranLabsWebpage1Click(QObject *Sender);
    void HuemillWebpage1Click(QObject *Sender);

    // ---- Settings file (over app/settings.h) ------------------------------------------------------------
    void InitSplashMenuItem();
    void SplashScreen1Click(QObject *Sender);

    // Where the settings file was looked for, and the palette the pages snap to.
    const QByteArray &settingsPath() const { return SettingsPath; }
    const color::TSafePalette &safePalette() const { return SafePalette; }

protected:
    void changeEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QByteArray SettingsPath;

    // The browser-safe reference palette the pages snap to; creation step 7 fills it.
    color::TSafePalette SafePalette;

    // Frame and pages
    QWidget *frame_top = nullptr;
    QWidget *frame_bottom = nullptr;
    QWidget *frame_left = nullptr;
    QWidget *frame_right = nullptr;
    QStackedWidget *ts_Control = nullptr;
    TRgbPage *ts_RGB = nullptr;
    // Built when first shown, null until then; the creation steps that reach them first wait for them.
    THtmlPage *ts_HTML = nullptr;
    THelpPage *ts_help = nullptr;
    TAboutPage *ts_about = nullptr;

    // Main menu
    QAction *mm_blank = nullptr;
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

    void buildFrame();
    // The client area wears the desktop's button-face colour, and follows it when the scheme changes.
    void wearButtonFace();
    void buildMenu();
    void ShowPage(QWidget *page);
    // Puts a page in its place among the pages, by its place in the menu's order.
    template<typename Page> Page *AddPage(Page *page, int order);
    // Creation steps of the shell itself.
    void SeedRandomGenerator();
    void SetOuterHeight();

    std::array<QWidget *, 4> m_pages{};
    TDeferredPage<THtmlPage> m_html;
    TDeferredPage<THelpPage> m_help;
    TDeferredPage<TAboutPage> m_about;
    bool m_fullIconGiven = false;
};
