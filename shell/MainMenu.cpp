#include "shell/MainMenu.h"

#include "shell/AboutWindow.h"
#include "widgets/Look.h"
#include "rules/Catalogue.h"
#include "rules/ResultSheet.h"
#include "shell/ResultsWindow.h"
#include "widgets/PushButton.h"
#include "widgets/QuestionBox.h"
#include "widgets/TextLabel.h"
#include "exercises/ExerciseWindow.h"
#include "exercises/Exercises.h"
#include "sound/Player.h"
#include "widgets/ListenButton.h"
#include "widgets/Picture.h"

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
    setWindowTitle(QString());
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
    // Here, not with the window: the first word to a screen reader opens
    // the connection to it, which need not hold up the window.
    setAccessibleName(QStringLiteral("Sonorix"));  // the title bar stays empty; a screen reader still names the window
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
        auto* item = new QRadioButton(toQString(Catalogue[std::size_t(i)].menuText), group);
        item->setObjectName(QStringLiteral("ExerciseItem%1").arg(i + 1));
        item->setAccessibleName(item->text());
        item->setGeometry(11, rowTop(i), 481, rowTop(i + 1) - rowTop(i));
        exercises_->addButton(item, i);
    }
    exercises_->button(0)->setChecked(true);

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

std::string MainMenu::resultText(int exercise) const
{
    return sonorix::resultText(results_, exercise, durationFormat_);
}

std::string MainMenu::elapsedText() const { return sonorix::elapsedText(startTime_, clock_(), durationFormat_); }

ExerciseWindow* MainMenu::openExercise(int exercise)
{
    ExerciseWindow* window = factory_(exercise, *this);
    if (!window)
        return nullptr;
    track(window);
    QPointer<ExerciseWindow>& slot = testForms_[std::size_t(exercise - 1)];
    QPointer<ExerciseWindow> replaced = slot;
    slot = window;
    if (replaced)
        releaseIfUnreachable(replaced);
    window->setWindowTitle(qs(exerciseTitle(exercise)));
    window->show();
    return window;
}

void MainMenu::start()
{
    const int exercise = exercises_->checkedId() + 1;
    if (!openExercise(exercise))
        return;  // that exercise has no window yet
    startTime_ = clock_();
    if (!timer_.isActive())
        timer_.start();  // a running timer keeps its one-second count
}

void MainMenu::tick()
{
    const int exercise = exercises_->checkedId() + 1;
    if (ExerciseWindow* window = testForm(exercise))
        window->setWindowTitle(qs(runningTitle(exercise, elapsedText())));
}

void MainMenu::showResults()
{
    auto* window = new ResultsWindow(results_, pupilName_);
    if (kiosk_)
        window->printWithoutDialog(resultsFolder_ ? resultsFolder_->folder() : QString());
    connect(window, &ResultsWindow::pupilNameEdited, this, &MainMenu::keepPupilName);
    track(window);
    window->show();
}

void MainMenu::keepPupilName(const QString& name)
{
    pupilName_ = name;
    saveResults();
    // Every open results window prints the same name.
    for (const QPointer<QWidget>& window : windows_)
        if (auto* results = qobject_cast<ResultsWindow*>(window.data()))
            results->setPupilName(name);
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
    if (!window.complete()) {
        const std::string_view text = catalogueEntry(exercise).question;
        QuestionBox question(QString::fromUtf8(text.data(), qsizetype(text.size())), &window);
        const QPointer<ExerciseWindow> asked = &window;
        const bool goBack = question.exec() == QMessageBox::Yes;
        if (goBack || !asked)
            return;
        timer_.stop();
        window.close();
        return;
    }
    const std::int64_t elapsedSeconds = elapsedMilliseconds(startTime_, clock_()) / 1000;
    timer_.stop();
    window.judge();
    const int correct = window.correctCount();
    const int total = itemTotal(exercise);

    auto* report = new ReportWindow;
    track(report);
    QPointer<ReportWindow> previous = report_;
    report_ = report;
    if (previous)
        releaseIfUnreachable(previous);
    connect(report, &ReportWindow::actionRequested, this, &MainMenu::dispatch);
    report->setCounts(correct, total - correct);
    report->setWindowTitle(qs(reportCaption(exercise)));
    report->show();
    if (results_.recordFirst(exercise, ResultFigures{correct, total, elapsedSeconds}))
        saveResults();
}

bool MainMenu::latestReportShowsErrors() const { return report_ && report_->errorsShown(); }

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
        } else {
            window->close();
            openExercise(*exercise);
        }
        break;
    case ReportAction::ShowErrors:
        if (window->coloursByReport())
            report.setErrorsShown(true);
        window->showErrors();
        break;
    case ReportAction::ShowAnswers:
        window->showAnswers();
        break;
    }
}

void MainMenu::enterKiosk()
{
    kiosk_ = true;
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
    QMessageBox question(QMessageBox::Question, QString(),
                         kept ? QStringLiteral("Завершить работу? Результаты сохранены в папке %1.")
                                    .arg(QDir::toNativeSeparators(resultsFolder_->folder()))
                              : QStringLiteral("Завершить работу? Результаты не сохраняются."),
                         QMessageBox::Yes | QMessageBox::No, this);
    question.setDefaultButton(QMessageBox::No);
    return question.exec() == QMessageBox::Yes;
}

void MainMenu::closeEvent(QCloseEvent* event)
{
    // On exam days a pupil's stray click or key must not lose the results.
    if (kiosk_ && !confirmEnd()) {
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
                for (const QPointer<QWidget>& window : windows_) {
                    if (window)
                        for (ListenButton* button : window->findChildren<ListenButton*>())
                            button->hide();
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
    // A hidden window that neither TestForms nor Report refers to can never be
    // shown again, so it goes, and memory stays bounded however long the run.
    if (window->isVisible() || window == report_.data())
        return;
    for (const QPointer<ExerciseWindow>& form : testForms_)
        if (window == form.data())
            return;
    window->deleteLater();
}

}  // namespace sonorix
