/*
 * Reads a user's received and sent byte counts once, then writes them in exactly one format. JSON
 * is checked before CSV, so when both flags are set the output is JSON. JSON and CSV name their
 * rows with kRowKeys, while text builds its own captions. In all three formats, the chosen-period
 * row stays empty when no period is chosen.
 */
#include "cli/report_volume.h"

#include "cli/command_output.h"
#include "cli/json_text.h"
#include "cli/report_csv.h"
#include "reports/volume_figures.h"
#include "storage/volume_file.h"
#include "texts/messages.h"
#include "texts/volume_text.h"

#include <QTextStream>

namespace linjemon {

namespace {

// The keys follow the indices of the rx and tx arrays, one key for each of the five rows.
const char *const kRowKeys[5] = {"today", "week", "month", "year", "period"};

QString jsonRow(const std::array<quint64, 5> &bytes, bool periodChosen)
{
    QStringList parts;
    for (int i = 0; i < 5; ++i) {
        // An unchosen period is written as JSON null instead of 0, so a reader can tell "no
        // period" from zero bytes.
        const QString value = i == ChosenPeriod && !periodChosen ? QStringLiteral("null") : QString::number(bytes[i]);
        parts << JsonString(QString::fromLatin1(kRowKeys[i])) + u':' + value;
    }
    return u'{' + parts.join(u',') + u'}';
}

QString csvOutput(const VolumeFigures &f)
{
    QString out = CsvRecord({QStringLiteral("row"), QStringLiteral("rxBytes"), QStringLiteral("txBytes"),
                             QStringLiteral("totalBytes"), QStringLiteral("rx"), QStringLiteral("tx"),
                             QStringLiteral("total")});
    for (int i = 0; i < 5; ++i) {
        if (i == ChosenPeriod && !f.periodChosen) {
            // The unchosen period row keeps its key with six empty fields, so the CSV always has
            // the header and five data rows.
            out += CsvRecord({QString::fromLatin1(kRowKeys[i]), QString(), QString(), QString(), QString(), QString(), QString()});
            continue;
        }
        // The total is the sum of received and sent bytes in quint64.
        const quint64 total = f.rx[i] + f.tx[i];
        out += CsvRecord({QString::fromLatin1(kRowKeys[i]), QString::number(f.rx[i]), QString::number(f.tx[i]),
                          QString::number(total), VolumeText(f.rx[i]), VolumeText(f.tx[i]), VolumeText(total)});
    }
    return out;
}

QString textOutput(const VolumeReportRequest &r, const VolumeFigures &f)
{
    const int lang = r.language;
    const QStringList heads {InLanguage(lang, u"Mottatt", u"Mottaget", u"Modtaget"),
                             InLanguage(lang, u"Sendt", u"Skickat", u"Sendt"),
                             InLanguage(lang, u"Totalt", u"Totalt", u"I alt")};
    const QStringList labels {QStringLiteral("I dag:"), InLanguage(lang, u"Denne uken:", u"Denna vecka:", u"Denne uge:"),
                              SummaryMonthCaption(r.date, lang), SummaryYearCaption(r.date, lang),
                              InLanguage(lang, u"Periode:", u"Period:", u"Periode:")};
    // The label column is as wide as the widest label plus two. For example, labels of 6 and 11
    // characters give 13.
    int labelWidth = 0;
    for (const QString &l : labels)
        labelWidth = std::max(labelWidth, int(l.size()));
    labelWidth += 2;
    const int col = 13;
    QString out;
    QTextStream t(&out);
    // InLanguage picks among the Norwegian, Swedish and Danish texts. The same choice picks the
    // locale that writes the date's month name.
    t << InLanguage(lang, u"Datavolum - %1", u"Datavolym - %1", u"Datamængde - %1")
             .arg(QLocale(InLanguage(lang, u"nb_NO", u"sv_SE", u"da_DK")).toString(r.date, QStringLiteral("d.MMMM yyyy")))
      << '\n'
      << (r.user.isEmpty() ? AllUsersName(lang) : r.userName) << "\n\n"
      << QString(labelWidth, u' ');
    for (const QString &h : heads)
        t << PadCell(h, col, true);
    t << '\n';
    for (int i = 0; i < 5; ++i) {
        t << PadCell(labels[i], labelWidth, false);
        if (i != ChosenPeriod || f.periodChosen)
            t << PadCell(VolumeText(f.rx[i]), col, true) << PadCell(VolumeText(f.tx[i]), col, true)
              << PadCell(VolumeText(f.rx[i] + f.tx[i]), col, true);
        t << '\n';
    }
    t.flush();
    return out;
}

} // namespace

bool VolumeReportOutput(const VolumeReportRequest &r, QString &out, QString &error)
{
    const VolumeFigures f = ReadVolumeFigures(r.dataDir, r.date, r.user, r.periods);
    if (!f.readable) {
        // Unreadable figures stop the report. The error names the volume file's path under the
        // data directory.
        error = QStringLiteral("cannot read %1").arg(VolumePath(r.dataDir));
        return false;
    }
    // The date is written as a yyyyMMdd string. The user is an empty string when the report covers
    // all users.
    if (r.json)
        out = QStringLiteral("{\"schema\":1,\"date\":%1,\"user\":%2,\"rx\":%3,\"tx\":%4}\n")
                  .arg(JsonString(r.date.toString(QStringLiteral("yyyyMMdd"))),
                       JsonString(r.user.isEmpty() ? QString() : r.userName), jsonRow(f.rx, f.periodChosen),
                       jsonRow(f.tx, f.periodChosen));
    else if (r.csv)
        out = csvOutput(f);
    else
        out = textOutput(r, f);
    return true;
}

} // namespace linjemon
