#include "output/iccf_save.h"

#include <algorithm>
#include <string_view>

#include "collection/write_game_text.h"
#include "output/output_file.h"
#include "platform/console.h"
#include "platform/text_file.h"
#include "rules/chess_game.h"
#include "base/console_prompts.h"
#include "base/error_reporting.h"
#include "base/file_routines.h"

namespace zenthor {

using platform::ConsoleWrite;
using platform::ConsoleWriteLine;

namespace {

// The moves and the result are checked once the file is closed, so that a
// full disk is reported instead of the file being announced as written.
constexpr int kMoveLinesCheck = 615;

// The digit that follows the four squares of a promotion.
char PromotionDigit(std::uint8_t piece) {
  switch (piece) {
    case kQueen: return '1';
    case kRook: return '2';
    case kBishop: return '3';
    default: return '4';
  }
}

// "Nf3 {7163}" for half-move n: the short algebraic text and the braced
// numeric one, each at most kMoveTextLength characters.
std::string MoveWithNumeric(const MoveRecord& record, int n) {
  MoveText numeric = FormatIccfMove(record, n);
  if (record.piece == kPawn && record.promotion != kNoPiece) numeric.Append(PromotionDigit(record.promotion));
  MoveText braced;
  braced.Append('{');
  braced.Append(numeric.view());
  braced.Append('}');
  braced.Truncate(kMoveTextLength);
  return FormatSan(record).str() + " " + braced.str();
}

std::string_view ResultText(const GameEntry& entry) {
  switch (entry.result) {
    case GameResult::kWhiteWon: return "1-0";
    case GameResult::kDrawn: return entry.text.View().starts_with('[') ? "1/2-1/2" : "1/2";
    case GameResult::kBlackWon: return "0-1";
    case GameResult::kUnknown: return "*";
    default: return "";
  }
}

// Asks for the file name: Enter keeps saveFileName, a name without "."
// gets ".txt".
void AskFileName(std::string& saveFileName) {
  ConsoleWriteLine();
  ConsoleWrite("     The default file name is > " + saveFileName);
  ConsoleWriteLine();
  ConsoleWrite(" Press Enter or type new name > ");
  std::string answer = ReadReply(kFileNameMax);
  if (answer.empty()) return;
  if (answer.find('.') == std::string::npos) answer += ".txt";
  saveFileName = FileNameOf(answer);
}

// The header part (the text before move 1, through the collection's own
// writer), one line per move pair, and the result.
void WriteIccfGame(platform::TextFileWriter& file, const GameEntry& entry, std::span<const MoveRecord> moves) {
  const std::string header(entry.text.View().substr(0, std::min<std::size_t>(entry.moveStart, entry.text.size())));
  WriteGameText(file, header.c_str());
  const int n = static_cast<int>(moves.size());
  for (int i = 1; i <= (n + 1) / 2; ++i) {
    const std::string number = std::to_string(i);
    std::string line = number + "." + MoveWithNumeric(moves[static_cast<std::size_t>(2 * i - 2)], 2 * i - 1);
    if (2 * i <= n) line += "\t" + number + "..." + MoveWithNumeric(moves[static_cast<std::size_t>(2 * i - 1)], 2 * i);
    file.WriteLine(line);
  }
  file.WriteLine(ResultText(entry));
}

}  // namespace

void SaveGameIccf(const GameIndex& games, std::int32_t gameNumber, std::span<const MoveRecord> shownMoves,
                  std::string& saveFileName) {
  if (gameNumber < 1 || gameNumber > games.Count()) return;  // the caller checks that a game was shown
  AskFileName(saveFileName);
  platform::TextFileWriter file;
  std::string outcomeWord;
  if (!OpenOutputFile(file, saveFileName, OpenMode::kReturn, outcomeWord)) return;
  WriteIccfGame(file, games.Game(gameNumber), shownMoves);
  file.Close();
  CheckIoResult(file, kMoveLinesCheck);
  ConsoleWriteLine();
  ConsoleWriteLine(" " + saveFileName + " " + outcomeWord);
}

}  // namespace zenthor
