#include "gamedata/report_options.h"

#include <optional>
#include <span>
#include <string>

#include "gamedata/game_folder.h"
#include "gamedata/held_bytes.h"
#include "gamedata/read_file.h"
#include "gamedata/safe_rewrite.h"
#include "gamedata/text.h"

namespace pwedit {
namespace {

// Reads the next lines of `in` into `texts`; the lines the file lacks stay
// empty.
void ReadLinesInto(LineReader& in, auto& texts) {
  for (std::string& text : texts) {
    if (!in.next(text)) return;
  }
}

}  // namespace

Result<ReportSettings> ReadReportSettings(const Workspace& ws) {
  std::array<std::string, 6> lines;
  PW_ASSIGN(const fs::path options, ws.file(kOptionsFile));
  PW_TRY(ReadFile(*ws.files, options, [&](LineReader& in) -> Status {
    ReadLinesInto(in, lines);
    return Ok();
  }));
  return ReportSettings{lines[1], lines[2], lines[3], lines[4], lines[5]};
}

Status SaveReportSettings(const Workspace& ws, const ReportSettings& settings) {
  // The game folder must be there to keep; it is copied as its line stands,
  // quotes included, so that it reads back as it was.
  PW_ASSIGN(const std::string gamePath, ReadGamePath(ws));
  (void)gamePath;
  PW_ASSIGN(const fs::path options, ws.file(kOptionsFile));
  const std::array<std::string, 5> lines = {settings.reportFileName, settings.pageTitle,
                                            settings.backgroundColour, settings.textColour,
                                            settings.borderSize};
  // Settings kept as they stand leave options.dat as it is. Its first line
  // ends at its first CR, which must begin a CR LF for the bytes to be the
  // same.
  constexpr std::size_t kMostChecked = 64 * 1024;
  if (const auto bytes = SmallBytes(*ws.files, options, kMostChecked)) {
    const std::string_view first = std::string_view(*bytes).substr(0, bytes->find('\r'));
    if (*bytes == std::string(first) + "\r\n" + WrittenLines(lines)) return Ok();
  }
  return SafeRewrite(*ws.files, options, "temp", [&](LineReader& in, LineWriter& out) -> Status {
    std::string first;
    in.next(first);
    out.copy(first);
    out.lines(lines);
    return Ok();
  });
}

Result<SectionOrder> ReadSectionOrder(const Workspace& ws) {
  SectionOrder order;
  PW_ASSIGN(const fs::path arrange, ws.file(kArrangeFile));
  PW_TRY(ReadFile(*ws.files, arrange, [&](LineReader& in) -> Status {
    ReadLinesInto(in, order);
    return Ok();
  }));
  return order;
}

Status WriteSectionOrder(const Workspace& ws, const SectionOrder& order) {
  PW_ASSIGN(const fs::path arrange, ws.file(kArrangeFile));
  if (HoldsExactly(*ws.files, arrange, WrittenLines(order))) return Ok();
  return WriteWholeFile(*ws.files, arrange, kArrangeTemporary, [&](LineWriter& out) -> Status {
    out.lines(order);
    return Ok();
  });
}

}  // namespace pwedit
