#include "gui/offscreen_notices.h"

#include <QString>
#include <QtGlobal>
#include <cstdio>

namespace pwedit::gui {

namespace {

QtMessageHandler previous = nullptr;

void Filter(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (message.startsWith("This plugin does not support")) return;
  if (previous) {
    previous(type, context, message);
  } else {
    // No handler stood before this one: write as Qt's default would.
    fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
  }
}

}  // namespace

void SilenceOffscreenNotices() {
  const QtMessageHandler current = qInstallMessageHandler(Filter);
  // Installed twice, the filter keeps what stood before it the first time.
  if (current != Filter) previous = current;
}

}  // namespace pwedit::gui
