// SPDX-License-Identifier: GPL-3.0-or-later
// Qt's own buttons follow the user's language once Qt's translations are
// installed, and a language Qt has no translation for leaves them English.

#include "setup/qttranslations.h"

#include <QAbstractButton>
#include <QLocale>
#include <QMessageBox>
#include <QTranslator>
#include <QtTest>

// Each row makes its language the default locale, has the translator installed, and then compares
// the button texts of a newly built message box with the row's. The rows share the application's
// translators and the default locale, so each run undoes both before the next one starts.
class TestQtTranslations : public QObject
{
    Q_OBJECT

private slots:
    void messageBoxButtons_followTheLocale_data();
    void messageBoxButtons_followTheLocale();
};

void TestQtTranslations::messageBoxButtons_followTheLocale_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<bool>("translated");
    QTest::addColumn<QStringList>("buttons"); // Yes, No, Cancel
    QTest::newRow("German") << "de_DE" << true << QStringList {"&Ja", "&Nein", "Abbrechen"};
    QTest::newRow("French") << "fr_FR" << true << QStringList {"&Oui", "&Non", "Annuler"};
    QTest::newRow("English") << "en_GB" << false << QStringList {"&Yes", "&No", "Cancel"};
}

void TestQtTranslations::messageBoxButtons_followTheLocale()
{
    QFETCH(QString, locale);
    QFETCH(bool, translated);
    QFETCH(QStringList, buttons);
    // Set before the installation: the call below is given only the application, so the row's
    // language reaches it through the default locale.
    QLocale::setDefault(QLocale(locale));
    QTranslator *qt = installQtTranslations(*QCoreApplication::instance());
    // Stands before the first QCOMPARE, which returns from the function on failure; without it a
    // failed German row would leave its translator to the French one. For English `qt` is null,
    // and both removing and deleting it do nothing.
    const auto removal = qScopeGuard([qt] {
        QCoreApplication::removeTranslator(qt);
        delete qt;
        QLocale::setDefault(QLocale::c());
    });
    QCOMPARE(qt != nullptr, translated);

    QMessageBox box(QMessageBox::Question, QString(), QStringLiteral("Continue?"),
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    const QStringList shown {box.button(QMessageBox::Yes)->text(),
                             box.button(QMessageBox::No)->text(),
                             box.button(QMessageBox::Cancel)->text()};
    QCOMPARE(shown, buttons);
}

QTEST_MAIN(TestQtTranslations)
#include "tst_qttranslations.moc"
