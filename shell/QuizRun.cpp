#include "shell/QuizRun.h"

#include "exercises/ExerciseWindow.h"
#include "exercises/Listening.h"
#include "rules/ResultSheet.h"
#include "rules/WindowPlacement.h"
#include "widgets/Picture.h"
#include "widgets/QuestionBox.h"

#include <QDateTime>
#include <QLocale>
#include <QScreen>
#include <QWindow>

#include <algorithm>

namespace sonorix {

namespace {

QString qs(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

QuizRun::QuizRun(Factory factory, Clock clock)
    : factory_(factory ? std::move(factory) : Factory(createExerciseWindow)),
      clock_(std::move(clock)),
      durationFormat_(durationFormatOf(QLocale().timeFormat(QLocale::LongFormat).toStdString())),
      results_(itemTotals())
{
    timer_.setObjectName(QStringLiteral("Timer"));
    timer_.setInterval(1000);
    connect(&timer_, &QTimer::timeout, this, &QuizRun::tick);
    preparing_.setInterval(0);  // an idle turn: whatever the pupil does comes first
    connect(&preparing_, &QTimer::timeout, this, &QuizRun::prepareNextPicture);
}

QuizRun::~QuizRun()
{
    player_.reset();
    for (const QPointer<QWidget>& window : windows_) {
        if (!window)
            continue;
        window->removeEventFilter(this);
        delete window.data();
    }
}

void QuizRun::prepareAhead(qreal devicePixelRatio)
{
    preparedRatio_ = devicePixelRatio;
    for (const ExerciseDescriptor* exercise : exercises())
        picturesToPrepare_.insert(picturesToPrepare_.end(), exercise->pictures.begin(), exercise->pictures.end());
    std::reverse(picturesToPrepare_.begin(), picturesToPrepare_.end());  // taken from the back, in menu order
    preparing_.start();
}

void QuizRun::prepareNextPicture()
{
    if (picturesToPrepare_.empty()) {
        preparing_.stop();
        preparedAhead_ = true;
        return;
    }
    const PictureOfWindow picture = picturesToPrepare_.back();
    picturesToPrepare_.pop_back();
    Picture::prepare(QString::fromLatin1(picture.resource), QSize(picture.place.width, picture.place.height),
                     preparedRatio_);
}

ExerciseWindow* QuizRun::testForm(int exercise) const { return testForms_[std::size_t(exercise - 1)]; }

std::string QuizRun::elapsedText(const ExerciseWindow& window) const
{
    return sonorix::elapsedText(window.attemptStart(), clock_(), durationFormat_);
}

std::string QuizRun::resultText(int exercise) const { return sonorix::resultText(results_, exercise, durationFormat_); }

std::vector<ExerciseWindow*> QuizRun::exerciseWindows() const
{
    std::vector<ExerciseWindow*> windows;
    for (const QPointer<QWidget>& window : windows_)
        if (auto* exercise = qobject_cast<ExerciseWindow*>(window.data()))
            windows.push_back(exercise);
    return windows;
}

void QuizRun::sharedStateChanged(int exercise)
{
    for (ExerciseWindow* window : exerciseWindows())
        if (window->number() == exercise)
            window->showSharedState();
}

bool QuizRun::hasWork() const
{
    for (int n = 1; n <= ExerciseCount; ++n)
        if (results_[n])
            return true;
    const std::vector<ExerciseWindow*> windows = exerciseWindows();
    return std::any_of(windows.begin(), windows.end(), [](const ExerciseWindow* w) { return w->hasAnswers(); });
}

// A new attempt in a new window, timed from now.
ExerciseWindow* QuizRun::openExercise(int exercise)
{
    ExerciseWindow* window = factory_(exercise, *this);
    if (!window)
        return nullptr;
    track(window);
    window->beginAttempt(clock_());
    QPointer<ExerciseWindow>& slot = testForms_[std::size_t(exercise - 1)];
    QPointer<ExerciseWindow> replaced = slot;
    slot = window;
    if (replaced)
        releaseIfUnreachable(replaced);
    window->setWindowTitle(qs(exerciseTitle(exercise)));
    window->show();
    startTimer();
    return window;
}

void QuizRun::startTimer()
{
    if (!timer_.isActive())
        timer_.start();  // a running timer keeps its one-second count
}

void QuizRun::start(int exercise)
{
    // A window sent back to the menu with answers in it comes back as it
    // was, its time running on: its work is not thrown away for a blank one.
    if (ExerciseWindow* kept = testForm(exercise);
        kept && (kept->isHidden() || kept->isMinimized()) && kept->attemptRunning() && kept->hasAnswers()) {
        kept->setWindowState(kept->windowState() & ~Qt::WindowMinimized);
        kept->show();
        kept->raise();
        kept->activateWindow();
        return;
    }
    openExercise(exercise);
}

void QuizRun::showTitle(ExerciseWindow& window, const std::string& elapsed)
{
    const int exercise = window.number();
    const bool repeat = results_[exercise].has_value() && recordedBy_[std::size_t(exercise - 1)] != &window;
    window.setWindowTitle(qs(repeat ? repeatTitle(exercise, elapsed) : runningTitle(exercise, elapsed)));
}

void QuizRun::tick()
{
    // Every attempt under way shows its own time, shown or hidden, whatever the menu selects.
    for (ExerciseWindow* window : exerciseWindows())
        if (window->attemptRunning())
            showTitle(*window, elapsedText(*window));
    stopTimerIfIdle();
}

void QuizRun::stopTimerIfIdle()
{
    const std::vector<ExerciseWindow*> windows = exerciseWindows();
    if (std::none_of(windows.begin(), windows.end(), [](const ExerciseWindow* w) { return w->attemptRunning(); }))
        timer_.stop();
}

void QuizRun::showResults()
{
    // One results window, kept current: shown again rather than one more copy.
    if (!resultsWindow_) {
        resultsWindow_ = new ResultsWindow(results_, pupilName_);
        if (printWithoutDialog_)
            resultsWindow_->printWithoutDialog(resultsFolder_ ? resultsFolder_->folder() : QString());
        connect(resultsWindow_, &ResultsWindow::pupilNameEdited, this, &QuizRun::keepPupilName);
        track(resultsWindow_);
    }
    resultsWindow_->show();
    resultsWindow_->raise();
    resultsWindow_->activateWindow();
}

void QuizRun::keepPupilName(const QString& name)
{
    // Typed into the run's one results window, which shows it already.
    pupilName_ = name;
    saveResults();
}

void QuizRun::keepResultsIn(const QString& folder)
{
    resultsFolder_ = std::make_unique<ResultsFolder>(folder);
    // Told at once, not at the first acceptance, so the teacher sees it before the pupils start.
    emit resultsFolderTold(resultsFolder_->check());
}

void QuizRun::saveResults()
{
    if (!resultsFolder_)
        return;
    const QDateTime now = QDateTime::currentDateTime();
    const SheetTime when{now.date().year(), now.date().month(), now.date().day(), now.time().hour(),
                         now.time().minute()};
    emit resultsFolderTold(
        resultsFolder_->save(ResultSheet{pupilName_.toStdString(), when, results_, durationFormat_}));
}

void QuizRun::acceptAnswers(ExerciseWindow& window)
{
    const int exercise = window.number();
    // Judged by what stands in the window now.
    const Standing standing = window.standing();
    if (!window.complete(standing)) {
        const std::string_view text = catalogueEntry(exercise).question;
        QuestionBox question(QString::fromUtf8(text.data(), qsizetype(text.size())), &window);
        const QPointer<ExerciseWindow> asked = &window;
        const bool goBack = question.ask() == QuestionBox::Answer::GoBack;
        if (goBack || !asked)
            return;
        window.endAttempt();  // closed without being judged: a later "СТАРТ" begins afresh
        stopTimerIfIdle();
        window.close();
        return;
    }
    // Whole seconds, as the results keep them: the title says what was recorded.
    const std::int64_t elapsedSeconds = elapsedMilliseconds(window.attemptStart(), clock_()) / 1000;
    const std::string elapsed = durationText(elapsedSeconds * 1000, durationFormat_);
    JudgedAnswers judged{standing, window.judge(standing)};
    const int correct = judged.verdicts.correct();
    if (results_.recordFirst(exercise, ResultFigures{correct, results_.itemTotal(exercise), elapsedSeconds})) {
        recordedBy_[std::size_t(exercise - 1)] = &window;
        saveResults();
    }
    // The first acceptance ends the attempt's time: the title keeps it, as the results do.
    if (window.attemptRunning()) {
        window.endAttempt();
        showTitle(window, elapsed);
        stopTimerIfIdle();
    }

    auto* report = new ReportWindow;
    track(report);
    QPointer<ReportWindow> previous = report_;
    report_ = report;
    if (previous)
        releaseIfUnreachable(previous);
    connect(report, &ReportWindow::actionRequested, this, &QuizRun::dispatch);
    report->setJudged(std::move(judged));
    report->setWindowTitle(qs(reportCaption(exercise)));
    placeReport(*report, window);
    report->show();
    if (resultsWindow_)
        resultsWindow_->showResults(results_);
}

void QuizRun::placeReport(ReportWindow& report, const ExerciseWindow& window)
{
    const QScreen* screen = window.screen();
    const QWindow* handle = window.windowHandle();
    if (!screen || !handle)
        return;
    // Frames as the window manager gave the exercise window: the report gets the same.
    const QMargins frame = handle->frameMargins();
    const QRect outer = window.frameGeometry();
    const QRect area = screen->availableGeometry();
    std::vector<Place> answers;
    for (const Place& place : window.answerPlaces()) {
        const QPoint at = window.mapToGlobal(QPoint(place.left, place.top));
        answers.push_back(Place{at.x(), at.y(), place.width, place.height});
    }
    const QSize size = report.size().grownBy(frame);
    const Place at =
        placeBeside(Place{outer.x(), outer.y(), outer.width(), outer.height()}, Size{size.width(), size.height()},
                    Place{area.x(), area.y(), area.width(), area.height()}, answers);
    report.setGeometry(QRect(QPoint(at.left + frame.left(), at.top + frame.top()), report.size()));
}

void QuizRun::dispatch(ReportWindow& report, ReportAction action)
{
    const std::optional<int> exercise = exerciseOfCaption(report.windowTitle().toStdString());
    if (!exercise)
        return;
    ExerciseWindow* window = testForm(*exercise);
    if (!window)
        return;
    switch (action) {
    case ReportAction::RestartExercise:
        if (window->restartsInPlace()) {
            window->restartInPlace();
            // A new attempt in the same window: it is not the one whose result was recorded.
            recordedBy_[std::size_t(*exercise - 1)] = nullptr;
            window->beginAttempt(clock_());
            showTitle(*window, elapsedText(*window));
            startTimer();
        } else {
            window->close();
            openExercise(*exercise);
        }
        break;
    case ReportAction::ShowErrors: window->showErrors(report.judged()); break;
    case ReportAction::ShowAnswers: window->showAnswers(); break;
    }
}

void QuizRun::offerSound(std::unique_ptr<sound::Player> player)
{
    player_ = std::move(player);
    if (!player_)
        return;
    // Told on the player's own thread; the controls go on this one. A run
    // destroyed meanwhile takes the queued call with it.
    player_->whenUnavailable([this] {
        QMetaObject::invokeMethod(
            this,
            [this] {
                bool told = false;  // once, by the window pressed last
                for (const QPointer<QWidget>& window : windows_) {
                    if (window)
                        for (Listening* listening : window->findChildren<Listening*>())
                            told = listening->soundLost(!told) || told;
                }
            },
            Qt::QueuedConnection);
    });
}

sound::Player* QuizRun::soundPlayer()
{
    if (!player_ || player_->state() == sound::Player::State::Unavailable)
        return nullptr;
    return player_.get();
}

void QuizRun::track(QWidget* window)
{
    windows_.erase(std::remove_if(windows_.begin(), windows_.end(), [](const QPointer<QWidget>& w) { return !w; }),
                   windows_.end());
    windows_.emplace_back(window);
    window->installEventFilter(this);
    emit windowMade(window);
}

bool QuizRun::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Hide && watched->isWidgetType())
        releaseIfUnreachable(static_cast<QWidget*>(watched));
    return QObject::eventFilter(watched, event);
}

void QuizRun::releaseIfUnreachable(QWidget* window)
{
    // A hidden window that neither TestForms, Report nor the results refer to can never be
    // shown again, so it goes, and memory stays bounded however long the run.
    if (window->isVisible() || window == report_.data() || window == resultsWindow_.data())
        return;
    for (const QPointer<ExerciseWindow>& form : testForms_)
        if (window == form.data())
            return;
    window->deleteLater();
}

}  // namespace sonorix
