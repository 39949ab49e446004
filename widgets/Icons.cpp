#include "widgets/Icons.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QVariant>

namespace sonorix {

QIcon runIcon(const QString& resource)
{
    // Kept by the application object, so it goes before the icon plugin does.
    QCoreApplication* application = QCoreApplication::instance();
    const QByteArray key = "sonorix-icon:" + resource.toUtf8();
    const QVariant kept = application->property(key.constData());
    if (kept.isValid())
        return kept.value<QIcon>();
    const QIcon icon(resource);
    application->setProperty(key.constData(), icon);
    return icon;
}

}  // namespace sonorix
