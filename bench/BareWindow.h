#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QWidget>

// The reference for the draw window: the same five widgets with the same places, texts and
// font, built in code with plain Qt and nothing of this program's own.
class BareWindow : public QWidget {
    Q_OBJECT

public:
    BareWindow()
    {
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPixelSize(11);
        setFont(font);
        setWindowTitle(QStringLiteral("Auslosung Gewinnspiel"));
        resize(537, 364);
        move(351, 223);
        counter.setGeometry(256, 296, 12, 13);
        caption.setGeometry(24, 24, 110, 13);
        list.setGeometry(24, 64, 481, 153);
        button.setGeometry(160, 240, 217, 41);
        count.setGeometry(168, 16, 97, 21);
        counter.adjustSize();
        caption.adjustSize();
        setTabOrder(&list, &button);
        setTabOrder(&button, &count);
    }

    QLabel counter { QStringLiteral("11"), this };
    QLabel caption { QStringLiteral("Gültige Teilnehmerzahl:"), this };
    QListWidget list { this };
    QPushButton button { QStringLiteral("Zufallszahl erstellen"), this };
    QLineEdit count { this };
};
