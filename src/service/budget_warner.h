#pragma once
// The budget warnings of a recording service: the money budget and the data budget are checked
// as the Monitor's ticks go, and a threshold newly reached is told to the user once.

#include "platform/clock.h"
#include "reports/budget.h"
#include "reports/data_budget.h"

#include <QDateTime>
#include <QObject>

namespace linjemon {

class RecordingService;

// Checks at the first tick, every minute while online (the open Segments' lines grow the
// figures), at a Session's end and at a new day.
class BudgetWarner : public QObject {
    Q_OBJECT
public:
    BudgetWarner(RecordingService *service, Clock clock);
    void tick();

private:
    void tell(const BudgetWatch::Check &check);
    void tellData(const DataBudgetWatch::Check &check);
    void tellUser(const QString &text);

    RecordingService *m_service;
    Clock m_clock;
    BudgetWatch m_watch;
    DataBudgetWatch m_dataWatch;
    QDateTime m_last;
    bool m_wasOnline = false;
    bool m_failureTold = false;
    bool m_dataFailureTold = false;
};

} // namespace linjemon
