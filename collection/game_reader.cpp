#include "collection/game_reader.h"

#include <utility>

#include "collection/game_text.h"
#include "collection/stored_line.h"

namespace zenthor {

namespace {

// The lines come from the file's buffer, which has room to read past them.
static_assert(platform::kLineReadSlack >= kStoredLineReadAhead);

}  // namespace

GameReader::GameReader(platform::TextFileReader& file, GameTextArena& texts, std::int32_t maxGameText,
                       StoredLinePass appendStoredLine)
    : file_(file),
      texts_(texts),
      maxGameText_(static_cast<std::size_t>(maxGameText)),
      gatherRoom_(GatherRoom(maxGameText)),
      appendStoredLine_(appendStoredLine) {}

// Each line is collapsed and stripped of the blanks next to periods as it is
// appended. The limit counts the text as it is before the periods' blanks go
// (the lines with their blanks collapsed, joined by CRs), so the gathered
// text never outgrows the gather room.
ReadOutcome GameReader::ReadOneGame() {
  ReadOutcome outcome;
  std::size_t gatheredLength = 0;
  std::size_t countedLength = 0;
  char* gathered = texts_.Room(gatherRoom_);
  for (;;) {
    std::string_view line;
    file_.NextLine(line);
    ++lineCount_;
    const TerminatorForm* terminator = FindTerminatorRaw(line);
    const std::size_t lineStart = gatheredLength;
    countedLength += appendStoredLine_(line, gathered, gatheredLength);
    const bool ended = file_.AtEnd();
    if (gatheredLength == lineStart && !ended) continue;  // blank lines neither stay nor break a game

    if (terminator == nullptr) {
      gathered[gatheredLength++] = '\r';
      ++countedLength;
    }
    outcome.fileEnded = ended;
    outcome.gathered = std::string_view(gathered, gatheredLength);

    if (countedLength > maxGameText_) {
      outcome.fault = ReadFault::kTooMuchText;
      return outcome;
    }
    if (terminator == nullptr) {
      if (!ended) continue;
      outcome.fault = gathered[0] == '\r' ? ReadFault::kNothingLeft : ReadFault::kUnterminated;
      return outcome;
    }
    gathered[gatheredLength] = '\0';
    std::optional<GameEntry> entry = MakeEntry(GameText::Refer(gathered, gatheredLength), *terminator);
    if (!entry) {
      outcome.fault = ReadFault::kNoMoveOne;
      return outcome;
    }
    texts_.Keep(gatheredLength + 1);
    outcome.game = std::move(*entry);
    return outcome;
  }
}

}  // namespace zenthor
