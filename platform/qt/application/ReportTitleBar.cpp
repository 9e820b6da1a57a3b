/*
 * Builds a title bar from a centred bold label and a close button, and decides when a report needs
 * one. The title is copied once in the constructor, so the window's title has to be set before.
 */
#include "ReportTitleBar.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QStyle>
#include <QToolButton>
#include <QWindow>

ReportTitleBar::ReportTitleBar(QWidget& window)
    : QWidget(&window)
{
    auto* title = new QLabel(window.windowTitle(), this);
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    auto* close = new QToolButton(this);
    close->setIcon(style()->standardIcon(QStyle::SP_TitleBarCloseButton, nullptr, this));
    close->setAutoRaise(true);
    close->setFocusPolicy(Qt::NoFocus);
    close->setAccessibleName(QStringLiteral("Schließen"));
    close->setToolTip(close->accessibleName());
    connect(close, &QToolButton::clicked, &window, &QWidget::close);

    auto* layout = new QHBoxLayout(this);
    layout->addWidget(title, 1, Qt::AlignCenter);
    layout->addWidget(close);
    // Without this the background role set next would not be painted.
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Mid);
}

void ReportTitleBar::mousePressEvent(QMouseEvent* event)
{
    // The handle is null until the native window exists. The window system carries out the move
    // itself.
    if (event->button() == Qt::LeftButton && window()->windowHandle())
        window()->windowHandle()->startSystemMove();
}

bool ReportTitleBar::NeededOver(const QWidget* window)
{
    if (!QGuiApplication::platformName().startsWith(u"wayland"))
        return false;
    // Margins of zero on all sides mean the program draws no frame, so none is needed; a top
    // margin of 30, or no native window at all, gives true.
    const QWindow* shown = window ? window->window()->windowHandle() : nullptr;
    return !shown || !shown->frameMargins().isNull();
}
