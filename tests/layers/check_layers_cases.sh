#!/usr/bin/env bash
# The layer check finds each kind of breach, planted one at a time in a small tree, and passes
# the same tree without it.
set -u
check=${1:?check_layers.sh}
qtcore=${2:?QtCore include folder}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# folder/file | planted line | whether the check must find it
cases=(
  "storage/a.cpp|#include <QtGui/QColor>|yes"
  "storage/a.cpp|#include <QWidget>|yes"
  "tariff/a.cpp|#include <xcb/xcb.h>|yes"
  "reports/a.cpp|    auto now = QDateTime::currentDateTime();|yes"
  "monitor/a.cpp|    const auto t = std::time(nullptr);|yes"
  "admin/a.cpp|    auto t = std::chrono::system_clock::now();|yes"
  "texts/a.cpp|    QDate d = QDate::currentDate();|yes"
  "storage/a.cpp|#include \"tariff/bands.h\"|yes"
  "tariff/a.cpp|#include \"monitor/monitor.h\"|yes"
  "monitor/a.cpp|#include \"reports/week_view.h\"|yes"
  "monitor/a.cpp|#include \"gui/tray/main_window.h\"|yes"
  "chart/a.cpp|#include \"gui/reports/reports_window.h\"|yes"
  "cli/a.cpp|#include \"gui/summary/summary_window.h\"|yes"
  "gui/setup/a.cpp|#include \"app/tray_program.h\"|yes"
  "reports/a.cpp|#include \"../app/tray_program.h\"|yes"
  "platform/a.cpp|#include <QSystemTrayIcon>|yes"
  "service/a.cpp|#include <QtWidgets/QWidget>|yes"
  "cli/a.cpp|#include <xcb/xcb.h>|yes"
  "service/a.cpp|#include \"desktop/tray_icon.h\"|yes"
  "platform/a.cpp|#include <QDBusMessage>|no"
  "desktop/a.cpp|#include <QSystemTrayIcon>|no"
  "monitor/a.cpp|#include <QDateTime>|no"
  "monitor/a.cpp|#include \"tariff/bands.h\"|no"
  "gui/tray/a.cpp|#include <QWidget>|no"
  "gui/tray/a.cpp|    auto now = QDateTime::currentDateTime();|no"
  "gui/reports/a.cpp|#include \"gui/setup/setup_dialog.h\"|no"
  "reports/a.cpp|    int startTime(int x);|no"
  "reports/a.cpp|    // the clock is read by the caller: QDateTime::currentDateTime()|no"
  "app/a.cpp|#include \"gui/summary/summary_window.h\"|no"
)
failures=0
for c in "${cases[@]}"; do
  IFS='|' read -r file line expect <<<"$c"
  rm -rf "$work/src"
  mkdir -p "$work/src/$(dirname "$file")"
  printf '%s\n' "#include <QString>" "$line" > "$work/src/$file"
  if bash "$check" "$work/src" "$qtcore" > "$work/out" 2>&1; then found=no; else found=yes; fi
  if [ "$found" != "$expect" ]; then
    echo "FAIL: $file: '$line': breach found: $found, expected: $expect"
    cat "$work/out"
    failures=$((failures + 1))
  fi
done
echo "${#cases[@]} cases, $failures failed"
[ $failures -eq 0 ]
