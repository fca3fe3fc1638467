#pragma once
// `linjemon report volume`: the bytes received and sent today, this week, this month, this
// year and in the chosen internet period, as text, JSON or CSV.

#include <QByteArray>
#include <QDate>
#include <QString>
#include <array>

namespace linjemon {

struct VolumeReportRequest {
    QString dataDir;
    QDate date;
    QString userName; // as given; empty for all users
    QByteArray user;  // the user field to match; empty for all users
    int language = 1;
    std::array<QString, 6> periods; // the chosen-period texts of lm.ini
    bool json = false;
    bool csv = false;
};

// The output; false (and `error` set) when the volume file cannot be read.
bool VolumeReportOutput(const VolumeReportRequest &request, QString &out, QString &error);

} // namespace linjemon
