#pragma once
// The run of the quiz: the newest window of each exercise, the reports, the
// first result of each exercise and the folder that keeps them, the running
// time, and the sound. Each window holds its own attempt, timed from its own
// start. The main menu shows the run and drives it; the run knows nothing
// of the menu.

#include "exercises/ExerciseHost.h"
#include "exercises/Exercises.h"
#include "rules/Acceptance.h"
#include "rules/ElapsedTime.h"
#include "shell/ReportWindow.h"
#include "shell/ResultsFolder.h"
#include "shell/ResultsWindow.h"
#include "sound/Player.h"

#include <QObject>
#include <QPointer>
#include <QTimer>

#include <array>
#include <functional>
#include <memory>
#include <vector>

namespace sonorix {

class ExerciseWindow;

class QuizRun : public QObject, public ExerciseHost {
    Q_OBJECT
public:
    using Factory = std::function<ExerciseWindow*(int exercise, ExerciseHost& host)>;
    // A monotonic clock: the running time must not follow changes of the computer's clock.
    using Clock = std::function<SteadyTime()>;

    explicit QuizRun(Factory factory = {}, Clock clock = std::chrono::steady_clock::now);
    ~QuizRun() override;

    // "СТАРТ" on an exercise: its window sent back with answers in it comes
    // back as it was, else a new attempt opens.
    void start(int exercise);
    // "РЕЗУЛЬТАТЫ": the run's one results window.
    void showResults();
    // On exam days the results print without a dialog.
    void printWithoutDialog() { printWithoutDialog_ = true; }
    // The pictures of every exercise rendered one per idle turn, at the
    // screen's pixel ratio, so a window's first frame only copies them.
    void prepareAhead(qreal devicePixelRatio);
    // Whether what prepareAhead renders is all ready.
    bool preparedAhead() const { return preparedAhead_; }

    ExerciseWindow* testForm(int exercise) const;
    ReportWindow* latestReport() const { return report_; }
    ResultsWindow* resultsWindow() const { return resultsWindow_; }
    const Results& results() const { return results_; }
    // What the results table shows for the exercise: "5 из 7 за 0:03:25" or "-".
    std::string resultText(int exercise) const;
    const QTimer& timer() const { return timer_; }
    // The pupil's name typed on a results window, kept for the run only.
    const QString& pupilName() const { return pupilName_; }
    // The running time of the attempt a window holds.
    std::string elapsedText(const ExerciseWindow& window) const;
    // Whether the pupil has given any answer or has any result: ending the run then asks first.
    bool hasWork() const;

    // Each acceptance and each change of the pupil's name is saved in the
    // folder from now on (shell/ResultsFolder.h); what the folder says of
    // itself is told by resultsFolderTold, and the quiz goes on.
    void keepResultsIn(const QString& folder);
    const ResultsFolder* resultsFolder() const { return resultsFolder_.get(); }

    void acceptAnswers(ExerciseWindow& window) override;
    SharedStates& sharedStates() override { return sharedStates_; }
    bool compactLayouts() const override { return compact_; }
    // Chosen from the screen at start; a test may choose.
    void setCompactLayouts(bool compact) { compact_ = compact; }
    void sharedStateChanged(int exercise) override;

    // The run plays the "▶" controls through this player; without it (the
    // default, and --no-sound) the windows have none. When the player finds
    // no audio output, the controls of every open window are hidden.
    void offerSound(std::unique_ptr<sound::Player> player);
    sound::Player* soundPlayer() override;

signals:
    // A window of the run is made, before it is first shown.
    void windowMade(QWidget* window);
    // What the results folder says of itself: empty while all is well.
    void resultsFolderTold(const QString& sentence);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void prepareNextPicture();
    void tick();
    void keepPupilName(const QString& name);
    void saveResults();
    void showTitle(ExerciseWindow& window, const std::string& elapsed);
    void placeReport(ReportWindow& report, const ExerciseWindow& window);
    std::vector<ExerciseWindow*> exerciseWindows() const;
    void dispatch(ReportWindow& report, ReportAction action);
    ExerciseWindow* openExercise(int exercise);
    void startTimer();
    void stopTimerIfIdle();
    void track(QWidget* window);
    void releaseIfUnreachable(QWidget* window);

    Factory factory_;
    Clock clock_;
    DurationFormat durationFormat_;
    QTimer timer_;
    bool preparedAhead_ = false;
    // The exercises' pictures still to render, one per idle turn of the loop.
    std::vector<PictureOfWindow> picturesToPrepare_;
    qreal preparedRatio_ = 1;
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
    bool printWithoutDialog_ = false;
    bool compact_ = false;
    // Every window the run opened, so none outlives the run.
    std::vector<QPointer<QWidget>> windows_;
    // Last, so it stops and ends its threads before anything else goes.
    std::unique_ptr<sound::Player> player_;
};

}  // namespace sonorix
