#pragma once
// A caption label that reports clicks and caption assignments. Screens open an entry when one is
// clicked (the run screen's counts, crew and times, the moulding values, the login's site); the
// run screen's good count keeps the progress in step with every caption written into it.
//
// setText hides QLabel::setText: write the caption through a ClickLabel pointer (the screen's
// members are declared as such) so that `changed` is emitted.
#include <QLabel>

class ClickLabel : public QLabel {
    Q_OBJECT
public:
    explicit ClickLabel(QWidget* parent = nullptr) : QLabel(parent) {}

    // Sets the caption and emits changed, also when the text is the same: a caption written
    // again must refresh whatever follows it.
    void setText(const QString& text);

signals:
    void clicked();
    void changed();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};
