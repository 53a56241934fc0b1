/*
 * Writes one game as CM4000 text with CR LF line ends: the stored heading as ';' comment lines,
 * one numbered line per full move in SAN, then a '; ' result line. Cm4000Export asks for a file
 * name until one can be created and opens it in kOver mode. It then writes the text
 * Cm4000ExportText builds from the shown moves and prints the name with the outcome word that
 * OpenOutputFile gave.
 */
#include "exchange/cm4000_export.h"

#include "output/output_file.h"
#include "platform/console.h"
#include "platform/files.h"
#include "platform/text_file.h"
#include "rules/chess_game.h"
#include "base/console_prompts.h"
#include "base/error_reporting.h"
#include "base/file_routines.h"
#include "base/underwrite_edit.h"

namespace zenthor {

namespace {

constexpr std::string_view kLineEnd = "\r\n";
constexpr int kExportWriteCheck = 826;

// The heading part of the stored text (its lines joined by CR) as comment
// lines: ";" in front, and ";" after every line break.
std::string CommentBlock(const GameEntry& game) {
  // The heading ends at moveStart but is cut at kCm4000HeadingMax. A heading '[A]\r' gives
  // ';[A]\r\n;\r\n', because a trailing CR opens one more ';' line.
  const std::string_view heading = game.text.View().substr(0, std::min<std::size_t>(game.moveStart, kCm4000HeadingMax));
  std::string block = ";";
  for (const char c : heading) {
    if (c == '\r') {
      block += kLineEnd;
      block += ';';
    } else {
      block += c;
    }
  }
  block += kLineEnd;
  return block;
}

std::string_view ResultText(const GameEntry& game) {
  switch (game.result) {
    case GameResult::kWhiteWon: return "1-0";
    case GameResult::kBlackWon: return "0-1";
    // A drawn game is written '1/2-1/2' only when the stored text begins with a tag ('['), and
    // '1/2' otherwise.
    case GameResult::kDrawn: return game.text.View().starts_with('[') ? "1/2-1/2" : "1/2";
    default: return "*";
  }
}

// Asks for the file name until it is one that can be written; false when the
// user asked for the default name back (nothing is written then).
bool AskExportName(std::string& cm4000FileName) {
  for (;;) {
    UnderwriteEdit("Export CM4000 game to", cm4000FileName);
    if (cm4000FileName == "*") {
      cm4000FileName = kCm4000DefaultFileName;
      return false;
    }
    if (cm4000FileName == "Q") QuitNow();
    bool existed = false;
    if (CanCreateFile(cm4000FileName, existed)) return true;
    Beep();
    platform::ConsoleWriteLine();
    // A name that cannot be created is reported as a missing folder or an illegal name, and the
    // prompt is then shown again.
    if (!platform::FolderOfNameExists(cm4000FileName)) {
      platform::ConsoleWriteLine(" Folder " + platform::FolderOfName(cm4000FileName) + " does not exist");
    } else {
      platform::ConsoleWriteLine(" not a legal file name");
    }
  }
}

}  // namespace

std::string Cm4000ExportText(const GameEntry& game, std::span<const MoveRecord> moves) {
  std::string text = CommentBlock(game);
  const std::size_t halfMoves = moves.size();
  // This gives (halfMoves + 1) / 2 lines: 3 half-moves give '1.e4 e5' and '2.Nf3', the last with
  // no black move. With no moves, only the comment block and the result line are written.
  for (std::size_t i = 1; i <= (halfMoves + 1) / 2; ++i) {
    text += std::to_string(i);
    text += '.';
    text += FormatSan(moves[2 * i - 2]).view();
    if (2 * i <= halfMoves) {
      text += ' ';
      text += FormatSan(moves[2 * i - 1]).view();
    }
    text += kLineEnd;
  }
  text += "; ";
  text += ResultText(game);
  text += kLineEnd;
  return text;
}

void Cm4000Export(const GameIndex& games, std::int32_t gameNumber, std::span<const MoveRecord> shownMoves,
                  std::string& cm4000FileName) {
  if (!AskExportName(cm4000FileName)) return;
  const std::string name = FileNameOf(cm4000FileName);
  platform::TextFileWriter file;
  std::string outcomeWord;
  if (!OpenOutputFile(file, name, OpenMode::kOver, outcomeWord)) return;
  file.Write(Cm4000ExportText(games.Game(gameNumber), shownMoves));
  file.Close();
  CheckIoResult(file, kExportWriteCheck);
  platform::ConsoleWriteLine();
  platform::ConsoleWriteLine(" " + name + " " + outcomeWord);
}

}  // namespace zenthor
