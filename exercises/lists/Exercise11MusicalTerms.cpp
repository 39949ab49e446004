/*
 * Builds the list window of exercise 11 from the header's tables and, when the host asks for
 * compact layouts, moves three controls and narrows the client to fit. The definitions are
 * labelled first, because the compact branch then places one of them by its control name.
 */
#include "exercises/lists/Exercise11MusicalTerms.h"

#include "exercises/lists/ListWindow.h"

namespace sonorix::musical_terms {

ExerciseWindow* createWindow(ExerciseHost& host)
{
    auto* window =
        new ListWindow(host, Number, ExerciseLayout{Client, Heading, BackButton, AcceptButton}, Exercise, Lists);
    window->labelLists(Definitions);
    if (host.compactLayouts()) {
        // Index 2 is Definition3, the widest box: 828 - 41 - 8 = 779, so it ends at 215 + 779 =
        // 994, inside the compact width of 1049 - 41 = 1008.
        const Place longest = Definitions[2].place;
        window->placeControl(Definitions[2].control,
                             Place{longest.left, longest.top, longest.width - CompactNarrowerBy - 8, longest.height});
        window->placeControl("BackButton", Place{BackButton.left - CompactNarrowerBy, BackButton.top, BackButton.width,
                                                 BackButton.height});
        window->placeControl("AcceptButton", Place{AcceptButton.left - CompactNarrowerBy, AcceptButton.top,
                                                   AcceptButton.width, AcceptButton.height});
        window->resizeClient(CompactClient);
    }
    return window;
}

}  // namespace sonorix::musical_terms
