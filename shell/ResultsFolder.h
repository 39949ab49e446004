#pragma once
// The results folder a school may name (--results-dir, or results-dir= in
// the system-wide settings file): each run keeps its own file there, named
// after the pupil, the computer, the process and the moment the run began,
// so thirty machines writing into one shared folder never overwrite one
// another. The file is written whole or not at all (a temporary file,
// flushed to the disk, then renamed over the last one), at every
// acceptance and whenever the name changes, so a crash or a pulled plug
// loses at most the answer being given. Nothing is written anywhere when
// no folder is named.

#include "rules/ResultSheet.h"

#include <QDateTime>
#include <QString>

namespace sonorix {

class ResultsFolder {
public:
    explicit ResultsFolder(QString folder);

    const QString& folder() const { return folder_; }

    // One clear sentence when the folder cannot take the file (missing,
    // read-only, full), or empty when it can, as far as can be told
    // without writing.
    QString check() const;

    // Writes the run's file; empty when it is on the disk, else the sentence why not.
    QString save(const ResultSheet& sheet);

    // The run's file for that name: "Иванова Мария_pc12_4711_20261221-140502.csv".
    QString fileNameFor(const std::string& pupilName) const;

private:
    QString sentence(const QString& why) const;

    QString folder_;
    QString run_;      // host, process and start of the run
    QString written_;  // the file written last, removed when the name changes
};

// Where the settings file of the whole system is, and what it names.
// SONORIX_SYSTEM_CONFIG, which only tests set, replaces /etc/sonorix.conf.
QString systemConfigPath();
// The value of `results-dir=` in that file, or empty.
QString resultsDirFromConfig(const QString& path);

}  // namespace sonorix
