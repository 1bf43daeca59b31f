// SPDX-License-Identifier: GPL-3.0-or-later
#include "table/scorechartsform.h"

#include "table/tablelook.h"

#include <QAccessible>
#include <QChartView>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

QComboBox *addList(QWidget *window, QHBoxLayout *row, const char *name, const QString &caption,
                   const QStringList &items)
{
    auto *label = new QLabel(caption, window);
    auto *list = new QComboBox(window);
    list->setObjectName(QLatin1String(name));
    list->addItems(items);
    label->setBuddy(list);
    // The caption without its mnemonic names the list.
    list->setAccessibleName(QString(caption).remove(QLatin1Char('&')).chopped(1));
    row->addWidget(label);
    row->addWidget(list);
    return list;
}

} // namespace

ScoreChartsForm::ScoreChartsForm(Source source, const TableLook &look, QWidget *parent)
    : ScoreChartsWindow(parent)
    , m_source(std::move(source))
    , m_look(look)
{
    setObjectName(QStringLiteral("ScoreCharts"));
    setWindowTitle(tr("Score Charts"));
    setFont(m_look.arial(false, 9));

    QStringList measures;
    for (const ScoreMeasure measure : ScoreMeasures)
        measures << QString::fromUtf8(measureName(measure).data(),
                                      qsizetype(measureName(measure).size()));
    auto *choices = new QHBoxLayout;
    m_measure = addList(this, choices, "ChartMeasure", tr("&Chart:"), measures);
    choices->addSpacing(16);
    m_axis = addList(this, choices, "ChartAxis", tr("&Along:"), {tr("Steps"), tr("Clock time")});
    choices->addStretch();

    m_view = new QChartView(makeScoreChart(), this);
    m_view->setObjectName(QStringLiteral("ScoreChart"));
    m_view->setRenderHint(QPainter::Antialiasing);
    m_view->setMinimumSize(480, 300);
    m_view->setFocusPolicy(Qt::StrongFocus);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(choices);
    layout->addWidget(m_view, 1);
    resize(760, 520);

    m_pending.setSingleShot(true);
    m_pending.setInterval(0);
    connect(&m_pending, &QTimer::timeout, this, &ScoreChartsForm::follow);
    connect(m_measure, &QComboBox::currentIndexChanged, this, &ScoreChartsForm::follow);
    connect(m_axis, &QComboBox::currentIndexChanged, this, &ScoreChartsForm::follow);
}

void ScoreChartsForm::gameChanged()
{
    if (isVisible())
        m_pending.start();
}

ChartChoice ScoreChartsForm::choice() const
{
    return {ScoreMeasures[static_cast<std::size_t>(std::max(0, m_measure->currentIndex()))],
            m_axis->currentIndex() == 1 ? ChartAxis::Clock : ChartAxis::Steps};
}

void ScoreChartsForm::setChoice(ChartChoice choice)
{
    m_measure->setCurrentIndex(int(choice.measure));
    m_axis->setCurrentIndex(choice.along == ChartAxis::Clock ? 1 : 0);
}

void ScoreChartsForm::render(QPainter &painter, const QRectF &target)
{
    m_pending.stop();
    follow();
    m_view->chart()->scene()->render(&painter, target, m_view->chart()->sceneBoundingRect());
}

void ScoreChartsForm::showEvent(QShowEvent *event)
{
    follow();
    QDialog::showEvent(event);
}

void ScoreChartsForm::follow()
{
    const GameHistory history = m_source();
    m_scores.update(*history.game, history.steps);
    m_made = history.made;
    const ChartChoice shown = choice();
    showScores(*m_view->chart(), *history.game, m_scores, m_made, shown, m_look);

    const QString summary
        = QString::fromStdString(scoreSummary(*history.game, m_scores, shown.measure));
    if (m_view->accessibleName() != summary) {
        m_view->setAccessibleName(summary);
        QAccessibleEvent named(m_view, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&named);
    }
}
