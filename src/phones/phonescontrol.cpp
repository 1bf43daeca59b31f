// SPDX-License-Identifier: GPL-3.0-or-later
#include "phones/phonescontrol.h"

#include "phones/phonesloader.h"
#include "phones/phonespage.h"
#include "phones/phonessnapshot.h"
#include "phones/phoneswindow.h"
#include "phones/tablephones.h"
#include "table/programsettings.h"
#include "widgets/windowdesign.h"

#include <QAction>
#include <QMessageBox>
#include <QRandomGenerator>
#include <QWidget>

#include <array>

// Runs the phones' server behind a window and a menu item. A click loads the plugin into m_phones,
// without which start() refuses; the first start creates m_server, and later ones reuse it.
// start() and stop() update m_url and m_code, then showState() brings the window and the check
// mark into line, and only then is servingChanged emitted, so its receivers find serving() and
// url() up to date.
QByteArray newPhonesToken()
{
    // Five 32-bit words are 20 bytes. Base64 makes 28 characters of them, the last a padding sign
    // that is left off, hence 27.
    std::array<quint32, 5> words {};
    QRandomGenerator::system()->fillRange(words.data(), words.size());
    return QByteArray(reinterpret_cast<const char *>(words.data()), sizeof(words))
        .toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
}

QString phonesUrl(const QString &address, quint16 port, const QByteArray &token)
{
    // An IPv6 address has colons of its own; the brackets keep them apart from the colon before
    // the port.
    const QString host = address.contains(u':') ? u'[' + address + u']' : address;
    return QStringLiteral("http://%1:%2/%3/").arg(host).arg(port).arg(QLatin1String(token));
}

PhonesControl::PhonesControl(QWidget *window, QList<QAction *> keys)
    : QObject(window)
    , m_window(window)
    , m_keys(std::move(keys))
{
}

// The server ends every connection as it goes.
PhonesControl::~PhonesControl() = default;

void PhonesControl::setMenuItem(QAction *item)
{
    m_item = item;
    m_item->setCheckable(true);
    connect(m_item, &QAction::triggered, this, &PhonesControl::Phones_Click);
    showState();
}

bool PhonesControl::serving() const
{
    return m_server && m_server->serving();
}

// A click flips the mark of a checkable item by itself, so the mark is set back to the server's
// state first, before the early return for a missing plugin.
void PhonesControl::Phones_Click()
{
    // The item opens the window; its check mark says only whether the page is served.
    showState();
    if (!m_phones) {
        QString why;
        m_phones = loadTablePhones(&why);
        if (!m_phones) {
            QMessageBox box(QMessageBox::Warning, m_window->windowTitle(),
                            tr("The phones' page cannot be served: %1.").arg(why), QMessageBox::Ok,
                            m_window);
            box.setObjectName(QStringLiteral("PhonesMissing"));
            box.exec();
            return;
        }
    }
    // Taken before showOnce() fills m_form. The addresses go only to a new window; one that is
    // already open keeps its list.
    const bool opening = !m_form;
    WindowDesign::showOnce(m_form, [this] {
        auto *form = new PhonesWindow(m_window);
        // The main window's keys work while this window has the keyboard.
        form->addActions(m_keys);
        connect(form, &PhonesWindow::startAsked, this, &PhonesControl::start);
        connect(form, &PhonesWindow::stopAsked, this, &PhonesControl::stop);
        return form;
    });
    if (opening) {
        m_form->setAddresses(m_phones->localAddresses());
        showState();
    }
}

bool PhonesControl::start(const QString &address)
{
    if (!m_phones)
        return false;
    if (!m_server) {
        m_server = m_phones->newServer();
        // Set once, as the server is kept. It looks m_form up at each call because the window may
        // have gone, or been replaced, since.
        m_server->onPhonesChanged([this](int phones) {
            if (m_form)
                m_form->showPhones(phones);
        });
    }
    ProgramSettings settings;
    const quint16 kept = quint16(settings.value(QLatin1String(PortKey)).toUInt());
    PhonesServer::Settings serving {address, kept, newPhonesToken(), phonesPage()};
    QString why;
    quint16 port = m_server->start(serving, &why);
    // A port never kept reads as 0, which leaves the choice to the system; a second try would then
    // only repeat the first.
    if (port == 0 && kept != 0) {
        // The port of the evenings before is taken: another one, kept from now on.
        serving.port = 0;
        port = m_server->start(serving, &why);
    }
    if (port == 0) {
        m_url.clear();
        m_code = {};
        if (m_form)
            m_form->showStopped(tr("The page cannot be served on %1: %2.").arg(address, why));
        showState();
        return false;
    }
    if (port != kept)
        settings.setValue(QLatin1String(PortKey), port);
    m_url = phonesUrl(address, port, serving.token);
    m_code = m_phones->qrCode(m_url);
    showState();
    emit servingChanged(true);
    return true;
}

void PhonesControl::stop()
{
    if (m_server)
        m_server->stop();
    m_url.clear();
    m_code = {};
    if (m_form)
        m_form->showStopped();
    showState();
    emit servingChanged(false);
}

void PhonesControl::showStandings(const GameModel &game, const Standings &standings,
                                  const QString &lastName, const QDateTime &lastMade)
{
    if (serving())
        m_server->publish(phonesSnapshot(game, standings, lastName, lastMade));
}

void PhonesControl::showState()
{
    if (m_item)
        m_item->setChecked(serving());
    if (!m_form)
        return;
    // Nothing is shown here when the server is stopped: start() and stop() call showStopped()
    // themselves, and a reason just given for a failed start stays in the window.
    if (serving()) {
        m_form->showServing(m_url, m_code);
        m_form->showPhones(m_server->phones());
    }
}
