// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/colour.h"

#include <QLabel>

class QPainter;

// A label of the program's windows: static text on an optional background colour,
// with an optional one-pixel flat black frame (drawn black whatever the text
// colour).
//
// Assistive technology names the label by what its text means and the text
// ("Player 3 resources, 4"), reads a label that acts on a click as a button, and
// a count that takes the focus beside its bar (its buddy) as a spin box with the
// bar's value (widgets/accessibility.h).
class DesignLabel : public QLabel
{
    Q_OBJECT

public:
    explicit DesignLabel(const QString &text, QWidget *parent = nullptr);

    void setFlatFrame(bool on);
    bool hasFlatFrame() const { return m_flatFrame; }

    // Background and text colour; the background is painted (not transparent).
    void setColours(const QColor &back, const QColor &fore);
    // A stored pair, resolved against the desktop's colour scheme: where one of
    // the two is the desktop's and the other fixed, the text is kept readable
    // (shownTextColour below).
    void setColours(const Colour &back, const Colour &fore);
    void setTextColour(const QColor &fore);

    QColor backColour() const;
    QColor textColour() const;

    // Whether a text too wide for the label ends in "..." where it stops fitting
    // (each word on its own in a label that wraps) rather than being cut at the
    // label's edge. The label's text() stays whole, and so do what assistive
    // technology reads and, once the text is shortened, the tooltip.
    void setElidesLongText(bool on);
    bool elidesLongText() const { return m_elides; }
    // The text as drawn: text(), or its shortened form.
    QString shownText() const;

    // What the text means: the label is then named "meaning, text" and the name
    // follows the text; without a meaning it is named by its text alone.
    void setMeaning(const QString &meaning);
    const QString &meaning() const { return m_meaning; }
    // The name assistive technology reads, its blanks and line breaks made single
    // spaces: "Player 3 resources, 4"; the meaning alone while there is no text.
    QString spokenName() const;

    // Whether a left click, Space and Enter emit clicked() and assistive
    // technology reads the label as a button it can press. Off by default: the
    // label is then plain static text, whoever listens to clicked(). Set where
    // the label is made; the focus policy is the caller's own.
    void setClickable(bool on) { m_clickable = on; }
    bool actsOnClick() const { return m_clickable; }
    // A label that opens a menu on a right click or the Menu key (a planet row):
    // assistive technology presses it to open the menu.
    void setOpensMenu(bool on) { m_opensMenu = on; }
    bool opensMenu() const { return m_opensMenu; }

    // A label that its container draws (the planet panel's rows, which it paints
    // in one pass): Qt never paints it, so a new text or colour costs the label no
    // repaint of its own; the container repaints the label's drawn place and calls
    // drawInContainer(). It still takes the focus, the mouse and drops, and
    // assistive technology reads it as any label. Plain text in the label's
    // font; no frame, shortening, second strike or slant.
    void setDrawnByContainer(bool on);
    bool isDrawnByContainer() const { return m_drawnByContainer; }
    // Whether the label's background colour is painted (the container fills it).
    bool fillsBackground() const { return m_drawnByContainer ? m_filled : autoFillBackground(); }
    // The part of the label that is drawn, from its top left corner: a label of
    // that size would look the same. A label that keeps its size while its text
    // changes costs no new layout of the window's opaque parts. The whole label
    // unless set.
    void setDrawnSize(const QSize &size) { m_drawnSize = size; }
    QRect drawnRect() const;
    // Draws the drawn part as the label would paint itself (its background when
    // filled, its text, the focus frame) with a painter of its parent widget. A
    // filled label without the focus is copied from a picture of it drawn before
    // with the same text, size and colours.
    void drawInContainer(QPainter &painter) const;
    // QLabel::setText(), without the text document that QLabel keeps beside the
    // text of a label that takes the focus (for selecting the text and following
    // its links, which no label here does): that is some 30 KiB and a layout for
    // each such label, and a second way of drawing its text, a pixel off the one
    // every other label draws. (A call through a QLabel pointer makes one.)
    void setText(const QString &text);
    // The same as setText(), for a label drawn by its container.
    void setShownText(const QString &text) { setText(text); }

    // True while the label's font asks for bold but the face has no bold style
    // (the bitmap faces): the text is then struck twice, one pixel apart, as the
    // old bitmap faces were drawn bold.
    bool overstrikesBold() const { return m_overstrike; }
    // The same for italics: the text is drawn leaning to the right.
    bool slantsItalic() const { return m_slant; }

signals:
    // A left click on a clickable label, or Space or Enter while it has the
    // keyboard focus. A label that is not clickable passes its mouse events on to
    // the widget beneath, as a plain label does.
    void clicked();

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void updateOverstrike();
    void drawFocusFrame(QPainter &painter, const QRect &frame) const;
    // The background and text of a label drawn by its container, at the origin.
    void drawContents(QPainter &painter, const QRect &drawn) const;
    // The palette, or the colours kept for a label drawn by its container.
    const QPalette &colours() const;

    bool m_flatFrame = false;
    bool m_overstrike = false;
    bool m_slant = false;
    bool m_opensMenu = false;
    bool m_clickable = false;
    bool m_drawnByContainer = false;
    bool m_filled = false; // the container fills the background
    QSize m_drawnSize; // invalid: the whole label
    QPalette m_drawnColours; // of a label drawn by its container
    QString m_meaning;
    QString m_fontKey; // font().key(), kept for the pictures of the label
    bool m_elides = false;
};

// The objectName of entry index of a control array: "Label1(3)".
QString arrayName(const char *name, int index);

// A label of a window at a position in pixels, in the given font.
DesignLabel *makeLabel(QWidget *parent, const QString &objectName, const QString &text,
                       const QRect &geometry, const QFont &font,
                       Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop);

// Resolves a stored colour against the desktop's colour scheme.
QColor toQColor(const Colour &colour);
// The text colour drawn for a stored pair. A pair of fixed colours (the player's
// choice) or of the desktop's own two is drawn as it is. The desktop's text on a
// fixed background stays the desktop's where it reads (desktopTextOn), and a
// fixed text on the desktop's face stays where it stands out 4.5:1
// (readableTextOn); either is otherwise black or white, whichever reads better.
QColor shownTextColour(const Colour &back, const Colour &fore);
