#pragma once
// The main menu and the state of the run: the newest window of each
// exercise and the first result of each. Each window holds its own attempt,
// timed from its own start.

#include "rules/Acceptance.h"
#include "rules/ElapsedTime.h"
#include "shell/ReportWindow.h"
#include "shell/ResultsFolder.h"
#include "shell/ResultsWindow.h"
#include "exercises/ExerciseHost.h"
#include "exercises/Exercises.h"
#include "sound/Player.h"

#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <array>
#include <functional>
#include <memory>
#include <vector>

class QButtonGroup;
class QLabel;

namespace sonorix {

class ExerciseWindow;
class Kiosk;

class MainMenu : public QWidget, public ExerciseHost {
    Q_OBJECT
public:
    using Factory = std::function<ExerciseWindow*(int exercise, ExerciseHost& host)>;
    // A monotonic clock: the running time must not follow changes of the computer's clock.
    using Clock = std::function<SteadyTime()>;

    explicit MainMenu(Factory factory = {}, Clock clock = std::chrono::steady_clock::now);
    ~MainMenu() override;
    // The program's own menu, shown: offered the player, on exam days in
    // kiosk mode, its window mapped before its controls are made.
    static std::unique_ptr<MainMenu> forStart(std::unique_ptr<sound::Player> player, bool kiosk);

    // For exam days: full screen, under every other window of the run, and
    // ended only by a confirmed "ВЫХОД". Called before the menu is shown.
    void enterKiosk();
    bool isKiosk() const { return kiosk_; }

    ExerciseWindow* testForm(int exercise) const;
    ReportWindow* latestReport() const { return report_; }
    ResultsWindow* resultsWindow() const { return resultsWindow_; }
    const Results& results() const { return results_; }
    // What the results table shows for the exercise: "5 из 7 за 0:03:25" or "-".
    std::string resultText(int exercise) const;
    const QTimer& timer() const { return timer_; }
    // Whether what the menu renders ahead after its first frame is all ready.
    bool preparedAhead() const { return preparedAhead_; }
    // The pupil's name typed on a results window, kept for the run only.
    const QString& pupilName() const { return pupilName_; }
    // The running time of the attempt a window holds.
    std::string elapsedText(const ExerciseWindow& window) const;
    // Whether the pupil has given any answer or has any result: ending the run then asks first.
    bool hasWork() const;

    // Each acceptance and each change of the pupil's name is saved in the
    // folder from now on (shell/ResultsFolder.h); a folder that cannot take
    // it is told on the menu and the quiz goes on.
    void keepResultsIn(const QString& folder);
    const ResultsFolder* resultsFolder() const { return resultsFolder_.get(); }

    void acceptAnswers(ExerciseWindow& window) override;
    SharedStates& sharedStates() override { return sharedStates_; }
    bool compactLayouts() const override { return compact_; }
    // Chosen from the screen when the menu is made; a test may choose.
    void setCompactLayouts(bool compact) { compact_ = compact; }
    void sharedStateChanged(int exercise) override;

    // The run plays the "▶" controls through this player; without it (the
    // default, and --no-sound) the windows have none. When the player finds
    // no audio output, the controls of every open window are hidden.
    void offerSound(std::unique_ptr<sound::Player> player);
    sound::Player* soundPlayer() override;

protected:
    void closeEvent(QCloseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct WindowOnly {};
    MainMenu(WindowOnly, Factory factory, Clock clock);
    void buildControls();
    void centreControls();
    void start();
    void afterFirstFrame();
    void prepareNextPicture();
    void tick();
    void showResults();
    void keepPupilName(const QString& name);
    void saveResults();
    void tellResultsFolder(const QString& sentence);
    bool confirmEnd();
    void showTitle(ExerciseWindow& window, const std::string& elapsed);
    void placeReport(ReportWindow& report, const ExerciseWindow& window);
    std::vector<ExerciseWindow*> exerciseWindows() const;
    void showAbout();
    void dispatch(ReportWindow& report, ReportAction action);
    ExerciseWindow* openExercise(int exercise);
    void startTimer();
    void stopTimerIfIdle();
    void track(QWidget* window);
    void releaseIfUnreachable(QWidget* window);

    Factory factory_;
    Clock clock_;
    DurationFormat durationFormat_;
    QButtonGroup* exercises_ = nullptr;
    QTimer timer_;
    bool painted_ = false;
    bool preparedAhead_ = false;
    // The exercises' pictures still to render, one per idle turn of the loop.
    std::vector<PictureOfWindow> picturesToPrepare_;
    QTimer preparing_;

    std::array<QPointer<ExerciseWindow>, ExerciseCount> testForms_;
    QPointer<ReportWindow> report_;
    QPointer<ResultsWindow> resultsWindow_;
    Results results_;
    // The window whose acceptance recorded each exercise's result: any other
    // attempt of it is told it will not replace that one.
    std::array<QPointer<ExerciseWindow>, ExerciseCount> recordedBy_;
    SharedStates sharedStates_;
    QString pupilName_;
    std::unique_ptr<ResultsFolder> resultsFolder_;
    QLabel* resultsFolderProblem_ = nullptr;
    bool kiosk_ = false;
    bool compact_ = false;
    Kiosk* kioskWatch_ = nullptr;  // on exam days: what keeps the run on the screen and the keys where they are seen
    QPoint contentOrigin_;  // where the menu's controls stand; moved to the middle of a full screen
    // Every window the run opened, so none outlives the menu.
    std::vector<QPointer<QWidget>> windows_;
    // Last, so it stops and ends its threads before anything else goes.
    std::unique_ptr<sound::Player> player_;
};

}  // namespace sonorix
