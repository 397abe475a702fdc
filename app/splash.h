// The borderless window that builds the logo at start, then hands over to the main window.
#pragma once

#include <QWidget>

class QTimer;
namespace widgets {
class Label;
class TPanel;
} // namespace widgets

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

private:
    void HandOver();

    QTimer *Timer1 = nullptr;
    widgets::TPanel *Panel1 = nullptr;
    widgets::Label *lbl_r = nullptr;
    widgets::Label *lbl_g = nullptr;
    widgets::Label *lbl_b = nullptr;
    widgets::Label *lbl_pro = nullptr;
    widgets::Label *lbl_co = nullptr;

    QWidget *m_mainForm = nullptr;
    int m_ticks = 0;
};
