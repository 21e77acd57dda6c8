/*
 * Runs the default server load under a Qt application of its own and reports its figures.
 */
#include <QCoreApplication>

#include "bench/figures.h"
#include "bench/server_load.h"

void ReportServer() {
  // Qt keeps references to these, so they must outlive the application.
  int argumentCount = 1;
  char name[] = "football-bench";
  char* arguments[] = {name, nullptr};
  const QCoreApplication qt(argumentCount, arguments);

  const ServerFigures figures = MeasureServer();
  Report("server_p99_ms", figures.p99Ms);
  Report("server_median_ms", figures.medianMs);
  Report("server_slowest_ms", figures.slowestMs);
  Report("server_replies", figures.replies);
  Report("server_matches_at_once", figures.mostMatchesAtOnce);
}
