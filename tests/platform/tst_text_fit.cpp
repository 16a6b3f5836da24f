// Labels and buttons keep their texts whole: a text that does not fit is shown in a smaller
// font, a text that fits in the widget's own font is shown in it.
#include "platform/text_fit.h"

#include <QFontInfo>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>

namespace {

QFont designFont() {
    QFont font;
    font.setFamilies({QStringLiteral("Noto Sans CJK KR")});
    font.setPointSizeF(18);
    font.setBold(true);
    return font;
}

// The rectangle the widget lays its text out in, and whether the text fits there in the
// widget's present font.
bool showsWhole(const QWidget& widget, const QString& text) {
    QRect room = widget.contentsRect();
    int flags = Qt::AlignCenter;
    if (const auto* button = qobject_cast<const QPushButton*>(&widget)) {
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = text;
        room = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
        flags |= Qt::TextShowMnemonic;
    } else if (static_cast<const QLabel&>(widget).wordWrap()) {
        flags |= Qt::TextWordWrap;
    }
    const QRect needed = QFontMetrics(widget.font()).boundingRect(room, flags, text);
    return needed.width() <= room.width() && needed.height() <= room.height();
}

std::unique_ptr<QWidget> makeWidget(const QString& kind, const QSize& size) {
    std::unique_ptr<QWidget> widget;
    if (kind == QLatin1String("button")) {
        widget = std::make_unique<QPushButton>();
    } else {
        auto* label = new QLabel;
        label->setAlignment(Qt::AlignCenter);
        label->setFrameShape(QFrame::Box);
        label->setWordWrap(kind == QLatin1String("wrapped label"));
        widget.reset(label);
    }
    widget->setFont(designFont());
    widget->resize(size);
    widget->show();
    if (!QTest::qWaitForWindowExposed(widget.get())) qWarning("widget not exposed");
    return widget;
}

void setText(QWidget& widget, const QString& text) {
    if (auto* button = qobject_cast<QPushButton*>(&widget)) button->setText(text);
    else static_cast<QLabel&>(widget).setText(text);
}

}  // namespace

class TestTextFit : public QObject {
    Q_OBJECT
private slots:
    void textsStayWhole_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("ownFont");
        QTest::newRow("short label") << "label" << QSize(300, 40) << QStringLiteral("진행중") << true;
        QTest::newRow("long label") << "label" << QSize(150, 40) << QStringLiteral("프론트 사이드 멤버 ASSY LH") << false;
        QTest::newRow("two-line label") << "label" << QSize(400, 40) << QStringLiteral("작업전환은\n프레스작업만 가능합니다.")
                                        << false;
        QTest::newRow("wrapped message")
            << "wrapped label" << QSize(313, 97)
            << QStringLiteral("선택한 공정과 설비에서 생산하는 품번이 아닙니다.\n다시 조회하여 주십시요.") << false;
        QTest::newRow("short button") << "button" << QSize(200, 40) << QStringLiteral("작업자") << true;
        QTest::newRow("long button") << "button" << QSize(130, 40) << QStringLiteral("블랭킹 프레스 1호기") << false;
    }
    void textsStayWhole() {
        QFETCH(QString, kind);
        QFETCH(QSize, size);
        QFETCH(QString, text);
        QFETCH(bool, ownFont);
        const auto widget = makeWidget(kind, size);
        textfit::keep(widget.get());
        setText(*widget, text);
        widget->grab();
        QVERIFY(showsWhole(*widget, text));
        QCOMPARE(widget->font() == designFont(), ownFont);
    }

    // Once its text fits again the widget returns to its own font; a font set later is its
    // own font from then on.
    void ownFontComesBack() {
        const auto widget = makeWidget(QStringLiteral("label"), QSize(150, 40));
        textfit::keep(widget.get());
        setText(*widget, QStringLiteral("프론트 사이드 멤버 ASSY LH"));
        widget->grab();
        QVERIFY(widget->font().pointSizeF() < designFont().pointSizeF());

        setText(*widget, QStringLiteral("1,200"));
        widget->grab();
        QCOMPARE(widget->font(), designFont());

        QFont other = designFont();
        other.setPointSizeF(16);
        widget->setFont(other);
        widget->grab();
        QCOMPARE(widget->font(), other);
    }

    // The smallest size that still reads well is about 14 pixels high, a step of fitted()'s; a
    // design no larger stays as it is.
    void readableSize_data() {
        QTest::addColumn<double>("points");
        QTest::addColumn<bool>("shrinks");
        QTest::newRow("18 point") << 18.0 << true;
        QTest::newRow("12 point") << 12.0 << true;
        QTest::newRow("10 point") << 10.0 << false;
    }
    void readableSize() {
        QFETCH(double, points);
        QFETCH(bool, shrinks);
        QFont design = designFont();
        design.setPointSizeF(points);
        const QFont readable = textfit::readable(design);
        QCOMPARE(readable.pointSizeF() < points, shrinks);
        if (shrinks) {
            QVERIFY(QFontInfo(readable).pixelSize() >= 14);
            // The next smaller step would be smaller than that.
            QFont smaller = design;
            smaller.setPointSizeF(readable.pointSizeF() - points * 0.05);
            QVERIFY(QFontInfo(smaller).pixelSize() < 14);
        }
    }

    // Keeping a form covers the labels and buttons inside it.
    void keepCoversChildren() {
        QWidget form;
        auto* label = new QLabel(&form);
        auto* button = new QPushButton(&form);
        for (QWidget* w : {static_cast<QWidget*>(label), static_cast<QWidget*>(button)}) {
            w->setFont(designFont());
            w->resize(120, 40);
        }
        textfit::keep(&form);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        label->setText(QStringLiteral("리어 플로어 크로스 멤버 ASSY"));
        button->setText(QStringLiteral("작업 전체조회(WORK FIND)"));
        form.grab();
        QVERIFY(showsWhole(*label, label->text()));
        QVERIFY(showsWhole(*button, button->text()));
    }
};

QTEST_MAIN(TestTextFit)
#include "tst_text_fit.moc"
