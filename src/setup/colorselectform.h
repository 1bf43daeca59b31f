// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The player identity dialog: the player's name, short name and colour.
//
// The main window opens it modally next to the player's name label, passing the
// player, the stored name and short name, and the name label's colour in: the
// dialog's title names the player ("Player 3", read by assistive technology, as
// the dialog has no caption bar) and the swatch of that colour shows as checked. Every keystroke
// and swatch is applied at once: the dialog reports each change as a value (nameChanged,
// shortNameChanged, colourChosen) and the main window writes it into the game and its labels. OK,
// Enter in either box and Escape all close it; there is nothing to cancel, since every change is
// already applied. Opening it changes nothing.

#include <QDialog>

#include <array>

class QAbstractButton;
class QLineEdit;
class QPushButton;

class ColorSelectForm : public QDialog
{
    Q_OBJECT

public:
    struct Swatch
    {
        QRgb back;
        QRgb fore;
        const char *name; // read out by assistive technology
        QPoint position; // in the dialog, pixels
    };
    // NameColor(1..12); entry 0 is unused.
    static const std::array<Swatch, 13> &swatches();

    struct Identity
    {
        int player = 1; // 1..10
        QString name;
        QString shortName;
        QColor nameBack; // the name label's background; none checks no swatch
    };
    explicit ColorSelectForm(const Identity &identity, QWidget *parent = nullptr);

    // The first three characters of a name as a person reads them (a letter with
    // its accents, an emoji), or the whole name if shorter.
    static QString shortNameOf(const QString &name);

    // Where the dialog opens for a name label at labelPos in the main window's
    // client area: the main window's top-left corner plus the label's position,
    // 67 pixels lower, moved back onto the screen if it would leave it.
    static QPoint placement(const QPoint &mainTopLeft, const QPoint &labelPos,
                            const QSize &dialogSize, const QRect &screen);

signals:
    void nameChanged(const QString &name);
    void shortNameChanged(const QString &shortName);
    void colourChosen(const QColor &back, const QColor &fore);

public slots:
    // Escape closes the dialog as OK does.
    void reject() override;

private:
    void NameEntry_Change();
    void ShortNameEntry_Change();
    void NameColor_Click(int k);
    void ColorOK_Click();

    // Checks the swatch of the colour in use, and no other.
    void checkSwatch(const QColor &back);

    QLineEdit *m_nameEntry = nullptr;
    QLineEdit *m_shortNameEntry = nullptr;
    QPushButton *m_ok = nullptr;
    std::array<QAbstractButton *, 13> m_swatches {}; // 1..12 are used
};
