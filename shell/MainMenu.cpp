#include "shell/MainMenu.h"

#include "shell/AboutWindow.h"
#include "shell/Kiosk.h"
#include "widgets/Face.h"
#include "widgets/Icons.h"
#include "widgets/Palette.h"
#include "widgets/Utf8.h"
#include "widgets/WindowFrame.h"
#include "rules/Catalogue.h"
#include "rules/ResultSheet.h"
#include "shell/ResultsWindow.h"
#include "widgets/PushButton.h"
#include "widgets/QuestionBox.h"
#include "widgets/RadioItem.h"
#include "widgets/TextLabel.h"
#include "exercises/ExerciseWindow.h"
#include "exercises/Exercises.h"
#include "sound/Player.h"
#include "exercises/Listening.h"
#include "widgets/Picture.h"
#include "rules/WindowPlacement.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QDateTime>
#include <QDir>
#include <QGroupBox>
#include <QLocale>
#include <QMessageBox>
#include <QRadioButton>
#include <QResizeEvent>
#include <QScreen>
#include <QWindow>

#include <algorithm>

namespace sonorix {

namespace {

QString qs(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

MainMenu::MainMenu(Factory factory, Clock clock) : MainMenu(WindowOnly{}, std::move(factory), std::move(clock))
{
    buildControls();
}

MainMenu::MainMenu(WindowOnly, Factory factory, Clock clock)
    : QWidget(nullptr),
      factory_(factory ? std::move(factory) : Factory(createExerciseWindow)),
      clock_(std::move(clock)),
      durationFormat_(durationFormatOf(QLocale().timeFormat(QLocale::LongFormat).toStdString()))
{
    setObjectName(QStringLiteral("Main"));
    setWindowTitle(toQString(ProgramName));
    makeFixedWindow(this, 572, 408);
    setBackground(this, NamedColour::Window);
    setFont(uiFont(11));

    timer_.setObjectName(QStringLiteral("Timer"));
    timer_.setInterval(1000);
    connect(&timer_, &QTimer::timeout, this, &MainMenu::tick);
    preparing_.setInterval(0);  // an idle turn: whatever the pupil does comes first
    connect(&preparing_, &QTimer::timeout, this, &MainMenu::prepareNextPicture);
}

std::unique_ptr<MainMenu> MainMenu::forStart(std::unique_ptr<sound::Player> player, bool kiosk)
{
    std::unique_ptr<MainMenu> menu(new MainMenu(WindowOnly{}, {}, std::chrono::steady_clock::now));
    menu->offerSound(std::move(player));
    if (kiosk)
        menu->enterKiosk();
    // The window is asked for first: the window system maps it while the
    // controls are made, and the first frame, painted once control returns
    // to the event loop, shows them all.
    menu->show();
    menu->buildControls();
    return menu;
}

void MainMenu::buildControls()
{
    const TextLook heading{.pixelSize = 19, .bold = true, .alignment = Qt::AlignHCenter | Qt::AlignTop};
    new TextLabel(this, "Title", toQString(QuizTitle), Place{0, 0, 572, 28}, heading);
    TextLook grade = heading;
    grade.text = NamedColour::Maroon;
    new TextLabel(this, "Grade", toQString(QuizGrade), Place{0, 28, 572, 28}, grade);

    auto* group = new QGroupBox(this);
    group->setObjectName(QStringLiteral("ExerciseChoice"));
    group->setAccessibleName(QStringLiteral("Упражнения"));
    group->setGeometry(35, 66, 503, 278);
    group->setFont(uiFont(13));
    exercises_ = new QButtonGroup(this);
    // Fixed places, as a column 8 pixels in from the frame would give them
    // (261 pixels shared by twelve rows, every fourth a pixel shorter):
    // a layout would measure every text at start-up only to arrive here.
    const auto rowTop = [](int row) { return 10 + 22 * row - row / 4; };
    for (int i = 0; i < ExerciseCount; ++i) {
        auto* item = new RadioItem(toQString(Catalogue[std::size_t(i)].menuText), group);
        item->setObjectName(QStringLiteral("ExerciseItem%1").arg(i + 1));
        item->setAccessibleName(item->text());
        item->setGeometry(11, rowTop(i), 481, rowTop(i + 1) - rowTop(i));
        exercises_->addButton(item, i);
    }
    exercises_->button(0)->setChecked(true);
    // The keyboard starts on the chosen exercise, its ring showing where it is.
    exercises_->button(0)->setFocus();

    const struct {
        const char* name;
        const char* text;
        int left;
        void (MainMenu::*handler)();
    } buttons[] = {
        {"StartButton", "СТАРТ", 35, &MainMenu::start},
        {"ExitButton", "ВЫХОД", 163, nullptr},
        {"ResultsButton", "РЕЗУЛЬТАТЫ", 291, &MainMenu::showResults},
        {"AboutButton", "О ПРОГРАММЕ", 419, &MainMenu::showAbout},
    };
    for (const auto& b : buttons) {
        auto* button = new PushButton(this, b.name, QString::fromUtf8(b.text), Place{b.left, 355, 120, 42}, 13, true,
                                    NamedColour::Maroon);
        if (b.handler)
            connect(button, &QPushButton::clicked, this, b.handler);
        else
            connect(button, &QPushButton::clicked, this, &QWidget::close);
    }

    if (isVisible()) {
        // Made after the window was shown: they show with it.
        for (QObject* child : children())
            if (auto* control = qobject_cast<QWidget*>(child); control && !control->isWindow())
                control->show();
    }
    centreControls();
}

void MainMenu::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);
    if (painted_)
        return;
    painted_ = true;
    // Once this frame is on the screen, not before it.
    QTimer::singleShot(0, this, &MainMenu::afterFirstFrame);
}

void MainMenu::afterFirstFrame()
{
    // The window system renders an icon at several sizes; the menu shows first.
    const QIcon icon = runIcon(QStringLiteral(":/assets/icons/sonorix.svg"));
    if (QApplication::windowIcon().cacheKey() != icon.cacheKey())  // once a run: every window is told anew
        QApplication::setWindowIcon(icon);
    // The pupil takes a moment to choose: the pictures are ready by then,
    // and a window's first frame only copies them.
    for (const CatalogueEntry& entry : Catalogue)
        for (const PictureOfWindow& picture : picturesOf(entry.number))
            picturesToPrepare_.push_back(picture);
    std::reverse(picturesToPrepare_.begin(), picturesToPrepare_.end());  // taken from the back, in menu order
    preparing_.start();
}

void MainMenu::prepareNextPicture()
{
    if (picturesToPrepare_.empty()) {
        preparing_.stop();
        preparedAhead_ = true;
        return;
    }
    const PictureOfWindow picture = picturesToPrepare_.back();
    picturesToPrepare_.pop_back();
    Picture::prepare(QString::fromLatin1(picture.resource), QSize(picture.place.width, picture.place.height),
                     devicePixelRatioF());
}

MainMenu::~MainMenu()
{
    player_.reset();
    for (const QPointer<QWidget>& window : windows_) {
        if (!window)
            continue;
        window->removeEventFilter(this);
        delete window.data();
    }
}

ExerciseWindow* MainMenu::testForm(int exercise) const { return testForms_[std::size_t(exercise - 1)]; }

std::string MainMenu::elapsedText(const ExerciseWindow& window) const
{
    return sonorix::elapsedText(window.attemptStart(), clock_(), durationFormat_);
}

std::string MainMenu::resultText(int exercise) const
{
    return sonorix::resultText(results_, exercise, durationFormat_);
}

std::vector<ExerciseWindow*> MainMenu::exerciseWindows() const
{
    std::vector<ExerciseWindow*> windows;
    for (const QPointer<QWidget>& window : windows_)
        if (auto* exercise = qobject_cast<ExerciseWindow*>(window.data()))
            windows.push_back(exercise);
    return windows;
}

void MainMenu::sharedStateChanged(int exercise)
{
    for (ExerciseWindow* window : exerciseWindows())
        if (window->number() == exercise)
            window->showSharedState();
}

bool MainMenu::hasWork() const
{
    for (const CatalogueEntry& entry : Catalogue)
        if (results_[entry.number])
            return true;
    const std::vector<ExerciseWindow*> windows = exerciseWindows();
    return std::any_of(windows.begin(), windows.end(), [](const ExerciseWindow* w) { return w->hasAnswers(); });
}

// A new attempt in a new window, timed from now.
ExerciseWindow* MainMenu::openExercise(int exercise)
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

void MainMenu::startTimer()
{
    if (!timer_.isActive())
        timer_.start();  // a running timer keeps its one-second count
}

void MainMenu::start()
{
    const int exercise = exercises_->checkedId() + 1;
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

void MainMenu::showTitle(ExerciseWindow& window, const std::string& elapsed)
{
    const int exercise = window.number();
    const bool repeat = results_[exercise].has_value() && recordedBy_[std::size_t(exercise - 1)] != &window;
    window.setWindowTitle(qs(repeat ? repeatTitle(exercise, elapsed) : runningTitle(exercise, elapsed)));
}

void MainMenu::tick()
{
    // Every attempt under way shows its own time, shown or hidden, whatever the menu selects.
    for (ExerciseWindow* window : exerciseWindows())
        if (window->attemptRunning())
            showTitle(*window, elapsedText(*window));
    stopTimerIfIdle();
}

void MainMenu::stopTimerIfIdle()
{
    const std::vector<ExerciseWindow*> windows = exerciseWindows();
    if (std::none_of(windows.begin(), windows.end(), [](const ExerciseWindow* w) { return w->attemptRunning(); }))
        timer_.stop();
}

void MainMenu::showResults()
{
    // One results window, kept current: shown again rather than one more copy.
    if (!resultsWindow_) {
        resultsWindow_ = new ResultsWindow(results_, pupilName_);
        if (kiosk_)
            resultsWindow_->printWithoutDialog(resultsFolder_ ? resultsFolder_->folder() : QString());
        connect(resultsWindow_, &ResultsWindow::pupilNameEdited, this, &MainMenu::keepPupilName);
        track(resultsWindow_);
    }
    resultsWindow_->show();
    resultsWindow_->raise();
    resultsWindow_->activateWindow();
}

void MainMenu::keepPupilName(const QString& name)
{
    // Typed into the run's one results window, which shows it already.
    pupilName_ = name;
    saveResults();
}

void MainMenu::keepResultsIn(const QString& folder)
{
    resultsFolder_ = std::make_unique<ResultsFolder>(folder);
    // Told at once, not at the first acceptance, so the teacher sees it before the pupils start.
    tellResultsFolder(resultsFolder_->check());
}

void MainMenu::saveResults()
{
    if (!resultsFolder_)
        return;
    const QDateTime now = QDateTime::currentDateTime();
    const SheetTime when{now.date().year(), now.date().month(), now.date().day(), now.time().hour(),
                         now.time().minute()};
    tellResultsFolder(resultsFolder_->save(ResultSheet{pupilName_.toStdString(), when, results_, durationFormat_}));
}

void MainMenu::tellResultsFolder(const QString& sentence)
{
    if (sentence.isEmpty() && !resultsFolderProblem_)
        return;
    if (!resultsFolderProblem_) {
        // Under the buttons, on a strip the menu grows by; the quiz goes on.
        constexpr int Height = 40;
        const TextLook look{.pixelSize = 13, .bold = true, .text = NamedColour::Maroon,
                            .alignment = Qt::AlignHCenter | Qt::AlignVCenter};
        resultsFolderProblem_ = new TextLabel(this, "ResultsFolderProblem", sentence,
                                              Place{10, 404, 552, Height}, look);
        resultsFolderProblem_->setWordWrap(true);
        resultsFolderProblem_->move(resultsFolderProblem_->pos() + contentOrigin_);
        if (!kiosk_)
            setFixedSize(width(), 404 + Height + 4);
    }
    resultsFolderProblem_->setText(sentence);
    resultsFolderProblem_->setAccessibleName(sentence);
    resultsFolderProblem_->setVisible(!sentence.isEmpty());
}

void MainMenu::showAbout()
{
    AboutWindow about;
    about.exec();
}

void MainMenu::acceptAnswers(ExerciseWindow& window)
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
    const int total = itemTotal(exercise);
    if (results_.recordFirst(exercise, ResultFigures{correct, total, elapsedSeconds})) {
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
    connect(report, &ReportWindow::actionRequested, this, &MainMenu::dispatch);
    report->setJudged(std::move(judged));
    report->setWindowTitle(qs(reportCaption(exercise)));
    placeReport(*report, window);
    report->show();
    if (resultsWindow_)
        resultsWindow_->showResults(results_);
}

void MainMenu::placeReport(ReportWindow& report, const ExerciseWindow& window)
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
    const Place at = placeBeside(Place{outer.x(), outer.y(), outer.width(), outer.height()},
                                 Size{size.width(), size.height()},
                                 Place{area.x(), area.y(), area.width(), area.height()}, answers);
    report.setGeometry(QRect(QPoint(at.left + frame.left(), at.top + frame.top()), report.size()));
}

void MainMenu::dispatch(ReportWindow& report, ReportAction action)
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
    case ReportAction::ShowErrors:
        window->showErrors(report.judged());
        break;
    case ReportAction::ShowAnswers:
        window->showAnswers();
        break;
    }
}

void MainMenu::enterKiosk()
{
    kiosk_ = true;
    kioskWatch_ = new Kiosk(*this);
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    // Under the exercise windows: a click on the menu's empty space cannot hide them.
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnBottomHint);
    // The whole screen even where no window manager makes a window full screen.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        setGeometry(screen->geometry());
    setWindowState(Qt::WindowFullScreen);
}

void MainMenu::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    centreControls();
}

void MainMenu::centreControls()
{
    if (!kiosk_ || !exercises_)
        return;  // nothing to move yet: the controls are placed once made
    // The controls keep their places relative to each other, in the middle of the screen.
    const QPoint origin((width() - 572) / 2, (height() - 408) / 2);
    const QPoint shift = QPoint(std::max(origin.x(), 0), std::max(origin.y(), 0)) - contentOrigin_;
    if (shift.isNull())
        return;
    for (QObject* child : children())
        if (auto* control = qobject_cast<QWidget*>(child); control && !control->isWindow())
            control->move(control->pos() + shift);
    contentOrigin_ += shift;
}

bool MainMenu::confirmEnd()
{
    // Where a results folder keeps them, the question does not say they are lost.
    const bool kept = resultsFolder_ && !(resultsFolderProblem_ && resultsFolderProblem_->isVisible());
    QMessageBox question(QMessageBox::Question, toQString(ProgramName),
                         kept ? QStringLiteral("Завершить работу? Результаты сохранены в папке %1.")
                                    .arg(QDir::toNativeSeparators(resultsFolder_->folder()))
                              : QStringLiteral("Завершить работу? Результаты не сохраняются."),
                         QMessageBox::Yes | QMessageBox::No, this);
    keepOnScreen(&question);
    question.setDefaultButton(QMessageBox::No);
    question.setEscapeButton(QMessageBox::No);
    return question.exec() == QMessageBox::Yes;
}

void MainMenu::closeEvent(QCloseEvent* event)
{
    // A stray click or key must not lose the pupil's answers and results;
    // on exam days the run ends only when confirmed.
    if ((kiosk_ || hasWork()) && !confirmEnd()) {
        event->ignore();
        return;
    }
    // The menu ends the run, whatever other windows are open.
    QWidget::closeEvent(event);
    QCoreApplication::quit();
}

void MainMenu::offerSound(std::unique_ptr<sound::Player> player)
{
    player_ = std::move(player);
    if (!player_)
        return;
    // Told on the player's own thread; the controls go on this one. A menu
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

sound::Player* MainMenu::soundPlayer()
{
    if (!player_ || player_->state() == sound::Player::State::Unavailable)
        return nullptr;
    return player_.get();
}

void MainMenu::track(QWidget* window)
{
    windows_.erase(std::remove_if(windows_.begin(), windows_.end(), [](const QPointer<QWidget>& w) { return !w; }),
                   windows_.end());
    windows_.emplace_back(window);
    window->installEventFilter(this);
    if (kiosk_) {
        // Tied to the menu, a window stays above it even while the full-screen
        // menu has the focus, where window managers lift it over all others.
        // X tells a window manager the tie only for dialog windows.
        window->setWindowFlags((window->windowFlags() & ~Qt::WindowType_Mask) | Qt::Dialog);
        window->winId();
        window->windowHandle()->setTransientParent(windowHandle());
        kioskWatch_->watch(window);
    }
}

bool MainMenu::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Hide && watched->isWidgetType())
        releaseIfUnreachable(static_cast<QWidget*>(watched));
    return QWidget::eventFilter(watched, event);
}

void MainMenu::releaseIfUnreachable(QWidget* window)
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
