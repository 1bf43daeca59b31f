// SPDX-License-Identifier: GPL-3.0-or-later
#include "table/programsettings.h"

#include "model/outsidetext.h"
#include "model/regularfile.h"

#include <QCoreApplication>
#include <QFile>
#include <QSet>
#include <QStandardPaths>

#include <map>

namespace {

// Why the file cannot be used, or "".
QString problemWith(const QString &path)
{
    if (QString reason = regularFileOrNothing(path); !reason.isEmpty())
        return reason;
    // QSettings takes this lock file before it writes, and opens it to read a
    // stale one: it is outside input as much as the settings are.
    if (QString reason = regularFileOrNothing(path + QLatin1String(".lock")); !reason.isEmpty())
        return QStringLiteral("its lock file: ") + reason;
    return {};
}

} // namespace

ProgramSettings::ProgramSettings()
{
    const QString path = fileName();
    const QString problem = problemWith(path);
    if (problem.isEmpty()) {
        m_file = std::make_unique<QSettings>(path, QSettings::NativeFormat);
        return;
    }
    // One map per file for the whole run, so that what is set is found again by
    // the next export; each file and reason is said once.
    static std::map<QString, QVariantMap> memory; // a map's values stay where they are
    static QSet<QString> said;
    m_memory = &memory[path];
    if (const QString saying = path + QLatin1Char('\n') + problem; !said.contains(saying)) {
        said.insert(saying);
        qWarning("The settings file %s cannot be used (%s): the settings are kept until the "
                 "program ends and not written.",
                 qUtf8Printable(shownFileName(QFile::encodeName(path))),
                 qUtf8Printable(shownText(problem)));
    }
}

ProgramSettings::~ProgramSettings() = default;

QVariant ProgramSettings::value(const QString &key) const
{
    return m_file ? m_file->value(key) : m_memory->value(key);
}

void ProgramSettings::setValue(const QString &key, const QVariant &value)
{
    if (m_file)
        m_file->setValue(key, value);
    else
        m_memory->insert(key, value);
}

void ProgramSettings::clear()
{
    if (m_file)
        m_file->clear();
    else
        m_memory->clear();
}

QString ProgramSettings::fileName()
{
    // Where QSettings puts the program's settings of the user's scope, named
    // here so that the file can be looked at before QSettings opens it.
    const QString name = QCoreApplication::applicationName();
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
        + QLatin1Char('/') + name + QLatin1Char('/') + name + QLatin1String(".conf");
}
