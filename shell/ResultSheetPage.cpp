#include "shell/ResultSheetPage.h"

#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>

namespace sonorix {

namespace {

// Millimetres of the page; the painter works in the printer's dots.
constexpr double Margin = 20;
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
    const double width = printer.pageLayout().paintRectPixels(printer.resolution()).width();
    double y = 0;

    auto textLine = [&](const QString& text, const QFont& font, Qt::Alignment alignment) {
        painter.setFont(font);
        const QRectF box = painter.boundingRect(QRectF(0, y, width, 1000 * mm), int(alignment) | Qt::TextWordWrap,
                                                text);
        painter.drawText(QRectF(0, y, width, box.height()), int(alignment) | Qt::TextWordWrap, text);
        y += box.height();
    };
    auto cell = [&](QRectF box, const QString& text, const QFont& font, bool heading) {
        if (heading)
            painter.fillRect(box, QColor(225, 225, 225));
        painter.drawRect(box);
        painter.setFont(font);
        painter.drawText(box.adjusted(CellPadding * mm, 0, -CellPadding * mm, 0), Qt::AlignLeft | Qt::AlignVCenter,
                         text);
    };

    painter.setPen(QPen(Qt::black, 0.3 * mm));
    const QFont body = pageFont(face, 12);
    const QFont bold = pageFont(face, 12, true);
    for (const SheetRow& row : sheetRows(sheet)) {
        const QString first = text(row.first);
        const QString second = text(row.second);
        switch (row.kind) {
        case SheetRow::Kind::Title: {
            // On one line, as the menu shows it: a narrower face or a longer title takes a smaller size.
            QFont title = pageFont(face, 15, true);
            while (title.pointSizeF() > 9 && QFontMetricsF(title, &printer).horizontalAdvance(first) > width)
                title.setPointSizeF(title.pointSizeF() - 0.5);
            textLine(first, title, Qt::AlignHCenter);
            y += 8 * mm;
            break;
        }
        case SheetRow::Kind::Field: {
            painter.setFont(body);
            const QString label = first + QStringLiteral(": ");
            const double labelWidth = QFontMetricsF(body, &printer).horizontalAdvance(label);
            painter.drawText(QRectF(0, y, labelWidth, RowHeight * mm), Qt::AlignLeft | Qt::AlignVCenter, label);
            if (second.isEmpty()) {
                // Nothing typed: a line to write on by hand.
                const double baseline = y + RowHeight * mm * 0.75;
                painter.drawLine(QPointF(labelWidth, baseline), QPointF(width, baseline));
            } else {
                painter.setFont(bold);
                painter.drawText(QRectF(labelWidth, y, width - labelWidth, RowHeight * mm),
                                 Qt::AlignLeft | Qt::AlignVCenter, second);
            }
            y += RowHeight * mm;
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
            textLine(first + QStringLiteral(": ") + second, bold, Qt::AlignLeft);
            break;
        }
    }
    return painter.end();
}

}  // namespace sonorix

extern "C" Q_DECL_EXPORT sonorix::Printed sonorix_print_sheet(const sonorix::ResultSheet& sheet, const QFont& face,
                                                               QWidget* parent, const sonorix::PrinterChoice& choice)
{
    QPrinter printer(QPrinter::HighResolution);
    sonorix::prepareSheetPrinter(printer);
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
