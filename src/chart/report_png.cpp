/*
 * Renders one report graph off-screen and saves it as a PNG file. RenderReportImage builds a fresh
 * chart and runs the same set-up and draw steps as the reports window. RenderReportPng encodes the
 * image into memory and hands the bytes to writeWhole, a plain POSIX write loop. WriteReportPng
 * first makes an offscreen QApplication when none exists. Failures come back as text through
 * `error`.
 */
#include "chart/report_png.h"

#include "reports/halfyear_view.h"
#include "reports/trend_view.h"
#include "chart/chart_control.h"
#include "chart/report_graphs.h"
#include "reports/week_view.h"

#include <QApplication>
#include <QBuffer>
#include <QFile>
#include <QImageWriter>

#include <cerrno>
#include <memory>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace linjemon {

// View names must match exactly; any other name gives a null image, which RenderReportPng reports
// as an unknown view.
QImage RenderReportImage(const QString &view, const ViewRequest &request, int half)
{
    ChartControl chart;
    if (view == u"week") {
        SetUpReportChart(&chart, ReportGraph::Week, request.language);
        const TableFigures week = ComputeWeek(request);
        DrawTableGraph(&chart, week, WeekGraphYMax(week));
    } else if (view == u"halfyear") {
        SetUpReportChart(&chart, ReportGraph::HalfYear, request.language);
        // A half of 1 or 2 is used as given; any other value, such as 0, takes the half that holds
        // the request's date.
        const HalfYearFigures figures = ComputeHalfYear(request, half == 1 || half == 2 ? half : HalfOf(request.date));
        DrawTableGraph(&chart, figures, HalfYearGraphYMax(figures));
    } else if (view == u"month") {
        SetUpReportChart(&chart, ReportGraph::MonthTrend, request.language);
        DrawTrendGraph(&chart, ComputeMonthTrend(request));
    } else if (view == u"year") {
        SetUpReportChart(&chart, ReportGraph::YearTrend, request.language);
        DrawTrendGraph(&chart, ComputeYearTrend(request));
    } else {
        return QImage();
    }
    return chart.renderToImage();
}

namespace {

// Writes `bytes` to `file` (a file, or a device or pipe), checking every write and the close;
// the reason when it fails. A regular file that could not be written whole is removed.
QString writeWhole(const QString &file, const QByteArray &bytes)
{
    const QByteArray name = QFile::encodeName(file);
    // O_TRUNC empties an existing file; the 0644 mode applies only when the file is created.
    const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        return QString::fromLocal8Bit(std::strerror(errno));
    const char *p = bytes.constData();
    qsizetype left = bytes.size();
    int err = 0;
    // A short write moves p forward and shrinks left, so 4096 of 10000 bytes leaves 5904 for the
    // next call; EINTR leaves err at 0, so the loop tries again.
    while (left > 0 && err == 0) {
        const ssize_t n = ::write(fd, p, size_t(left));
        if (n < 0 && errno != EINTR)
            err = errno;
        else if (n > 0) {
            p += n;
            left -= n;
        }
    }
    struct stat st;
    // Only a regular file is synced, and only a regular file is removed on failure, since a pipe
    // or device cannot be.
    const bool regular = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
    if (err == 0 && regular && ::fsync(fd) != 0)
        err = errno;
    // A close error is kept only when nothing failed before, so the first reason is the one
    // reported.
    if (::close(fd) != 0 && err == 0)
        err = errno;
    if (err == 0)
        return {};
    if (regular)
        ::unlink(name.constData());
    return QString::fromLocal8Bit(std::strerror(err));
}

} // namespace

bool RenderReportPng(const QString &view, const ViewRequest &request, int half, const QString &file, QString *error)
{
    const QImage image = RenderReportImage(view, request, half);
    if (image.isNull()) {
        if (error)
            *error = QStringLiteral("no graph for the view \"%1\"").arg(view);
        return false;
    }
    // Encoding to memory first means a failed encode never opens or truncates the target file.
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    if (!writer.write(image)) {
        if (error)
            *error = QStringLiteral("cannot write \"%1\": %2").arg(file, writer.errorString());
        return false;
    }
    const QString failure = writeWhole(file, png);
    if (!failure.isEmpty() && error)
        *error = QStringLiteral("cannot write \"%1\": %2").arg(file, failure);
    return failure.isEmpty();
}

bool WriteReportPng(const QString &view, const ViewRequest &request, int half, const QString &file, QString *error)
{
    std::unique_ptr<QApplication> app;
    // The platform variable must be set before the QApplication is made. argc and argv are static
    // because Qt requires them to stay valid for the application's lifetime. The unique_ptr
    // destroys the application when this function returns.
    if (!QCoreApplication::instance()) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char name[] = "linjemon";
        static char *argv[] = {name, nullptr};
        app = std::make_unique<QApplication>(argc, argv);
    }
    return RenderReportPng(view, request, half, file, error);
}

} // namespace linjemon
