// The borderless window that builds the logo at start, then hands over to the main window.
#pragma once

#include <QWidget>

namespace platform {
class Label;
class TPanel;
class Timer;
} // namespace platform

class Tsplash_form : public QWidget
{
    Q_OBJECT

public:
    explicit Tsplash_form(QWidget *parent = nullptr);
    ~Tsplash_form() override;

    void FormCreate(QObject *Sender);
    void Timer1Timer(QObject *Sender);
    int TickCount() const { return m_ticks; }
    // The window shown modally at the hand-over; the start-up makes it after the splash.
    void setMainForm(QWidget *mainForm) { m_mainForm = mainForm; }

    platform::Timer *Timer1 = nullptr;
    platform::TPanel *Panel1 = nullptr;
    platform::Label *lbl_r = nullptr;
    platform::Label *lbl_g = nullptr;
    platform::Label *lbl_b = nullptr;
    platform::Label *lbl_pro = nullptr;
    platform::Label *lbl_co = nullptr;

private:
    void HandOver();

    QWidget *m_mainForm = nullptr;
    int m_ticks = 0;
};
