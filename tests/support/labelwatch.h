// Watches a label from outside: how often its text changed and how often it was painted.
// The text is looked at on every event the label gets and whenever the counts are read.
#pragma once

#include <QEvent>
#include <QLabel>
#include <QObject>
#include <QPointer>

class LabelWatch : public QObject
{
public:
    explicit LabelWatch(QLabel *label) : m_label(label), m_text(label->text())
    {
        label->installEventFilter(this);
    }
    ~LabelWatch() override
    {
        if (m_label)
            m_label->removeEventFilter(this);
    }
    LabelWatch(const LabelWatch &) = delete;
    LabelWatch &operator=(const LabelWatch &) = delete;

    int changes()
    {
        look();
        return m_changes;
    }
    int paints() const { return m_paints; }
    void reset()
    {
        look();
        m_changes = m_paints = 0;
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_label) {
            look();
            if (event->type() == QEvent::Paint)
                ++m_paints;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    void look()
    {
        if (m_label && m_label->text() != m_text) {
            m_text = m_label->text();
            ++m_changes;
        }
    }

    QPointer<QLabel> m_label;
    QString m_text;
    int m_changes = 0;
    int m_paints = 0;
};
