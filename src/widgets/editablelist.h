// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QComboBox>

// A list the user picks from or types into (an editable combo box) that builds
// its edit field only when the user first turns to it: it takes the keyboard
// focus or a click. Until then it draws the field itself, exactly as the field
// would look, so a window of many lists starts without an edit field, a
// completer and their models for each.
//
// Assistive technology reads the list by its accessible name followed by what it
// shows ("Player 2 race, Hacan"), and what it shows as its value, in either state.
class EditableList : public QComboBox
{
    Q_OBJECT

public:
    explicit EditableList(QWidget *parent = nullptr);

    // Shows `text` with its start in view: the item of that text when one is
    // listed (exactly, case-sensitively), else no item and the text alone.
    void showText(const QString &text);
    // What the list shows: the current item's text or the text typed or shown.
    QString shownText() const;

    // True once the edit field is built; it stays built.
    bool hasEditField() const { return isEditable(); }
    // Builds the edit field, holding what the list shows, if it is not built yet.
    void buildEditField();
    // The most characters the edit field takes, once it is built.
    void setMaxLength(int characters) { m_maxLength = characters; }

protected:
    void initStyleOption(QStyleOptionComboBox *option) const override;
    void paintEvent(QPaintEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    // The edit field's area, where its text is drawn until it is built.
    QRect editFieldRect() const;

    QString m_text; // shown while no item is current and the field is not built
    int m_maxLength = 32767; // as a line edit's own
};
