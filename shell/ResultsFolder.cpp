/*
 * Turns a result sheet into one CSV file per run inside a given folder, and reads that folder's
 * path from a settings file. The constructor fixes the run's part of the file name, so repeated
 * saves under one pupil name land on one path and replace the file there. A save first runs the
 * folder check, then writes, syncs the folder and drops the file of a previous name. Problems come
 * back as a Russian sentence, success as an empty string.
 */
#include "shell/ResultsFolder.h"

#include "rules/PupilName.h"
#include "rules/ResultRows.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStorageInfo>
#include <QSysInfo>

#include <fcntl.h>
#include <unistd.h>

namespace sonorix {

namespace {

// A piece of a file name that holds no separator of the name's own parts.
QString namePart(QString text)
{
    // A slash would make QDir::filePath() point into a subfolder: "a_b/c" becomes "a-b-c".
    text.replace(QLatin1Char('_'), QLatin1Char('-')).replace(QLatin1Char('/'), QLatin1Char('-'));
    return text;
}

// The rename is on the disk only once the folder itself is.
void syncFolder(const QString& folder)
{
    const int descriptor = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0)
        return;
    ::fsync(descriptor);
    ::close(descriptor);
}

}  // namespace

ResultsFolder::ResultsFolder(QString folder) : folder_(std::move(folder))
{
    QString host = QSysInfo::machineHostName();
    // Cuts a full domain name to its first label: "pc12.school.local" gives "pc12". An empty
    // result falls back to "computer" below.
    host = host.left(host.indexOf(QLatin1Char('.')) < 0 ? host.size() : host.indexOf(QLatin1Char('.')));
    run_ = namePart(host.isEmpty() ? QStringLiteral("computer") : host) + QLatin1Char('_') +
           QString::number(QCoreApplication::applicationPid()) + QLatin1Char('_') +
           QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
}

QString ResultsFolder::fileNameFor(const std::string& pupil) const
{
    QString name = QString::fromStdString(pupilName(pupil));
    if (name.isEmpty())
        name = QStringLiteral("без имени");
    return namePart(name) + QLatin1Char('_') + run_ + QStringLiteral(".csv");
}

QString ResultsFolder::sentence(const QString& why) const
{
    // The two-argument arg() fills both places in one pass, so a "%2" inside the folder's path
    // stays as it is.
    return QStringLiteral("Результаты не сохраняются в папку %1: %2.").arg(QDir::toNativeSeparators(folder_), why);
}

QString ResultsFolder::check() const
{
    const QFileInfo folder(folder_);
    if (!folder.isDir())
        return sentence(QStringLiteral("её нет"));
    // Creating and renaming entries in a folder takes search permission as well as write
    // permission, hence X_OK.
    if (!folder.isWritable() || ::access(QFile::encodeName(folder_).constData(), W_OK | X_OK) != 0)
        return sentence(QStringLiteral("в неё нельзя записывать"));
    const QStorageInfo storage(folder_);
    if (storage.isReadOnly())
        return sentence(QStringLiteral("в неё нельзя записывать"));
    if (storage.isValid() && storage.bytesAvailable() == 0)
        return sentence(QStringLiteral("на диске нет места"));
    return {};
}

QString ResultsFolder::save(const ResultSheet& sheet)
{
    if (const QString problem = check(); !problem.isEmpty())
        return problem;
    const QString path = QDir(folder_).filePath(fileNameFor(sheet.pupilName));
    const std::string content = resultsFile(sheet);
    QSaveFile file(path);
    const bool saved = file.open(QIODevice::WriteOnly) &&
                       file.write(content.data(), qint64(content.size())) == qint64(content.size()) && file.commit();
    if (!saved) {
        file.cancelWriting();
        const QStorageInfo storage(folder_);
        // The 4096 bytes are slack over the content: with 3000 bytes to write, less than 7096 free
        // is reported as a full disk, anything else by the file's own error.
        if (storage.isValid() && storage.bytesAvailable() < qint64(content.size()) + 4096)
            return sentence(QStringLiteral("на диске нет места"));
        return sentence(file.errorString());
    }
    syncFolder(folder_);
    // The name changed: the file under the old name goes, once the new one is there.
    if (!written_.isEmpty() && written_ != path)
        QFile::remove(written_);
    // Reached only after a successful commit, so a failed save keeps the earlier file and its
    // path.
    written_ = path;
    return {};
}

QString systemConfigPath()
{
    const QString chosen = qEnvironmentVariable("SONORIX_SYSTEM_CONFIG");
    return chosen.isEmpty() ? QStringLiteral("/etc/sonorix.conf") : chosen;
}

QString resultsDirFromConfig(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    QString folder;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (line.startsWith(QLatin1Char('#')))
            continue;
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        // Splits at the first '=', so "results-dir = /srv/a=b" gives "/srv/a=b"; a later
        // "results-dir=" clears the value again.
        if (equals > 0 && line.left(equals).trimmed() == QLatin1String("results-dir"))
            folder = line.mid(equals + 1).trimmed();  // the last one counts, as in most such files
    }
    return folder;
}

}  // namespace sonorix
