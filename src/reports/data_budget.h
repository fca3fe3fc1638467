#pragma once
// The fourth budget: data volume, `[BUDSJETT] Data` in GB (10^9 bytes) a month. Its use is the
// month's received and sent bytes of the internet track in lm.vol, all users, with the open
// Segment's; projection, run-out date and the 80/90/100 % warnings follow the other budgets'
// rules (the same functions).

#include "reports/budget.h"

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QString>

namespace linjemon {

struct DataBudget {
    bool shown = false; // a Data budget is set or there is an lm.vol: the budget report shows it
    BudgetLine line;    // budget, used and projected in bytes
};

// The figures from the budget text (GB), the bytes used this month and `date`.
DataBudget MakeDataBudget(const QString &budgetText, bool volumeFile, double usedBytes, const QDate &date);
// Reads `[BUDSJETT] Data` of lm.ini and lm.vol of `dataDir`; `openLines` are volume lines not
// in lm.vol yet (the open Segment's, those held after a failed write).
DataBudget ComputeDataBudget(const QString &dataDir, const QDate &date, const QByteArray &openLines = {});

// The budget's text as stored and its store.
QString ReadDataBudgetText(const QString &dataDir);
[[nodiscard]] WriteResult StoreDataBudgetText(const QString &dataDir, const QString &text);

// The highest threshold of kBudgetThresholds that `percent` reaches and `given` lacks; it and
// the lower ones are added to `given`. 0 when none is due.
int TakeDueDataThreshold(double percent, QList<int> &given);

// The data budget's warnings against the data directory, as BudgetWatch gives the others': the
// thresholds given are kept in lm.bud as "yyyymm Data 80". lm.bud is read again before it is
// written and its other lines kept, so the two watches never drop each other's marks. A write
// that fails is tried again at the next check. lm.vol is read again only when it has changed.
class DataBudgetWatch {
public:
    explicit DataBudgetWatch(const QString &dataDir)
        : m_dataDir(dataDir)
    { }

    struct [[nodiscard]] Check {
        DataBudget budget;
        int threshold = 0; // the warning due: 80, 90 or 100; 0 for none
        WriteResult saved; // of lm.bud, when it had to be written
    };
    Check check(const QDate &date, const QByteArray &openLines);

private:
    QString m_dataDir;
    int m_month = 0;        // yyyymm of m_given
    QList<int> m_given;     // the thresholds given in that month
    bool m_unsaved = false; // m_given has marks lm.bud lacks
    // lm.vol's month total as last read
    qint64 m_size = -1;
    qint64 m_changed = 0;
    int m_totalMonth = 0;
    bool m_fileRead = false;
    double m_fileBytes = 0;
};

// The texts of the budget views and the warning, in language `code`.
QString DataBudgetName(int code);          // "Data"
QString DataBudgetUnitText(int code);      // the budget field's unit: "GB"
QString DataBudgetValueText(double bytes); // as VolumeText
QString DataWarningText(const DataBudget &budget, int code);

} // namespace linjemon
