#include "collection/game_reader.h"

#include "collection/game_text.h"
#include "shell/MiscUnit.h"

namespace zenthor {

GameReader::GameReader(platform::TextFileReader& file) : file_(file) {
  line_.reserve(platform::kMaxTextLine);
  gathered_.reserve(platform::kMaxTextLine + MaxGameText + 2);
}

ReadOutcome GameReader::ReadOneGame() {
  ReadOutcome outcome;
  gathered_.clear();
  for (;;) {
    file_.ReadLine(line_);
    ++lineCount_;
    line_.resize(CollapseBlanksIn(line_.data(), line_.size()));
    const bool ended = file_.AtEnd();
    if (line_.empty() && !ended) continue;  // blank lines neither stay nor break a game

    const TerminatorForm* terminator = FindTerminator(line_);
    gathered_ += line_;
    if (terminator == nullptr) gathered_ += '\r';
    outcome.fileEnded = ended;
    outcome.gathered = gathered_;

    if (gathered_.size() > static_cast<std::size_t>(MaxGameText)) {
      outcome.fault = ReadFault::kTooMuchText;
      return outcome;
    }
    if (terminator == nullptr) {
      if (!ended) continue;
      outcome.fault = gathered_.front() == '\r' ? ReadFault::kNothingLeft : ReadFault::kUnterminated;
      return outcome;
    }
    gathered_.resize(RemoveBlanksAroundPeriods(gathered_.data(), gathered_.size()));
    outcome.gathered = gathered_;
    std::optional<GameEntry> entry = MakeEntry(gathered_, *terminator);
    if (!entry) {
      outcome.fault = ReadFault::kNoMoveOne;
      return outcome;
    }
    outcome.game = std::move(*entry);
    return outcome;
  }
}

}  // namespace zenthor
