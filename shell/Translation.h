#pragma once

class QCoreApplication;

namespace sonorix {

// The toolkit's own texts ("Да", "Нет") in Russian, whatever the machine's locale.
void installRussianTranslation(QCoreApplication& application);

}  // namespace sonorix
