// SPDX-License-Identifier: GPL-3.0-or-later
#include "phones/phoneswindow.h"

#include "widgets/designfonts.h"
#include "widgets/windowdesign.h"

#include <QClipboard>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The QR code's side on the screen, at most: large enough for a phone's camera
// across a table, in whole pixels a module so that no module blurs.
constexpr int CodeSide = 280; // pixels

// Sets the object name and the name a screen reader speaks, then hands the widget back with its
// own type, so that it can be made, named and stored in one expression.
template<typename Widget> Widget *named(Widget *widget, const char *name, const QString &spoken)
{
    widget->setObjectName(QLatin1String(name));
    widget->setAccessibleName(spoken);
    return widget;
}

} // namespace

// Builds the window in its stopped state. No address is offered yet, so Start stays disabled until
// setAddresses brings at least one.
PhonesWindow::PhonesWindow(QWidget *parent)
    : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("PhonesWindow"));
    setWindowTitle(tr("Phones at the Table"));
    DesignFonts::apply(this, DesignFonts::arial(false, 10));
    WindowDesign::closeOnEscape(this);

    auto *intro = new QLabel(tr("Every player can follow the standings on a phone on the same "
                                "network: press Start, and let them scan the code."),
                             this);
    intro->setObjectName(QStringLiteral("PhonesIntro"));
    intro->setWordWrap(true);

    m_address = named(new QComboBox(this), "PhonesAddress", tr("Network address"));
    m_noNetwork = new QLabel(tr("This computer is on no network. Join it to the network the "
                                "phones are on (the same Wi-Fi), then open this window again."),
                             this);
    m_noNetwork->setObjectName(QStringLiteral("PhonesNoNetwork"));
    m_noNetwork->setWordWrap(true);
    m_noNetwork->hide();
    m_startStop = named(new QPushButton(tr("&Start"), this), "PhonesStartStop", tr("Start"));
    m_message = new QLabel(this);
    m_message->setObjectName(QStringLiteral("PhonesMessage"));
    m_message->setWordWrap(true);
    m_message->hide();

    m_url = named(new QLineEdit(this), "PhonesUrl", tr("Page address"));
    m_url->setReadOnly(true);
    m_copy = named(new QPushButton(tr("&Copy"), this), "PhonesCopy", tr("Copy the page address"));
    m_code = named(new QLabel(this), "PhonesCode", tr("QR code of the page address"));
    m_code->setAlignment(Qt::AlignCenter);
    // Room for the largest side a code is scaled up to, so smaller codes sit centred in the same
    // space.
    m_code->setMinimumSize(CodeSide, CodeSide);
    m_phones = new QLabel(this);
    m_phones->setObjectName(QStringLiteral("PhonesCount"));
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    buttons->setObjectName(QStringLiteral("PhonesButtons"));

    auto *form = new QFormLayout;
    auto *addressLabel = new QLabel(tr("&Network address:"), this);
    addressLabel->setBuddy(m_address);
    form->addRow(addressLabel, m_address);
    form->addRow(m_noNetwork);
    form->addRow(QString(), m_startStop);
    auto *urlRow = new QHBoxLayout;
    urlRow->addWidget(m_url, 1);
    urlRow->addWidget(m_copy);
    auto *urlLabel = new QLabel(tr("Page &address:"), this);
    urlLabel->setBuddy(m_url);
    form->addRow(urlLabel, urlRow);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(intro);
    layout->addLayout(form);
    layout->addWidget(m_message);
    layout->addWidget(m_code, 1);
    layout->addWidget(m_phones);
    layout->addWidget(buttons);
    // Focus goes in the order of use: address, Start or Stop, page address, Copy, then Close.
    setTabOrder(m_address, m_startStop);
    setTabOrder(m_startStop, m_url);
    setTabOrder(m_url, m_copy);
    setTabOrder(m_copy, buttons);

    connect(m_startStop, &QPushButton::clicked, this, &PhonesWindow::StartStop_Click);
    connect(m_copy, &QPushButton::clicked, this,
            [this] { QGuiApplication::clipboard()->setText(m_url->text()); });
    connect(buttons, &QDialogButtonBox::rejected, this, &QWidget::close);
    // showStopped sets almost every widget made above, so it can run only once they all exist.
    showStopped();
    if (parent)
        move(parent->window()->frameGeometry().center() - rect().center());
}

// Refills the list and keeps the user's choice if it is still offered. With B chosen, a new list
// A, B keeps B, while a new list A, C falls back to A.
void PhonesWindow::setAddresses(const QStringList &addresses)
{
    const QString chosen = m_address->currentText();
    m_address->clear();
    m_address->addItems(addresses);
    if (addresses.contains(chosen))
        m_address->setCurrentText(chosen);
    m_address->setVisible(!addresses.isEmpty());
    m_noNetwork->setVisible(addresses.isEmpty());
    // While serving, the button is Stop and must work even when the last address has gone;
    // otherwise Start needs an address to serve on.
    m_startStop->setEnabled(m_serving || !addresses.isEmpty());
}

// Called once the page is served: turns the button into Stop and locks the choice of address until
// showStopped.
void PhonesWindow::showServing(const QString &url, const QImage &code)
{
    m_serving = true;
    m_startStop->setText(tr("&Stop"));
    m_startStop->setAccessibleName(tr("Stop"));
    m_startStop->setEnabled(true);
    m_address->setEnabled(false);
    m_message->hide();
    m_url->setText(url);
    // The whole address in view, to be read out or typed.
    m_url->setMinimumWidth(m_url->fontMetrics().horizontalAdvance(url + u' ')
                           + m_url->contentsMargins().left() + m_url->contentsMargins().right()
                           + 2 * m_url->style()->pixelMetric(QStyle::PM_DefaultFrameWidth)
                           + m_url->fontMetrics().averageCharWidth());
    m_url->setEnabled(true);
    m_copy->setEnabled(true);
    // Whole pixels a module, rounded down: a code 37 pixels wide gets 280 / 37 = 7 and is drawn
    // 259 wide. A null image has width 0 and must not reach the division; a code wider than 280
    // stays at 1.
    const int scale = code.isNull() ? 1 : std::max(1, CodeSide / code.width());
    // FastTransformation copies pixels without smoothing, which keeps the edges between modules
    // sharp.
    m_code->setPixmap(QPixmap::fromImage(
        code.scaled(code.size() * scale, Qt::IgnoreAspectRatio, Qt::FastTransformation)));
    m_code->setAccessibleDescription(url);
    m_code->show();
    m_phones->show();
}

// Also sets the window's first state, from the constructor. An empty reason hides the message, so
// an earlier error does not linger after an ordinary stop.
void PhonesWindow::showStopped(const QString &why)
{
    m_serving = false;
    m_startStop->setText(tr("&Start"));
    m_startStop->setAccessibleName(tr("Start"));
    m_startStop->setEnabled(m_address->count() > 0);
    m_address->setEnabled(true);
    m_message->setText(why);
    m_message->setVisible(!why.isEmpty());
    m_url->setText(tr("not served"));
    m_url->setEnabled(false);
    // The field now holds words instead of an address, so there is nothing to copy.
    m_copy->setEnabled(false);
    m_code->clear();
    m_code->setAccessibleDescription(QString());
    m_code->hide();
    m_phones->hide();
    // The next start begins from 0 instead of the last count.
    showPhones(0);
}

void PhonesWindow::showPhones(int phones)
{
    m_phones->setText(tr("Phones connected: %1").arg(phones));
}

// Only asks: m_serving changes when showServing or showStopped is called, so a click alone does
// not change the button.
void PhonesWindow::StartStop_Click()
{
    if (m_serving)
        emit stopAsked();
    else
        emit startAsked(m_address->currentText());
}
