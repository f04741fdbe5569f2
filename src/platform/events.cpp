/*
 * Processes pending Qt events during long work, with DoEvents skipping calls that come too soon.
 */
#include "platform/events.h"

#include <QCoreApplication>
#include <QElapsedTimer>

namespace quill {
namespace {

QElapsedTimer since_last;
constexpr qint64 kMinimumGapMs = 5;

}  // namespace

void DoEvents() {
  if (since_last.isValid() && since_last.elapsed() < kMinimumGapMs) return;
  DoEventsNow();
}

void DoEventsNow() {
  QCoreApplication::processEvents();
  // Started after processing, so the gap excludes the handlers' own time.
  since_last.start();
}

}  // namespace quill
