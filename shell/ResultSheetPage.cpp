#include "shell/ResultSheetPage.h"

#include <QDir>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTextOption>

#include <algorithm>
#include <vector>

namespace sonorix {

namespace {

// Millimetres of the page; the painter works in the printer's dots.
constexpr double Margin = 20;
// Together the two columns take 18 + 92 = 110 mm, which fits the 170 mm that A4 portrait leaves
// between its 20 mm margins.
constexpr double NumberColumn = 18;
constexpr double ResultColumn = 92;
constexpr double RowHeight = 9;
constexpr double CellPadding = 3;

QFont pageFont(const QFont& face, double points, bool bold = false)
{
    QFont font = face;  // the program's face; its size is the page's own
    font.setBold(bold);
    font.setPointSizeF(points);
    return font;
}

QString text(const std::string& utf8) { return QString::fromStdString(utf8); }

}  // namespace

// Must run before a painter begins on the printer. The document name set here is a default that
// both sheet entry points replace.
void prepareSheetPrinter(QPrinter& printer)
{
    printer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                      QMarginsF(Margin, Margin, Margin, Margin), QPageLayout::Millimeter));
    printer.setDocName(QStringLiteral("Результаты"));
}

bool printResultSheet(QPrinter& printer, const ResultSheet& sheet, const QFont& face)
{
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    const double mm = printer.resolution() / 25.4;
    const QRectF page = printer.pageLayout().paintRectPixels(printer.resolution());
    const std::vector<SheetRow> rows = sheetRows(sheet);
    const QFont body = pageFont(face, 12);
    const QFont bold = pageFont(face, 12, true);

    // Lays the sheet out `width` dots wide and tells how tall it is;
    // draws it as well when `draw` is set.
    const auto layOut = [&](double width, bool draw) {
        double y = 0;
        const auto wrapped = [&](QRectF box, const QString& text, const QFont& font, Qt::Alignment alignment) {
            painter.setFont(font);
            // Between words, or inside a word too long for a line of its own.
            QTextOption option(alignment);
            option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
            const QRectF needed =
                painter.boundingRect(QRectF(box.left(), box.top(), box.width(), 1000 * mm), text, option);
            box.setHeight(std::max(box.height(), needed.height()));
            if (draw)
                painter.drawText(box, text, option);
            return box.height();
        };
        const auto cell = [&](QRectF box, const QString& text, const QFont& font, bool heading) {
            if (!draw)
                return;
            if (heading)
                painter.fillRect(box, QColor(225, 225, 225));
            painter.drawRect(box);
            painter.setFont(font);
            painter.drawText(box.adjusted(CellPadding * mm, 0, -CellPadding * mm, 0), Qt::AlignLeft | Qt::AlignVCenter,
                             text);
        };
        for (const SheetRow& row : rows) {
            const QString first = text(row.first);
            const QString second = text(row.second);
            switch (row.kind) {
            case SheetRow::Kind::Title: {
                // On one line, as the menu shows it: a narrower page or face takes a smaller size.
                QFont title = pageFont(face, 15, true);
                while (title.pointSizeF() > 9 && QFontMetricsF(title, &printer).horizontalAdvance(first) > width)
                    title.setPointSizeF(title.pointSizeF() - 0.5);
                y += wrapped(QRectF(0, y, width, 0), first, title, Qt::AlignHCenter);
                y += 8 * mm;
                break;
            }
            case SheetRow::Kind::Field: {
                painter.setFont(body);
                const QString label = first + QStringLiteral(": ");
                const double labelWidth = QFontMetricsF(body, &printer).horizontalAdvance(label);
                if (draw)
                    painter.drawText(QRectF(0, y, labelWidth, RowHeight * mm), Qt::AlignLeft | Qt::AlignVCenter, label);
                double height = RowHeight * mm;
                if (second.isEmpty()) {
                    // Nothing typed: a line to write on by hand.
                    const double baseline = y + RowHeight * mm * 0.75;
                    if (draw)
                        painter.drawLine(QPointF(labelWidth, baseline), QPointF(width, baseline));
                } else {
                    // A long name of wide letters takes a smaller size, then a second line.
                    QFont name = bold;
                    while (name.pointSizeF() > 9 &&
                           QFontMetricsF(name, &printer).horizontalAdvance(second) > width - labelWidth)
                        name.setPointSizeF(name.pointSizeF() - 0.5);
                    height = wrapped(QRectF(labelWidth, y, width - labelWidth, RowHeight * mm), second, name,
                                     Qt::AlignLeft | Qt::AlignVCenter);
                }
                y += height;
                break;
            }
            case SheetRow::Kind::Heading:
            case SheetRow::Kind::Result: {
                if (row.kind == SheetRow::Kind::Heading)
                    y += 5 * mm;
                const bool heading = row.kind == SheetRow::Kind::Heading;
                const QFont& font = heading ? bold : body;
                cell(QRectF(0, y, NumberColumn * mm, RowHeight * mm), first, font, heading);
                cell(QRectF(NumberColumn * mm, y, ResultColumn * mm, RowHeight * mm), second, font, heading);
                y += RowHeight * mm;
                break;
            }
            case SheetRow::Kind::Total:
                y += 6 * mm;
                y += wrapped(QRectF(0, y, width, 0), first + QStringLiteral(": ") + second, bold, Qt::AlignLeft);
                break;
            }
        }
        return y;
    };

    // Any paper the dialog offers takes the whole sheet on one page: where
    // the table is wider or the sheet taller than the page, all of it is
    // drawn smaller, never cut.
    const double table = (NumberColumn + ResultColumn) * mm;
    double width = std::max(page.width(), table);
    double scale = 1;
    // A wider layout wraps less but may give the title a larger size: a
    // few rounds settle on a scale at which the sheet, laid out, fits.
    for (int round = 0; round < 4; ++round) {
        scale = std::min({scale, page.width() / width, page.height() / layOut(width, false)});
        width = page.width() / scale;
    }
    painter.setPen(QPen(Qt::black, 0.3 * mm));
    painter.scale(scale, scale);
    layOut(width, true);
    return painter.end();
}

}  // namespace sonorix

extern "C" Q_DECL_EXPORT sonorix::Printed sonorix_print_sheet(const sonorix::ResultSheet& sheet, const QFont& face,
                                                              QWidget* parent, const sonorix::PrinterChoice& choice)
{
    QPrinter printer(QPrinter::HighResolution);
    sonorix::prepareSheetPrinter(printer);
    // The file the dialog offers is named after the pupil and the day.
    printer.setDocName(QString::fromStdString(sonorix::sheetFileName(sheet)));
    if (choice) {
        if (!choice(printer, parent))
            return sonorix::Printed::Cancelled;
    } else {
        QPrintDialog dialog(&printer, parent);
        dialog.setWindowTitle(QStringLiteral("Печать"));
        if (dialog.exec() != QDialog::Accepted)
            return sonorix::Printed::Cancelled;
    }
    return sonorix::printResultSheet(printer, sheet, face) ? sonorix::Printed::Yes : sonorix::Printed::Failed;
}

extern "C" Q_DECL_EXPORT sonorix::Printed sonorix_print_sheet_unattended(const sonorix::ResultSheet& sheet,
                                                                         const QFont& face, const QString& pdfFolder,
                                                                         QString& where)
{
    QPrinter printer(QPrinter::HighResolution);
    sonorix::prepareSheetPrinter(printer);
    const QString name = QString::fromStdString(sonorix::sheetFileName(sheet));
    printer.setDocName(name);
    const QPrinterInfo standard = QPrinterInfo::defaultPrinter();
    if (!standard.isNull()) {
        printer.setPrinterName(standard.printerName());
        where = standard.description().isEmpty() ? standard.printerName() : standard.description();
    } else if (!pdfFolder.isEmpty()) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        where = QDir(pdfFolder).filePath(name + QStringLiteral(".pdf"));
        printer.setOutputFileName(where);
    } else {
        return sonorix::Printed::Failed;
    }
    return sonorix::printResultSheet(printer, sheet, face) ? sonorix::Printed::Yes : sonorix::Printed::Failed;
}

extern "C" Q_DECL_EXPORT sonorix::Printed sonorix_print_class(const std::vector<sonorix::PupilRow>& rows,
                                                              const QFont& face, QWidget* parent,
                                                              const sonorix::PrinterChoice& choice)
{
    using namespace sonorix;
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF(12, 12, 12, 12),
                                      QPageLayout::Millimeter));
    printer.setDocName(QStringLiteral("Сводная таблица"));
    if (choice) {
        if (!choice(printer, parent))
            return Printed::Cancelled;
    } else {
        QPrintDialog dialog(&printer, parent);
        dialog.setWindowTitle(QStringLiteral("Печать"));
        if (dialog.exec() != QDialog::Accepted)
            return Printed::Cancelled;
    }
    QPainter painter;
    if (!painter.begin(&printer))
        return Printed::Failed;
    const double mm = printer.resolution() / 25.4;
    const QRectF page = printer.pageLayout().paintRectPixels(printer.resolution());
    // Name, date, the twelve exercises, the total and the count done, in shares of the page's width.
    std::vector<double> shares{5, 2.6};
    shares.insert(shares.end(), ExerciseCount, 1);
    shares.push_back(1.6);
    shares.push_back(1.2);
    double sum = 0;
    for (double share : shares)
        sum += share;
    QFont font = face;
    font.setPointSizeF(9);
    painter.setFont(font);
    painter.setPen(QPen(Qt::black, 0.2 * mm));
    const double rowHeight = 7 * mm;
    const auto drawRow = [&](double y, const QStringList& cells, bool heading) {
        double x = 0;
        for (int c = 0; c < int(cells.size()); ++c) {
            const QRectF box(x, y, page.width() * shares[std::size_t(c)] / sum, rowHeight);
            if (heading)
                painter.fillRect(box, QColor(225, 225, 225));
            painter.drawRect(box);
            painter.drawText(box.adjusted(1 * mm, 0, -1 * mm, 0),
                             Qt::AlignVCenter | (c < 2 ? Qt::AlignLeft : Qt::AlignHCenter),
                             painter.fontMetrics().elidedText(cells[c], Qt::ElideRight, int(box.width() - 2 * mm)));
            x += box.width();
        }
    };
    QStringList heading{QStringLiteral("Фамилия, имя"), QStringLiteral("Дата и время")};
    for (int n = 1; n <= ExerciseCount; ++n)
        heading << QString::number(n);
    heading << QStringLiteral("Всего") << QStringLiteral("Выполнено");
    double y = 0;
    drawRow(y, heading, true);
    y += rowHeight;
    for (const PupilRow& row : rows) {
        if (y + rowHeight > page.height()) {
            // Continued on the next page under the headings again.
            printer.newPage();
            y = 0;
            drawRow(y, heading, true);
            y += rowHeight;
        }
        QStringList cells{QString::fromStdString(row.pupilName), QString::fromStdString(row.dateTime)};
        for (int n = 1; n <= ExerciseCount; ++n) {
            const std::optional<ResultFigures>& figures = row.results[n];
            cells << (figures ? QStringLiteral("%1/%2").arg(figures->right).arg(figures->asked) : QStringLiteral("-"));
        }
        const Total total = totalOf(row.results);
        cells << QStringLiteral("%1/%2").arg(total.right).arg(total.quizItems) << QString::number(total.accepted);
        drawRow(y, cells, false);
        y += rowHeight;
    }
    return painter.end() ? Printed::Yes : Printed::Failed;
}
