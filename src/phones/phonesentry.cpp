// SPDX-License-Identifier: GPL-3.0-or-later
// The phones' plugin as the program loads it (tablephones.h, phonesloader.h).
// Built with hidden symbols: it exports Qt's plugin entry points alone.

#include "phones/localaddresses.h"
#include "phones/qrcode.h"
#include "phones/serverthread.h"
#include "phones/tablephones.h"

#include <QObject>

class PhonesPlugin final : public QObject, public TablePhones
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID TablePhones_iid FILE "phonesplugin.json")
    Q_INTERFACES(TablePhones)

public:
    QStringList localAddresses() const override { return ::localAddresses(); }
    QImage qrCode(const QString &text) const override { return qrCodeImage(text); }
    std::unique_ptr<PhonesServer> newServer() const override
    {
        return std::make_unique<ServerThread>();
    }
};

#include "phonesentry.moc"
