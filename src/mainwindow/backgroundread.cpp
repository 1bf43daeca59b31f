// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainwindow/backgroundread.h"

#include <QCoreApplication>
#include <QEvent>
#include <QEventLoop>
#include <QProgressDialog>
#include <QScopeGuard>
#include <QThread>
#include <QTimer>
#include <QWidget>

BackgroundRead::BackgroundRead(QWidget *window)
    : QObject(window)
    , m_window(window)
{
    m_window->installEventFilter(this);
}

BackgroundRead::~BackgroundRead()
{
    if (m_thread)
        m_thread->wait();
}

bool BackgroundRead::eventFilter(QObject *watched, QEvent *event)
{
    // The window goes, and with it the program: the read is left to end alone.
    if (watched == m_window && event->type() == QEvent::Close && m_waiting) {
        m_closed = true;
        m_waiting->quit();
    }
    return QObject::eventFilter(watched, event);
}

bool BackgroundRead::run(const QString &what, std::function<void()> task)
{
    if (m_running)
        return false;
    // A read abandoned before has ended by now, or this one waits for it.
    if (m_thread)
        m_thread->wait();
    m_running = true;
    m_closed = false;
    QEventLoop waiting;
    m_waiting = &waiting;
    bool ended = false;
    m_thread.reset(QThread::create(std::move(task)));
    connect(m_thread.get(), &QThread::finished, &waiting, [&] {
        ended = true;
        waiting.quit();
    });

    // Nothing of the game changes meanwhile: the window and every window it
    // owns take no input, its menus and keys included.
    const bool wasEnabled = m_window->isEnabled();
    m_window->setEnabled(false);
    QProgressDialog progress(what, QString(), 0, 0, m_window);
    progress.setObjectName(QStringLiteral("LoadProgress"));
    progress.setWindowTitle(m_window->windowTitle());
    progress.setCancelButton(nullptr);
    // The dialog says only what goes on; shown greyed like the window, it would
    // look as if it had stopped too.
    progress.setEnabled(true);
    QTimer lasting;
    lasting.setSingleShot(true);
    connect(&lasting, &QTimer::timeout, &progress, &QWidget::show);
    const auto done = qScopeGuard([&] {
        m_waiting = nullptr;
        m_running = false;
        m_window->setEnabled(wasEnabled);
    });

    m_thread->start();
    lasting.start(m_delay);
    waiting.exec();
    if (m_closed) {
        // Closed before the read ended: the program ends once the event loop
        // runs again, also when the window closed before it ever ran.
        QTimer::singleShot(0, QCoreApplication::instance(), &QCoreApplication::quit);
        return false;
    }
    if (!ended)
        return false; // the program quits
    m_thread->wait();
    m_thread.reset();
    return true;
}
