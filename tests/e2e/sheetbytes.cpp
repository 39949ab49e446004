// Writes what "Копировать" puts on the clipboard and what a results file
// holds, for a sheet with every kind of cell, so that the spreadsheet test
// imports exactly the program's bytes:
//   sheetbytes FOLDER   → FOLDER/copy.txt, FOLDER/results.csv, and
//   FOLDER/inert.csv: the class table's export of rows whose names (read
//   from foreign files) would begin formulas.
//   sheetbytes --read FOLDER   every file of a results folder read back as
//   the class table reads it, one line each: "FILE\tok\tNAME\tN=R/A/S …"
//   or "FILE\tskipped\tWHY".
#include "rules/ResultRows.h"
#include "support/ExerciseTables.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

int main(int argc, char** argv)
{
    using namespace sonorix;
    if (argc == 3 && std::string(argv[1]) == "--read") {
        for (const auto& entry : std::filesystem::directory_iterator(argv[2])) {
            std::ifstream in(entry.path(), std::ios::binary);
            const std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            const auto read = readResultsFile(content, itemTotals());
            std::cout << entry.path().filename().string();
            if (const auto* why = std::get_if<std::string>(&read)) {
                std::cout << "\tskipped\t" << *why << '\n';
                continue;
            }
            const PupilRow& row = std::get<PupilRow>(read);
            std::cout << "\tok\t" << row.pupilName << '\t';
            for (int n = 1; n <= ExerciseCount; ++n)
                if (const auto& figures = row.results[n])
                    std::cout << n << '=' << figures->right << '/' << figures->asked << '/' << figures->elapsedSeconds
                              << ' ';
            std::cout << '\n';
        }
        return 0;
    }
    if (argc != 2) {
        std::fputs("usage: sheetbytes FOLDER | sheetbytes --read FOLDER\n", stderr);
        return 2;
    }
    Results results = test::quizResults();
    results.recordFirst(1, ResultFigures{5, 7, 205});
    results.recordFirst(7, ResultFigures{12, 12, 59});
    results.recordFirst(12, ResultFigures{0, 24, 25 * 3600 + 61});
    // Typed as a mischievous pupil would: the name keeps only its letters.
    const ResultSheet sheet{"=Семёнова-Щукина Алёна\t\"@1\"", SheetTime{2026, 12, 21, 14, 5}, results,
                            DurationFormat{".", true}};
    const std::string folder = argv[1];
    std::ofstream(folder + "/copy.txt", std::ios::binary) << clipboardText(sheet, true);
    std::ofstream(folder + "/results.csv", std::ios::binary) << resultsFile(sheet);
    std::vector<PupilRow> rows;
    for (const char* name : {"=2+3", "+2+3", "-2+3", "@SUM(2;3)"})
        rows.push_back(PupilRow{name, "2026-12-21 14:05", results});
    std::ofstream(folder + "/inert.csv", std::ios::binary) << classFile(rows);
    return 0;
}
