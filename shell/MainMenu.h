#pragma once
// The main menu: the quiz's title, the twelve exercises to choose from, and
// "СТАРТ", "ВЫХОД", "РЕЗУЛЬТАТЫ", "О ПРОГРАММЕ". It shows the run of the
// quiz (shell/QuizRun) and drives it with the pupil's choice.

#include "shell/QuizRun.h"

#include <QPoint>
#include <QWidget>

#include <memory>

class QButtonGroup;
class QLabel;

namespace sonorix {

class Kiosk;

class MainMenu : public QWidget {
    Q_OBJECT
public:
    using Factory = QuizRun::Factory;
    using Clock = QuizRun::Clock;

    explicit MainMenu(Factory factory = {}, Clock clock = std::chrono::steady_clock::now);
    ~MainMenu() override;
    // The program's own menu, shown: offered the player, on exam days in
    // kiosk mode, its window mapped before its controls are made.
    static std::unique_ptr<MainMenu> forStart(std::unique_ptr<sound::Player> player, bool kiosk);

    QuizRun& run() { return run_; }
    const QuizRun& run() const { return run_; }

    // For exam days: full screen, under every other window of the run, and
    // ended only by a confirmed "ВЫХОД". Called before the menu is shown.
    void enterKiosk();
    bool isKiosk() const { return kiosk_; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    struct WindowOnly {};
    MainMenu(WindowOnly, Factory factory, Clock clock);
    void buildControls();
    void centreControls();
    void start();
    void showResults() { run_.showResults(); }
    void afterFirstFrame();
    void tellResultsFolder(const QString& sentence);
    bool confirmEnd();
    void showAbout();
    void keepAbove(QWidget* window);

    // A member, so it and its windows go before the menu's own controls.
    QuizRun run_;
    QButtonGroup* exercises_ = nullptr;
    bool painted_ = false;
    QLabel* resultsFolderProblem_ = nullptr;
    bool kiosk_ = false;
    Kiosk* kioskWatch_ = nullptr;  // on exam days: what keeps the run on the screen and the keys where they are seen
    QPoint contentOrigin_;         // where the menu's controls stand; moved to the middle of a full screen
};

}  // namespace sonorix
