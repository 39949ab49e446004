#include "shell/MainMenu.h"

#include "rules/ResultSheet.h"
#include "shell/AboutWindow.h"
#include "shell/Kiosk.h"
#include "widgets/Face.h"
#include "widgets/Icons.h"
#include "widgets/Palette.h"
#include "widgets/PushButton.h"
#include "widgets/RadioItem.h"
#include "widgets/TextLabel.h"
#include "widgets/Utf8.h"
#include "widgets/WindowFrame.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QDir>
#include <QGroupBox>
#include <QMessageBox>
#include <QRadioButton>
#include <QResizeEvent>
#include <QScreen>
#include <QWindow>

#include <algorithm>

namespace sonorix {

MainMenu::MainMenu(Factory factory, Clock clock) : MainMenu(WindowOnly{}, std::move(factory), std::move(clock))
{
    buildControls();
}

MainMenu::MainMenu(WindowOnly, Factory factory, Clock clock)
    : QWidget(nullptr), run_(std::move(factory), std::move(clock))
{
    setObjectName(QStringLiteral("Main"));
    setWindowTitle(toQString(ProgramName));
    makeFixedWindow(this, 572, 408);
    setBackground(this, NamedColour::Window);
    setFont(uiFont(11));
    connect(&run_, &QuizRun::resultsFolderTold, this, &MainMenu::tellResultsFolder);
}

std::unique_ptr<MainMenu> MainMenu::forStart(std::unique_ptr<sound::Player> player, bool kiosk)
{
    std::unique_ptr<MainMenu> menu(new MainMenu(WindowOnly{}, {}, std::chrono::steady_clock::now));
    menu->run().offerSound(std::move(player));
    if (kiosk)
        menu->enterKiosk();
    // The window is asked for first: the window system maps it while the
    // controls are made, and the first frame, painted once control returns
    // to the event loop, shows them all.
    menu->show();
    menu->buildControls();
    return menu;
}

MainMenu::~MainMenu() = default;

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
        auto* item = new RadioItem(toQString(catalogueEntry(i + 1).menuText), group);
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
    run_.prepareAhead(devicePixelRatioF());
}

void MainMenu::start() { run_.start(exercises_->checkedId() + 1); }

void MainMenu::tellResultsFolder(const QString& sentence)
{
    if (sentence.isEmpty() && !resultsFolderProblem_)
        return;
    if (!resultsFolderProblem_) {
        // Under the buttons, on a strip the menu grows by; the quiz goes on.
        constexpr int Height = 40;
        const TextLook look{.pixelSize = 13,
                            .bold = true,
                            .text = NamedColour::Maroon,
                            .alignment = Qt::AlignHCenter | Qt::AlignVCenter};
        resultsFolderProblem_ =
            new TextLabel(this, "ResultsFolderProblem", sentence, Place{10, 404, 552, Height}, look);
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

void MainMenu::enterKiosk()
{
    kiosk_ = true;
    kioskWatch_ = new Kiosk(*this);
    run_.printWithoutDialog();
    connect(&run_, &QuizRun::windowMade, this, &MainMenu::keepAbove);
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
    const bool kept = run_.resultsFolder() && !(resultsFolderProblem_ && resultsFolderProblem_->isVisible());
    QMessageBox question(QMessageBox::Question, toQString(ProgramName),
                         kept ? QStringLiteral("Завершить работу? Результаты сохранены в папке %1.")
                                    .arg(QDir::toNativeSeparators(run_.resultsFolder()->folder()))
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
    if ((kiosk_ || run_.hasWork()) && !confirmEnd()) {
        event->ignore();
        return;
    }
    // The menu ends the run, whatever other windows are open.
    QWidget::closeEvent(event);
    QCoreApplication::quit();
}

void MainMenu::keepAbove(QWidget* window)
{
    // Tied to the menu, a window stays above it even while the full-screen
    // menu has the focus, where window managers lift it over all others.
    // X tells a window manager the tie only for dialog windows.
    window->setWindowFlags((window->windowFlags() & ~Qt::WindowType_Mask) | Qt::Dialog);
    window->winId();
    window->windowHandle()->setTransientParent(windowHandle());
    kioskWatch_->watch(window);
}

}  // namespace sonorix
