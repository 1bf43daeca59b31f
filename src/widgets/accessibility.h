// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// How assistive technology (a screen reader over AT-SPI) sees the program's own
// widgets, through accessible interfaces that Qt's would get wrong:
//
// - a DesignLabel is named "meaning, text" ("Player 3 resources, 4"), so that its
//   meaning comes first and the name follows the figure, while its text is still
//   read as its text; a label that acts on a click is a button with a Press
//   action, one that opens a menu a button that opens it, and a count beside the
//   bar it stands for is a spin box named by its meaning alone, with the bar's
//   value, while the bar is hidden from the reader: one control, its value said
//   once;
// - a bar that counts the other way reports the value the user sees;
// - a window that is a plain widget (the dice roller, the notes) is a window, not
//   a filler;
// - a list to choose from is named by what it chooses ("Chart") and valued by
//   what it shows;
// - the context menus, popups Qt leaves out of the tree, are children of the
//   application while they are open, so they can be read and their items pressed.

class QAbstractSlider;
class QMenu;
class QString;
class QWidget;

namespace Accessibility {

// Installs the interfaces, once; every later call does nothing. The widgets that
// need them call it before they are built, and the main window before anything.
void install();

// The bar is read and set as `sum - value`: a bar whose value runs against what it
// shows (one space dock at value 9) reports 1, within sum - maximum .. sum - minimum.
void reverseValue(QAbstractSlider *bar, int sum);

// What a label says in place of its text, where the text alone would be misheard:
// the owner label that shows "Player 3", typed as player 1's name, is read
// "Planet list, Player 1 named Player 3". An empty text: the label's own text.
void setSpokenText(QWidget *label, const QString &text);

// Forgets what assistive technology was told of the widget so far, so that it is
// asked anew: for a widget that became a window after it was first described.
void renew(QWidget *widget);

// Tells assistive technology what just happened, through the widget that has the
// keyboard: it is the widget's description ("Jord given to Alexandra") until the
// widget loses the focus, and screen readers read a changed description of the
// focused control. Qt 6.4 carries no announcement, and a shown notice or an
// alert event is not read. An empty message, or no widget, tells nothing.
void announce(QWidget *focused, const QString &message);

// Tells the check mark of each checkable item of the menu as the item becomes
// the current one, just before the item itself: a screen reader that keeps
// what it was told of an item reads the mark with the item it belongs to, even
// in a menu built anew each time it opens.
void tellCheckMarks(QMenu *menu);

} // namespace Accessibility
