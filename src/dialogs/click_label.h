#pragma once
// A caption label that reports clicks. Screens open an entry when one is clicked (the run
// screen's counts, crew and times, the moulding values, the login's site).
#include <QLabel>

class ClickLabel : public QLabel {
    Q_OBJECT
public:
    explicit ClickLabel(QWidget* parent = nullptr) : QLabel(parent) {}

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};
