#include "output/figurine.h"

#include <string_view>
#include <vector>

#include "output/output_file.h"
#include "platform/console.h"
#include "platform/text_file.h"
#include "base/MiscUnit.h"
#include "base/error_reporting.h"
#include "base/file_routines.h"

namespace zenthor {

using platform::ConsoleWrite;
using platform::ConsoleWriteLine;

namespace {

// Lines are handled up to this many characters; the rest is dropped.
constexpr std::size_t kLineMax = 255;

// The translated file is checked once it is closed, so that a full disk is
// reported instead of the translation being announced.
constexpr int kTranslationCheck = 958;

enum class LineKind { kBlank, kMoves, kText };

// A line of blanks is Blank; a line beginning with a digit is move text, and
// so is every line of a block that began with move text; a tag line
// ("[Event ...") is text wherever it stands, and so is every line of a block
// that began with text after a blank line.
LineKind KindOf(std::string_view line, LineKind previous) {
  std::string collapsed(line);
  CollapseBlanks(collapsed);
  if (collapsed.empty()) return LineKind::kBlank;
  if (IsDigitChar(collapsed[0])) return LineKind::kMoves;
  if (collapsed[0] == '[') return LineKind::kText;
  return previous == LineKind::kMoves ? LineKind::kMoves : LineKind::kText;
}

// Every line of the file, each cut to kLineMax characters, and the file
// closed. The whole input is read before the output is opened, so that
// naming the input file as the output neither loses the games (overwrite)
// nor feeds the copy back into the reading (append).
std::vector<std::string> ReadLines(platform::TextFileReader& input) {
  std::vector<std::string> lines;
  std::string_view read;
  while (input.NextLine(read)) lines.emplace_back(read.substr(0, kLineMax));
  input.Close();
  return lines;
}

// Writes the lines into output; returns the number of text blocks that
// follow a blank line (the games after the first, roughly).
int TranslateLines(const std::vector<std::string>& lines, platform::TextFileWriter& output, const FontMap& map) {
  LineKind previous = LineKind::kMoves;
  int count = 0;
  for (const std::string& line : lines) {
    const LineKind kind = KindOf(line, previous);
    switch (kind) {
      case LineKind::kBlank:
        output.WriteLine();
        break;
      case LineKind::kText:
        output.WriteLine(line);
        break;
      case LineKind::kMoves: {
        std::string translated(line);
        for (char& c : translated) c = TranslateChar(map, c);
        output.WriteLine(translated);
        break;
      }
    }
    if (previous == LineKind::kBlank && kind == LineKind::kText) ++count;
    previous = kind;
  }
  return count;
}

}  // namespace

void TranslateToFigurine(const std::string& saveFileName, FontMapSource& fonts) {
  ConsoleWriteLine();
  ConsoleWrite(" This option translates a standard English notation game file");
  ConsoleWriteLine();
  ConsoleWrite(" to Figurine Notation (else, type EXIT)");
  ConsoleWriteLine();
  const FontMap* map = ObtainFontMap(fonts);
  if (map == nullptr) return;

  std::string inputName = saveFileName;
  platform::TextFileReader input;
  if (!PromptOpenFile(inputName, input, "pgntxtdoc", "games to translate", "No translation possible")) return;
  const std::vector<std::string> lines = ReadLines(input);
  std::string outputName = "Figurine.doc";
  platform::TextFileWriter output;
  if (!OpenOutputFileWithPrompt(output, " Write translated games to > ", outputName, kFileNameMax)) return;

  int count = TranslateLines(lines, output, *map);
  output.Close();
  CheckIoResult(output, kTranslationCheck);
  if (count == 0) count = 1;
  ConsoleWriteLine();
  ConsoleWrite(" Approx. number of games translated: " + std::to_string(count));
  ConsoleWriteLine();
}

}  // namespace zenthor
