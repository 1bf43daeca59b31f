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

// Keeps a chart in step with a game in play. gameChanged only merges what it is told and starts a
// zero timer; once the event loop comes back, followChanges reads the source and redraws the part
// that changed, or falls back on follow, which reads and draws everything anew. The figures, their
// times, the shown choice and the shown points all describe one drawing, so whatever redraws must
// leave them in agreement. The partial paths need an earlier follow, which showing the window runs
// and m_following records.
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
        measures << shownMeasureName(measure);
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

    // Changes told in a burst restart the one timer, so they end in a single redraw.
    m_pending.setSingleShot(true);
    m_pending.setInterval(0);
    connect(&m_pending, &QTimer::timeout, this, &ScoreChartsForm::followChanges);
    // Connected after the lists are filled and the view exists: filling an empty list moves its
    // index to 0, which would run choiceChanged without a chart to draw in.
    connect(m_measure, &QComboBox::currentIndexChanged, this, &ScoreChartsForm::choiceChanged);
    connect(m_axis, &QComboBox::currentIndexChanged, this, &ScoreChartsForm::choiceChanged);
    // Once the chart's layout is done.
    connect(m_view->chart(), &QGraphicsWidget::geometryChanged, this,
            &ScoreChartsForm::chartResized, Qt::QueuedConnection);
}

void ScoreChartsForm::gameChanged(const SessionChange &change)
{
    if (!isVisible()) {
        m_following = false;
        return;
    }
    // A step keeps the steps before it; an undo, a redo or a jump those before
    // the earlier of its two places; an edit inside a step still open all the
    // steps (the figures reach back only as far as it changed them). A step that
    // recorded nothing keeps them all (the figures follow what is recorded).
    // Anything else is read anew.
    const bool steps = change.kind == SessionChange::Kind::Step
        || change.kind == SessionChange::Kind::Undone || change.kind == SessionChange::Kind::Redone
        || change.kind == SessionChange::Kind::Jumped || change.kind == SessionChange::Kind::Edited;
    // A step from 11 to 12 and an undo from 12 to 11 both keep 11 steps.
    const std::size_t kept = std::min(change.before, change.after);
    if (!m_changed) {
        m_changed = true;
        m_whole = false;
        m_changedFrom = change.before;
        m_kept = kept;
    } else {
        // Each change must start where the last one ended, or the merged range means nothing. Step
        // 10 to 11, then undos to 10 and 9, merge into from 10, to 9, kept 9.
        m_whole = m_whole || change.before != m_changedTo;
        m_kept = std::min(m_kept, kept);
    }
    m_whole = m_whole || !steps;
    m_changedTo = change.after;
    m_pending.start();
}

ChartChoice ScoreChartsForm::choice() const
{
    // A list without a selection has index -1, which counts here as the first measure.
    return {ScoreMeasures[static_cast<std::size_t>(std::max(0, m_measure->currentIndex()))],
            m_axis->currentIndex() == 1 ? ChartAxis::Clock : ChartAxis::Steps};
}

void ScoreChartsForm::setChoice(ChartChoice choice)
{
    // The measure's value serves as its place in the list, so the enum must keep the order of
    // ScoreMeasures.
    m_measure->setCurrentIndex(int(choice.measure));
    m_axis->setCurrentIndex(choice.along == ChartAxis::Clock ? 1 : 0);
}

void ScoreChartsForm::render(QPainter &painter, const QRectF &target)
{
    m_pending.stop();
    // A change still waiting for the event loop is thus in the drawing too.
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
    // The full read covers any change gathered so far; left in place, it would be applied to
    // figures that already hold it.
    m_pending.stop();
    m_changed = false;
    const GameHistory history = m_source();
    m_scores.update(*history.game, history.steps);
    m_made = history.made;
    m_shownChoice = choice();
    showScores(*m_view->chart(), *history.game, m_scores, m_made, m_shownChoice, m_look,
               &m_shownPoints);
    m_following = true;
    showSummary(*history.game, m_shownChoice.measure);
}

void ScoreChartsForm::followChanges()
{
    // The figures and the lines kept must be those before the first change.
    if (!m_following || !m_changed || m_whole || m_scores.points() != m_changedFrom + 1
        || m_kept > m_changedFrom) {
        // The figures hold one point more than there are steps, for START: a first change from
        // step 12 needs 13 points here.
        follow();
        return;
    }
    m_changed = false;
    const GameHistory history = m_source();
    // The kept count holds only for the place the last change told, so a history of another length
    // is read whole.
    if (history.steps.size() != m_changedTo || history.made.size() != m_changedTo) {
        follow();
        return;
    }
    m_scores.follow(*history.game, history.steps, m_kept);
    // With 12 steps undone to 10 and a new one made, 10 times stay and the 11th is appended. The
    // kept count never exceeds m_changedTo, so the range starts within the history.
    m_made.resize(m_kept);
    m_made.insert(m_made.end(), history.made.begin() + std::ptrdiff_t(m_kept), history.made.end());
    // The unchanged count is that of the follow just done, and the choice must be the one already
    // drawn, as extendScores requires.
    extendScores(*m_view->chart(), *history.game, m_scores, m_made, m_shownChoice, m_look,
                 m_scores.unchanged(), m_shownPoints);
    showSummary(*history.game, m_shownChoice.measure);
}

void ScoreChartsForm::choiceChanged()
{
    // A change not followed yet is followed with the new chart.
    if (!m_following || m_changed) {
        follow();
        return;
    }
    // The figures serve every measure and axis, so only the lines are made again.
    const GameHistory history = m_source();
    m_shownChoice = choice();
    showScores(*m_view->chart(), *history.game, m_scores, m_made, m_shownChoice, m_look,
               &m_shownPoints);
    showSummary(*history.game, m_shownChoice.measure);
}

void ScoreChartsForm::chartResized()
{
    // A change on its way draws the lines at the new width itself.
    if (!m_following || m_changed
        || !columnsChanged(*m_view->chart(), m_shownChoice, m_scores, m_made, m_shownPoints))
        return;
    const GameHistory history = m_source();
    // Passing every point as unchanged leaves only the reduced trunks and bodies to redo.
    extendScores(*m_view->chart(), *history.game, m_scores, m_made, m_shownChoice, m_look,
                 m_scores.points(), m_shownPoints);
}

void ScoreChartsForm::showSummary(const GameModel &game, ScoreMeasure measure)
{
    const QString summary = QString::fromStdString(scoreSummary(game, m_scores, measure));
    // Assistive tools are told only when the text differs, not at each redraw.
    if (m_view->accessibleName() != summary) {
        m_view->setAccessibleName(summary);
        QAccessibleEvent named(m_view, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&named);
    }
}
