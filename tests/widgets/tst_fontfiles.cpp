// SPDX-License-Identifier: GPL-3.0-or-later
// The bitmap faces are found wherever the system's data folders hold them, and
// when they are nowhere the windows quietly take the scalable faces.
//
// Fonts are registered once a process, so each case runs in a copy of this test
// program started with "--faces": it loads the fonts in the data folders it is
// given and prints the family each bitmap face resolves to.

#include "widgets/designfonts.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <cstdio>
#include <cstring>

class TestFontFiles : public QObject
{
    Q_OBJECT

private slots:
    void bitmapFaces_areFoundInTheDataFolders_data();
    void bitmapFaces_areFoundInTheDataFolders();
};

void TestFontFiles::bitmapFaces_areFoundInTheDataFolders_data()
{
    QTest::addColumn<QString>("fontsIn"); // the data folder given the faces, or ""
    QTest::addColumn<QString>("families"); // "Small Fonts" face, then "MS Sans Serif"
    QTest::newRow("a system folder") << "second"
                                     << "Small Fonts, MS Sans Serif";
    QTest::newRow("the user's folder") << "home"
                                       << "Small Fonts, MS Sans Serif";
    QTest::newRow("nowhere") << ""
                             << "Liberation Sans, Liberation Sans";
}

void TestFontFiles::bitmapFaces_areFoundInTheDataFolders()
{
    QFETCH(QString, fontsIn);
    QFETCH(QString, families);
    const QTemporaryDir root;
    const QDir dir(root.path());
    if (!fontsIn.isEmpty()) {
        const QString fonts = dir.filePath(fontsIn + QStringLiteral("/wine/fonts"));
        QVERIFY(QDir().mkpath(fonts));
        for (const char *name : {"ms_sans_serif.ttf", "small_fonts.ttf"}) {
            const QString file = QStringLiteral("wine/fonts/") + QLatin1String(name);
            const QString installed
                = QStandardPaths::locate(QStandardPaths::GenericDataLocation, file);
            QVERIFY2(!installed.isEmpty(), "fonts-wine is not installed");
            QVERIFY(QFile::copy(installed, dir.filePath(fontsIn + u'/' + file)));
        }
    }

    QProcess faces;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_DATA_HOME"), dir.filePath(QStringLiteral("home")));
    env.insert(QStringLiteral("XDG_DATA_DIRS"),
               dir.filePath(QStringLiteral("first")) + u':' + dir.filePath("second"));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), root.path());
    faces.setProcessEnvironment(env);
    faces.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--faces")});
    QVERIFY(faces.waitForFinished(20000));
    QCOMPARE(faces.exitCode(), 0);
    QCOMPARE(QString::fromUtf8(faces.readAllStandardOutput()).trimmed(), families);
    const QByteArray said = faces.readAllStandardError();
    QVERIFY2(!said.toLower().contains("font"), said.constData());
}

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (argc == 2 && std::strcmp(argv[1], "--faces") == 0) {
        DesignFonts::load();
        const QString small = QFontInfo(DesignFonts::smallFonts()).family();
        const QString sans = QFontInfo(DesignFonts::sansSerif()).family();
        std::printf("%s, %s\n", qPrintable(small), qPrintable(sans));
        return 0;
    }
    TestFontFiles test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_fontfiles.moc"
