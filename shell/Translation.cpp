/*
 * Installs Qt's own Russian texts, leaving Qt's built-in wording in place when no translation file
 * loads.
 */
#include "shell/Translation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace sonorix {

void installRussianTranslation(QCoreApplication& application)
{
    // Owned by the application, because an installed translator must outlive this call.
    auto* translator = new QTranslator(&application);
    if (translator->load(QLocale(QLocale::Russian), QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(translator);
    else
        delete translator;
}

}  // namespace sonorix
