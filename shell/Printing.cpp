#include "shell/Printing.h"

#include <QCoreApplication>
#include <QLibrary>

namespace sonorix {

namespace {

QFunctionPointer loaded(const char* entry)
{
    // Only these two places: beside the program (the build tree) and the
    // installed program's own folder of libraries; never the working
    // directory or a path from outside.
    const QString program = QCoreApplication::applicationDirPath();
    const QString name = QStringLiteral("/sonorix-printing");  // the suffix is the system's
    static QLibrary module;                                    // loaded for the rest of the run
    for (const QString& path : {program + name, program + QStringLiteral("/" SONORIX_MODULES_FROM_PROGRAM) + name}) {
        module.setFileName(path);
        if (const QFunctionPointer found = module.resolve(entry))
            return found;
    }
    return nullptr;
}

}  // namespace

PrintSheet printingModule()
{
    static const auto entry = reinterpret_cast<PrintSheet>(loaded("sonorix_print_sheet"));
    return entry;
}

PrintClass classPrinting()
{
    static const auto entry = reinterpret_cast<PrintClass>(loaded("sonorix_print_class"));
    return entry;
}

PrintSheetUnattended unattendedPrinting()
{
    static const auto entry = reinterpret_cast<PrintSheetUnattended>(loaded("sonorix_print_sheet_unattended"));
    return entry;
}

}  // namespace sonorix
