#include "collection/game_reader.h"

#include "collection/game_text.h"
#include "collection/stored_line.h"

namespace zenthor {

namespace {

// Room for a full game text, the longest line and its CR.
constexpr std::size_t kGatherCapacity = MaxGameText + platform::kMaxTextLine + 2 + kStoredLineSlack;

// The lines come from the file's buffer, which has room to read past them.
static_assert(platform::kLineReadSlack >= kStoredLineReadAhead);

}  // namespace

GameReader::GameReader(platform::TextFileReader& file)
    : file_(file), gathered_(std::make_unique<char[]>(kGatherCapacity)) {}

// Each line is collapsed and stripped of the blanks next to periods as it is
// appended. The limit counts the text as it is before the periods' blanks go
// (the lines with their blanks collapsed, joined by CRs).
ReadOutcome GameReader::ReadOneGame() {
  ReadOutcome outcome;
  gatheredLength_ = 0;
  std::size_t countedLength = 0;
  char* gathered = gathered_.get();
  for (;;) {
    std::string_view line;
    file_.NextLine(line);
    ++lineCount_;
    const TerminatorForm* terminator = FindTerminatorRaw(line);
    const std::size_t lineStart = gatheredLength_;
    countedLength += appendStoredLine_(line, gathered, gatheredLength_);
    const bool ended = file_.AtEnd();
    if (gatheredLength_ == lineStart && !ended) continue;  // blank lines neither stay nor break a game

    if (terminator == nullptr) {
      gathered[gatheredLength_++] = '\r';
      ++countedLength;
    }
    outcome.fileEnded = ended;
    outcome.gathered = std::string_view(gathered, gatheredLength_);

    if (countedLength > static_cast<std::size_t>(MaxGameText)) {
      outcome.fault = ReadFault::kTooMuchText;
      return outcome;
    }
    if (terminator == nullptr) {
      if (!ended) continue;
      outcome.fault = gathered[0] == '\r' ? ReadFault::kNothingLeft : ReadFault::kUnterminated;
      return outcome;
    }
    std::optional<GameEntry> entry = MakeEntry(outcome.gathered, *terminator);
    if (!entry) {
      outcome.fault = ReadFault::kNoMoveOne;
      return outcome;
    }
    outcome.game = std::move(*entry);
    return outcome;
  }
}

}  // namespace zenthor
