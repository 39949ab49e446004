#include "shell/Printing.h"

#include <QCoreApplication>
#include <QLibrary>

namespace sonorix {

namespace {

PrintSheet loaded()
{
    // Only these two places: beside the program (the build tree) and the
    // installed program's own folder of libraries; never the working
    // directory or a path from outside.
    const QString program = QCoreApplication::applicationDirPath();
    const QString name = QStringLiteral("/sonorix-printing");  // the suffix is the system's
    static QLibrary module;  // loaded for the rest of the run
    for (const QString& path : {program + name,
                                program + QStringLiteral("/" SONORIX_MODULES_FROM_PROGRAM) + name}) {
        module.setFileName(path);
        if (const auto entry = reinterpret_cast<PrintSheet>(module.resolve("sonorix_print_sheet")))
            return entry;
    }
    return nullptr;
}

}  // namespace

PrintSheet printingModule()
{
    static const PrintSheet entry = loaded();
    return entry;
}

}  // namespace sonorix
