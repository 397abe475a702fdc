// The main window with its parts reached by object name, as the page tests reach a page's controls.
#pragma once

#include "app/mainform.h"
#include "support/named.h"

#include <QAction>
#include <QMenu>
#include <QStackedWidget>

class TAboutPage;
class THelpPage;
class THtmlPage;
class TRgbPage;

class TestMainForm : public Tmain_form
{
public:
    QWidget *frame_top() const { return named<QWidget>(*this, "frame_top"); }
    QWidget *frame_bottom() const { return named<QWidget>(*this, "frame_bottom"); }
    QWidget *frame_left() const { return named<QWidget>(*this, "frame_left"); }
    QWidget *frame_right() const { return named<QWidget>(*this, "frame_right"); }
    QStackedWidget *ts_Control() const { return named<QStackedWidget>(*this, "ts_Control"); }
    // The pages by their page classes' object names; the three built on first show are null until then.
    QWidget *ts_RGB() const { return named<QWidget>(*this, "ts_RGB"); }
    QWidget *ts_HTML() const { return page("ts_HTML"); }
    QWidget *ts_help() const { return page("ts_help"); }
    QWidget *ts_about() const { return page("ts_about"); }

    QAction *mm_blank() const { return named<QAction>(*this, "mm_blank"); }
    QMenu *File1() const { return named<QMenu>(*this, "File1"); }
    QAction *SplashScreen1() const { return named<QAction>(*this, "SplashScreen1"); }
    QAction *Exit1() const { return named<QAction>(*this, "Exit1"); }
    QAction *mm_RGB() const { return named<QAction>(*this, "mm_RGB"); }
    QAction *mm_HTML() const { return named<QAction>(*this, "mm_HTML"); }
    QMenu *Help1() const { return named<QMenu>(*this, "Help1"); }
    QAction *Contents1() const { return named<QAction>(*this, "Contents1"); }
    QAction *About1() const { return named<QAction>(*this, "About1"); }

private:
    QWidget *page(const char *name) const { return findChild<QWidget *>(QString::fromLatin1(name)); }
};
