// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// "Phones at the Table": where the bookkeeper starts and stops the phones'
// page. From top to bottom: what it does, the network address to serve on
// (the machine's own, chosen from a list when it has several; a message
// instead when it has none), Start or Stop, and while the page is served its
// address as text (selectable, with a Copy button) and as a QR code to scan,
// and how many phones follow it now. Closing the window leaves the page
// served. Escape closes it; the QR code's accessible description is the
// address.
//
// It takes values and speaks signals: the table windows' controller
// (phonescontrol.h) starts and stops the server and says what came of it.

#include <QImage>
#include <QString>
#include <QStringList>
#include <QWidget>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

class PhonesWindow : public QWidget
{
    Q_OBJECT

public:
    explicit PhonesWindow(QWidget *parent = nullptr);

    // The addresses to offer, the first chosen; none: the machine is on no network.
    void setAddresses(const QStringList &addresses);
    // The page is served at `url`, drawn as `code` (one pixel a module).
    void showServing(const QString &url, const QImage &code);
    // The page is not served; `why` says what went wrong, or nothing.
    void showStopped(const QString &why = {});
    void showPhones(int phones);

signals:
    void startAsked(const QString &address);
    void stopAsked();

private:
    void StartStop_Click();

    QComboBox *m_address;
    QLabel *m_noNetwork;
    QPushButton *m_startStop;
    QLabel *m_message;
    QLineEdit *m_url;
    QPushButton *m_copy;
    QLabel *m_code;
    QLabel *m_phones;
    bool m_serving = false;
};
