// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "widgets/contrast.h"

#include <QApplication>
#include <QPalette>
#include <QString>
#include <QTest>

// The desktops' colour schemes the window is read under: the light one the
// test platform gives, and a dark one as a dark desktop theme sets it (light
// text on charcoal, as Fusion's dark schemes do).
inline QPalette darkDesktopPalette()
{
    QPalette dark;
    const QColor charcoal(0x35, 0x35, 0x35);
    const QColor field(0x23, 0x23, 0x23);
    const QColor grey(0x7F, 0x7F, 0x7F);
    for (const auto &[role, colour] : {std::pair {QPalette::Window, charcoal},
                                       {QPalette::WindowText, QColor(Qt::white)},
                                       {QPalette::Base, field},
                                       {QPalette::AlternateBase, charcoal},
                                       {QPalette::ToolTipBase, QColor(0x19, 0x19, 0x19)},
                                       {QPalette::ToolTipText, QColor(Qt::white)},
                                       {QPalette::Text, QColor(Qt::white)},
                                       {QPalette::Button, charcoal},
                                       {QPalette::ButtonText, QColor(Qt::white)},
                                       {QPalette::Highlight, QColor(0x2A, 0x82, 0xDA)},
                                       {QPalette::HighlightedText, field}})
        dark.setColor(role, colour);
    for (const QPalette::ColorRole role :
         {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        dark.setColor(QPalette::Disabled, role, grey);
    return dark;
}

// The application's palette for the life of the scope: "light" (the
// platform's own) or "dark".
class DesktopPalette
{
public:
    explicit DesktopPalette(const QString &scheme)
        : m_before(QApplication::palette())
    {
        if (scheme == QLatin1String("dark"))
            QApplication::setPalette(darkDesktopPalette());
    }
    ~DesktopPalette() { QApplication::setPalette(m_before); }
    DesktopPalette(const DesktopPalette &) = delete;
    DesktopPalette &operator=(const DesktopPalette &) = delete;

private:
    const QPalette m_before;
};

// The rows of a test run under each scheme: a column "scheme", "light" or "dark".
inline void addDesktopRows()
{
    QTest::addColumn<QString>("scheme");
    QTest::newRow("light desktop") << QStringLiteral("light");
    QTest::newRow("dark desktop") << QStringLiteral("dark");
}

// Why a text on its background is hard to read, or empty: it stands out less than
// 4.5:1 and is not the better of black and white there.
inline QString unreadable(const QString &what, const QColor &text, const QColor &back)
{
    const double ratio = contrastRatio(text, back);
    if (ratio >= 4.5 || text == textColourOn(back))
        return {};
    return QStringLiteral("%1: %2 on %3, %4:1")
        .arg(what, text.name(), back.name())
        .arg(ratio, 0, 'f', 2);
}
