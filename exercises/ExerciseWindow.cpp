/*
 * Builds the frame shared by the exercise windows, a heading and two buttons, and turns mouse and
 * keyboard input into one kind of answer. A press on the bare surface and a click of a slot key
 * both end in surfacePressed, while the accept button hands the window to its host for judging.
 * What is on display then changes through showErrors, showAnswers or restartInPlace, which keep
 * verdictsShown_ in step with the verdict marks. Controls listed in tabStops_ before the first
 * show come ahead of the two buttons in the Tab order.
 */
#include "exercises/ExerciseWindow.h"

#include "widgets/Face.h"
#include "widgets/Palette.h"
#include "widgets/TextLabel.h"
#include "widgets/WindowFrame.h"

#include <QMouseEvent>

namespace sonorix {

ExerciseWindow::ExerciseWindow(ExerciseHost& host, int number, const ExerciseLayout& layout)
    : QWidget(nullptr), host_(host), number_(number), buttonOrder_(layout.buttonOrder)
{
    setObjectName(QStringLiteral("Exercise%1").arg(number));
    makeFixedWindow(this, layout.client.width, layout.client.height);
    setBackground(this, NamedColour::Window);
    setFont(uiFont(11));

    new TextLabel(
        this, "Title", QString::fromUtf8(layout.heading), Place{0, 0, layout.client.width, 20},
        TextLook{
            .pixelSize = 13, .bold = true, .frame = Frame::Single, .alignment = Qt::AlignHCenter | Qt::AlignVCenter});
    backButton_ = new PushButton(this, "BackButton", QStringLiteral("ВЕРНУТЬСЯ В МЕНЮ"), layout.backButton, 13, false,
                                 NamedColour::Maroon);
    acceptButton_ = new PushButton(this, "AcceptButton", QStringLiteral("ПРИНЯТЬ"), layout.acceptButton, 13, false,
                                   NamedColour::Maroon);
    connect(backButton_, &QPushButton::clicked, this, &QWidget::close);
    connect(acceptButton_, &QPushButton::clicked, this, [this] { host_.acceptAnswers(*this); });
}

void ExerciseWindow::showErrors(const JudgedAnswers& judged)
{
    putStanding(judged.standing);
    markVerdicts(judged.verdicts);
    verdictsShown_ = true;
}

void ExerciseWindow::showAnswers()
{
    // Marks from an earlier judging refer to the pupil's answers, so they go before the key
    // replaces those answers.
    unmarkVerdicts();
    verdictsShown_ = false;
    putStanding(key());
}

void ExerciseWindow::restartInPlace()
{
    unmarkVerdicts();
    verdictsShown_ = false;
    resetAnswers();
}

void ExerciseWindow::pupilAnswered()
{
    // Only the first change after showErrors clears the marks; later ones find the flag down and
    // do nothing.
    if (verdictsShown_) {
        unmarkVerdicts();
        verdictsShown_ = false;
    }
}

void ExerciseWindow::beginAttempt(SteadyTime start)
{
    attemptStart_ = start;
    attemptRunning_ = true;
}

std::vector<Place> ExerciseWindow::answerPlaces() const
{
    std::vector<Place> places;
    // isHidden is true only for a child hidden explicitly, so places can be read before the window
    // itself is shown.
    for (const QWidget* control : tabStops_)
        if (!control->isHidden())
            places.push_back(Place{control->x(), control->y(), control->width(), control->height()});
    return places;
}

SlotKey* ExerciseWindow::addSlotKey(int number, const QString& accessibleName, Outline outline)
{
    auto* key = new SlotKey(this, QStringLiteral("Slot%1").arg(number), accessibleName, outline);
    // Passing the slot's middle as the press point lets the keyboard share the mouse's path. The
    // key is not added to tabStops_ here.
    connect(key, &QAbstractButton::clicked, this, [this, key] { surfacePressed(key->pressPoint()); });
    return key;
}

void ExerciseWindow::raiseControls(int fromTop, int by)
{
    // Only direct children move, since nested ones travel with their parent. With fromTop 100 and
    // by 30, a control at 100 goes to 70 and one at 99 stays.
    for (QWidget* control : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!control->isWindow() && control->y() >= fromTop)
            control->move(control->x(), control->y() - by);
}

void ExerciseWindow::placeControl(const char* name, Place place)
{
    if (auto* control = findChild<QWidget*>(QString::fromLatin1(name), Qt::FindDirectChildrenOnly))
        control->setGeometry(place.left, place.top, place.width, place.height);
}

void ExerciseWindow::resizeClient(Size client)
{
    makeFixedWindow(this, client.width, client.height);
    if (auto* title = findChild<QWidget*>(QStringLiteral("Title"), Qt::FindDirectChildrenOnly))
        title->resize(client.width, title->height());
}

void ExerciseWindow::showEvent(QShowEvent* event)
{
    // The buttons are made before the exercise's own controls, yet the
    // keyboard meets them last.
    if (!tabChainSet_) {
        // Set once, so a later show does not rebuild the chain, and stops added after the first
        // show are not picked up.
        tabChainSet_ = true;
        std::vector<QWidget*> chain = tabStops_;
        if (buttonOrder_ == ButtonOrder::BackFirst)
            chain.insert(chain.end(), {backButton_, acceptButton_});
        else
            chain.insert(chain.end(), {acceptButton_, backButton_});
        // Links neighbours pairwise: stops A and B with BackFirst give A, B, back, accept.
        for (std::size_t i = 1; i < chain.size(); ++i)
            setTabOrder(chain[i - 1], chain[i]);
    }
    QWidget::showEvent(event);
}

void ExerciseWindow::mousePressEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    // Presses that a control let through (a hidden one, or a plain label) are not the surface's.
    if (childAt(at) == nullptr)
        surfacePressed(Point{at.x(), at.y()});
    event->accept();
}

}  // namespace sonorix
